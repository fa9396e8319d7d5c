// SPDX-License-Identifier: MIT
// The history as the program uses it: the real module loaded from the build
// folder by LazyHistory, over a database in a temporary folder. A test is
// recorded whole, practice apart; the queries agree with the rules of
// engine/history.h; and a file that cannot be opened, read or written gives
// a reason naming it, loses nothing and leaves the store working.
#include "history/lazy_history.h"
#include "tests/hardest_first.h"
#include "tests/history_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <unistd.h>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);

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
         [](const QString &, const QString &path) { QDir().rmdir(path); }, 1},
        {"folder for it is a file", "data/history.sqlite", false,
         [](const QString &folder, const QString &) { Write(folder + "/data", "mine"); }, false, false,
         {"The history file %f could not be opened: "},
         [](const QString &folder, const QString &) { return Read(folder + "/data") == "mine"; },
         [](const QString &folder, const QString &) { QFile::remove(folder + "/data"); }, 1},
        {"read-only file", "history.sqlite", true,
         [](const QString &folder, const QString &path) { Chmod(folder, kAll); Chmod(path, kReadOnly); }, true, false,
         {"The test could not be recorded in the history file %f: "},
         [](const QString &, const QString &path) { return QFileInfo(path).size() > 0; },
         [](const QString &, const QString &path) { Chmod(path, kNormal); }, 2},
        {"unreadable file", "history.sqlite", true,
         [](const QString &folder, const QString &path) { Chmod(folder, kAll); Chmod(path, {}); }, true, false,
         {"The history file %f could not be opened: "},
         [](const QString &, const QString &path) { return QFileInfo(path).size() > 0; },
         [](const QString &, const QString &path) { Chmod(path, kNormal); }, 2},
        {"read-only folder, no file yet", "history.sqlite", false,
         [](const QString &folder, const QString &) { Chmod(folder, kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther); },
         true, false, {"The history file %f could not be opened: "},
         [](const QString &, const QString &path) { return !QFile::exists(path); },
         [](const QString &folder, const QString &) { Chmod(folder, kAll); }, 1},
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
         [](const QString &, const QString &path) { Sql(path, "PRAGMA user_version=3"); }, false, false,
         {"The history file %f could not be opened: it comes from a newer version of QuellOrn"},
         [](const QString &, const QString &path) {
             return Sql(path, "PRAGMA user_version") == QList<QStringList>{{"3"}}
                    && Sql(path, "SELECT COUNT(*) FROM tests") == QList<QStringList>{{"1"}};
         },
         nullptr, 0},
        {"empty file", "history.sqlite", false, [](const QString &, const QString &path) { Write(path, ""); }, false,
         true, {}, [](const QString &, const QString &) { return true; }, [](const QString &, const QString &) {}, 2},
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
            QVERIFY(!history.isLoaded()); // nothing is loaded before it is used
            const HistoryOutcome outcome = history.record(log);
            QVERIFY2(outcome.recorded, qPrintable(outcome.message));
            QCOMPARE(outcome.message, QString());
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
        QCOMPARE(Sql(path, "PRAGMA user_version"), (QList<QStringList>{{"2"}}));
        QCOMPARE(Sql(path, "PRAGMA journal_mode"), (QList<QStringList>{{"wal"}}));
        // The queries of one bank go by the bank's index.
        const QList<QStringList> plan = Sql(path, "EXPLAIN QUERY PLAN SELECT * FROM tests WHERE bank_path = 'x'"
                                                  " ORDER BY finished_ms");
        QVERIFY2(!plan.isEmpty() && plan.last().last().contains("USING INDEX tests_by_bank"),
                 qPrintable(plan.isEmpty() ? QString() : plan.last().join(' ')));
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
        QCOMPARE(history.tests(QString()).size(), h.testsAfter);
        QCOMPARE(history.problem(), QString());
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
