#include "lazy_player.h"

#include <QDir>
#include <QLibrary>
#include <QTimer>

namespace {
using CreatePlayer = Player *(*)();
const QString kModuleName = QStringLiteral("quellorn_player");
} // namespace

LazyPlayer::LazyPlayer(QString programFolder) : folder(std::move(programFolder)) {}

LazyPlayer::~LazyPlayer() = default;

bool LazyPlayer::load()
{
    if (!loadTried) {
        loadTried = true;
        // Never unloaded: the player's objects live until the program ends.
        QLibrary module(QDir(folder).filePath(kModuleName));
        if (auto create = reinterpret_cast<CreatePlayer>(module.resolve("quellorn_create_player")))
            real.reset(create());
    }
    return real != nullptr;
}

void LazyPlayer::play(const QString &path, int flags)
{
    if (loadTried) {
        if (real)
            real->play(path, flags);
        return;
    }
    waitingPath = path;
    waitingFlags = flags;
    if (loadQueued)
        return;
    loadQueued = true;
    QTimer::singleShot(0, [this] {
        loadQueued = false;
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
