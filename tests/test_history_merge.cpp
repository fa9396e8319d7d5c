// SPDX-License-Identifier: MIT
// The history shared between computers: tests as records with ids and days,
// merged from other computers' journals by union, and every card replayed in
// the one order all computers share, whatever order the records came in.
#include "engine/journal/merge.h"
#include "history/lazy_history.h"
#include "tests/failing_disk.h"
#include "tests/history_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <optional>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QDate kDay(2026, 12, 1);

QDateTime Utc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

// A log of the bank "/banks/<tag>.txt" whose questions every history shares
// by tag, finished at `finished` on the local day `day` (0: the history's
// own).
TestLog Log(const QString &tag, const QList<bool> &rights, const QDateTime &finished, qint64 day = 0)
{
    TestLog log = MakeLog(tag, rights, QStringLiteral("/banks/") + tag + QStringLiteral(".txt"), false, finished);
    log.day = day;
    return log;
}

QList<JournalRecord> Records(const QList<TestLog> &logs)
{
    QList<JournalRecord> records;
    for (const TestLog &log : logs)
        records << RecordOf(log);
    return records;
}

// Memories as text, every figure to the last bit, one card a line.
QStringList Described(const QHash<CardKey, CardMemory> &memories)
{
    QStringList lines;
    for (auto card = memories.cbegin(); card != memories.cend(); ++card) {
        lines << QStringLiteral("%1 > %2 %3: %4 %5 %6 %7 %8")
                     .arg(card.key().question, card.key().answer)
                     .arg(int(card.key().otherWayRound))
                     .arg(card->stability, 0, 'g', 17)
                     .arg(card->difficulty, 0, 'g', 17)
                     .arg(card->lastDay)
                     .arg(card->dueDay)
                     .arg(card->reviews);
    }
    lines.sort();
    return lines;
}

QStringList DescribedCards(const QList<KeptCard> &cards)
{
    QStringList lines;
    for (const KeptCard &card : cards) {
        lines << QStringLiteral("%1 > %2 %3 in %4 at %5: %6")
                     .arg(card.word.question, card.word.rightAnswer)
                     .arg(int(card.word.otherWayRound))
                     .arg(card.listTitle, card.listPath)
                     .arg(Described({{CardKeyOf(card.word), card.memory}}).join(QString()));
    }
    return lines;
}

// What the history holds of every card the records answer.
QStringList HeldMemories(HistoryStore &history, const QList<JournalRecord> &records)
{
    QList<CardKey> keys;
    for (const JournalRecord &record : records)
        for (const JournalAnswer &a : record.answers)
            keys << CardKeyOf(LoggedAnswer{a.question, a.rightAnswer, a.typed, a.right, a.otherWayRound});
    return Described(history.memories(keys));
}

const char *const kCards = "SELECT question, answer, other_way_round, printf('%!.17g %!.17g', stability, difficulty),"
                           " last_day, due_day, reviews, shown, expected, list_title, list_path FROM cards"
                           " ORDER BY question, answer, other_way_round";

QList<HistoryEntry> Sorted(QList<HistoryEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const HistoryEntry &a, const HistoryEntry &b) {
        return std::tie(a.finishedUtc, a.bankPath, a.rightCount) < std::tie(b.finishedUtc, b.bankPath, b.rightCount);
    });
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(MergeOutcome)

