// SPDX-License-Identifier: MIT
// Sharing through a folder: computers, each with its own configuration and
// history, see each other's tests through their journals in one real
// temporary folder; the sync tools' leftovers, cut and damaged lines, a disk
// that refuses the journal, a folder that goes and comes back, and a copied
// home folder lose nothing and never count a test twice.
#include "engine/journal/journal_file.h"
#include "engine/journal/journal_folder.h"
#include "engine/journal/journal_share.h"
#include "tests/failing_disk.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Fixed base instant for every test record; Log adds whole minutes to it, so finish times and the
// last-test times expected in SharedComputer lists can be compared exactly, e.g. minute 2 gives
// the base plus 120 seconds.
const QDateTime kFirstFinish = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

// Builds a 32-character lowercase hex id from four random 32-bit values, each padded with zeros to
// eight hex digits so a small value still fills its place; used for record ids and for the ids of
// made-up other computers.
QString RandomId()
{
    QString id;
    for (int i = 0; i < 4; ++i)
        id += QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return id;
}

// What the facts of a record are, its computer aside.
JournalRecord ContentOf(const TestLog &log)
{
    // Passing an empty computer id makes two records compare equal by their facts alone, even when
    // different computers wrote them; merge uses this to tell a harmless duplicate from a clash.
    return RecordOf(log, log.recordId, {}, log.day);
}

// A history held in memory that keeps the sharing rules of HistoryStore.
class SharedHistory : public HistoryStore {
public:
    QList<TestLog> logs; // every record held, oldest first
    // Ids of records this history made itself through record(); only these can be reported as
    // unjournaled, so merged records are never offered for writing.
    QSet<QString> own;
    // Ids of own records marked as written to the journal by setJournaled; unmarking removes them,
    // so they are offered again.
    QSet<QString> journaled;
    // Computer id per record, set by merge for received records or by the first setJournaled that
    // names an id; unjournaled reports it back, so a record keeps the id of the computer that
    // first wrote it.
    QHash<QString, QString> computerOf;
    QString refusal; // while set, merging fails for this reason

    // Each new test gets a fresh random id and a day number taken from its finish time in local
    // time, is appended last and is marked as own; the outcome always reports success.
    HistoryOutcome record(const TestLog &log) override
    {
        TestLog held = log;
        held.recordId = RandomId();
        held.day = held.finishedUtc.toLocalTime().date().toJulianDay();
        logs.append(held);
        own.insert(held.recordId);
        return {true, {}, 0};
    }
    // These queries answer empty: the tests check the history only through logs, find and
    // questions.
    QList<HistoryEntry> tests(const QString &) override { return {}; }
    QList<HardWord> hardestWords(const QString &, int) override { return {}; }
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &) override { return {}; }
    int dueCount(qint64) override { return 0; }
    QList<KeptCard> dueCards(qint64, int) override { return {}; }
    DueForecast forecastOfAll(qint64) override { return {}; }
    // Returning the refusal lets the share give the reason a merge failed.
    QString problem() const override { return refusal; }

    // While a refusal is set, returns a value-initialised outcome instead of the {true, 0, 0} of a
    // run, and adds nothing. Otherwise a record whose id is already held is never added twice: it
    // counts as a clash only when its facts differ, so a conflict copy holding the same records
    // adds and counts nothing.
    MergeOutcome merge(const QList<TestLog> &records) override
    {
        if (!refusal.isEmpty())
            return {};
        MergeOutcome outcome{true, 0, 0};
        for (const TestLog &log : records) {
            if (const TestLog *held = find(log.recordId)) {
                outcome.clashes += ContentOf(*held) == ContentOf(log) ? 0 : 1;
                continue;
            }
            logs.append(log);
            computerOf.insert(log.recordId, log.computerId);
            ++outcome.added;
        }
        return outcome;
    }
    QList<TestLog> unjournaled() override
    {
        QList<TestLog> pending;
        // Iterates by value so the computer id can be set on the copy handed out without touching
        // the held record.
        for (TestLog log : std::as_const(logs)) {
            if (own.contains(log.recordId) && !journaled.contains(log.recordId)) {
                log.computerId = computerOf.value(log.recordId);
                pending.append(log);
            }
        }
        return pending;
    }
    // Marks or unmarks the ids; a computer id is stored only for an id that has none yet, so a
    // record first written under A keeps A's id when a copy of A's home later journals it. Always
    // reports success.
    bool setJournaled(const QStringList &ids, bool inJournal, const QString &computerId) override
    {
        for (const QString &id : ids) {
            if (inJournal)
                journaled.insert(id);
            else
                journaled.remove(id);
            if (computerOf.value(id).isEmpty())
                computerOf.insert(id, computerId);
        }
        return true;
    }
    QSet<QString> ownRecordIds() override { return own; }

    // Linear search by record id; the pointer points into logs and is invalidated by any later
    // append to logs.
    const TestLog *find(const QString &id) const
    {
        for (const TestLog &log : logs)
            if (log.recordId == id)
                return &log;
        return nullptr;
    }
    // First question of every held record, sorted, so comparisons do not depend on merge order; a
    // record with no answers gives an empty string through value(0).
    QStringList questions() const
    {
        QStringList all;
        for (const TestLog &log : logs)
            all.append(log.answers.value(0).question);
        all.sort();
        return all;
    }
};

