// SPDX-License-Identifier: MIT
// Helper process for test_save_interrupted and test_failing_disk: saves the
// settings file in the folder given on the command line over and over,
// alternating two sets of figures, until it is killed. After each complete
// save it prints "saved" on its own line, so the test knows when it is under
// way. Starts as the program does, past a file-size limit too: a save that
// fails prints the message the user would see on standard error and ends
// with status 1.
#include "tests/fakes.h"
#include "engine/files/save_file.h"
#include "engine/quiz/settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QuizState state;
    FakeWindows windows;
    FakePlayer player;
    Random random;
    Quiz quiz{state, windows, player, random, app.arguments().value(1)};
    state.questionFile = QString(4000, QLatin1Char('x')); // a longer write, easier to cut
    for (qint32 round = 0;; ++round) {
        state.allTimeCount = round % 2 ? 1 : 2;
        state.allTimeTotal = round % 2 ? 100 : 200;
        if (!SaveSettings(quiz)) {
            std::fputs(qPrintable(windows.messages.join(QLatin1Char('\n')) + QLatin1Char('\n')), stderr);
            return 1;
        }
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}
