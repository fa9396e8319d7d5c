// SPDX-License-Identifier: MIT
// Development aid for hearing playback in numbers: plays the cues named on the
// command line through the program's real player, one after the other with a
// pause of PAUSE_MS between starts, and prints an "EVENT <epoch seconds> <name>"
// line as each starts. Run it under ../shared/tools/soundcheck/record-while.sh
// to see that a new cue cuts off the one before and that files are heard whole:
//   record-while.sh build/cue_check 150 build/Qcool.wav build/Qwrong.wav
#include "sound/effect_player.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: cue_check PAUSE_MS FILE.wav...\n");
        return 2;
    }
    const int pause = args.first().toInt();
    EffectPlayer player;
    const QStringList files = args.mid(1);
    for (int i = 0; i < files.size(); ++i) {
        QTimer::singleShot(i * pause, [&player, file = files[i]] {
            std::printf("EVENT %.3f %s\n", QDateTime::currentMSecsSinceEpoch() / 1000.0,
                        qPrintable(file.section(QLatin1Char('/'), -1)));
            std::fflush(stdout);
            player.play(file, kPlayInBackground | kSilentIfMissing);
        });
    }
    QTimer::singleShot((files.size() - 1) * pause + 3000, &app, &QCoreApplication::quit);
    return app.exec();
}