// A finished one-answer test, answered right, finishing `minute` minutes after the base instant;
// it has no record id or day, which record() or the caller supplies.
TestLog Log(const QString &question, int minute)
{
    TestLog log;
    log.answers = {LoggedAnswer{question, question + QStringLiteral("-en"), QStringLiteral("typed"), true}};
    log.finished = true;
    log.length = 1;
    log.rightCount = 1;
    log.percent = 100;
    log.bankTitle = QStringLiteral("Dieren");
    log.bankPath = QStringLiteral("/home/leerling/dieren.txt");
    log.finishedUtc = kFirstFinish.addSecs(60 * minute);
    return log;
}

// One computer: its configuration file, its history and its share.
struct Computer {
    QString settingsFile;
    SharedHistory history;
    std::unique_ptr<JournalShare> share;

    // The name is written into the configuration before the share is built so the share finds it
    // there; an empty name leaves a copied or prepared file as it is. history is declared before
    // share, so it is built first and outlives the share.
    Computer(const QString &settings, const QString &name, const SharedHistory &held = {})
        : settingsFile(settings), history(held)
    {
        if (!name.isEmpty())
            QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("share/computerName"), name);
        share = std::make_unique<JournalShare>(history, settingsFile);
    }
    // Records the test and then tells the share, in the order the program takes after each test.
    void takeTest(const QString &question, int minute)
    {
        history.record(Log(question, minute));
        share->afterTest();
    }
    // Own journal path: the share's current folder, its QuellOrn subfolder and the computer id; it
    // follows the folder when sharing moves.
    QString journal() const
    {
        return share->folder() + QStringLiteral("/QuellOrn/") + share->computerId() + QStringLiteral(".journal");
    }
};

// A file that cannot be opened gives empty bytes, which tests use for a journal that does not
// exist.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// QVERIFY and QCOMPARE here return from this helper only, but still mark the running test as
// failed.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Another computer's journal of one record a question.
QByteArray OtherJournal(const QString &computerId, const QStringList &questions)
{
    // One header, then one record line per question, finishing from minute 101 on, after the tests
    // of a and b, which use minutes 1 to 4; each record gets a new random id, the given computer
    // id and one fixed day number.
    QByteArray bytes = JournalHeader(computerId, QStringLiteral("Zolder"));
    int minute = 100;
    for (const QString &question : questions) {
        const TestLog log = Log(question, ++minute);
        bytes += RecordLine(RecordOf(log, RandomId(), computerId, 2461100));
    }
    return bytes;
}

} // namespace

// Each test starts with two computers, a and b, with their own configuration files and histories,
// both sharing through the same freshly made folder.
class TestJournalShare : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // The Sync folder inside home; home lives as long as the test object, so init removes and
    // remakes this folder before every test.
    QString shared;
    std::unique_ptr<Computer> a, b;

    // Subfolder holding one journal per computer, named by computer id.
    QString journals() const { return shared + QStringLiteral("/QuellOrn/"); }

private slots:
    void init();
    void cleanup();
    void kindOfFile_data();
    void kindOfFile();
    void headerName_data();
    void headerName();
    void computersSeen();
    void testsGoBothWays();
    void leftoversOfSyncToolsAddNothing();
    void cutLastLineWaitsForTheRest();
    void damagedAndClashingRecordsAreSkippedAndCounted();
    void ownCutLineGetsALineEnd();
    void logWithoutRecordIdIsNotWritten();
    void refusedMergeIsTriedAgain();
    void failedWriteIsSaidOnceAndRetried();
    void folderGoneAndBack();
    void copiedHomeTakesItsOwnId();
    void foreignRecordsInOwnJournalTakeANewId();
    void badFolderAndStopping();
    void newFolderGetsEveryTest();
    void settingsNotKeptAreSaidOnce();
    void atMostAThousandJournalsAreRead();
    void ownJournalIsReadWhateverItsName();
};

