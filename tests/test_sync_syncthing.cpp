// SPDX-License-Identifier: MIT
// Sharing through a real sync tool: two Syncthing daemons on this machine
// (tests/syncthing_pair.h) stand for a learner's two computers. First the
// files themselves: a file made or appended to on one side reaches the
// other with the same bytes. Then the program: two homes, each with its own
// history and JournalShare sharing through its own copy of the folder; a
// test recorded on one computer reaches the other's history, its tests, due
// counts, forecast and card memories, and back the other way, the later ones
// merged by each share's own watch of the folder.
//
// Every wait is for the thing itself (the bytes, the history's figures),
// never for a time.
#include "engine/journal/journal_share.h"
#include "engine/memory/fsrs.h"
#include "history/lazy_history.h"
#include "tests/history_fixtures.h"
#include "tests/syncthing_pair.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
// Generous for a loaded machine; each wait ends when its event comes.
constexpr int kPatienceMs = 60000;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

// One of the learner's computers: its own history and its own configuration
// in a home of its own.
struct Computer {
    explicit Computer(const QString &home)
        : history(kProgramFolder, home + QStringLiteral("/data/history.sqlite")),
          share(history, home + QStringLiteral("/config/QuellOrn.conf"))
    {
    }

    LazyHistory history;
    JournalShare share;
};

// The local calendar day a log finished on, as the history keeps it.
qint64 DayOf(const TestLog &log)
{
    return log.finishedUtc.toLocalTime().date().toJulianDay();
}

// A card's memory to the last bit, its days counted from `day`.
QString Described(const CardMemory &m, qint64 day)
{
    return QStringLiteral("stability %1 difficulty %2 last %3 due %4 reviews %5")
        .arg(QString::number(m.stability, 'g', 17), QString::number(m.difficulty, 'g', 17))
        .arg(m.lastDay - day)
        .arg(m.dueDay - day)
        .arg(m.reviews);
}

// What the windows show of a history: the tests (Progress), the due counts
// over the following days and the forecast (Practice), and each card's
// memory to the last bit.
QString Seen(HistoryStore &history, const QList<CardKey> &cards, qint64 day)
{
    QStringList seen;
    for (const HistoryEntry &entry : history.tests(QString()))
        seen << QStringLiteral("test %1 %2 %3/%4 %5%").arg(entry.finishedUtc.toString(Qt::ISODateWithMs), entry.bankPath)
                    .arg(entry.rightCount)
                    .arg(entry.length)
                    .arg(entry.percent);
    for (const int after : {0, 1, 2, 4, 8, 16, 32, 365})
        seen << QStringLiteral("due on day+%1: %2").arg(after).arg(history.dueCount(day + after));
    const DueForecast forecast = history.forecastOfAll(day);
    QStringList perDay;
    for (const int count : forecast.perDay)
        perDay << QString::number(count);
    seen << QStringLiteral("forecast %1; learning %2, known %3, next day %4 (%5)")
                .arg(perDay.join(QLatin1Char(' ')))
                .arg(forecast.learning)
                .arg(forecast.known)
                .arg(forecast.nextDay - day)
                .arg(forecast.nextCount);
    const QHash<CardKey, CardMemory> memories = history.memories(cards);
    for (const CardKey &card : cards)
        seen << card.question + QStringLiteral(": ") + Described(memories.value(card), day);
    return seen.join(QLatin1Char('\n'));
}

// A test on B that finished an hour before `onA` but is recorded after it
// (B's clock, or B offline for a while): two words of its own, and `alsoOnA`
// answered right.
TestLog EarlierOnB(const TestLog &onA, const LoggedAnswer &alsoOnA)
{
    TestLog onB = MakeLog(QStringLiteral("boom"), {false, true}, QStringLiteral("/home/b/bomen.txt"), false,
                          onA.finishedUtc.addSecs(-3600));
    onB.answers << alsoOnA;
    onB.answers.last().typed = alsoOnA.rightAnswer;
    onB.answers.last().right = true;
    onB.length = 3;
    onB.rightCount = 2;
    onB.percent = 66;
    return onB;
}

// The records a share said it added, over every merged signal.
int Added(const QSignalSpy &spy)
{
    int sum = 0;
    for (const QList<QVariant> &signal : spy)
        sum += signal.at(0).toInt();
    return sum;
}

