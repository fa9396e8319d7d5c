// Stands in for the real player module in test_lazy_player: records what it
// is asked to play, readable through quellorn_fake_log().
#include "sound/player.h"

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

extern "C" Q_DECL_EXPORT Player *quellorn_create_player()
{
    calls << QStringLiteral("created");
    return new RecordingPlayer;
}

extern "C" Q_DECL_EXPORT QStringList *quellorn_fake_log()
{
    return &calls;
}