void TestJournalShare::init()
{
    QVERIFY(home.isValid());
    shared = home.filePath(QStringLiteral("Sync"));
    // Removing first gives each test an empty folder even when a previous test left journals or
    // fake files behind.
    QDir(shared).removeRecursively();
    QVERIFY(QDir().mkpath(shared));
    a = std::make_unique<Computer>(home.filePath(QStringLiteral("a.conf")), QStringLiteral("Keuken"));
    b = std::make_unique<Computer>(home.filePath(QStringLiteral("b.conf")), QStringLiteral("Laptop"));
    // Both shares must point at the folder before a test starts, so each has its journal folder in
    // place.
    QVERIFY(a->share->shareThrough(shared));
    QVERIFY(b->share->shareThrough(shared));
}

void TestJournalShare::cleanup()
{
    // Shares are destroyed before their configuration files are removed, so no share outlives its
    // file.
    a.reset();
    b.reset();
    // Only plain files at the top of home are removed; folders made by a test stay unless that
    // test removes them.
    for (const QString &name : QDir(home.path()).entryList(QDir::Files))
        QFile::remove(home.filePath(name));
}

void TestJournalShare::kindOfFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    // Kinds are stored as int because the column is declared int; kindOfFile compares them the
    // same way.
    const auto row = [](const char *what, const QString &name, JournalFileKind kind) {
        QTest::newRow(what) << name << int(kind);
    };
    // Only the bare lowercase id with the .journal suffix counts as a journal; names that add a
    // sync tool's conflict marking to the id are conflict copies, and temporary, hidden, partial
    // and unrelated files are ignored.
    row("journal", id + QStringLiteral(".journal"), JournalFileKind::Journal);
    row("Syncthing conflict", id + QStringLiteral(".sync-conflict-20260301-101500-ABCDEFG.journal"),
        JournalFileKind::ConflictCopy);
    row("Nextcloud conflict", id + QStringLiteral(" (conflicted copy 2026-03-01 101500).journal"),
        JournalFileKind::ConflictCopy);
    row("Dropbox conflict", id + QStringLiteral(" (Laptop's conflict copy).journal"), JournalFileKind::ConflictCopy);
    row("Syncthing temporary", QStringLiteral(".syncthing.") + id + QStringLiteral(".journal.tmp"),
        JournalFileKind::Ignored);
    row("Syncthing temporary, Windows", QStringLiteral("~syncthing~") + id + QStringLiteral(".journal.tmp"),
        JournalFileKind::Ignored);
    row("hidden", QStringLiteral(".") + id + QStringLiteral(".journal"), JournalFileKind::Ignored);
    row("other file", QStringLiteral("notes.txt"), JournalFileKind::Ignored);
    row("partial download", id + QStringLiteral(".journal.part"), JournalFileKind::Ignored);
    row("suffix alone", QStringLiteral(".journal"), JournalFileKind::Ignored);
    // An upper-case id does not match the lowercase form, so the file is taken as a conflict copy
    // rather than a journal.
    row("capital id", id.toUpper() + QStringLiteral(".journal"), JournalFileKind::ConflictCopy);
}

void TestJournalShare::kindOfFile()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(KindOfJournalFile(name)), kind);
}

void TestJournalShare::headerName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    // A name with a line break comes back with a space; a CRLF line end is accepted; a header line
    // with no line end, another version number or a missing header gives an empty name.
    QTest::newRow("as written") << JournalHeader(id, QStringLiteral("Keuken pc")) << QStringLiteral("Keuken pc");
    QTest::newRow("not UTF-8 safe name") << JournalHeader(id, QStringLiteral("Zolder ë\ncomputer"))
                                         << QStringLiteral("Zolder ë computer");
    QTest::newRow("CRLF") << QByteArray("QuellOrn journal 1 " + id.toLatin1() + " Laptop\r\nR1") << "Laptop";
    QTest::newRow("line not whole") << QByteArray("QuellOrn journal 1 " + id.toLatin1() + " Lap") << QString();
    QTest::newRow("other version") << QByteArray("QuellOrn journal 2 " + id.toLatin1() + " Laptop\n") << QString();
    QTest::newRow("no first line") << QByteArray("R1 2 ab {}\n") << QString();
}

