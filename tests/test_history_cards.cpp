// SPDX-License-Identifier: MIT
// Each card's memory in the history, through the real module: every answer
// of a test or practice round reviews its card on the local day the log
// finished, and an old history's answers are reviewed again when it is first
// opened, giving the memories live recording gives; a migration that fails
// leaves the old file as it was.
#include "engine/quiz/bank.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/due_practice.h"
#include "history/lazy_history.h"
#include "tests/fakes.h"
#include "tests/history_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QDate kDay(2026, 3, 10);

// A moment of the local day `date`.
QDateTime Local(const QDate &date, const QTime &time = QTime(12, 0))
{
    return QDateTime(date, time, Qt::LocalTime).toUTC();
}

LoggedAnswer Answer(const QString &question, const QString &answer, bool right, bool otherWayRound = false)
{
    return LoggedAnswer{question, answer, right ? answer : QStringLiteral("?"), right, otherWayRound, {}, {}};
}

TestLog Log(const QList<LoggedAnswer> &answers, const QDateTime &finished, const QString &bankPath = "/banks/dutch.txt",
            bool practice = false)
{
    TestLog log;
    log.answers = answers;
    log.practice = practice;
    log.finished = true;
    log.length = int(answers.size());
    log.otherWayRound = !answers.isEmpty() && std::all_of(answers.cbegin(), answers.cend(), [](const LoggedAnswer &a) {
        return a.otherWayRound;
    });
    for (const LoggedAnswer &a : answers)
        log.rightCount += a.right;
    log.percent = log.length ? log.rightCount * 100 / log.length : 0;
    log.bankTitle = bankPath.section('/', -1);
    log.bankPath = bankPath;
    log.finishedUtc = finished;
    return log;
}

CardKey Key(const QString &question, const QString &answer, bool otherWayRound = false)
{
    return CardKey{question, answer, otherWayRound};
}

// Every figure of a memory, exactly, so two can be compared with QCOMPARE.
QString Described(const CardMemory &m)
{
    return QStringLiteral("S %1 D %2 last %3 due %4 reviews %5")
        .arg(QString::number(m.stability, 'g', 17), QString::number(m.difficulty, 'g', 17))
        .arg(m.lastDay)
        .arg(m.dueDay)
        .arg(m.reviews);
}

QStringList Described(const QHash<CardKey, CardMemory> &memories)
{
    QStringList lines;
    for (auto m = memories.cbegin(); m != memories.cend(); ++m)
        lines << m.key().question + " | " + m.key().answer + (m.key().otherWayRound ? " | other way: " : ": ")
                     + Described(*m);
    lines.sort();
    return lines;
}

QList<CardKey> KeysOf(const QList<TestLog> &logs)
{
    QList<CardKey> keys;
    for (const TestLog &log : logs)
        for (const LoggedAnswer &a : log.answers)
            if (!keys.contains(CardKeyOf(a)))
                keys << CardKeyOf(a);
    return keys;
}

// A review the card must have had: right or wrong, on a day.
struct Step {
    bool right;
    QDate day;
};

