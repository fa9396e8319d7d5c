// SPDX-License-Identifier: MIT
// Practise Due Words of All Lists: the due words of every list the history
// knows, asked as a practice round in the order the history gives them, each
// answer filed under the list its word came from. Over a store that hands
// out what it is given, and through the real history over the days after a
// list was answered and its file deleted.
#include "engine/base/answer.h"
#include "engine/quiz/bank.h"
#include "engine/quiz/due_practice.h"
#include "engine/quiz/practice.h"
#include "engine/quiz/test_run.h"
#include "history/lazy_history.h"
#include "tests/fakes.h"
#include "windows/translations.h"

#include <QtTest>

#include <algorithm>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QDate kDay(2026, 3, 10);

// A store of the due cards and forecast it is given, noting what it is asked.
class KeptHistory : public HistoryStore {
public:
    QList<KeptCard> due;
    DueForecast forecast;
    QString failure; // the problem every query leaves
    QList<int> mostAsked;

    HistoryOutcome record(const TestLog &) override { return {true, {}}; }
    QList<HistoryEntry> tests(const QString &) override { return {}; }
    QList<HardWord> hardestWords(const QString &, int) override { return {}; }
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &) override { return {}; }
    int dueCount(qint64) override { return int(due.size()); }
    QList<KeptCard> dueCards(qint64, int most) override
    {
        mostAsked << most;
        return failure.isEmpty() ? due.mid(0, most) : QList<KeptCard>{};
    }
    DueForecast forecastOfAll(qint64) override { return failure.isEmpty() ? forecast : DueForecast{}; }
    QString problem() const override { return failure; }
};

KeptCard Kept(const QString &question, const QString &answer, const QString &list, bool otherWayRound = false)
{
    return KeptCard{AskedWord{question, answer, otherWayRound}, list, QStringLiteral("/lists/") + list + ".txt",
                    CardMemory{1, 5, 0, 1, 1}};
}

// Answers the question on screen, right (with `answers`' answer to it) or
// not, and goes on to the next.
void AnswerShown(TestQuiz &t, const QHash<QString, QString> &answers, bool right)
{
    const QString shown = t.windows.texts.value(Element::QuestionBox);
    t.windows.answer = right ? answers.value(shown) : QStringLiteral("?");
    AnswerBoxKey(t.quiz, kEnterKey);
    AnswerBoxKey(t.quiz, kEnterKey);
}

// A moment of the local day `date`.
QDateTime Local(const QDate &date)
{
    return QDateTime(date, QTime(12, 0), Qt::LocalTime).toUTC();
}

} // namespace