void TestJournalShare::headerName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(JournalHeaderName(bytes), name);
}

// Own computer always appears with its name, no tests and the own flag. Others get one entry per
// id: the conflict copy repeats early, so Zolder counts 2 tests, not 3, and its last test is late,
// one minute after the base. The file with an empty id adds no computer.
void TestJournalShare::computersSeen()
{
    const QString own = QStringLiteral("11111111111111111111111111111111");
    const QString other = QStringLiteral("22222222222222222222222222222222");
    const QString third = QStringLiteral("33333333333333333333333333333333");
    JournalRecord early, late;
    early.id = RandomId();
    early.finishedMs = kFirstFinish.toMSecsSinceEpoch();
    late.id = RandomId();
    late.finishedMs = early.finishedMs + 60000;
    const QList<ReadJournalFile> files{{third, QStringLiteral("Atelier"), {early}},
                                       {other, QStringLiteral("Zolder"), {late, early}},
                                       {other, QStringLiteral("Zolder"), {early}}, // a conflict copy
                                       {{}, {}, {late}}};
    const QList<SharedComputer> expected{
        {own, QStringLiteral("Keuken"), 0, {}, true},
        {third, QStringLiteral("Atelier"), 1, kFirstFinish, false},
        {other, QStringLiteral("Zolder"), 2, kFirstFinish.addSecs(60), false}};
    QCOMPARE(ComputersOf(files, own, QStringLiteral("Keuken")), expected);
}

void TestJournalShare::testsGoBothWays()
{
    a->takeTest(QStringLiteral("hond"), 1);
    // merged carries the number of records added, checked as 1 below.
    QSignalSpy mergedInB(b->share.get(), &JournalShare::merged);
    b->share->mergeNow();
    QCOMPARE(mergedInB.size(), 1);
    QCOMPARE(mergedInB.at(0).at(0).toInt(), 1);
    const TestLog sent = a->history.logs.at(0);
    const TestLog *received = b->history.find(sent.recordId);
    QVERIFY(received);
    // The received record keeps the sender's computer id and day, and its facts equal the sent
    // record's.
    QCOMPARE(received->computerId, a->share->computerId());
    QCOMPARE(received->day, sent.day);
    QCOMPARE(ContentOf(*received), ContentOf(sent));

    // A sees B's test when B's journal changes, without being asked.
    QSignalSpy mergedInA(a->share.get(), &JournalShare::merged);
    b->takeTest(QStringLiteral("kat"), 2);
    // wait() runs the event loop until A's share reacts to B's journal changing on its own, with
    // no mergeNow call.
    QVERIFY(mergedInA.wait());
    QCOMPARE(a->history.questions(), QStringList({QStringLiteral("hond"), QStringLiteral("kat")}));
    QCOMPARE(b->history.questions(), a->history.questions());

    const ShareStatus status = a->share->status();
    QCOMPARE(status.folder, shared);
    QCOMPARE(status.problem, QString());
    QCOMPARE(status.skipped, 0);
    // Own computer comes first, flagged true; each entry counts one test and holds its latest
    // finish, minute 1 for A and minute 2 for B.
    const QList<SharedComputer> expected{
        {a->share->computerId(), QStringLiteral("Keuken"), 1, kFirstFinish.addSecs(60), true},
        {b->share->computerId(), QStringLiteral("Laptop"), 1, kFirstFinish.addSecs(120), false}};
    QCOMPARE(status.computers, expected);
}

void TestJournalShare::leftoversOfSyncToolsAddNothing()
{
    a->takeTest(QStringLiteral("hond"), 1);
    b->share->mergeNow();
    const QByteArray journal = Bytes(a->journal());
    const QString id = a->share->computerId();
    // Two conflict copies holding exactly A's records; merging them must add nothing and raise no
    // clash.
    Write(journals() + id + QStringLiteral(".sync-conflict-20260301-101500-ABCDEFG.journal"), journal);
    Write(journals() + id + QStringLiteral(" (conflicted copy 2026-03-01 101500).journal"), journal);
    // Half-copied files of a third computer, its records good.
    const QString third = RandomId();
    const QByteArray thirds = OtherJournal(third, {QStringLiteral("vis")});
    Write(journals() + QStringLiteral(".syncthing.") + third + QStringLiteral(".journal.tmp"), thirds);
    Write(journals() + QStringLiteral("~syncthing~") + third + QStringLiteral(".journal.tmp"), thirds);

    QSignalSpy merged(b->share.get(), &JournalShare::merged);
    b->share->mergeNow();
    // With nothing added, merged is not emitted at all, and A still counts one test despite three
    // files bearing its id.
    QCOMPARE(merged.size(), 0);
    QCOMPARE(b->history.questions(), QStringList{QStringLiteral("hond")});
    QCOMPARE(b->share->status().computers.value(1).tests, 1);

    // Once whole, the third's journal is read.
    QVERIFY(QFile::rename(journals() + QStringLiteral(".syncthing.") + third + QStringLiteral(".journal.tmp"),
                          journals() + third + QStringLiteral(".journal")));
    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList({QStringLiteral("hond"), QStringLiteral("vis")}));
    // Only its own journal is written.
    QCOMPARE(Bytes(journals() + third + QStringLiteral(".journal")), thirds);
}