// Everything the database holds but its free pages: the schema, the version
// and every row.
QList<QStringList> Contents(const QString &path)
{
    QList<QStringList> contents = Sql(path, "PRAGMA user_version");
    contents += Sql(path, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
    for (const char *table : {"tests", "answers", "words"})
        contents += Sql(path, QStringLiteral("SELECT * FROM %1").arg(table));
    return contents;
}

// Logs over several days, banks and both ways, in the order they finished:
// cards answered again on the same day and on later days, wrong and right,
// in tests and practice rounds, some ended early.
QList<TestLog> ManyLogs()
{
    QList<TestLog> logs;
    for (int n = 0; n < 40; ++n) {
        QList<LoggedAnswer> answers;
        const bool otherWay = n % 7 == 3;
        for (int i = 0; i < 6 - n % 4; ++i) {
            const int word = (n * 5 + i * 3) % 13;
            const QString question = QStringLiteral("Vraag %1").arg(word);
            const QString answer = QStringLiteral("Answer %1").arg(word);
            answers << (otherWay ? Answer(answer, question, (n + i) % 3 != 0, true)
                                 : Answer(question, answer, (n * i + word) % 4 != 0));
        }
        TestLog log = Log(answers, Local(kDay.addDays(n * 2 / 5), QTime(8 + n % 5, 15)),
                          n % 3 ? QStringLiteral("/banks/dutch.txt") : QStringLiteral("/copies/dutch.txt"), n % 6 == 5);
        log.finished = n % 9 != 4;
        if (!log.finished)
            log.length += 4;
        logs << log;
    }
    return logs;
}

// Tests of three lists on three days (the lists' files need not exist: the
// history keeps the texts): each list has a word answered wrong and one
// right, a word is asked the other way round, and "kat" is asked from two
// lists, in two spellings.
QList<TestLog> ThreeLists()
{
    return {Log({Answer("Hond", "dog", false), Answer("Ezel", "donkey", true), Answer("Kat", "cat", true)}, Local(kDay),
                "/lists/dieren.txt"),
            Log({Answer("door", "Deur", false, true), Answer("Raam", "window", true)}, Local(kDay.addDays(1)),
                "/lists/huis.txt"),
            Log({Answer("Vla", "custard", false), Answer("Kaas", "cheese", true), Answer("kat", "Cat", false)},
                Local(kDay.addDays(2)), "/lists/eten.txt")};
}

// A card as the history keeps it, but its memory.
QString Described(const KeptCard &card)
{
    return card.word.question + " > " + card.word.rightAnswer + (card.word.otherWayRound ? " (other way)" : "") + " in "
           + card.listTitle + " at " + card.listPath;
}

QStringList Described(const QList<KeptCard> &cards)
{
    QStringList lines;
    for (const KeptCard &card : cards)
        lines << Described(card);
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(CardKey)
Q_DECLARE_METATYPE(Step)

class TestHistoryCards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Ten hours behind UTC: a test finished late in the evening is on the
        // next UTC day, and must count on the learner's own.
        qputenv("TZ", "Etc/GMT+10");
        tzset();
        QCOMPARE(Local(kDay, QTime(23, 30)).date(), kDay.addDays(1));
    }

    void firstAnswer_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("stability");
        QTest::addColumn<int>("daysToDue");
        QTest::newRow("right: Good") << true << "3.2602" << 3;
        QTest::newRow("wrong: Again") << false << "0.2172" << 1;
    }
    void firstAnswer()
    {
        QFETCH(bool, right);
        QFETCH(QString, stability);
        QFETCH(int, daysToDue);
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        QVERIFY(history.record(Log({Answer("huis", "house", right)}, Local(kDay, QTime(23, 30)))).recorded);
        const QHash<CardKey, CardMemory> memories = history.memories({Key("huis", "house"), Key("kat", "cat")});
        QCOMPARE(memories.keys(), QList<CardKey>{Key("huis", "house")});
        const CardMemory memory = memories.value(Key("huis", "house"));
        QCOMPARE(QString::number(memory.stability), stability);
        QCOMPARE(memory.lastDay, kDay.toJulianDay());
        QCOMPARE(memory.dueDay, kDay.toJulianDay() + daysToDue);
        QCOMPARE(memory.reviews, 1);
        QCOMPARE(history.problem(), QString());
    }

    // Which answers are reviews of a card, whatever else differs: recorded
    // one by one, and replayed from a first-version history of the same
    // logs when it is opened, the memories are the ones the reviews written
    // out here give.
    void reviewsOfACard_data()
    {
        QTest::addColumn<bool>("migrated");
        QTest::addColumn<QList<TestLog>>("logs");
        QTest::addColumn<CardKey>("card");
        QTest::addColumn<QList<Step>>("reviews");
        const QDateTime day = Local(kDay);
        // Each row twice: recorded, and migrated.
        struct Rows {
            QByteArray name;
            QList<TestLog> logs;
            CardKey card;
            QList<Step> reviews;
            Rows &operator<<(const QList<TestLog> &l) { logs = l; return *this; }
            Rows &operator<<(const CardKey &c) { card = c; return *this; }
            Rows &operator<<(const QList<Step> &r)
            {
                reviews = r;
                for (const bool migrated : {false, true})
                    QTest::newRow((name + (migrated ? " (migrated)" : " (recorded)")).constData())
                        << migrated << logs << card << reviews;
                return *this;
            }
        };
        const auto row = [](const char *name) { return Rows{name, {}, {}, {}}; };
        row("never answered") << QList<TestLog>{Log({Answer("huis", "house", true)}, day)} << Key("kat", "cat")
                              << QList<Step>{};
        row("finished at 23:30, on the next UTC day: its local day")
            << QList<TestLog>{Log({Answer("huis", "house", false)}, Local(kDay, QTime(23, 30)))} << Key("huis", "house")
            << QList<Step>{{false, kDay}};
        row("asked twice in one test: the second on the same day")
            << QList<TestLog>{Log({Answer("huis", "house", false), Answer("kat", "cat", true), Answer("huis", "house", true)}, day)}
            << Key("huis", "house") << QList<Step>{{false, kDay}, {true, kDay}};
        row("later tests on later days")
            << QList<TestLog>{Log({Answer("huis", "house", true)}, day),
                              Log({Answer("huis", "house", false)}, Local(kDay.addDays(4))),
                              Log({Answer("huis", "house", true)}, Local(kDay.addDays(5), QTime(23, 59)))}
            << Key("huis", "house") << QList<Step>{{true, kDay}, {false, kDay.addDays(4)}, {true, kDay.addDays(5)}};
        row("the same pair from two bank files is one card")
            << QList<TestLog>{Log({Answer("huis", "house", true)}, day, "/banks/dutch.txt"),
                              Log({Answer("huis", "house", true)}, Local(kDay.addDays(3)), "/usb/Dutch words.txt")}
            << Key("huis", "house") << QList<Step>{{true, kDay}, {true, kDay.addDays(3)}};
        row("letter case and Unicode form aside")
            << QList<TestLog>{Log({Answer("Café", "Coffee shop", true)}, day),
                              Log({Answer(QString::fromUtf8("cafe\xcc\x81"), "COFFEE SHOP", false)}, Local(kDay.addDays(2)))}
            << Key(QString::fromUtf8("caf\xc3\xa9"), "coffee shop") << QList<Step>{{true, kDay}, {false, kDay.addDays(2)}};
        const QList<TestLog> bothWays = {Log({Answer("huis", "house", true)}, day),
                                         Log({Answer("house", "huis", false, true)}, Local(kDay.addDays(1)))};
        row("asked the usual way") << bothWays << Key("huis", "house") << QList<Step>{{true, kDay}};
        row("the other way round is a card of its own")
            << bothWays << Key("house", "huis", true) << QList<Step>{{false, kDay.addDays(1)}};
        row("practice rounds count, each answer its own way")
            << QList<TestLog>{Log({Answer("huis", "house", false)}, day),
                              Log({Answer("house", "huis", true, true), Answer("huis", "house", true)}, Local(kDay.addDays(1)),
                                  "/banks/dutch.txt", true)}
            << Key("huis", "house") << QList<Step>{{false, kDay}, {true, kDay.addDays(1)}};
        TestLog ended = Log({Answer("huis", "house", false), Answer("kat", "cat", true)}, day);
        ended.finished = false;
        ended.length = 10;
        row("a test ended early: the answers given count")
            << QList<TestLog>{ended} << Key("kat", "cat") << QList<Step>{{true, kDay}};
    }
    void reviewsOfACard()
    {
        QFETCH(bool, migrated);
        QFETCH(QList<TestLog>, logs);
        QFETCH(CardKey, card);
        QFETCH(QList<Step>, reviews);
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        if (migrated)
            QCOMPARE(WriteVersion1History(path, logs), QString());
        LazyHistory history(kProgramFolder, path);
        for (const TestLog &log : logs)
            if (!migrated)
                QVERIFY(history.record(log).recorded);
        const QHash<CardKey, CardMemory> memories = history.memories({card});
        QCOMPARE(memories.contains(card), !reviews.isEmpty());
        CardMemory expected;
        for (const Step &step : reviews)
            expected = Review(expected, step.right, step.day.toJulianDay());
        QCOMPARE(Described(memories.value(card)), Described(expected));
    }

    // An old history, opened for the first time by this version, has the
    // memories recording the same tests would have given, and goes on from
    // there as if it had always kept them.
    void oldHistoryReplayed()
    {
        QTemporaryDir folder;
        const QList<TestLog> logs = ManyLogs();
        const QList<CardKey> keys = KeysOf(logs) << Key("never", "asked");
        LazyHistory live(kProgramFolder, folder.filePath("live.sqlite"));
        for (const TestLog &log : logs)
            QVERIFY(live.record(log).recorded);
        const QString oldPath = folder.filePath("old.sqlite");
        QCOMPARE(WriteVersion1History(oldPath, logs), QString());
        LazyHistory old(kProgramFolder, oldPath);
        const QHash<CardKey, CardMemory> liveMemories = live.memories(keys);
        QCOMPARE(liveMemories.size(), keys.size() - 1);
        QCOMPARE(Described(old.memories(keys)), Described(liveMemories));
        QCOMPARE(old.problem(), QString());
        QCOMPARE(Sql(oldPath, "PRAGMA user_version"), QList<QStringList>{{"4"}});
        QCOMPARE(old.tests({}), live.tests({}));
        QCOMPARE(old.hardestWords("/banks/dutch.txt", 50), live.hardestWords("/banks/dutch.txt", 50));

        // Recording goes on in the migrated file, a practice round asking
        // words both ways included.
        const TestLog next = Log({Answer("house", "huis", true, true), Answer(logs[0].answers[0].question,
                                                                              logs[0].answers[0].rightAnswer, false)},
                                 Local(kDay.addDays(30)), "/banks/dutch.txt", true);
        QVERIFY(live.record(next).recorded);
        QVERIFY(old.record(next).recorded);
        QCOMPARE(Described(old.memories(keys + KeysOf({next}))), Described(live.memories(keys + KeysOf({next}))));
        QCOMPARE(Sql(oldPath, "SELECT other_way_round FROM answers ORDER BY id DESC LIMIT 2"),
                 (QList<QStringList>{{"0"}, {"1"}}));
    }

    // The due count of a whole list asks for up to 999 cards at once.
    void manyCardsAtOnce()
    {
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        QList<LoggedAnswer> answers;
        QList<CardKey> keys;
        for (int i = 0; i < 999; ++i) {
            const QString n = QString::number(i);
            if (i % 3)
                answers << Answer("vraag " + n, "answer " + n, i % 2);
            keys << Key("vraag " + n, "answer " + n);
        }
        QVERIFY(history.record(Log(answers, Local(kDay))).recorded);
        const QHash<CardKey, CardMemory> memories = history.memories(keys);
        QCOMPARE(memories.size(), answers.size());
        for (int i = 0; i < 999; ++i) {
            QCOMPARE(memories.contains(keys[i]), i % 3 != 0);
            QCOMPARE(memories.value(keys[i]).dueDay, i % 3 ? kDay.toJulianDay() + (i % 2 ? 3 : 1) : 0);
        }
    }

    // The due words of every list the history knows: how many, and which,
    // the most overdue first, each with the texts and list it was last asked
    // with; and the forecast over all of them.
    void dueOfAllLists_data()
    {
        QTest::addColumn<int>("day"); // after the first test's
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("due");
        const QString hond = "Hond > dog in dieren.txt at /lists/dieren.txt";
        const QString deur = "door > Deur (other way) in huis.txt at /lists/huis.txt";
        const QString ezel = "Ezel > donkey in dieren.txt at /lists/dieren.txt";
        const QString vla = "Vla > custard in eten.txt at /lists/eten.txt";
        const QString kat = "kat > Cat in eten.txt at /lists/eten.txt";
        QTest::newRow("nothing due on the first day") << 0 << 30 << 0 << QStringList{};
        QTest::newRow("a wrong answer the next day") << 1 << 30 << 1 << QStringList{hond};
        // Due on the third day: Ezel, answered right three days before, and
        // Vla and kat, answered wrong the day before: those two are the less
        // likely recalled.
        QTest::newRow("the longest overdue first; on one day the less likely recalled first")
            << 3 << 30 << 5 << QStringList{hond, deur, vla, kat, ezel};
        QTest::newRow("at most `most`, taken after the order within the day") << 3 << 3 << 5 << QStringList{hond, deur, vla};
        QTest::newRow("none wanted") << 3 << 0 << 5 << QStringList{};
        QTest::newRow("every card, months later")
            << 90 << 30 << 7
            << QStringList{hond,
                           deur,
                           vla,
                           kat,
                           ezel,
                           "Raam > window in huis.txt at /lists/huis.txt",
                           "Kaas > cheese in eten.txt at /lists/eten.txt"};
    }
    void dueOfAllLists()
    {
        QFETCH(int, day);
        QFETCH(int, most);
        QFETCH(int, count);
        QFETCH(QStringList, due);
        QTemporaryDir folder;
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        const QList<TestLog> logs = ThreeLists();
        for (const TestLog &log : logs)
            QVERIFY(history.record(log).recorded);
        const qint64 today = kDay.toJulianDay() + day;
        QCOMPARE(history.dueCount(today), count);
        const QList<KeptCard> cards = history.dueCards(today, most);
        QCOMPARE(Described(cards), due);
        for (const KeptCard &card : cards)
            QCOMPARE(Described(card.memory), Described(history.memories({CardKeyOf(card.word)}).value(CardKeyOf(card.word))));
        // ForecastOf's rules over every card answered.
        const QList<CardKey> keys = KeysOf(logs);
        QCOMPARE(history.forecastOfAll(today), ForecastOf(keys, history.memories(keys), today));
        QCOMPARE(history.forecastOfAll(today).today(), count);
        QCOMPARE(history.problem(), QString());
    }

    // Queries that fail return nothing, and say why.
    void dueOfAllListsUnreadable()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        LazyHistory history(kProgramFolder, path);
        for (const TestLog &log : ThreeLists())
            QVERIFY(history.record(log).recorded);
        const qint64 later = kDay.toJulianDay() + 90;
        QCOMPARE(history.dueCount(later), 7);
        Sql(path, "DROP TABLE cards");
        const QString problem = "The history file " + QDir::toNativeSeparators(path) + " could not be read: ";
        QCOMPARE(history.dueCount(later), 0);
        QVERIFY2(history.problem().startsWith(problem), qPrintable(history.problem()));
        QVERIFY(history.dueCards(later, 30).isEmpty());
        QVERIFY2(history.problem().startsWith(problem), qPrintable(history.problem()));
        QCOMPARE(history.forecastOfAll(later), DueForecast());
        QVERIFY2(history.problem().startsWith(problem), qPrintable(history.problem()));
    }

    // A history the second version kept: every card stays, with the memory
    // it had (even one the answers would not give, or one no answer names),
    // and takes the texts and list of the last answer to it; nothing else
    // changes.
    void versionTwoUpgraded()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        const QList<TestLog> logs = ManyLogs();
        QCOMPARE(WriteVersion2History(path, logs), QString());
        Sql(path, "INSERT INTO cards VALUES('verloren', 'lost', 0, 2.5, 5, 100, 102, 1)");
        Sql(path, "UPDATE cards SET due_day = due_day + 100 WHERE question = 'vraag 1'");
        const QString memories = "SELECT question, answer, other_way_round, stability, difficulty, last_day, due_day,"
                                 " reviews FROM cards ORDER BY question, answer, other_way_round";
        const QList<QStringList> cardsBefore = Sql(path, memories);
        QCOMPARE(cardsBefore.size(), KeysOf(logs).size() + 1);
        const QStringList others = {"SELECT id, finished_ms, bank_title, bank_path, practice, other_way_round,"
                                    " length, right_count, percent FROM tests",
                                    "SELECT * FROM words",
                                    "SELECT id, test_id, position, question, right_answer, typed, right,"
                                    " other_way_round FROM answers"};
        QList<QList<QStringList>> before;
        for (const QString &rows : others)
            before << Sql(path, rows);

        LazyHistory history(kProgramFolder, path);
        // Only the card no answer names was due that long ago: it shows its
        // texts in their comparing form, and no list.
        QCOMPARE(history.dueCount(kDay.toJulianDay()), 1);
        QCOMPARE(Described(history.dueCards(kDay.toJulianDay(), 30)), QStringList{"verloren > lost in  at "});
        QCOMPARE(history.problem(), QString());
        QCOMPARE(Sql(path, "PRAGMA user_version"), QList<QStringList>{{"4"}});
        QCOMPARE(Sql(path, memories), cardsBefore);
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(Sql(path, others[i]), before[i]);
        // Its answers were their tests' own lists'.
        QCOMPARE(Sql(path, "SELECT COUNT(*) FROM answers WHERE list_title <> '' OR list_path <> ''"),
                 QList<QStringList>{{"0"}});

        QHash<CardKey, QString> last;
        for (const TestLog &log : logs)
            for (const LoggedAnswer &a : log.answers)
                last[CardKeyOf(a)] = QStringList{a.question, a.rightAnswer, log.bankTitle, log.bankPath}.join(" | ");
        QStringList expected = {"verloren lost 0: verloren | lost |  | "};
        for (auto card = last.cbegin(); card != last.cend(); ++card)
            expected << QStringLiteral("%1 %2 %3: %4")
                            .arg(card.key().question, card.key().answer)
                            .arg(int(card.key().otherWayRound))
                            .arg(*card);
        expected.sort();
        QStringList texts;
        for (const QStringList &row : Sql(path, "SELECT question, answer, other_way_round, shown, expected, list_title,"
                                                " list_path FROM cards"))
            texts << row.mid(0, 3).join(' ') + ": " + row.mid(3).join(" | ");
        texts.sort();
        QCOMPARE(texts, expected);
    }

    // A replay that fails undoes all of the migration: the old file stays as
    // it was, the reason is told, and the next opening tries again.
    // A test of the loaded list, recorded in the real history, and the days
    // after it: the words answered right come due three days later, those
    // answered wrong the next day, in the Practice menu's count and in the
    // Progress forecast, and a round of the due words asks the wrong ones.
    void dueDaysAfterATest()
    {
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25)));
        LoadDefaultBank(t.quiz);
        LazyHistory history(kProgramFolder, t.path("history.sqlite"));
        t.quiz.history = &history;
        QList<LoggedAnswer> answers;
        for (int i = 1; i <= 10; ++i)
            answers << Answer(QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i), i > 3);
        QVERIFY(history.record(Log(answers, Local(kDay), t.path("dutch.txt"))).recorded);

        const qint64 day = kDay.toJulianDay();
        QCOMPARE(DueWordCount(t.quiz, day), 0);
        QCOMPARE(DueWordCount(t.quiz, day + 1), 3);
        QCOMPARE(DueWordCount(t.quiz, day + 2), 3);
        QCOMPARE(DueWordCount(t.quiz, day + 3), 10);
        const QList<AskedWord> cards = CardsOfBank(t.quiz);
        const DueForecast forecast = ForecastOf(KeysOf(cards), history.memories(KeysOf(cards)), day);
        QCOMPARE(forecast.today(), 0);
        QCOMPARE(forecast.tomorrow(), 3);
        QCOMPARE(forecast.perDay[3], 7);
        QCOMPARE(forecast.nextSevenDays(), 10);
        QCOMPARE(forecast.newCards, 15);
        QCOMPARE(forecast.learning, 10);

        t.quiz.state.questionsPerTest = 10;
        PractiseDueWords(t.quiz, day + 1);
        QVERIFY(t.quiz.run.underWay);
        QCOMPARE(t.windows.texts.value(Element::QuestionBox), QStringLiteral("q1"));
    }

    void failedMigrationChangesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("history.sqlite");
        const QList<TestLog> logs = ManyLogs();
        QCOMPARE(WriteVersion1History(path, logs), QString());
        Sql(path, "CREATE TRIGGER refuse BEFORE UPDATE ON answers BEGIN SELECT RAISE(ABORT, 'answers are kept'); END");
        const QList<QStringList> before = Contents(path);
        QVERIFY(before.contains(QStringList{"1"}));
        {
            LazyHistory history(kProgramFolder, path);
            const HistoryOutcome outcome = history.record(Log({Answer("huis", "house", true)}, Local(kDay.addDays(60))));
            QVERIFY(!outcome.recorded);
            QVERIFY2(outcome.message.startsWith("The history file " + QDir::toNativeSeparators(path)
                                                + " could not be opened: ")
                         && outcome.message.contains("answers are kept"),
                     qPrintable(outcome.message));
            QVERIFY(history.memories(KeysOf(logs)).isEmpty());
            QVERIFY(!history.problem().isEmpty());
        }
        QCOMPARE(Contents(path), before);
        QCOMPARE(QDir(folder.path()).entryList({"*.damaged*"}), QStringList());

        Sql(path, "DROP TRIGGER refuse");
        LazyHistory history(kProgramFolder, path);
        QCOMPARE(history.memories(KeysOf(logs)).size(), KeysOf(logs).size());
        QCOMPARE(history.problem(), QString());
    }
};

QTEST_GUILESS_MAIN(TestHistoryCards)
#include "test_history_cards.moc"
