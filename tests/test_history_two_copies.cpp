// SPDX-License-Identifier: MIT
// Two copies of the program that find no history file, or one the first
// version of the program wrote, and record their first test at the same
// moment: both start the history or bring it up to date once, neither fails,
// and both tests are kept in one whole database.
#include "tests/history_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

namespace {

// Reads the writer's output until the line `wanted` has come.
bool WaitForLine(QProcess &writer, const QByteArray &wanted)
{
    for (;;) {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(60000))
                return false;
        }
        if (writer.readLine() == wanted)
            return true;
    }
}

} // namespace

class TestHistoryTwoCopies : public QObject {
    Q_OBJECT
private slots:
    void startTogether_data()
    {
        QTest::addColumn<QList<TestLog>>("before"); // a first-version history; none: no file
        QTest::newRow("no file yet") << QList<TestLog>{};
        QTest::newRow("a first-version file") << QList<TestLog>{MakeLog("old", {true, false, true})};
    }
    void startTogether()
    {
        QFETCH(QList<TestLog>, before);
        QList<QStringList> tests = {{"/first.txt", "30", "30"}, {"/second.txt", "30", "30"}};
        if (!before.isEmpty())
            tests.prepend({"/banks/dutch.txt", "3", "3"});
        const QString words = QString::number(60 + (before.isEmpty() ? 0 : 3));
        // Which of the two gets the file first, and how far the other has
        // come by then, changes from round to round.
        const std::array<QString, 2> tags = {QStringLiteral("first"), QStringLiteral("second")};
        for (int round = 0; round < 20; ++round) {
            const QString name = QStringLiteral("round %1: ").arg(round);
            QTemporaryDir folder;
            const QString path = folder.filePath("history.sqlite");
            if (!before.isEmpty())
                QCOMPARE(WriteVersion1History(path, before), QString());
            std::array<QProcess, 2> writers;
            for (int i = 0; i < 2; ++i)
                writers[i].start(QStringLiteral(HISTORY_WRITER), {path, tags[i]});
            // Both wait with the module and the driver loaded; then both go.
            for (QProcess &writer : writers)
                QVERIFY2(WaitForLine(writer, "ready\n"), qPrintable(name + writer.readAllStandardError()));
            QCOMPARE(QFile::exists(path), !before.isEmpty());
            // QProcess sends what is written once asked to: both lines are
            // queued first, then sent one right after the other.
            for (QProcess &writer : writers)
                writer.write("go\n");
            for (QProcess &writer : writers)
                QVERIFY(writer.waitForBytesWritten(60000));
            for (QProcess &writer : writers) {
                QVERIFY(writer.waitForFinished(60000));
                QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
                         qPrintable(name + writer.readAllStandardError()));
                QVERIFY(WaitForLine(writer, "recorded\n"));
            }
            QCOMPARE(Sql(path, "SELECT bank_path, length, (SELECT COUNT(*) FROM answers a WHERE a.test_id = t.id)"
                               " FROM tests t ORDER BY bank_path"),
                     tests);
            QCOMPARE(Sql(path, "SELECT COUNT(*) FROM words"), QList<QStringList>{{words}});
            QCOMPARE(Sql(path, "SELECT COUNT(*), SUM(reviews) FROM cards"), (QList<QStringList>{{words, words}}));
            QCOMPARE(Sql(path, "PRAGMA user_version"), (QList<QStringList>{{"4"}}));
            QCOMPARE(Sql(path, "PRAGMA integrity_check"), (QList<QStringList>{{"ok"}}));
        }
    }
};

QTEST_GUILESS_MAIN(TestHistoryTwoCopies)
#include "test_history_two_copies.moc"