void TestJournalShare::cutLastLineWaitsForTheRest()
{
    const QString third = RandomId();
    const QByteArray whole = OtherJournal(third, {QStringLiteral("vis"), QStringLiteral("koe")});
    const QString path = journals() + third + QStringLiteral(".journal");
    // Cutting 7 bytes leaves the last record line without its end, like a file still being copied.
    Write(path, whole.chopped(7));
    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList{QStringLiteral("vis")});
    // The cut line is neither merged nor counted as skipped; it is left for a later read.
    QCOMPARE(b->share->status().skipped, 0);

    Write(path, whole);
    QSignalSpy merged(b->share.get(), &JournalShare::merged);
    b->share->mergeNow();
    QCOMPARE(merged.size(), 1);
    QCOMPARE(b->history.questions(), QStringList({QStringLiteral("koe"), QStringLiteral("vis")}));
}

void TestJournalShare::damagedAndClashingRecordsAreSkippedAndCounted()
{
    a->takeTest(QStringLiteral("hond"), 1);
    b->share->mergeNow();
    const QString third = RandomId();
    TestLog forged = a->history.logs.at(0);
    forged.answers[0].typed = QStringLiteral("hound");
    QByteArray bytes = OtherJournal(third, {QStringLiteral("vis"), QStringLiteral("koe")});
    const qsizetype koe = bytes.indexOf("koe");
    // Changing one byte of the koe record breaks its checksum, so it is skipped as damaged.
    bytes[koe] = 'K'; // a flipped byte the checksum catches
    // Same record id as A's hond but a different typed answer: a clash, and the held version is
    // kept.
    bytes += RecordLine(RecordOf(forged, forged.recordId, third, forged.day));
    Write(journals() + third + QStringLiteral(".journal"), bytes);

    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList({QStringLiteral("hond"), QStringLiteral("vis")}));
    QCOMPARE(b->history.logs.at(0).answers.at(0).typed, QStringLiteral("typed"));
    // One damaged line plus one clash gives 2 skipped, with no problem reported.
    QCOMPARE(b->share->status().skipped, 2);
    QCOMPARE(b->share->status().problem, QString());
}

void TestJournalShare::ownCutLineGetsALineEnd()
{
    a->takeTest(QStringLiteral("hond"), 1);
    // The program stopped halfway through an append.
    QFile journal(a->journal());
    QVERIFY(journal.open(QIODevice::Append));
    // First 40 bytes of a record with no line end, as left by an append cut short.
    journal.write(RecordLine(RecordOf(Log(QStringLiteral("vis"), 2), RandomId(), a->share->computerId(), 0)).left(40));
    journal.close();

    a->takeTest(QStringLiteral("kat"), 3);
    // The next append must start a new line, so the cut fragment reads as one damaged line and the
    // kat record stays whole; the file ends with a line end, so it is not unfinished.
    const JournalRead read = ReadJournal(Bytes(a->journal()));
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(read.damaged, 1);
    QVERIFY(!read.unfinished);
    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList({QStringLiteral("hond"), QStringLiteral("kat")}));
}

void TestJournalShare::logWithoutRecordIdIsNotWritten()
{
    // A history that made no id for a test of its own.
    a->history.logs.append(Log(QStringLiteral("vis"), 1));
    // The log has an empty record id and own holds the empty id, so unjournaled offers it; the
    // journal gets only hond, and nothing partial is written.
    a->history.own.insert(QString());
    a->takeTest(QStringLiteral("hond"), 2);
    const JournalRead read = ReadJournal(Bytes(a->journal()));
    QCOMPARE(read.records.size(), 1);
    QCOMPARE(read.damaged, 0);
}

