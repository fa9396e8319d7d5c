// SPDX-License-Identifier: MIT
// The history as the program uses it: the real module loaded from the build
// folder by LazyHistory, over a database in a temporary folder. A test is
// recorded whole, practice apart; the queries agree with the rules of
// engine/memory/history.h; and a file that cannot be opened, read or written gives
// a reason naming it, loses nothing and leaves the store working.
#include "history/lazy_history.h"
#include "tests/failing_disk.h"
#include "tests/hardest_first.h"
#include "tests/history_fixtures.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <functional>
#include <unistd.h>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);

// Whether the history module is in this process: LazyHistory loads it on
// first use and never lets it go, so only the first test can see it absent.
bool HistoryModuleLoaded()
{
    const QString module = QDir(kProgramFolder).filePath(QStringLiteral("libquellorn_history.so"));
    if (!QFile::exists(module))
        qFatal("no history module at %s", qPrintable(module));
    void *handle = dlopen(QFile::encodeName(module).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// Runs the scope as an ordinary user, when the tests run as root: file
// permissions do not stop root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (geteuid() == 0)
            switched = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (switched) {
            [[maybe_unused]] const int user = seteuid(0);
            [[maybe_unused]] const int group = setegid(0);
        }
    }

private:
    bool switched = false;
};

void Chmod(const QString &path, QFile::Permissions permissions)
{
    QVERIFY(QFile::setPermissions(path, permissions));
}

const QFile::Permissions kAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                | QFile::ExeOther;
const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kNormal = kReadOnly | QFile::WriteOwner;

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray kShoppingList = QByteArray("Bread, cheese, 2 kg of apples. This is not a database.\n").repeated(100);

// A file's bytes as a hazard's setUp left it, for its kept() to compare.
QByteArray &Before()
{
    static QByteArray bytes;
    return bytes;
}

QString Today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// `tests` more tests of 30 answers recorded into the history, which is
// closed again.
void RecordMany(const QString &path, int tests, const QString &tag = QStringLiteral("many"))
{
    LazyHistory history(kProgramFolder, path);
    QList<bool> rights;
    for (int i = 0; i < 30; ++i)
        rights << (i % 4 != 0);
    for (int n = 0; n < tests; ++n)
        QVERIFY(history.record(MakeLog(tag + QString::number(n), rights)).recorded);
}

// Leaves beside the history the write-ahead log another history had when
// its program stopped: one of `tests` tests, made as the program makes it.
void PutForeignLog(const QString &folder, const QString &path, int tests)
{
    const QString other = folder + QStringLiteral("/other/history.sqlite");
    LazyHistory history(kProgramFolder, other);
    for (int n = 0; n < tests; ++n)
        QVERIFY(history.record(MakeLog(QStringLiteral("other%1").arg(n), {true, false, true})).recorded);
    // Copied while that history is still open: closing it would write the
    // log back into its file and remove it.
    QVERIFY(QFileInfo(other + "-wal").size() > 0);
    QVERIFY(QFile::copy(other + "-wal", path + "-wal"));
    Before() = Read(path + "-wal");
}

// The count of tests in the history file, read past the store.
int TestsIn(const QString &path)
{
    const QList<QStringList> rows = Sql(path, QStringLiteral("SELECT COUNT(*) FROM tests"));
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0].toInt() : -1;
}

// Pages of the file overwritten with random bytes, the same pages each run:
// pages of the answers of the first tests RecordMany recorded (in the first
// half of the file, which grows at its end), which no later recording reads
// or writes.
void OverwritePages(const QString &path, int pages)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    QList<qint64> old;
    for (qint64 page = 1; page < bytes.size() / 4096 / 2; ++page) {
        const QByteArray content = bytes.mid(page * 4096, 4096);
        if (content.at(0) == '\x0D' && content.contains("many")) // a leaf of a table's rows
            old << page;
    }
    QVERIFY2(old.size() >= pages, qPrintable(QString::number(old.size())));
    QRandomGenerator random(20261214);
    QSet<qint64> chosen;
    while (chosen.size() < pages)
        chosen.insert(old[random.bounded(old.size())]);
    for (const qint64 page : std::as_const(chosen)) {
        QByteArray noise(4096, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        file.seek(page * 4096);
        file.write(noise);
    }
}

