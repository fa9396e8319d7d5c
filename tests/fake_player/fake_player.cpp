// SPDX-License-Identifier: MIT
// Stands in for the real player module in test_lazy_player: a plugin that
// records what it is asked to play, readable through quellorn_fake_log().
#include "engine/quiz/player.h"

#include <QStringList>

namespace {

QStringList calls;

class RecordingPlayer : public Player {
public:
    void play(const QString &path, int flags) override
    {
        calls << QStringLiteral("play %1 %2").arg(path.section(QLatin1Char('/'), -1)).arg(flags);
    }
    void stop(int flags) override { calls << QStringLiteral("stop %1").arg(flags); }
};

} // namespace

class FakePlayerModule : public QObject, public PlayerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuellOrnPlayerFactory_iid)
    Q_INTERFACES(PlayerFactory)

public:
    Player *createPlayer() override
    {
        calls << QStringLiteral("created");
        return new RecordingPlayer;
    }
};

extern "C" Q_DECL_EXPORT QStringList *quellorn_fake_log()
{
    return &calls;
}

#include "fake_player.moc"