void TestJournalShare::refusedMergeIsTriedAgain()
{
    a->takeTest(QStringLiteral("hond"), 1);
    b->history.refusal = QStringLiteral("database is locked");
    QSignalSpy problems(b->share.get(), &JournalShare::problem);
    b->share->mergeNow();
    b->share->mergeNow();
    // Two refused merges with the same reason give a single problem signal.
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains(b->history.refusal));
    QCOMPARE(b->history.logs.size(), 0);

    b->history.refusal.clear();
    QSignalSpy merged(b->share.get(), &JournalShare::merged);
    // Once the history accepts, the next merge adds the record and the problem is cleared.
    b->share->mergeNow();
    QCOMPARE(merged.size(), 1);
    QCOMPARE(b->history.questions(), QStringList{QStringLiteral("hond")});
    QCOMPARE(b->share->status().problem, QString());
}

void TestJournalShare::failedWriteIsSaidOnceAndRetried()
{
    a->takeTest(QStringLiteral("hond"), 1);
    QSignalSpy problems(a->share.get(), &JournalShare::problem);
    const QByteArray before = Bytes(a->journal());
    {
        // A disk that takes a few bytes more and then no more.
        const FileSizeLimit full(rlim_t(before.size() + 20));
        a->takeTest(QStringLiteral("kat"), 2);
        a->takeTest(QStringLiteral("vis"), 3);
    }
    // Two failed writes give one problem, naming the journal and the system's text for EFBIG.
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains(a->journal()));
    QVERIFY(problems.at(0).at(0).toString().contains(qt_error_string(EFBIG)));
    QCOMPARE(a->share->status().problem, problems.at(0).at(0).toString());
    // The journal is byte for byte as before, and both tests stay pending.
    QCOMPARE(Bytes(a->journal()), before);
    QCOMPARE(a->history.unjournaled().size(), 2);
    // A change in the folder merges but leaves the write for the next test:
    // a disk still full would otherwise be tried again at each change the
    // failed write itself made.
    a->share->mergeNow();
    QCOMPARE(a->history.unjournaled().size(), 2);

    a->takeTest(QStringLiteral("koe"), 4);
    // The next test writes the two pending tests and itself, four records in all, and clears the
    // problem without a new signal.
    QCOMPARE(ReadJournal(Bytes(a->journal())).records.size(), 4);
    QCOMPARE(a->history.unjournaled().size(), 0);
    QCOMPARE(a->share->status().problem, QString());
    QCOMPARE(problems.size(), 1);
}

void TestJournalShare::folderGoneAndBack()
{
    a->takeTest(QStringLiteral("hond"), 1);
    b->share->mergeNow();
    QSignalSpy problemsOfA(a->share.get(), &JournalShare::problem);
    QSignalSpy problemsOfB(b->share.get(), &JournalShare::problem);
    QVERIFY(QDir(shared).removeRecursively());
    // B notices the folder is gone and says so, naming the folder.
    QVERIFY(problemsOfB.wait());
    QVERIFY(problemsOfB.at(0).at(0).toString().contains(shared));
    QVERIFY(!QFileInfo::exists(shared)); // said, never made again

    a->takeTest(QStringLiteral("kat"), 2);
    a->takeTest(QStringLiteral("koe"), 3);
    // Two failed writes while the folder is gone give one problem.
    QCOMPARE(problemsOfA.size(), 1);
    QCOMPARE(a->share->status().problem, problemsOfA.at(0).at(0).toString());
    QVERIFY(!QFileInfo::exists(shared));

    // The sync tool brings the folder back, empty at first: A writes all
    // its tests again, and B merges the one it lacked.
    QSignalSpy mergedInB(b->share.get(), &JournalShare::merged);
    // Making the folder again is enough; B merges without being asked.
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(mergedInB.wait());
    QCOMPARE(b->history.questions(),
             QStringList({QStringLiteral("hond"), QStringLiteral("kat"), QStringLiteral("koe")}));
    // A writes all three of its tests into the new empty folder, and its problem clears with no
    // new signal.
    QCOMPARE(ReadJournal(Bytes(a->journal())).records.size(), 3);
    QCOMPARE(a->share->status().problem, QString());
    QCOMPARE(problemsOfA.size(), 1);
}

