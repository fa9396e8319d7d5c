// SPDX-License-Identifier: MIT
// Helper process for the history tests that need a second program writing
// into the same history file, through the real module.
//
//   history_writer <file>        records 30-answer tests over and over until
//                                it is killed, printing "recorded" on its own
//                                line after each (test_history_interrupted)
//   history_writer <file> <tag>  loads the module and the SQLite driver,
//                                prints "ready", waits for a line on standard
//                                input, records one test of the bank
//                                "/<tag>.txt", prints "recorded" and ends: two
//                                of them released together start a new
//                                history at the same moment
//                                (test_history_two_copies)
#include "history/lazy_history.h"
#include "tests/history_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <cstdio>

namespace {

bool Record(LazyHistory &history, const QString &tag)
{
    QList<bool> rights;
    for (int i = 0; i < 30; ++i)
        rights << (i % 3 != 0);
    // The tag names the bank, so each answer can be matched with its test.
    const HistoryOutcome outcome = history.record(MakeLog(tag, rights, QStringLiteral("/") + tag + QStringLiteral(".txt")));
    if (!outcome.recorded) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
        return false;
    }
    std::fputs("recorded\n", stdout);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    LazyHistory history(QStringLiteral(PROGRAM_FOLDER), arguments.value(1));
    if (arguments.size() > 2) {
        // Loaded now, the module and the driver cost nothing once released:
        // both processes reach the database file together.
        QPluginLoader(QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(QStringLiteral("quellorn_history"))).load();
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("warm-up"));
        QSqlDatabase::removeDatabase(QStringLiteral("warm-up"));
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return 2;
        return Record(history, arguments[2]) ? 0 : 1;
    }
    for (int round = 0;; ++round) {
        if (!Record(history, QStringLiteral("n%1").arg(round)))
            return 1;
    }
}