// The status lists the other computer, with its records.
void ExpectComputer(const ShareStatus &status, const QString &other, int tests)
{
    const auto found = std::find_if(status.computers.begin(), status.computers.end(),
                                    [&other](const SharedComputer &c) { return c.computerId == other; });
    QVERIFY2(found != status.computers.end(), qPrintable(other));
    QVERIFY(!found->thisComputer);
    QCOMPARE(found->tests, tests);
}

// The lines of what each of two computers shows that the other does not,
// for a failure message.
QString Differences(const QString &other, const QString &here)
{
    const QStringList there = other.split(QLatin1Char('\n'));
    const QStringList mine = here.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : there)
        if (!mine.contains(line))
            lines << QStringLiteral("only the other computer: ") + line;
    for (const QString &line : mine)
        if (!there.contains(line))
            lines << QStringLiteral("only this one:           ") + line;
    return lines.join(QLatin1Char('\n'));
}

QList<CardKey> CardsOf(const QList<TestLog> &logs)
{
    QList<CardKey> cards;
    for (const TestLog &log : logs)
        for (const LoggedAnswer &answer : log.answers)
            if (!cards.contains(CardKeyOf(answer)))
                cards << CardKeyOf(answer);
    return cards;
}

} // namespace

class SyncSyncthingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileReachesTheOtherSide_data();
    void fileReachesTheOtherSide();
    void testsReachTheOtherComputer();

private:
    enum class Merging { ByHand, ByItsWatcher };
    // Waits until `to` shows what `from` shows: merging by hand each time
    // `from`'s journal changes in `to`'s copy of the folder, or left to the
    // folder watch of `to`'s share.
    void catchUp(Computer &to, Computer &from, const QString &journal, const QList<CardKey> &cards, qint64 day,
                 Merging merging);

    // The shared word's memory on both is its two answers in finish order;
    // each merged the other's records once, however often it merged, and
    // lists the other computer with them.
    void expectSameEverywhere(Computer &a, Computer &b, const CardKey &shared, qint64 day,
                              const QList<std::pair<QSignalSpy *, int>> &added, const QString &idA,
                              const QString &idB);

    SyncthingPair pair;
};

void SyncSyncthingTest::initTestCase()
{
    pair.start();
}

void SyncSyncthingTest::cleanupTestCase()
{
    pair.stop();
    QVERIFY(!pair.running(SyncthingPair::A));
    QVERIFY(!pair.running(SyncthingPair::B));
}

void SyncSyncthingTest::fileReachesTheOtherSide_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("name");
    QTest::newRow("A to B") << int(SyncthingPair::A) << QStringLiteral("carried/from-a.journal");
    QTest::newRow("B to A") << int(SyncthingPair::B) << QStringLiteral("carried/from-b.journal");
}

// Made on one side, then appended to: the other side gets each version with
// the same bytes, and its own copy is never changed by the sync beyond that.
void SyncSyncthingTest::fileReachesTheOtherSide()
{
    QFETCH(int, from);
    QFETCH(QString, name);
    const auto source = SyncthingPair::Side(from);
    const auto target = SyncthingPair::Side(1 - from);
    const QString written = QDir(pair.folder(source)).filePath(name);
    const QString copy = QDir(pair.folder(target)).filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(written).path()));

    const QByteArray first = "QuellOrn journal 1 0123456789abcdef0123456789abcdef b\xc3\xbcro\n";
    QVERIFY(Append(written, first));
    QTRY_COMPARE_WITH_TIMEOUT(ReadAll(copy), first, kPatienceMs);

    const QByteArray second = "R1 2 0000000000000000000000000000000000000000000000000000000000000000 {}\n";
    QVERIFY(Append(written, second));
    QTRY_COMPARE_WITH_TIMEOUT(ReadAll(copy), first + second, kPatienceMs);
    QCOMPARE(ReadAll(written), first + second);
}