void TestJournalShare::copiedHomeTakesItsOwnId()
{
    a->takeTest(QStringLiteral("hond"), 1);
    const QString idOfA = a->share->computerId();
    // A's home folder copied whole to a computer with another machine id.
    const QString copied = home.filePath(QStringLiteral("copied.conf"));
    QVERIFY(QFile::copy(a->settingsFile, copied));
    // A different machine value in the copied configuration makes the copy take a new id and save
    // it there.
    QSettings(copied, QSettings::IniFormat).setValue(QStringLiteral("share/machine"), QStringLiteral("elsewhere"));
    // The copy starts with a copy of A's history, including which records are journaled and by
    // which computer.
    Computer copy(copied, {}, a->history);
    copy.share->start();

    QVERIFY(IsRecordId(copy.share->computerId()));
    QVERIFY(copy.share->computerId() != idOfA);
    QCOMPARE(QSettings(copied, QSettings::IniFormat).value(QStringLiteral("share/computerId")).toString(),
             copy.share->computerId());
    // Its tests go into its own journal, each under the computer it was
    // first written by; A's journal is left alone.
    const QList<JournalRecord> records = ReadJournal(Bytes(copy.journal())).records;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).id, a->history.logs.at(0).recordId);
    // The record keeps A's id as its computer, because setJournaled only stores a computer id when
    // none is held.
    QCOMPARE(records.at(0).computerId, idOfA);
    QCOMPARE(ReadJournal(Bytes(a->journal())).records.size(), 1);
    QSignalSpy merged(a->share.get(), &JournalShare::merged);
    a->share->mergeNow();
    QCOMPARE(a->share->computerId(), idOfA);
    // Reading the copy's journal adds nothing to A, since A already holds the record, and A keeps
    // its id.
    QCOMPARE(merged.size(), 0);
}

void TestJournalShare::foreignRecordsInOwnJournalTakeANewId()
{
    a->takeTest(QStringLiteral("hond"), 1);
    const QString idOfA = a->share->computerId();
    // The same configuration on the same machine (a cloned system), with a
    // history of its own.
    const QString cloned = home.filePath(QStringLiteral("cloned.conf"));
    QVERIFY(QFile::copy(a->settingsFile, cloned));
    // No name is written, so the cloned configuration, including A's id and machine value, is used
    // unchanged.
    Computer clone(cloned, {});
    clone.history.record(Log(QStringLiteral("kat"), 2));
    clone.share->start();

    // Finding records it does not hold in the journal named by its id, the clone takes a new id;
    // it merges hond but writes only its own kat.
    QVERIFY(clone.share->computerId() != idOfA);
    QCOMPARE(clone.history.questions(), QStringList({QStringLiteral("hond"), QStringLiteral("kat")}));
    const QList<JournalRecord> records = ReadJournal(Bytes(clone.journal())).records;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).answers.at(0).question, QStringLiteral("kat"));
    QCOMPARE(ReadJournal(Bytes(a->journal())).records.size(), 1);
}

void TestJournalShare::badFolderAndStopping()
{
    const QString file = home.filePath(QStringLiteral("a file"));
    Write(file, "not a folder");
    QSignalSpy problems(a->share.get(), &JournalShare::problem);
    // A plain file is refused; the previous folder is kept and the reason goes to status.
    QVERIFY(!a->share->shareThrough(file));
    QCOMPARE(a->share->folder(), shared);
    QCOMPARE(a->share->status().problem, QCoreApplication::translate("Quiz", "%1 is not a folder.").arg(file));
    // A folder whose journals' folder cannot be made.
    const QString blocked = home.filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked));
    Write(blocked + QStringLiteral("/QuellOrn"), "in the way");
    // A file named QuellOrn blocks making the journal folder, so this folder is refused too.
    QVERIFY(!a->share->shareThrough(blocked));
    QCOMPARE(a->share->folder(), shared);
    QVERIFY(a->share->status().problem.contains(blocked + QStringLiteral("/QuellOrn")));
    QCOMPARE(problems.size(), 0); // the dialog that asked says it

    a->takeTest(QStringLiteral("hond"), 1);
    // An empty folder stops sharing; the test taken afterwards is not written to the old journal.
    QVERIFY(a->share->shareThrough(QString()));
    QCOMPARE(a->share->folder(), QString());
    a->takeTest(QStringLiteral("kat"), 2);
    QCOMPARE(ReadJournal(Bytes(journals() + a->share->computerId() + QStringLiteral(".journal"))).records.size(), 1);
    // A new share from the same configuration starts with no folder and no computers, so stopping
    // is kept.
    JournalShare again(a->history, a->settingsFile);
    again.start();
    QCOMPARE(again.folder(), QString());
    QCOMPARE(again.status().computers.size(), 0);
}

