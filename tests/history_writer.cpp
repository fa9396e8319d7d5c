// SPDX-License-Identifier: MIT
// Helper process for test_history_interrupted: records 30-answer tests in the
// history file given on the command line, over and over, through the real
// module, until it is killed. After each recording it prints "recorded" on
// its own line, so the test knows when it is under way.
#include "history/lazy_history.h"
#include "tests/history_fixtures.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    LazyHistory history(QStringLiteral(PROGRAM_FOLDER), app.arguments().value(1));
    QList<bool> rights;
    for (int i = 0; i < 30; ++i)
        rights << (i % 3 != 0);
    for (int round = 0;; ++round) {
        // The tag names the bank, so each answer can be matched with its test.
        const QString tag = QStringLiteral("n%1").arg(round);
        const HistoryOutcome outcome = history.record(MakeLog(tag, rights, QStringLiteral("/") + tag + QStringLiteral(".txt")));
        if (!outcome.recorded) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
            return 1;
        }
        std::fputs("recorded\n", stdout);
        std::fflush(stdout);
    }
}