void SyncSyncthingTest::catchUp(Computer &to, Computer &from, const QString &journal, const QList<CardKey> &cards,
                                qint64 day, Merging merging)
{
    QByteArray merged;
    const auto caughtUp = [&] {
        const QByteArray bytes = ReadAll(journal);
        if (merging == Merging::ByHand && bytes != merged) {
            merged = bytes;
            to.share.mergeNow();
        }
        return Seen(to.history, cards, day) == Seen(from.history, cards, day);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(caughtUp(),
                              qPrintable(Differences(Seen(from.history, cards, day), Seen(to.history, cards, day))
                                         + QStringLiteral("\nThe other computer's journal here has %1 bytes.")
                                               .arg(ReadAll(journal).size())),
                              kPatienceMs);
}

void SyncSyncthingTest::expectSameEverywhere(Computer &a, Computer &b, const CardKey &shared, qint64 day,
                                             const QList<std::pair<QSignalSpy *, int>> &added, const QString &idA,
                                             const QString &idB)
{
    const CardMemory bothAnswers = Review(Review(CardMemory{}, true, day), false, day);
    QCOMPARE(Described(a.history.memories({shared}).value(shared), day), Described(bothAnswers, day));
    QCOMPARE(Described(b.history.memories({shared}).value(shared), day), Described(bothAnswers, day));
    for (const auto &[spy, records] : added)
        QCOMPARE(Added(*spy), records);
    ExpectComputer(a.share.status(), idB, 1);
    ExpectComputer(b.share.status(), idA, 2);
}

// A test recorded on A reaches B's history through the two daemons, then one
// recorded on B reaches A's, then another of A's reaches B; both then show
// the same tests, due counts, forecast and card memories. B merges by hand
// at first, then each is left to its own watch of the folder, which the sync
// tool changes by renaming its temporary files into place. The word asked on
// both is replayed in the same order on both: B's answer first, as B's test
// finished first, though A merges it last.
void SyncSyncthingTest::testsReachTheOtherComputer()
{
    QTemporaryDir homes;
    QVERIFY(homes.isValid());
    Computer a(homes.filePath(QStringLiteral("a")));
    Computer b(homes.filePath(QStringLiteral("b")));
    QSignalSpy mergedOnA(&a.share, &JournalShare::merged);
    QSignalSpy mergedOnB(&b.share, &JournalShare::merged);
    a.share.start();
    b.share.start();
    QVERIFY2(a.share.shareThrough(pair.folder(SyncthingPair::A)), qPrintable(a.share.status().problem));
    QVERIFY2(b.share.shareThrough(pair.folder(SyncthingPair::B)), qPrintable(b.share.status().problem));
    const QString idA = a.share.computerId();
    const QString idB = b.share.computerId();
    QVERIFY2(!idA.isEmpty() && !idB.isEmpty(), "a computer that shares has an id");
    QVERIFY(idA != idB);
    const QString journalOfA = QStringLiteral("/QuellOrn/") + idA + QStringLiteral(".journal");
    const QString journalOfB = QStringLiteral("/QuellOrn/") + idB + QStringLiteral(".journal");

    const QDateTime morning(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    const TestLog first = MakeLog(QStringLiteral("fiets"), {true, false, true}, QStringLiteral("/home/a/dieren.txt"),
                                  false, morning);
    const TestLog onB = EarlierOnB(first, first.answers[1]);
    const TestLog second = MakeLog(QStringLiteral("huis"), {true, true}, QStringLiteral("/home/a/huizen.txt"), false,
                                   morning.addSecs(3600));
    const QList<CardKey> cards = CardsOf({first, onB, second});
    const CardKey shared = CardKeyOf(first.answers[1]);
    const qint64 day = DayOf(first);

    QVERIFY(a.history.record(first).recorded);
    a.share.afterTest();
    QVERIFY2(a.share.status().problem.isEmpty(), qPrintable(a.share.status().problem));
    QVERIFY2(ReadAll(pair.folder(SyncthingPair::A) + journalOfA).startsWith("QuellOrn journal 1 " + idA.toLatin1()),
             "the test is in A's own journal");
    catchUp(b, a, pair.folder(SyncthingPair::B) + journalOfA, cards, day, Merging::ByHand);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.history.tests(QString()).size(), 1);
    QCOMPARE(b.history.dueCount(day + 365), 3);

    QVERIFY(b.history.record(onB).recorded);
    b.share.afterTest();
    QVERIFY2(b.share.status().problem.isEmpty(), qPrintable(b.share.status().problem));
    catchUp(a, b, pair.folder(SyncthingPair::A) + journalOfB, cards, day, Merging::ByItsWatcher);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(a.history.tests(QString()).size(), 2);
    QCOMPARE(a.history.dueCount(day + 365), 5);

    QVERIFY(a.history.record(second).recorded);
    a.share.afterTest();
    catchUp(b, a, pair.folder(SyncthingPair::B) + journalOfA, cards, day, Merging::ByItsWatcher);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.history.tests(QString()).size(), 3);
    QCOMPARE(b.history.dueCount(day + 365), 7);
    expectSameEverywhere(a, b, shared, day, {{&mergedOnA, 1}, {&mergedOnB, 2}}, idA, idB);
}

QTEST_GUILESS_MAIN(SyncSyncthingTest)
#include "test_sync_syncthing.moc"