void TestJournalShare::newFolderGetsEveryTest()
{
    a->takeTest(QStringLiteral("hond"), 1);
    a->takeTest(QStringLiteral("kat"), 2);
    const QString other = home.filePath(QStringLiteral("Nextcloud"));
    QVERIFY(QDir().mkpath(other));
    // Moving to another folder writes every test to a journal there, not only those since the
    // move.
    QVERIFY(a->share->shareThrough(other));
    QCOMPARE(a->share->folder(), other);
    const JournalRead read = ReadJournal(Bytes(a->journal()));
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(read.computerId, a->share->computerId());
    QCOMPARE(a->share->status().computers.value(0).tests, 2);
    // The folder is removed here because cleanup removes only files.
    QDir(other).removeRecursively();
}

void TestJournalShare::settingsNotKeptAreSaidOnce()
{
    // A configuration file that cannot be made: a file stands where its
    // folder should be.
    Write(home.filePath(QStringLiteral("config")), "in the way");
    Computer c(home.filePath(QStringLiteral("config/QuellOrn.conf")), {});
    QSignalSpy problems(c.share.get(), &JournalShare::problem);
    QVERIFY(c.share->shareThrough(shared));
    c.takeTest(QStringLiteral("vis"), 1);
    // Only one problem is given, naming the configuration file, while the journal is still
    // written.
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains(c.settingsFile));
    // Sharing goes on meanwhile: the test is in its journal and read by B.
    QCOMPARE(ReadJournal(Bytes(c.journal())).records.size(), 1);
    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList{QStringLiteral("vis")});
}

void TestJournalShare::atMostAThousandJournalsAreRead()
{
    // B's own journal and 998 others come first by name; the 1000th is read,
    // the 1001st left alone.
    const QString empty = QStringLiteral("00000000000000000000000000%1.journal");
    // 26 zeros plus a six-digit number give 32-character ids that sort before the two ids below.
    for (int n = 0; n < 998; ++n)
        Write(journals() + empty.arg(n, 6, 10, QLatin1Char('0')), {});
    const QString last = QStringLiteral("fffffffffffffffffffffffffffffffe");
    const QString beyond = QStringLiteral("ffffffffffffffffffffffffffffffff");
    Write(journals() + last + QStringLiteral(".journal"), OtherJournal(last, {QStringLiteral("vis")}));
    Write(journals() + beyond + QStringLiteral(".journal"), OtherJournal(beyond, {QStringLiteral("koe")}));
    // A's journal is removed so B's own journal, the 998 empty ones and last make exactly 1000
    // files; beyond is the 1001st and is not read.
    QDir(journals()).remove(a->share->computerId() + QStringLiteral(".journal"));
    b->share->mergeNow();
    QCOMPARE(b->history.questions(), QStringList{QStringLiteral("vis")});
}

void TestJournalShare::ownJournalIsReadWhateverItsName()
{
    // A computer whose journal comes last by name, behind a thousand others.
    const QString settings = home.filePath(QStringLiteral("last.conf"));
    {
        QSettings last(settings, QSettings::IniFormat);
        // A fixed id that sorts after all others, and this machine's id, so the share keeps the
        // id.
        last.setValue(QStringLiteral("share/computerId"), QStringLiteral("ffffffffffffffffffffffffffffffff"));
        last.setValue(QStringLiteral("share/machine"), QString::fromLatin1(QSysInfo::machineUniqueId().toHex()));
    }
    Computer c(settings, {});
    QVERIFY(c.share->shareThrough(shared));
    c.takeTest(QStringLiteral("vis"), 1);
    QCOMPARE(c.share->computerId(), QStringLiteral("ffffffffffffffffffffffffffffffff"));
    // A thousand empty journals sort ahead of its own, which therefore falls beyond the thousand
    // read by name.
    for (int n = 0; n < 1000; ++n)
        Write(journals() + QStringLiteral("00000000000000000000000000%1.journal").arg(n, 6, 10, QLatin1Char('0')), {});
    c.share->mergeNow();
    // Read, its test is not taken for lost and written again.
    QCOMPARE(ReadJournal(Bytes(c.journal())).records.size(), 1);
}

// Runs the tests with a core application and no GUI; the event loop is still there for
// QSignalSpy::wait and the shares' reactions to folder changes.
QTEST_GUILESS_MAIN(TestJournalShare)
#include "test_journal_share.moc"
