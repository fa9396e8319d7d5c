// SPDX-License-Identifier: MIT
#include "sound/lazy_player.h"

#include <QTimer>

namespace {
const QString kModuleName = QStringLiteral("quellorn_player");
} // namespace

LazyPlayer::LazyPlayer(QString programFolder) : module(std::move(programFolder), kModuleName) {}

LazyPlayer::~LazyPlayer() = default;

bool LazyPlayer::load()
{
    // The module is asked for its factory only while it has not been tried, so a failed load warns
    // once and later calls just report no player.
    if (!module.isTried()) {
        if (PlayerFactory *factory = module.factory())
            real.reset(factory->createPlayer());
        else
            qWarning("QuellOrn plays no sound: %s", qPrintable(module.errorString()));
    }
    return real != nullptr;
}

void LazyPlayer::play(const QString &path, int flags)
{
    if (module.isTried()) {
        if (real)
            real->play(path, flags);
        return;
    }
    // Before the first load only the latest cue is kept; earlier waiting ones are overwritten.
    waitingPath = path;
    waitingFlags = flags;
    if (!held)
        queueLoad();
}

void LazyPlayer::hold()
{
    held = true;
}

void LazyPlayer::release()
{
    held = false;
    if (!waitingPath.isNull())
        queueLoad();
}

void LazyPlayer::queueLoad()
{
    // Several cues asked for before the timer fires share one scheduled load.
    if (loadQueued)
        return;
    loadQueued = true;
    QTimer::singleShot(0, [this] {
        loadQueued = false;
        // A stop in the meantime has emptied waitingPath, so the load and play are skipped then.
        if (!waitingPath.isNull() && load())
            real->play(waitingPath, waitingFlags);
        waitingPath.clear();
    });
}

void LazyPlayer::stop(int flags)
{
    waitingPath = QString();
    if (real)
        real->stop(flags);
}