class TestAllListsDue : public QObject {
    Q_OBJECT
private slots:
    // English plural forms, as the program shows them.
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }

    // When nothing is asked, what is said.
    void nothingAsked_data()
    {
        QTest::addColumn<bool>("withHistory");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("nextIn"); // days; 0: nothing answered
        QTest::addColumn<QStringList>("messages");
        const QStringList never = {"No words of any list have been asked yet."};
        QTest::newRow("no history") << false << "" << 0 << never;
        QTest::newRow("nothing answered yet") << true << "" << 0 << never;
        QTest::newRow("the next due tomorrow") << true << "" << 1
                                               << QStringList{"No words are due. Next: tomorrow, 2 words."};
        QTest::newRow("the next due in 5 days") << true << "" << 5
                                                << QStringList{"No words are due. Next: in 5 days, 2 words."};
        QTest::newRow("a history that cannot be read")
            << true << "The history file /h could not be read: disk I/O error." << 0
            << QStringList{"The history file /h could not be read: disk I/O error."};
    }
    void nothingAsked()
    {
        QFETCH(bool, withHistory);
        QFETCH(QString, failure);
        QFETCH(int, nextIn);
        QFETCH(QStringList, messages);
        TestQuiz t;
        FillBank(t, 20, 10);
        KeptHistory history;
        history.failure = failure;
        if (nextIn)
            history.forecast = DueForecast{{0, 2}, 0, 2, 0, kDay.toJulianDay() + nextIn, 2};
        if (withHistory)
            t.quiz.history = &history;
        QCOMPARE(DueWordCountOfAllLists(t.quiz, kDay.toJulianDay()), 0);
        PractiseDueWordsOfAllLists(t.quiz, kDay.toJulianDay());
        QCOMPARE(t.windows.messages, messages);
        QVERIFY(!t.quiz.run.underWay);
    }

    // The round asks the cards as the history gives them, at most the test
    // length, and each answer keeps its word's list; the round's own log
    // names no list file. The next test's answers have no list of their own.
    void roundOfKeptCards()
    {
        TestQuiz t;
        FillBank(t, 20, 10);
        KeptHistory history;
        t.quiz.history = &history;
        history.due = {Kept("Hond", "dog", "Dieren"), Kept("door", "Deur", "Huis", true), Kept("Vla", "custard", "Eten")};
        QCOMPARE(DueWordCountOfAllLists(t.quiz, kDay.toJulianDay()), 3);
        PractiseDueWordsOfAllLists(t.quiz, kDay.toJulianDay());
        QCOMPARE(history.mostAsked, QList<int>{10});
        QVERIFY(t.quiz.run.underWay);
        QVERIFY(t.quiz.run.log.practice);
        const QHash<QString, QString> answers = {{"Hond", "dog"}, {"door", "Deur"}, {"Vla", "custard"}};
        QStringList asked;
        // The word answered wrong comes back after the one word left.
        for (int k = 0; k < 4; ++k) {
            asked << t.windows.texts.value(Element::QuestionBox);
            AnswerShown(t, answers, k != 1);
        }
        QCOMPARE(asked, (QStringList{"Hond", "door", "Vla", "door"}));
        QVERIFY(!t.quiz.run.underWay);
        QVERIFY(t.quiz.lastTest);
        const TestLog &round = *t.quiz.lastTest;
        QCOMPARE(round.bankTitle, QStringLiteral("Due words of all lists"));
        QCOMPARE(round.bankPath, QString());
        QCOMPARE(round.length, 3);
        QStringList logged;
        for (const LoggedAnswer &a : round.answers)
            logged << QStringLiteral("%1 > %2%3, %4 in %5 at %6")
                          .arg(a.question, a.rightAnswer, a.otherWayRound ? " (other way)" : "",
                               a.right ? "right" : "wrong", a.listTitle, a.listPath);
        QCOMPARE(logged, (QStringList{"Hond > dog, right in Dieren at /lists/Dieren.txt",
                                      "door > Deur (other way), wrong in Huis at /lists/Huis.txt",
                                      "Vla > custard, right in Eten at /lists/Eten.txt",
                                      "door > Deur (other way), right in Huis at /lists/Huis.txt"}));

        // Its mistakes practised again keep their list.
        PractiseMistakes(t.quiz);
        QCOMPARE(t.windows.texts.value(Element::QuestionBox), QStringLiteral("door"));
        AnswerShown(t, answers, true);
        QVERIFY(!t.quiz.run.underWay);
        QCOMPARE(t.quiz.lastTest->answers.size(), 1);
        QCOMPARE(t.quiz.lastTest->answers[0].listTitle, QStringLiteral("Huis"));
        QCOMPARE(t.quiz.lastTest->answers[0].listPath, QStringLiteral("/lists/Huis.txt"));

        // Nothing while a round runs; and a test afterwards is the loaded
        // list's own.
        t.quiz.state.questionsPerTest = 2;
        history.due << Kept("Kaas", "cheese", "Eten") << Kept("Kip", "chicken", "Dieren");
        PractiseDueWordsOfAllLists(t.quiz, kDay.toJulianDay());
        QCOMPARE(history.mostAsked, (QList<int>{10, 2}));
        QVERIFY(t.quiz.run.underWay);
        PractiseDueWordsOfAllLists(t.quiz, kDay.toJulianDay());
        QCOMPARE(history.mostAsked, (QList<int>{10, 2}));
        EndTest(t.quiz);
        StartTest(t.quiz);
        AnswerShown(t, {}, false);
        QCOMPARE(t.quiz.run.log.answers.size(), 1);
        QCOMPARE(t.quiz.run.log.answers[0].listTitle, QString());
        QCOMPARE(t.quiz.run.log.answers[0].listPath, QString());
        QCOMPARE(t.windows.messages, QStringList());
    }

    // A list imported and answered on the first day, its file deleted since;
    // on the third day another list is loaded: the first list's words
    // answered wrong are due, counted, asked, and filed under their list.
    void aListAnsweredDaysBefore()
    {
        QTemporaryDir data;
        const QString historyPath = data.filePath("history.sqlite");
        const QHash<QString, QString> animals = {{"Hond", "dog"},   {"Kat", "cat"},     {"Paard", "horse"},
                                                 {"Koe", "cow"},    {"Schaap", "sheep"}, {"Geit", "goat"},
                                                 {"Varken", "pig"}, {"Kip", "chicken"}, {"Eend", "duck"},
                                                 {"Muis", "mouse"}};
        QStringList wrong;
        TestLog firstDay;
        {
            TestQuiz t;
            QByteArray tsv;
            for (auto word = animals.cbegin(); word != animals.cend(); ++word)
                tsv += (word.key() + '\t' + *word + '\n').toUtf8();
            t.write("dieren.tsv", tsv);
            t.windows.fileDialogAnswers << t.path("dieren.tsv");
            LoadChosenBank(t.quiz);
            QCOMPARE(int(t.state.bankSize), 10);
            t.state.questionsPerTest = 10;
            StartTest(t.quiz);
            for (int k = 1; k <= 10; ++k) {
                if (k <= 4)
                    wrong << t.windows.texts.value(Element::QuestionBox);
                AnswerShown(t, animals, k > 4);
            }
            QVERIFY(t.quiz.lastTest);
            firstDay = *t.quiz.lastTest;
            firstDay.finishedUtc = Local(kDay);
            LazyHistory history(kProgramFolder, historyPath);
            QVERIFY(history.record(firstDay).recorded);
            QVERIFY(QFile::remove(firstDay.bankPath));
        }
        QVERIFY(!firstDay.bankPath.isEmpty());

        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25)));
        LoadDefaultBank(t.quiz);
        LazyHistory history(kProgramFolder, historyPath);
        t.quiz.history = &history;
        t.quiz.today = [] { return kDay.toJulianDay() + 2; };
        const qint64 today = t.quiz.today();
        QCOMPARE(DueWordCount(t.quiz, today), 0);
        QCOMPARE(DueWordCountOfAllLists(t.quiz, today), 4);
        PractiseDueWordsOfAllLists(t.quiz, today);
        QVERIFY(t.quiz.run.underWay);
        QStringList asked;
        // The second word, answered wrong, is asked again after two others.
        for (int k = 1; k <= 5; ++k) {
            asked << t.windows.texts.value(Element::QuestionBox);
            AnswerShown(t, animals, k != 2);
        }
        QVERIFY(!t.quiz.run.underWay);
        QCOMPARE(asked.takeLast(), asked[1]);
        // Due alike: in the order of their texts' comparing form.
        std::sort(wrong.begin(), wrong.end(),
                  [](const QString &a, const QString &b) { return AnswerForm(a) < AnswerForm(b); });
        QCOMPARE(asked, wrong);

        // Recorded: the round under no list, its answers under their own.
        QCOMPARE(history.tests(firstDay.bankPath).size(), 1);
        QCOMPARE(history.tests(LoadedBankPath(t.quiz)).size(), 0);
        const QList<HistoryEntry> all = history.tests({});
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.last().bankTitle, QStringLiteral("Due words of all lists"));
        QCOMPARE(all.last().bankPath, QString());
        QCOMPARE(all.last().length, 4);
        const QList<HardWord> hardest = history.hardestWords(firstDay.bankPath, 10);
        QCOMPARE(hardest.size(), 4);
        QCOMPARE(hardest.first().question, asked[1]); // wrong twice
        for (const HardWord &word : hardest)
            QCOMPARE(word.askedCount, word.question == asked[1] ? 3 : 2);
        QCOMPARE(history.hardestWords(QString(), 10), QList<HardWord>());
        QCOMPARE(history.problem(), QString());
    }
};

QTEST_GUILESS_MAIN(TestAllListsDue)
#include "test_all_lists_due.moc"