class TestHistoryMerge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // An hour ahead of UTC in winter: a test finished at 23:30 UTC is on
        // the next local day here.
        qputenv("TZ", "Europe/Amsterdam");
        tzset();
        QCOMPARE(Utc(kDay, QTime(23, 30)).toLocalTime().date(), kDay.addDays(1));
    }

    // Records of one computer merged into another's empty history: the
    // second shows every figure the first does.
    void roundTrip()
    {
        QTemporaryDir folder;
        LazyHistory a(kProgramFolder, folder.filePath("a.sqlite"));
        LazyHistory b(kProgramFolder, folder.filePath("b.sqlite"));
        const QList<TestLog> tests = {
            Log("w", {true, false, true}, Utc(kDay, QTime(9, 0))),
            Log("w", {false, false, true}, Utc(kDay.addDays(1), QTime(23, 30))),
            Log("v", {true, true}, Utc(kDay.addDays(3), QTime(12, 0))),
            Log("w", {true, true, false}, Utc(kDay.addDays(4), QTime(8, 0))),
        };
        for (const TestLog &log : tests)
            QVERIFY(a.record(log).recorded);
        const QList<TestLog> records = a.unjournaled();
        QCOMPARE(records.size(), tests.size());
        QCOMPARE(b.merge(records), (MergeOutcome{true, 4, 0}));
        QCOMPARE(b.merge(records), (MergeOutcome{true, 0, 0}));

        QCOMPARE(b.tests(QString()), a.tests(QString()));
        for (const char *bank : {"/banks/w.txt", "/banks/v.txt"})
            QCOMPARE(b.hardestWords(bank, 10), a.hardestWords(bank, 10));
        for (const qint64 day : {kDay.toJulianDay(), kDay.addDays(6).toJulianDay(), kDay.addDays(30).toJulianDay()}) {
            QCOMPARE(b.dueCount(day), a.dueCount(day));
            QCOMPARE(DescribedCards(b.dueCards(day, 10)), DescribedCards(a.dueCards(day, 10)));
            QCOMPARE(b.forecastOfAll(day), a.forecastOfAll(day));
        }
        QCOMPARE(HeldMemories(b, Records(records)), HeldMemories(a, Records(records)));
        QCOMPARE(Sql(folder.filePath("b.sqlite"), kCards), Sql(folder.filePath("a.sqlite"), kCards));
        // Merged records are not this computer's to write.
        QCOMPARE(b.unjournaled().size(), 0);
        QCOMPARE(b.ownRecordIds(), QSet<QString>());
        QCOMPARE(a.ownRecordIds().size(), 4);
    }

    // A list kept in the synced folder, or copied, sits in another folder
    // on each computer: a list is known across computers by its file's
    // name, so its tests and hardest words there are those of every
    // computer. This computer's own lists stay apart by their paths, and
    // another computer's list of another name stays apart.
    void sameListOnAnotherComputer()
    {
        QTemporaryDir folder;
        LazyHistory a(kProgramFolder, folder.filePath("a.sqlite"));
        LazyHistory b(kProgramFolder, folder.filePath("b.sqlite"));
        const QString atHome = QStringLiteral("/home/anna/Sync/dieren.txt");
        const QString atSchool = QStringLiteral("C:\\Users\\anna\\Sync\\dieren.txt");
        const QString otherFolder = QStringLiteral("/home/anna/oud/dieren.txt");
        QVERIFY(a.record(MakeLog("w", {false, true}, atHome, false, Utc(kDay, QTime(9, 0)))).recorded);
        QVERIFY(a.record(MakeLog("w", {true, true}, QStringLiteral("/home/anna/vogels.txt"), false,
                                 Utc(kDay, QTime(10, 0))))
                    .recorded);
        QVERIFY(b.record(MakeLog("w", {false, false}, atSchool, false, Utc(kDay, QTime(11, 0)))).recorded);
        QVERIFY(b.record(MakeLog("w", {false, true}, otherFolder, false, Utc(kDay, QTime(12, 0)))).recorded);
        QCOMPARE(b.merge(a.unjournaled()).added, 2);

        QStringList paths;
        for (const HistoryEntry &entry : b.tests(atSchool))
            paths << entry.bankPath;
        QCOMPARE(paths, QStringList({atHome, atSchool}));
        paths.clear();
        for (const HistoryEntry &entry : b.tests(otherFolder))
            paths << entry.bankPath;
        QCOMPARE(paths, QStringList({atHome, otherFolder}));
        const QList<HardWord> hardest = b.hardestWords(atSchool, 10);
        QCOMPARE(hardest.size(), 2);
        QCOMPARE(hardest[0], (HardWord{"w q1", "w a1", 2, 2, "w x1"}));
        QCOMPARE(hardest[1], (HardWord{"w q2", "w a2", 1, 2, "w x2"}));
        // On the first computer, the second's tests are not merged: its own
        // list stands alone.
        QCOMPARE(a.tests(atHome).size(), 1);
    }

    // Three computers, each with its own clock and days, each merging the
    // others' records in its own order, some twice: the same cards to the
    // last bit, and those of replaying every record.
    void convergence()
    {
        QTemporaryDir folder;
        const QStringList names = {"a", "b", "c"};
        std::vector<std::unique_ptr<LazyHistory>> histories;
        for (const QString &name : names)
            histories.push_back(std::make_unique<LazyHistory>(kProgramFolder, folder.filePath(name + ".sqlite")));
        // b's clock is ahead, c's days are a zone west: the same words, in
        // tests that interleave, two finished at one millisecond.
        const QList<QList<TestLog>> own = {
            {Log("w", {true, false, true}, Utc(kDay, QTime(9, 0))),
             Log("w", {false, true, true}, Utc(kDay.addDays(2), QTime(10, 0)))},
            {Log("w", {false, false, true}, Utc(kDay, QTime(9, 0)), kDay.toJulianDay()),
             Log("w", {true, true, false}, Utc(kDay.addDays(3), QTime(11, 0)), kDay.addDays(3).toJulianDay())},
            {Log("w", {true, true, true}, Utc(kDay.addDays(1), QTime(1, 0)), kDay.toJulianDay()),
             Log("v", {false}, Utc(kDay.addDays(1), QTime(2, 0)), kDay.toJulianDay())},
        };
        QList<QList<TestLog>> records;
        for (int i = 0; i < 3; ++i) {
            for (const TestLog &log : own[i])
                QVERIFY(histories[i]->record(log).recorded);
            records << histories[i]->unjournaled();
            for (TestLog &record : records[i])
                record.computerId = names[i].repeated(32);
        }
        QList<TestLog> reversed = records[0] + records[2];
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(histories[0]->merge(records[2] + records[1] + records[1]), (MergeOutcome{true, 4, 0}));
        QCOMPARE(histories[1]->merge(reversed), (MergeOutcome{true, 4, 0}));
        QCOMPARE(histories[2]->merge(records[1]), (MergeOutcome{true, 2, 0}));
        QCOMPARE(histories[2]->merge(records[0] + records[2]), (MergeOutcome{true, 2, 0}));

        const QList<JournalRecord> all = Records(records[0] + records[1] + records[2]);
        const QStringList replayed = Described(ReplayCards(all));
        const QList<QStringList> cards = Sql(folder.filePath("a.sqlite"), kCards);
        QVERIFY(!cards.isEmpty());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(HeldMemories(*histories[i], all), replayed);
            QCOMPARE(Sql(folder.filePath(names[i] + ".sqlite"), kCards), cards);
            QCOMPARE(Sorted(histories[i]->tests(QString())), Sorted(histories[0]->tests(QString())));
            QCOMPARE(histories[i]->hardestWords("/banks/w.txt", 10), histories[0]->hardestWords("/banks/w.txt", 10));
        }
    }

    // A record whose id the history holds already: the same record changes
    // nothing, another one is counted and never applied; records without an
    // id of the right shape are not taken.
    void clashes_data()
    {
        QTest::addColumn<QString>("change"); // what the delivered copy differs in
        QTest::addColumn<int>("copies");     // of it in one delivery
        QTest::addColumn<bool>("freshId");   // under an id the history does not hold
        QTest::addColumn<MergeOutcome>("outcome");
        QTest::addColumn<int>("tests");
        QTest::newRow("the same record") << "" << 1 << false << MergeOutcome{true, 0, 0} << 1;
        QTest::newRow("another answer typed") << "typed" << 1 << false << MergeOutcome{true, 0, 1} << 1;
        QTest::newRow("another day") << "day" << 1 << false << MergeOutcome{true, 0, 1} << 1;
        QTest::newRow("twice") << "" << 2 << true << MergeOutcome{true, 1, 0} << 2;
        QTest::newRow("twice, then another") << "typed" << 2 << true << MergeOutcome{true, 1, 1} << 2;
        QTest::newRow("a bad id") << "id" << 1 << true << MergeOutcome{true, 0, 0} << 1;
    }
    void clashes()
    {
        QFETCH(QString, change);
        QFETCH(int, copies);
        QFETCH(bool, freshId);
        QFETCH(MergeOutcome, outcome);
        QFETCH(int, tests);
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("h.sqlite"));
        QVERIFY(history.record(Log("w", {true, false}, Utc(kDay, QTime(9, 0)))).recorded);
        const TestLog held = history.unjournaled().value(0);
        const QStringList before = HeldMemories(history, Records({held}));

        TestLog first = held;
        if (freshId)
            first.recordId = QString(32, u'b');
        TestLog other = first;
        if (change == "typed")
            other.answers[1].typed = "forged";
        else if (change == "day")
            other.day += 1;
        else if (change == "id")
            other.recordId = QString(32, u'B');
        QList<TestLog> delivery = copies == 2 ? QList<TestLog>{first, other} : QList<TestLog>{other};
        QCOMPARE(history.merge(delivery), outcome);
        QCOMPARE(history.tests(QString()).size(), tests);
        // Nothing of a clashing copy is applied: the cards are those of the
        // tests held.
        QCOMPARE(Sql(folder.filePath("h.sqlite"), "SELECT COUNT(*) FROM answers WHERE typed = 'forged'"),
                 (QList<QStringList>{{"0"}}));
        QList<TestLog> kept = {held};
        if (outcome.added)
            kept << first;
        QCOMPARE(HeldMemories(history, Records(kept)), Described(ReplayCards(Records(kept))));
        if (!outcome.added)
            QCOMPARE(HeldMemories(history, Records({held})), before);
    }

    // A record that arrives after a test of this computer but is ordered
    // before it (an earlier finish, or the same with a smaller id) replays
    // the cards from their first answer; so does a local test ordered before
    // one merged already (the other computer's clock was ahead).
    void lateArrival_data()
    {
        QTest::addColumn<int>("minutes"); // the merged record's finish, after the local test's
        QTest::addColumn<QString>("mergedId");
        QTest::addColumn<bool>("mergedFirst");
        const QString larger(32, u'f');
        const QString smaller(32, u'0');
        QTest::newRow("earlier, larger id") << -60 << larger << false;
        QTest::newRow("same time, smaller id") << 0 << smaller << false;
        QTest::newRow("same time, larger id") << 0 << larger << false;
        QTest::newRow("later") << 60 << smaller << false;
        QTest::newRow("later, merged first") << 60 << smaller << true;
        QTest::newRow("earlier, merged first") << -60 << larger << true;
    }
    void lateArrival()
    {
        QFETCH(int, minutes);
        QFETCH(QString, mergedId);
        QFETCH(bool, mergedFirst);
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("h.sqlite"));
        const QDateTime localAt = Utc(kDay.addDays(1), QTime(12, 0));
        // The merged record was answered on the day before this computer's.
        TestLog merged = Log("w", {false, true, false}, localAt.addSecs(60 * minutes), kDay.toJulianDay());
        merged.recordId = mergedId;
        merged.computerId = QString(32, u'c');
        if (mergedFirst)
            QCOMPARE(history.merge({merged}), (MergeOutcome{true, 1, 0}));
        QVERIFY(history.record(Log("w", {true, true, true}, localAt)).recorded);
        if (!mergedFirst)
            QCOMPARE(history.merge({merged}), (MergeOutcome{true, 1, 0}));

        const QList<JournalRecord> both = Records({history.unjournaled().value(0), merged});
        const QStringList replayed = Described(ReplayCards(both));
        QCOMPARE(HeldMemories(history, both), replayed);
        // Each card was last asked by the record replayed last.
        const bool mergedLast = ReplayedBefore(both[0], both[1]);
        QCOMPARE(Sql(folder.filePath("h.sqlite"), "SELECT DISTINCT last_day FROM cards"),
                 (QList<QStringList>{{QString::number(mergedLast ? kDay.toJulianDay() : kDay.addDays(1).toJulianDay())}}));
    }

    // A test finished at 23:30 UTC is on the next day an hour east of UTC; a
    // record from another computer keeps the day it carries.
    void midnight_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<qint64>("carried");
        QTest::addColumn<qint64>("day");
        const qint64 today = kDay.toJulianDay();
        QTest::newRow("recorded here") << false << qint64(0) << today + 1;
        QTest::newRow("merged, from a computer on UTC") << true << today << today;
        QTest::newRow("merged, from a computer further east") << true << today + 1 << today + 1;
    }
    void midnight()
    {
        QFETCH(bool, merged);
        QFETCH(qint64, carried);
        QFETCH(qint64, day);
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("h.sqlite"));
        TestLog log = Log("w", {true, false}, Utc(kDay, QTime(23, 30)), carried);
        if (merged) {
            log.recordId = QString(32, u'a');
            QCOMPARE(history.merge({log}).added, 1);
        } else {
            QVERIFY(history.record(log).recorded);
            QCOMPARE(history.unjournaled().value(0).day, day);
        }
        QCOMPARE(Sql(folder.filePath("h.sqlite"), "SELECT day FROM tests"),
                 (QList<QStringList>{{QString::number(day)}}));
        QCOMPARE(Sql(folder.filePath("h.sqlite"), "SELECT DISTINCT last_day FROM cards"),
                 (QList<QStringList>{{QString::number(day)}}));
    }

    // A history of the third version gets an id and a day for each test
    // (the day its cards were reviewed on) and keeps its cards as they are;
    // a record merged after that replays the old answers of its cards too.
    void upgradedFromVersion3()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        const QList<TestLog> logs = {
            Log("w", {true, false, true}, Utc(kDay, QTime(9, 0))),
            Log("w", {false, true}, Utc(kDay, QTime(23, 30))),
            Log("v", {true}, Utc(kDay.addDays(2), QTime(7, 0))),
        };
        QCOMPARE(WriteVersion3History(path, logs), QString());
        const char *const memories = "SELECT question, answer, other_way_round, stability, difficulty, last_day,"
                                     " due_day, reviews FROM cards ORDER BY question, answer, other_way_round";
        const QList<QStringList> before = Sql(path, memories);
        QCOMPARE(before.size(), 4);

        LazyHistory history(kProgramFolder, path);
        const QList<TestLog> records = history.unjournaled();
        QCOMPARE(history.problem(), QString());
        QCOMPARE(Sql(path, memories), before);
        QCOMPARE(records.size(), logs.size());
        QSet<QString> ids;
        for (int i = 0; i < logs.size(); ++i) {
            QVERIFY2(IsRecordId(records[i].recordId), qPrintable(records[i].recordId));
            ids.insert(records[i].recordId);
            QCOMPARE(records[i].day, logs[i].finishedUtc.toLocalTime().date().toJulianDay());
            TestLog expected = logs[i];
            expected.recordId = records[i].recordId;
            expected.day = records[i].day;
            QCOMPARE(RecordOf(records[i]), RecordOf(expected));
            QCOMPARE(records[i].computerId, QString());
        }
        QCOMPARE(ids.size(), logs.size());
        QCOMPARE(history.ownRecordIds(), ids);

        TestLog late = Log("w", {true, true, true}, Utc(kDay, QTime(8, 0)), kDay.toJulianDay() - 1);
        late.recordId = QString(32, u'e');
        QCOMPARE(history.merge({late}), (MergeOutcome{true, 1, 0}));
        const QList<JournalRecord> all = Records(records + QList<TestLog>{late});
        QCOMPARE(HeldMemories(history, all), Described(ReplayCards(all)));
    }

    // Marked as in this computer's journal, a record leaves unjournaled()
    // and takes the computer for good; marked out again, it comes back,
    // oldest first.
    void journalMarks()
    {
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("h.sqlite"));
        for (const int hour : {11, 9, 10})
            QVERIFY(history.record(Log("w", {true}, Utc(kDay, QTime(hour, 0)))).recorded);
        const QList<TestLog> records = history.unjournaled();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].finishedUtc.time().hour(), 9);
        QCOMPARE(records[2].finishedUtc.time().hour(), 11);
        const QString first(32, u'1');
        const QString second(32, u'2');
        QVERIFY(history.setJournaled({records[0].recordId, records[2].recordId}, true, first));
        QCOMPARE(Records(history.unjournaled()), Records({records[1]}));
        QVERIFY(history.setJournaled({records[0].recordId, records[1].recordId}, false, second));
        QList<TestLog> again = history.unjournaled();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again[0].computerId, first);
        QCOMPARE(again[1].computerId, QString());
        QVERIFY(history.setJournaled({again[0].recordId, again[1].recordId}, true, second));
        QCOMPARE(Sql(folder.filePath("h.sqlite"), "SELECT computer_id FROM tests ORDER BY finished_ms"),
                 (QList<QStringList>{{first}, {second}, {first}}));
    }

    // A test that waits for the disk keeps its id: recorded at last, and
    // its waiting file read again (a run that ended before removing it), it
    // is one test, with one id.
    void waitingKeepsTheId()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        std::optional<LazyHistory> history(std::in_place, kProgramFolder, path);
        QVERIFY(history->record(Log("w", {true}, Utc(kDay, QTime(8, 0)))).recorded);
        {
            FileSizeLimit limit(rlim_t(QFileInfo(path + "-wal").size()));
            QVERIFY(!history->record(Log("kept", QList<bool>(30, true), Utc(kDay, QTime(9, 0)))).recorded);
        }
        QVERIFY(QFile::copy(path + ".waiting", folder.filePath("copy")));
        history.emplace(kProgramFolder, path);
        QCOMPARE(history->record(Log("next", {false}, Utc(kDay, QTime(10, 0)))).caughtUp, 1);
        const QList<TestLog> recorded = history->unjournaled();
        QCOMPARE(recorded.size(), 3);

        QVERIFY(QFile::rename(folder.filePath("copy"), path + ".waiting"));
        history.emplace(kProgramFolder, path);
        QVERIFY(history->record(Log("last", {true}, Utc(kDay, QTime(11, 0)))).recorded);
        const QList<TestLog> after = history->unjournaled();
        QCOMPARE(after.size(), 4);
        QCOMPARE(Records(after.mid(0, 3)), Records(recorded));
        QCOMPARE(history->tests(QString()).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestHistoryMerge)
#include "test_history_merge.moc"