// A way the history file can be unusable. `setUp` spoils it (after one test
// was recorded, when `earlier`), the next recording is made, then `repair`
// puts it right and one more recording must work.
struct Hazard {
    const char *name;
    const char *file; // the history file, inside the temporary folder
    bool earlier;
    std::function<void(const QString &folder, const QString &path)> setUp;
    bool ordinaryUser;
    bool recorded;
    QStringList says; // parts of the message; %f is the history file, %d today's date
    std::function<bool(const QString &folder, const QString &path)> kept;
    std::function<void(const QString &folder, const QString &path)> repair; // none: the next recording fails the same way
    int testsAfter; // in the history once repaired and recorded again
};

const QList<Hazard> &Hazards()
{
    static const QList<Hazard> hazards = {
        {"history file is a folder", "history.sqlite", false,
         [](const QString &, const QString &path) { QDir().mkdir(path); }, false, false,
         {"The history file %f could not be opened: "},
         [](const QString &, const QString &path) { return QFileInfo(path).isDir(); },
         [](const QString &, const QString &path) { QDir().rmdir(path); }, 2},
        {"folder for it is a file", "data/history.sqlite", false,
         [](const QString &folder, const QString &) { Write(folder + "/data", "mine"); }, false, false,
         {"The history file %f could not be opened: "},
         [](const QString &folder, const QString &) { return Read(folder + "/data") == "mine"; },
         [](const QString &folder, const QString &) { QFile::remove(folder + "/data"); }, 2},
        {"read-only file", "history.sqlite", true,
         [](const QString &folder, const QString &path) { Chmod(folder, kAll); Chmod(path, kReadOnly); }, true, false,
         {"The test could not be recorded in the history file %f: ",
          "It is kept and will be recorded with the next test."},
         [](const QString &, const QString &path) { return QFileInfo(path).size() > 0; },
         [](const QString &, const QString &path) { Chmod(path, kNormal); }, 3},
        {"unreadable file", "history.sqlite", true,
         [](const QString &folder, const QString &path) { Chmod(folder, kAll); Chmod(path, {}); }, true, false,
         {"The history file %f could not be opened: "},
         [](const QString &, const QString &path) { return QFileInfo(path).size() > 0; },
         [](const QString &, const QString &path) { Chmod(path, kNormal); }, 3},
        {"read-only folder, no file yet", "history.sqlite", false,
         [](const QString &folder, const QString &) { Chmod(folder, kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther); },
         true, false, {"The history file %f could not be opened: "},
         [](const QString &, const QString &path) { return !QFile::exists(path); },
         [](const QString &folder, const QString &) { Chmod(folder, kAll); }, 2},
        {"not a database", "history.sqlite", false,
         [](const QString &, const QString &path) { Write(path, kShoppingList); }, false, true,
         {"The history file %f was damaged. It is kept as %f.damaged-%d, and a new history was started."},
         [](const QString &, const QString &path) {
             return Read(path + ".damaged-" + QDate::currentDate().toString(Qt::ISODate)) == kShoppingList;
         },
         [](const QString &, const QString &) {}, 2},
        {"damaged database", "history.sqlite", true,
         [](const QString &, const QString &path) {
             QFile file(path);
             QVERIFY(file.open(QIODevice::ReadWrite));
             QVERIFY(file.size() > 4096);
             file.seek(4096);
             file.write(QByteArray(int(file.size() - 4096), '\xA5'));
         },
         false, true, {"The history file %f was damaged. It is kept as %f.damaged-%d, and a new history was started."},
         [](const QString &, const QString &path) {
             return QFileInfo(path + ".damaged-" + QDate::currentDate().toString(Qt::ISODate)).size() > 4096;
         },
         [](const QString &, const QString &) {}, 2},
        // SQLite writes whole pages, and reads the missing end of a page as
        // zeros: a file cut inside its last page opens without complaint.
        {"cut inside its last page", "history.sqlite", true,
         [](const QString &, const QString &path) {
             QFile file(path);
             QVERIFY(file.size() > 4096);
             QVERIFY(file.resize(file.size() - 1000));
         },
         false, true, {"The history file %f was damaged. It is kept as %f.damaged-%d, and a new history was started."},
         [](const QString &, const QString &path) {
             const qint64 size = QFileInfo(path + ".damaged-" + QDate::currentDate().toString(Qt::ISODate)).size();
             return size > 4096 && size % 512 != 0;
         },
         [](const QString &, const QString &) {}, 2},
        {"from a newer version", "history.sqlite", true,
         [](const QString &, const QString &path) { Sql(path, "PRAGMA user_version=5"); }, false, false,
         {"The history file %f could not be opened: it comes from a newer version of QuellOrn"},
         [](const QString &, const QString &path) {
             return Sql(path, "PRAGMA user_version") == QList<QStringList>{{"5"}}
                    && Sql(path, "SELECT COUNT(*) FROM tests") == QList<QStringList>{{"1"}};
         },
         nullptr, 0},
        {"empty file", "history.sqlite", false, [](const QString &, const QString &path) { Write(path, ""); }, false,
         true, {}, [](const QString &, const QString &) { return true; }, [](const QString &, const QString &) {}, 2},
        // A restored backup leaves the log of another history beside this
        // one: read into this history, it would replace its pages with that
        // one's, and cut the file to that one's size.
        {"another history's log beside a big one", "history.sqlite", true,
         [](const QString &folder, const QString &path) {
             RecordMany(path, 200);
             PutForeignLog(folder, path, 1);
         },
         false, true,
         {"The log file %f-wal beside the history file was written for another database. It is kept as "
          "%f.foreign-%d-wal, and the history was opened without it."},
         [](const QString &, const QString &path) {
             return Read(path + ".foreign-" + Today() + "-wal") == Before() && TestsIn(path) == 202;
         },
         [](const QString &, const QString &) {}, 203},
        {"a bigger history's log beside a small one", "history.sqlite", true,
         [](const QString &folder, const QString &path) { PutForeignLog(folder, path, 40); }, false, true,
         {"It is kept as %f.foreign-%d-wal, and the history was opened without it."},
         [](const QString &, const QString &path) {
             return Read(path + ".foreign-" + Today() + "-wal") == Before() && TestsIn(path) == 2;
         },
         [](const QString &, const QString &) {}, 3},
        // Damage found with a log of the history's own beside it, as a
        // killed program leaves it: the file is set aside as it was, the log
        // not written back into it.
        {"damaged, with a log of its own", "history.sqlite", true,
         [](const QString &folder, const QString &path) {
             RecordMany(path, 200);
             {
                 LazyHistory history(kProgramFolder, path);
                 for (int n = 0; n < 5; ++n)
                     QVERIFY(history.record(MakeLog(QStringLiteral("logged%1").arg(n), {true, false})).recorded);
                 QVERIFY(QFile::copy(path + "-wal", folder + "/kept-wal"));
             }
             QVERIFY(!QFile::exists(path + "-wal"));
             OverwritePages(path, 20);
             QVERIFY(QFile::rename(folder + "/kept-wal", path + "-wal"));
             Before() = Read(path);
         },
         false, true, {"The history file %f was damaged. It is kept as %f.damaged-%d, and a new history was started."},
         [](const QString &, const QString &path) {
             const QString aside = path + ".damaged-" + Today();
             return Read(aside) == Before() && QFileInfo(aside + "-wal").size() > 0;
         },
         [](const QString &, const QString &) {}, 2},
        // Pages overwritten where the next recording does not go: only a
        // check of the whole file sees them.
        {"pages overwritten in a big history", "history.sqlite", true,
         [](const QString &, const QString &path) {
             RecordMany(path, 200);
             OverwritePages(path, 20);
             Before() = Read(path);
         },
         false, true, {"The history file %f was damaged. It is kept as %f.damaged-%d, and a new history was started."},
         [](const QString &, const QString &path) { return Read(path + ".damaged-" + Today()) == Before(); },
         [](const QString &, const QString &) {}, 2},
    };
    return hazards;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void recordedWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("sub/history.sqlite"); // the folder is made on first use
        TestLog log = MakeLog("t", {true, false, true});
        log.answers[1].typed = QString(); // nothing typed
        log.answers[2].question = QStringLiteral("één, \"twee\"; drie'"); // quotes and more than Latin-1
        log.otherWayRound = true;
        {
            LazyHistory history(kProgramFolder, path);
            QVERIFY(!HistoryModuleLoaded()); // nothing is loaded before it is used
            const HistoryOutcome outcome = history.record(log);
            QVERIFY2(outcome.recorded, qPrintable(outcome.message));
            QCOMPARE(outcome.message, QString());
            QVERIFY(HistoryModuleLoaded());
        }
        LazyHistory reopened(kProgramFolder, path);
        const QList<HistoryEntry> entries = reopened.tests(QString());
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0], (HistoryEntry{log.finishedUtc, 66, false, "Title of dutch.txt", "/banks/dutch.txt", 3, 2}));
        QCOMPARE(Sql(path, "SELECT practice, other_way_round, length, right_count, percent FROM tests"),
                 (QList<QStringList>{{"0", "1", "3", "2", "66"}}));
        QCOMPARE(Sql(path, "SELECT position, question, right_answer, typed, right FROM answers ORDER BY position"),
                 (QList<QStringList>{{"1", "t q1", "t a1", "t a1", "1"},
                                     {"2", "t q2", "t a2", "", "0"},
                                     {"3", "één, \"twee\"; drie'", "t a3", "t a3", "1"}}));
    }

    void practiceIsMarked()
    {
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        QVERIFY(history.record(MakeLog("p", {true, true}, "/b.txt", true)).recorded);
        QVERIFY(history.record(MakeLog("t", {false, true}, "/b.txt", false)).recorded);
        const QList<HistoryEntry> entries = history.tests("/b.txt");
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].practice, true);
        QCOMPARE(entries[1].practice, false);
        const HistoryFigures figures = FiguresOf(entries, QDateTime(QDate(2026, 12, 2), QTime(0, 0), Qt::UTC));
        QCOMPARE(figures, (HistoryFigures{1, 50, 50, 1, 1}));
    }

    // Over a history of several banks, days, practice rounds and words: what
    // the database computes is what the rules compute from the list.
    void queriesAgreeWithTheRules()
    {
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        const QDateTime start(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC);
        const QStringList banks = {"/a.txt", "/b.txt"};
        for (int i = 0; i < 40; ++i) {
            QList<bool> rights;
            // Later questions are asked less often, and wrong more often.
            for (int q = 0; q < 10 - (i / 2) % 4; ++q)
                rights << ((i * 7 + q * q) % (q + 2) != 0);
            TestLog log = MakeLog("w", rights, banks[i % 2], i % 5 == 4, start.addSecs(i * 86400 + (i % 3) * 3600));
            if (i == 38)
                log.answers[6].typed = QStringLiteral("the last typed"); // the latest answer to q7 in a.txt
            QVERIFY(history.record(log).recorded);
        }
        // Asked once, wrong once: harder than a word wrong 10 times in 20.
        QVERIFY(history.record(MakeLog("r", {false}, banks[0], false, start.addDays(40))).recorded);
        const QDateTime now = start.addDays(41);
        for (const QString &bank : {QString(), banks[0], banks[1]}) {
            const QList<HistoryEntry> entries = history.tests(bank);
            QCOMPARE(entries.size(), bank.isEmpty() ? 41 : bank == banks[0] ? 21 : 20);
            for (int i = 1; i < entries.size(); ++i)
                QVERIFY(entries[i - 1].finishedUtc <= entries[i].finishedUtc);
            const HistoryFigures figures = FiguresOf(entries, now);
            QVERIFY(figures.testsTaken > 0 && figures.lastSevenDays > 0 && figures.practiceRounds > 0);
        }

        // The hardest words of a.txt, counted here from the logs again.
        {
            const int step = 2; // a.txt has every other test
            QMap<QString, HardWord> counted;
            for (int i = 0; i < 40; i += step) {
                for (int q = 0; q < 10 - (i / 2) % 4; ++q) {
                    const bool right = (i * 7 + q * q) % (q + 2) != 0;
                    HardWord &word = counted[QStringLiteral("w q%1").arg(q + 1)];
                    word.question = QStringLiteral("w q%1").arg(q + 1);
                    word.rightAnswer = QStringLiteral("w a%1").arg(q + 1);
                    word.askedCount += 1;
                    word.wrongCount += !right;
                    word.lastTyped = right ? word.rightAnswer : QStringLiteral("w x%1").arg(q + 1);
                    if (i == 38 && q == 6)
                        word.lastTyped = QStringLiteral("the last typed");
                }
            }
            counted[QStringLiteral("r q1")] = {"r q1", "r a1", 1, 1, "r x1"};
            QList<HardWord> expected;
            for (const HardWord &word : std::as_const(counted))
                if (word.wrongCount > 0)
                    expected << word;
            std::sort(expected.begin(), expected.end(), HardestFirst);
            QVERIFY(expected.size() > 4);
            const QString bank = banks[0];
            QCOMPARE(history.hardestWords(bank, 100), expected);
            QCOMPARE(history.hardestWords(bank, 4), expected.mid(0, 4));
        }
        QCOMPARE(history.hardestWords("/none.txt", 10), QList<HardWord>());
        QCOMPARE(history.problem(), QString());
    }

    void schemaVersionAndJournal()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        {
            LazyHistory history(kProgramFolder, path);
            QVERIFY(history.record(MakeLog("t", {true})).recorded);
        }
        QCOMPARE(Sql(path, "PRAGMA user_version"), (QList<QStringList>{{"4"}}));
        QCOMPARE(Sql(path, "PRAGMA journal_mode"), (QList<QStringList>{{"wal"}}));
        // The queries of one bank go by the bank's index.
        const QList<QStringList> plan = Sql(path, "EXPLAIN QUERY PLAN SELECT * FROM tests WHERE bank_path = 'x'"
                                                  " ORDER BY finished_ms");
        QVERIFY2(!plan.isEmpty() && plan.last().last().contains("USING INDEX tests_by_bank"),
                 qPrintable(plan.isEmpty() ? QString() : plan.last().join(' ')));
        // The due words of every list are counted in the due days' index
        // alone, and read from it in their order.
        for (const char *query : {"SELECT COUNT(*) FROM cards WHERE reviews > 0 AND due_day <= 5",
                                  "SELECT shown FROM cards WHERE reviews > 0 AND due_day <= 5"
                                  " ORDER BY due_day, question, answer, other_way_round"}) {
            const QList<QStringList> duePlan = Sql(path, QStringLiteral("EXPLAIN QUERY PLAN ") + query);
            QVERIFY2(duePlan.size() == 1 && duePlan.last().last().contains("INDEX cards_by_due"),
                     qPrintable(duePlan.isEmpty() ? QString() : duePlan.last().join(' ')));
        }
    }

    void hazard_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < Hazards().size(); ++i)
            QTest::newRow(Hazards()[i].name) << i;
    }
    void hazard()
    {
        QFETCH(int, row);
        const Hazard &h = Hazards()[row];
        QTemporaryDir temporary;
        const QString folder = temporary.filePath("data-folder");
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + '/' + h.file;
        if (h.earlier) {
            LazyHistory before(kProgramFolder, path);
            QVERIFY(before.record(MakeLog("earlier", {true, false})).recorded);
        }
        Chmod(temporary.path(), kAll);
        h.setUp(folder, path);
        if (QTest::currentTestFailed())
            return;

        LazyHistory history(kProgramFolder, path);
        HistoryOutcome outcome;
        {
            std::optional<AsOrdinaryUser> user;
            if (h.ordinaryUser)
                user.emplace();
            outcome = history.record(MakeLog("second", {true, true, false}));
        }
        const QString message = outcome.message;
        QCOMPARE(outcome.recorded, h.recorded);
        for (QString part : h.says) {
            part.replace("%f", QDir::toNativeSeparators(path)).replace("%d", QDate::currentDate().toString(Qt::ISODate));
            QVERIFY2(message.contains(part), qPrintable(message));
        }
        if (h.says.isEmpty())
            QCOMPARE(message, QString());
        if (!h.recorded)
            QCOMPARE(history.problem(), message);
        QVERIFY(h.kept(folder, path));

        if (!h.repair) {
            const HistoryOutcome again = history.record(MakeLog("third", {true}));
            QCOMPARE(again.recorded, false);
            QCOMPARE(again.message, message);
            QVERIFY(h.kept(folder, path));
            return;
        }
        h.repair(folder, path);
        const HistoryOutcome repaired = history.record(MakeLog("third", {true}));
        QVERIFY2(repaired.recorded, qPrintable(repaired.message));
        QCOMPARE(repaired.message, QString()); // a file set aside is told once
        // The test that could not be recorded is, before this one.
        QCOMPARE(repaired.caughtUp, h.recorded ? 0 : 1);
        QCOMPARE(history.tests(QString()).size(), h.testsAfter);
        QCOMPARE(history.problem(), QString());
        QCOMPARE(Sql(path, "PRAGMA integrity_check"), (QList<QStringList>{{"ok"}}));
    }

    // A test recorded onto a disk that refuses the bytes is kept, and
    // recorded before the next one once there is room again; the next one is
    // not recorded alone. Kept in a file beside the history where the disk
    // takes that, it outlives the run.
    void refusedByTheDisk_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else a file-size limit
        QTest::addColumn<bool>("restarted"); // the program, before the next test
        QTest::newRow("full disk") << true << false;
        QTest::newRow("file-size limit") << false << false;
        QTest::newRow("file-size limit, then a new run") << false << true;
    }
    void refusedByTheDisk()
    {
        // The day before the other tests: a kept test keeps its own time.
        const QDateTime kRefusedAt(QDate(2026, 11, 30), QTime(7, 30), Qt::UTC);
        QFETCH(bool, fullDisk);
        QFETCH(bool, restarted);
        SmallTmpfs tmpfs(QStringLiteral("1m"));
        QTemporaryDir temporary;
        if (fullDisk && !tmpfs.mounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString path = (fullDisk ? tmpfs.path() : temporary.path()) + "/history.sqlite";
        std::optional<LazyHistory> history(std::in_place, kProgramFolder, path);
        QVERIFY(history->record(MakeLog("first", {true, false})).recorded);
        HistoryOutcome refused;
        {
            std::optional<FileSizeLimit> limit;
            if (fullDisk)
                tmpfs.fill();
            else
                limit.emplace(rlim_t(QFileInfo(path + "-wal").size()));
            TestLog log = MakeLog("refused", QList<bool>(30, true), "/banks/dutch.txt", false, kRefusedAt);
            // A word of another list keeps its list.
            log.answers[0].listTitle = "Eten";
            log.answers[0].listPath = "/lists/eten.txt";
            refused = history->record(log);
        }
        if (fullDisk)
            QVERIFY(QFile::remove(tmpfs.filePath("filler")));
        QCOMPARE(QFile::exists(path + ".waiting"), !fullDisk);
        if (restarted)
            history.emplace(kProgramFolder, path);
        QVERIFY(!refused.recorded);
        QVERIFY2(refused.message.startsWith("The test could not be recorded in the history file "
                                            + QDir::toNativeSeparators(path) + ": ")
                     && refused.message.endsWith(" It is kept and will be recorded with the next test."),
                 qPrintable(refused.message));

        const HistoryOutcome next = history->record(MakeLog("next", {false}));
        QVERIFY2(next.recorded, qPrintable(next.message));
        QCOMPARE(next.message, QString());
        QCOMPARE(next.caughtUp, 1);
        QVERIFY(!QFile::exists(path + ".waiting"));
        QCOMPARE(Sql(path, "SELECT a.question FROM answers a JOIN tests t ON t.id = a.test_id"
                           " WHERE a.position = 1 ORDER BY t.id"),
                 (QList<QStringList>{{"first q1"}, {"refused q1"}, {"next q1"}}));
        QCOMPARE(Sql(path, "SELECT COUNT(*) FROM answers"), (QList<QStringList>{{"33"}}));
        QCOMPARE(Sql(path, "SELECT a.list_title, a.list_path, w.bank_path, c.list_title FROM answers a"
                           " JOIN words w ON w.question = a.question JOIN cards c ON c.question = a.question"
                           " WHERE a.question IN ('refused q1', 'refused q2') ORDER BY a.id"),
                 (QList<QStringList>{{"Eten", "/lists/eten.txt", "/lists/eten.txt", "Eten"},
                                     {"", "", "/banks/dutch.txt", "Title of dutch.txt"}}));
        // Filed when it finished, and its cards reviewed on that day, however
        // much later it is recorded.
        QCOMPARE(Sql(path, "SELECT finished_ms FROM tests ORDER BY id"),
                 (QList<QStringList>{{"1796117400000"}, {"1796023800000"}, {"1796117400000"}}));
        QCOMPARE(Sql(path, "SELECT DISTINCT last_day FROM cards WHERE question LIKE 'refused%'"),
                 (QList<QStringList>{{QString::number(kRefusedAt.toLocalTime().date().toJulianDay())}}));
        // Recorded once: the next recording has nothing more to catch up.
        const HistoryOutcome after = history->record(MakeLog("after", {true}));
        QVERIFY(after.recorded);
        QCOMPARE(after.caughtUp, 0);
        QCOMPARE(history->tests(QString()).size(), 4);
        QCOMPARE(Sql(path, "PRAGMA integrity_check"), (QList<QStringList>{{"ok"}}));
    }

    // The Progress window read the history while the file was read-only, and
    // the store kept that connection; once the user has made the file
    // writable again, the next test is recorded at the first try.
    void writableAgainWhileOpen()
    {
        QTemporaryDir temporary;
        const QString path = temporary.filePath("history.sqlite");
        {
            LazyHistory before(kProgramFolder, path);
            QVERIFY(before.record(MakeLog("earlier", {true, false})).recorded);
        }
        Chmod(temporary.path(), kAll);
        Chmod(path, kReadOnly);
        LazyHistory history(kProgramFolder, path);
        {
            AsOrdinaryUser user;
            QCOMPARE(history.tests(QString()).size(), 1);
            QCOMPARE(history.problem(), QString());
        }
        Chmod(path, kNormal);
        const HistoryOutcome outcome = history.record(MakeLog("second", {true}));
        QVERIFY2(outcome.recorded, qPrintable(outcome.message));
        QCOMPARE(outcome.message, QString());
        QCOMPARE(history.tests(QString()).size(), 2);
        QCOMPARE(history.problem(), QString());
        QCOMPARE(Sql(path, "PRAGMA integrity_check"), (QList<QStringList>{{"ok"}}));
    }

    // A test an earlier version kept waiting, in its file without the
    // answers' own lists, is recorded before the next one.
    void waitingFromAnEarlierVersion()
    {
        QTemporaryDir temporary;
        const QString path = temporary.filePath("history.sqlite");
        const TestLog kept = MakeLog("kept", {true, false}, "/banks/dutch.txt", false,
                                     QDateTime(QDate(2026, 11, 30), QTime(7, 30), Qt::UTC));
        QByteArray bytes = "quellorn-waiting-tests-1\n";
        {
            QDataStream out(&bytes, QIODevice::Append);
            out.setVersion(QDataStream::Qt_6_4);
            out << qint64(1) << kept.practice << kept.otherWayRound << kept.finished << kept.length << kept.rightCount
                << kept.percent << kept.bankTitle << kept.bankPath << kept.finishedUtc << qint64(kept.answers.size());
            for (const LoggedAnswer &a : kept.answers)
                out << a.question << a.rightAnswer << a.typed << a.right << a.otherWayRound;
        }
        Write(path + ".waiting", bytes);
        LazyHistory history(kProgramFolder, path);
        const HistoryOutcome next = history.record(MakeLog("next", {true}));
        QVERIFY2(next.recorded, qPrintable(next.message));
        QCOMPARE(next.caughtUp, 1);
        QCOMPARE(Sql(path, "SELECT a.question, a.typed, a.list_path, w.bank_path FROM answers a"
                           " JOIN words w ON w.question = a.question ORDER BY a.id"),
                 (QList<QStringList>{{"kept q1", "kept a1", "", "/banks/dutch.txt"},
                                     {"kept q2", "kept x2", "", "/banks/dutch.txt"},
                                     {"next q1", "next a1", "", "/banks/dutch.txt"}}));
        QVERIFY(!QFile::exists(path + ".waiting"));
    }

    void withoutTheModule()
    {
        QTemporaryDir empty;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QuellOrn keeps no history: .+"));
        LazyHistory history(empty.path(), empty.filePath("history.sqlite"));
        const HistoryOutcome outcome = history.record(MakeLog("t", {true}));
        QVERIFY(!outcome.recorded);
        QVERIFY2(outcome.message.startsWith("The history could not be loaded: "), qPrintable(outcome.message));
        QCOMPARE(history.tests(QString()), QList<HistoryEntry>());
        QCOMPARE(history.problem(), outcome.message);
        QVERIFY(!QFile::exists(empty.filePath("history.sqlite")));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
