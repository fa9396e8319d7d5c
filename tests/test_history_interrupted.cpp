// SPDX-License-Identifier: MIT
// A process killed while it records a test leaves every test recorded before
// it whole, and the one it was writing whole or absent: never part of one.
#include "tests/history_fixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Reads lines from the writer until `count` more "recorded" lines have come.
bool waitForRecords(QProcess &writer, int count)
{
    while (count > 0) {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(60000))
                return false;
        }
        if (writer.readLine() == "recorded\n")
            --count;
    }
    return true;
}

int Number(const QString &path, const char *statement)
{
    const QList<QStringList> rows = Sql(path, QLatin1String(statement));
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0].toInt() : -1;
}

} // namespace

class TestHistoryInterrupted : public QObject {
    Q_OBJECT
private slots:
    void killedMidRecord()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        int told = 0; // recordings the writers said were done, over all rounds
        for (int run = 0; run < 40; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(HISTORY_WRITER), {path});
            QVERIFY(writer.waitForStarted());
            // Once the first test is recorded, time a few more: the kill then
            // falls at a random moment within the next three, however fast or
            // slow this build and this machine are.
            QVERIFY2(waitForRecords(writer, 1), "the writer never recorded its first test");
            QElapsedTimer timer;
            timer.start();
            QVERIFY(waitForRecords(writer, 4));
            told += 5;
            const qint64 recordMicroseconds = qMax<qint64>(1, timer.nsecsElapsed() / 4000);
            QThread::usleep(QRandomGenerator::global()->bounded(3 * recordMicroseconds));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            while (writer.canReadLine())
                told += writer.readLine() == "recorded\n";

            const QString round = QStringLiteral("round %1: ").arg(run);
            QCOMPARE(Sql(path, "PRAGMA integrity_check"), (QList<QStringList>{{"ok"}}));
            const int tests = Number(path, "SELECT COUNT(*) FROM tests");
            QVERIFY2(tests >= told, qPrintable(round + QStringLiteral("%1 tests kept of %2 recorded").arg(tests).arg(told)));
            QVERIFY2(tests <= told + 1, qPrintable(round + QStringLiteral("%1 tests kept of %2 recorded").arg(tests).arg(told)));
            told = tests; // the one being written when killed may have been committed
            QCOMPARE(Number(path, "SELECT COUNT(*) FROM tests t WHERE length != 30"
                                  " OR (SELECT COUNT(*) FROM answers a WHERE a.test_id = t.id) != 30"), 0);
            QCOMPARE(Number(path, "SELECT COUNT(*) FROM answers WHERE test_id NOT IN (SELECT id FROM tests)"), 0);
            // Every answer belongs to the test it is filed under.
            QCOMPARE(Number(path, "SELECT COUNT(*) FROM answers a JOIN tests t ON t.id = a.test_id"
                                  " WHERE t.bank_path != '/' || substr(a.question, 1, instr(a.question, ' ') - 1) || '.txt'"
                                  " OR a.question != substr(a.question, 1, instr(a.question, ' ')) || 'q' || a.position"),
                     0);
            // The sums per word agree with the answers.
            const char *sums = "SELECT t.bank_path AS b, a.question AS q, a.right_answer AS r, COUNT(*) AS n,"
                               " TOTAL(a.right = 0) AS w FROM answers a JOIN tests t ON t.id = a.test_id"
                               " GROUP BY 1, 2, 3";
            const int words = Number(path, "SELECT COUNT(*) FROM words");
            QCOMPARE(Number(path, qPrintable(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(sums))), words);
            QCOMPARE(Number(path, qPrintable(QStringLiteral("SELECT COUNT(*) FROM (%1) s JOIN words ON bank_path = s.b"
                                                            " AND question = s.q AND right_answer = s.r"
                                                            " AND asked = s.n AND wrong = s.w").arg(sums))),
                     words);
        }
    }
};

QTEST_GUILESS_MAIN(TestHistoryInterrupted)
#include "test_history_interrupted.moc"
