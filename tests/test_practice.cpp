// SPDX-License-Identifier: MIT
// The test log, practice rounds, the question direction and what reaches the
// history: a test is logged question by question; a practice round of the
// mistakes never touches the averages, the test length or what the settings
// file holds; the other way round swaps the sides from the next test on.
#include "engine/base/answer.h"
#include "engine/quiz/bank.h"
#include "engine/memory/history.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/practice.h"
#include "engine/quiz/run_log.h"
#include "engine/quiz/settings.h"
#include "engine/files/settings_place.h"
#include "engine/quiz/test_run.h"
#include "tests/fakes.h"

#include <QtTest>

namespace {

// Remembers what it is asked to record.
class RecordingHistory : public HistoryStore {
public:
    QList<TestLog> recorded;
    HistoryOutcome record(const TestLog &log) override
    {
        recorded << log;
        return {true, {}};
    }
    QList<HistoryEntry> tests(const QString &) override { return {}; }
    QList<HardWord> hardestWords(const QString &, int) override { return {}; }
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &) override { return {}; }
    int dueCount(qint64) override { return 0; }
    QList<KeptCard> dueCards(qint64, int) override { return {}; }
    DueForecast forecastOfAll(qint64) override { return {}; }
    QString problem() const override { return {}; }
};

// A bank of n words: question "word k", answer as written "Woord k".
void Bank(TestQuiz &t, int n, int length = 10)
{
    for (int i = 1; i <= n; ++i) {
        t.state.bankQuestions[i] = QStringLiteral("word %1").arg(i);
        t.quiz.bank.answerTexts[i] = QStringLiteral("Woord %1").arg(i);
        t.state.bankAnswers[i] = AnswerForm(t.quiz.bank.answerTexts[i]);
    }
    t.state.bankSize = t.state.recordCounter = static_cast<qint16>(n);
    t.state.bankTitle = QStringLiteral("Words");
    t.state.questionsPerTest = static_cast<qint16>(length);
    t.state.soundSetting = 2;
    t.state.sessionCount = t.state.allTimeCount = 1;
}

// Answers the question on screen (right or with "nope") and moves on.
void Answer(TestQuiz &t, bool right)
{
    const QString question = t.windows.texts.value(Element::QuestionBox);
    QString answer = QStringLiteral("nope");
    if (right) {
        // Either way round: the other side of the word on screen, typed in
        // another case, which the program's rule accepts.
        for (int i = 1; i <= t.state.bankSize; ++i) {
            if (t.state.bankQuestions[i] == question)
                answer = t.quiz.bank.answerTexts[i].toUpper();
            else if (t.quiz.bank.answerTexts[i] == question)
                answer = t.state.bankQuestions[i].toUpper();
        }
    }
    t.windows.answer = answer;
    AnswerBoxKey(t.quiz, kEnterKey);
    AnswerBoxKey(t.quiz, kEnterKey);
}

// A whole run: right answers where `pattern` has a 1.
void Run(TestQuiz &t, const QString &pattern)
{
    for (QChar c : pattern)
        Answer(t, c == u'1');
}

// A round of the bank's first n words, asked in that order, each word
// answered wrong asked again until it is typed right.
void StartRound(TestQuiz &t, int n)
{
    QList<AskedWord> words;
    for (int k = 1; k <= n; ++k)
        words << AskedWord{QStringLiteral("word %1").arg(k), QStringLiteral("Woord %1").arg(k), false};
    StartPracticeRound(t.quiz, words, RoundOrder::AsGiven, WrongWords::AgainUntilRight);
}

// The number of the word on screen: 3 for "word 3".
int WordOnScreen(const TestQuiz &t)
{
    return t.windows.texts.value(Element::QuestionBox).section(u' ', 1).toInt();
}

QStringList Questions(const QList<LoggedAnswer> &answers)
{
    QStringList questions;
    for (const LoggedAnswer &a : answers)
        questions << a.question;
    questions.sort();
    return questions;
}

} // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void testIsLoggedQuestionByQuestion()
    {
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        Bank(t, 40);
        QVERIFY(!t.quiz.lastTest);
        StartTest(t.quiz);
        Run(t, "1010101011");
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        const TestLog &log = t.quiz.lastTest.value();
        QCOMPARE(log.answers.size(), 10);
        for (int k = 1; k <= 10; ++k) {
            const LoggedAnswer &a = log.answers[k - 1];
            QCOMPARE(a.question, t.state.testQuestions[k]);
            const int slot = t.state.testOrder[k];
            QCOMPARE(a.rightAnswer, QStringLiteral("Woord %1").arg(slot)); // as written, not lower-cased
            QCOMPARE(a.right, k % 2 == 1 || k >= 9);
            QCOMPARE(a.typed, a.right ? a.rightAnswer.toUpper() : QStringLiteral("nope"));
        }
        QVERIFY(log.finished && !log.practice && !log.otherWayRound);
        QCOMPARE(log.rightCount, 6);
        QCOMPARE(log.percent, 60);
        QCOMPARE(log.bankTitle, QStringLiteral("Words"));
        QCOMPARE(log.bankPath, t.path("dutch.txt"));
        QVERIFY(t.windows.enabled.value(Element::ReviewMenu));
        // Recorded once, after the results are up.
        QCOMPARE(history.recorded.size(), 1);
        QCOMPARE(history.recorded[0].answers.size(), 10);
        QVERIFY(t.windows.log.indexOf(QStringLiteral("show %1").arg(int(Dialog::Results))) >= 0);
    }

    void endTestKeepsTheLogButRecordsNothing()
    {
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        Bank(t, 40);
        StartTest(t.quiz);
        Run(t, "100");
        EndTest(t.quiz);
        QVERIFY(t.quiz.lastTest);
        QCOMPARE(t.quiz.lastTest.value().answers.size(), 3);
        QVERIFY(!t.quiz.lastTest.value().finished);
        QCOMPARE(LastMistakes(t.quiz).size(), 2);
        QVERIFY(history.recorded.isEmpty());
        // A new test replaces it when it ends.
        StartTest(t.quiz);
        Run(t, "1111111111");
        QCOMPARE(t.quiz.lastTest.value().answers.size(), 10);
        QVERIFY(LastMistakes(t.quiz).isEmpty());
    }

    void practiseMistakesUntilNoneAreLeft()
    {
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        Bank(t, 40, 20);
        StartTest(t.quiz);
        Run(t, "11110111101111011110"); // 4 wrong
        // The settings file as the program writes it when it closes, with the
        // test's score in the averages.
        QVERIFY(SaveSettings(t.quiz));
        const QString settingsFile = SettingsWritePath(t.quiz);
        const QByteArray savedAfterTest = TestQuiz::readFrom(settingsFile);
        QCOMPARE(savedAfterTest, SettingsBytes(SettingsOf(t.state)));
        const auto before = std::make_tuple(t.state.sessionTotal, t.state.sessionCount, t.state.sessionAverage,
                                            t.state.allTimeTotal, t.state.allTimeCount, t.state.allTimeAverage);
        QList<LoggedAnswer> wrongAnswers;
        for (const LoggedAnswer &answer : t.quiz.lastTest.value().answers)
            if (!answer.right)
                wrongAnswers << answer;
        const QStringList wrong = Questions(wrongAnswers);
        QCOMPARE(wrong.size(), 4);
        t.windows.shown.clear();
        t.windows.texts.remove(Element::SessionLine);
        t.windows.texts.remove(Element::AllTimeLine);

        PractiseMistakes(t.quiz);
        QVERIFY(t.quiz.run.log.practice);
        QCOMPARE(t.windows.texts.value(Element::Heading), QStringLiteral("Question 1"));
        // The round says it is one, word by word.
        QCOMPARE(t.windows.texts.value(Element::ProgressLine), QStringLiteral("Practice: word 1 of 4"));
        QVERIFY(!t.windows.enabled.value(Element::StartMenu));
        QVERIFY(!t.windows.enabled.value(Element::PractiseMistakesMenu));
        const QString missed = t.windows.texts.value(Element::QuestionBox);
        Run(t, "0");
        QCOMPARE(t.windows.texts.value(Element::ProgressLine), QStringLiteral("Practice: word 1 of 4"));
        Run(t, "11");
        // The word missed, after two others.
        QCOMPARE(t.windows.texts.value(Element::QuestionBox), missed);
        QCOMPARE(t.windows.texts.value(Element::ProgressLine), QStringLiteral("Practice: word 3 of 4 (again)"));
        Run(t, "1");
        QVERIFY(t.windows.shown.isEmpty());
        Run(t, "1");
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        QCOMPARE(t.windows.texts.value(Element::ResultMessage),
                 QStringLiteral("Practice: 3 of 4 right first time."));
        QCOMPARE(t.windows.texts.value(Element::ResultHeadline), QStringLiteral("RESULT"));
        QStringList askedInRound = wrong;
        askedInRound << missed;
        askedInRound.sort();
        QCOMPARE(Questions(t.quiz.lastTest.value().answers), askedInRound);
        QVERIFY(t.quiz.lastTest.value().practice);

        // The round ended where a test ends (the last Enter) and was not
        // scored as one: the settings file is untouched by the round, and
        // closing the program now writes the same file as after the test.
        QCOMPARE(TestQuiz::readFrom(settingsFile), savedAfterTest);
        QVERIFY(SaveSettings(t.quiz));
        QCOMPARE(TestQuiz::readFrom(settingsFile), savedAfterTest);
        QVERIFY(t.windows.messages.isEmpty());
        // Nothing a test counts has moved: averages, their lines, the length.
        QCOMPARE(std::make_tuple(t.state.sessionTotal, t.state.sessionCount, t.state.sessionAverage,
                                 t.state.allTimeTotal, t.state.allTimeCount, t.state.allTimeAverage),
                 before);
        QVERIFY(!t.windows.texts.contains(Element::SessionLine));
        QVERIFY(!t.windows.texts.contains(Element::AllTimeLine));
        QCOMPARE(t.state.questionsPerTest, qint16(20));
        QVERIFY(t.windows.enabled.value(Element::StartMenu));

        // Again, with the one left, until nothing is wrong.
        t.windows.shown.clear();
        PractiseMistakes(t.quiz);
        QCOMPARE(t.quiz.run.practiceLength, 1);
        QCOMPARE(t.windows.texts.value(Element::QuestionBox), missed);
        Run(t, "1");
        QCOMPARE(t.windows.texts.value(Element::ResultMessage),
                 QStringLiteral("Practice: 1 of 1 right first time."));
        QCOMPARE(t.windows.texts.value(Element::ResultHeadline), QStringLiteral("WOW!!"));
        PractiseMistakes(t.quiz);
        QCOMPARE(t.windows.messages, QStringList{"No mistakes to practise."});
        QVERIFY(!t.quiz.run.log.practice);
        // Practice rounds are recorded as practice.
        QCOMPARE(history.recorded.size(), 3);
        QVERIFY(!history.recorded[0].practice && history.recorded[1].practice && history.recorded[2].practice);
    }

    void practiceRoundEndedEarly()
    {
        TestQuiz t;
        Bank(t, 40);
        StartTest(t.quiz);
        Run(t, "0000000000");
        PractiseMistakes(t.quiz);
        Run(t, "11");
        EndTest(t.quiz);
        QVERIFY(!t.quiz.run.log.practice);
        QVERIFY(t.quiz.lastTest.value().practice && !t.quiz.lastTest.value().finished);
        QCOMPARE(t.quiz.lastTest.value().answers.size(), 2);
        QCOMPARE(t.windows.texts.value(Element::Heading), QStringLiteral("QUELLORN"));
        // A test after it runs its own length again.
        StartTest(t.quiz);
        QCOMPARE(t.windows.texts.value(Element::ProgressLine),
                 QStringLiteral("You currently have 0 out of 10 questions right."));
    }

    void theOtherWayRound()
    {
        TestQuiz t;
        Bank(t, 40);
        SetOtherWayRound(t.quiz, true);
        QVERIFY(t.windows.ticked.value(Element::OtherWayRoundMenu));
        StartTest(t.quiz);
        // The answer side, as written, is asked; the question side expected.
        QVERIFY(t.windows.texts.value(Element::QuestionBox).startsWith(QStringLiteral("Woord ")));
        // Changed during a test: from the next test on.
        SetOtherWayRound(t.quiz, false);
        Run(t, "1111111110");
        const TestLog &log = t.quiz.lastTest.value();
        QVERIFY(log.otherWayRound);
        QCOMPARE(log.rightCount, 9);
        QVERIFY(log.answers[0].rightAnswer.startsWith(QStringLiteral("word ")));
        QVERIFY(log.answers[0].question.startsWith(QStringLiteral("Woord ")));
        // Its mistakes are practised the way they were asked.
        PractiseMistakes(t.quiz);
        QVERIFY(t.windows.texts.value(Element::QuestionBox).startsWith(QStringLiteral("Woord ")));
        Run(t, "1");
        QVERIFY(t.quiz.lastTest.value().otherWayRound);
        StartTest(t.quiz);
        QVERIFY(t.windows.texts.value(Element::QuestionBox).startsWith(QStringLiteral("word ")));
    }

    void filedUnderTheListItWasDrawnFrom()
    {
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        t.write("dutch.txt", BankText("Default words", Records(40)));
        t.write("mine.txt", BankText("My words", Records(40, "m")));
        t.state.questionsPerTest = 10;
        t.state.soundSetting = 2;
        // The settings name a list loaded in an earlier run; at start-up the
        // default list is loaded all the same.
        t.state.questionFile = t.path("mine.txt");
        LoadDefaultBank(t.quiz);
        StartTest(t.quiz);
        Run(t, "1111111110");
        QCOMPARE(history.recorded.size(), 1);
        QCOMPARE(history.recorded[0].bankPath, t.path("dutch.txt"));
        QCOMPARE(history.recorded[0].bankTitle, QStringLiteral("Default words"));
        QCOMPARE(LoadedBankPath(t.quiz), t.path("dutch.txt"));

        LoadBankFile(t.quiz, t.path("mine.txt"));
        StartTest(t.quiz);
        Run(t, "1111111110");
        PractiseMistakes(t.quiz);
        Run(t, "1");
        QCOMPARE(history.recorded.size(), 3);
        for (int i : {1, 2}) {
            QCOMPARE(history.recorded[i].bankPath, t.path("mine.txt"));
            QCOMPARE(history.recorded[i].bankTitle, QStringLiteral("My words"));
        }

        // Nothing could be read from the chosen file: the bank is the
        // default list's words, and so is the history's entry.
        LoadBankFile(t.quiz, t.path("gone.txt"));
        StartTest(t.quiz);
        Run(t, "1111111111");
        QCOMPARE(history.recorded.last().bankPath, t.path("dutch.txt"));
    }

    void hardestWordsAreAskedTheWayTheyWere()
    {
        TestQuiz t;
        Bank(t, 40);
        SetOtherWayRound(t.quiz, true);
        // Two asked the usual way, one from the answer side.
        PractiseQuestions(t.quiz, {"word 1", "Woord 2", "word 3"});
        Run(t, "111");
        const TestLog &log = t.quiz.lastTest.value();
        QVERIFY(!log.otherWayRound);
        QStringList asked;
        for (const LoggedAnswer &answer : log.answers)
            asked << answer.question + (answer.otherWayRound ? " (other way)" : "");
        asked.sort();
        QCOMPARE(asked, (QStringList{"Woord 2 (other way)", "word 1", "word 3"}));
        // Their mistakes are practised the same way again.
        PractiseQuestions(t.quiz, {"Woord 4", "Woord 5"});
        Run(t, "00");
        QVERIFY(t.quiz.lastTest.value().otherWayRound);
        PractiseMistakes(t.quiz);
        Run(t, "11");
        QVERIFY(t.quiz.lastTest.value().otherWayRound);
        for (const LoggedAnswer &answer : t.quiz.lastTest.value().answers)
            QVERIFY(answer.otherWayRound && answer.question.startsWith("Woord "));
    }

    void practiseGivenQuestions_data()
    {
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("round"); // questions in the round; 0: none, a message
        QTest::newRow("asked this way") << QStringList{"word 1", "word 2"} << 10 << 2;
        QTest::newRow("asked the other way") << QStringList{"Woord 3"} << 10 << 1;
        QTest::newRow("some not in the bank") << QStringList{"word 1", "gone", "Woord 2"} << 10 << 2;
        QTest::newRow("none in the bank") << QStringList{"gone"} << 10 << 0;
        QTest::newRow("no more than the test length")
            << QStringList{"word 1", "word 2", "word 3", "word 4", "word 5", "word 6", "word 7", "word 8", "word 9",
                           "word 10", "word 11", "word 12"}
            << 10 << 10;
    }
    void practiseGivenQuestions()
    {
        QFETCH(QStringList, questions);
        QFETCH(int, length);
        QFETCH(int, round);
        TestQuiz t;
        Bank(t, 40, length);
        PractiseQuestions(t.quiz, questions);
        QCOMPARE(t.quiz.run.log.practice, round > 0);
        QCOMPARE(t.windows.messages.size(), round > 0 ? 0 : 1);
        if (round > 0) {
            QCOMPARE(t.quiz.run.practiceLength, round);
            QString pattern(round, u'1');
            Run(t, pattern);
            QCOMPARE(t.quiz.lastTest.value().rightCount, round);
        }
    }

    // A round of n words as given, answered as `answers` says, one answer
    // a character. `asked` is the words' numbers in the order they come;
    // `progress` the progress line's word number at each, "a" where the
    // word is asked again.
    void roundAsksWrongWordsAgain_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<QString>("result");
        QTest::newRow("all right: each once")
            << 3 << "111" << "1 2 3" << "1 2 3" << "Practice: 3 of 3 right first time.";
        QTest::newRow("two wrong words, each after two others")
            << 5 << "0101111" << "1 2 3 1 4 3 5" << "1 1 2 2a 3 4a 5" << "Practice: 3 of 5 right first time.";
        QTest::newRow("wrong twice: back twice")
            << 4 << "011011" << "1 2 3 1 4 1" << "1 1 2 3a 3 4a" << "Practice: 3 of 4 right first time.";
        QTest::newRow("the last word wrong: again at once")
            << 3 << "1101" << "1 2 3 3" << "1 2 3 3a" << "Practice: 2 of 3 right first time.";
        QTest::newRow("the last two wrong: in turn")
            << 3 << "10011" << "1 2 3 2 3" << "1 2 2 2a 3a" << "Practice: 1 of 3 right first time.";
        QTest::newRow("one word, until it is right")
            << 1 << "0001" << "1 1 1 1" << "1 1a 1a 1a" << "Practice: 0 of 1 right first time.";
    }
    void roundAsksWrongWordsAgain()
    {
        QFETCH(int, words);
        QFETCH(QString, answers);
        QFETCH(QString, progress);
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        Bank(t, 40);
        StartRound(t, words);
        QStringList asked;
        QStringList expectedLines;
        const QStringList numbers = progress.split(u' ');
        for (qsizetype i = 0; i < answers.size(); ++i) {
            QVERIFY2(t.windows.shown.isEmpty(), "the round ended before every word was right");
            // The heading numbers the answers.
            QCOMPARE(t.windows.texts.value(Element::Heading), QStringLiteral("Question %1").arg(i + 1));
            asked << QString::number(WordOnScreen(t));
            expectedLines << QStringLiteral("Practice: word %1 of %2%3")
                                 .arg(numbers[i].chopped(numbers[i].endsWith(u'a')))
                                 .arg(words)
                                 .arg(numbers[i].endsWith(u'a') ? QStringLiteral(" (again)") : QString());
            QCOMPARE(t.windows.texts.value(Element::ProgressLine), expectedLines.last());
            Answer(t, answers[i] == u'1');
        }
        QTEST(asked.join(u' '), "asked");
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        QTEST(t.windows.texts.value(Element::ResultMessage), "result");

        // Every answer is logged in the order given, and recorded so: a word
        // asked again is reviewed again.
        const TestLog &log = t.quiz.lastTest.value();
        QVERIFY(log.finished && log.practice);
        QCOMPARE(log.answers.size(), answers.size());
        QSet<QString> wrongWords;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            QCOMPARE(log.answers[i].question, QStringLiteral("word ") + asked[i]);
            QCOMPARE(log.answers[i].right, answers[i] == u'1');
            if (answers[i] == u'0')
                wrongWords << log.answers[i].question;
        }
        QCOMPARE(log.length, words);
        QCOMPARE(log.rightCount, words); // each word typed right once
        QCOMPARE(history.recorded.size(), 1);
        QCOMPARE(history.recorded[0].answers.size(), answers.size());

        // Its mistakes: each word answered wrong at all, once.
        PractiseMistakes(t.quiz);
        QCOMPARE(t.quiz.run.underWay, !wrongWords.isEmpty());
        if (wrongWords.isEmpty())
            return;
        QCOMPARE(t.quiz.run.practiceLength, wrongWords.size());
        QSet<QString> practised;
        for (int k = 1; k <= t.quiz.run.practiceLength; ++k)
            practised << t.state.testQuestions[k];
        QCOMPARE(practised, wrongWords);
    }

    // Thirty words, each wrong the first time: sixty answers through the
    // thirty test slots, the count never going back or past the words.
    void moreAnswersThanSlots()
    {
        TestQuiz t;
        Bank(t, 40, 30);
        StartRound(t, 30);
        QSet<int> seen;
        int lastNumber = 0;
        int answers = 0;
        while (t.windows.shown.isEmpty() && answers < 100) {
            const QString line = t.windows.texts.value(Element::ProgressLine);
            const int number = line.section(u' ', 2, 2).toInt();
            QVERIFY2(number >= lastNumber && number >= 1 && number <= 30, qPrintable(line));
            QVERIFY2(line.endsWith(QStringLiteral("of 30")) || line.endsWith(QStringLiteral("of 30 (again)")),
                     qPrintable(line));
            lastNumber = number;
            const int word = WordOnScreen(t);
            QVERIFY(word >= 1 && word <= 30);
            Answer(t, seen.contains(word));
            seen << word;
            ++answers;
        }
        QCOMPARE(answers, 60);
        QCOMPARE(lastNumber, 30);
        QCOMPARE(t.windows.texts.value(Element::ResultMessage),
                 QStringLiteral("Practice: 0 of 30 right first time."));
        QCOMPARE(t.windows.texts.value(Element::ResultHeadline), QStringLiteral("WHAT?!"));
    }

    // Restart (the start dialog's Yes) during a round with a word waiting to
    // be asked again starts a scored test, which asks each question once;
    // so does a round of the hardest words.
    void testsAndHardestWordsAskOnce()
    {
        TestQuiz t;
        Bank(t, 40);
        StartRound(t, 5);
        Run(t, "00");
        StartTest(t.quiz);
        QCOMPARE(t.windows.texts.value(Element::ProgressLine),
                 QStringLiteral("You currently have 0 out of 10 questions right."));
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(t.windows.texts.value(Element::Heading), QStringLiteral("Question %1").arg(k));
            QCOMPARE(t.windows.texts.value(Element::QuestionBox), t.state.testQuestions[k]);
            QVERIFY(t.windows.shown.isEmpty());
            Run(t, "0");
        }
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        QCOMPARE(t.quiz.lastTest.value().answers.size(), 10);
        QCOMPARE(t.state.lastPercent, 0);

        t.windows.shown.clear();
        PractiseQuestions(t.quiz, {"word 1", "word 2"});
        QCOMPARE(t.windows.texts.value(Element::ProgressLine), QStringLiteral("Practice: question 1 of 2"));
        Run(t, "00");
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        QCOMPARE(t.windows.texts.value(Element::ResultMessage), QStringLiteral("Practice: 0 out of 2 right."));
        QCOMPARE(t.quiz.lastTest.value().answers.size(), 2);
    }

    // End Test during a round: every answer given is kept, and the words
    // missed are practised next, each once.
    void roundEndedWithAWordAskedAgain()
    {
        TestQuiz t;
        RecordingHistory history;
        t.quiz.history = &history;
        Bank(t, 40);
        StartRound(t, 4);
        Run(t, "010");
        QCOMPARE(WordOnScreen(t), 1);
        Run(t, "0");
        EndTest(t.quiz);
        QVERIFY(!t.quiz.run.underWay);
        const TestLog &log = t.quiz.lastTest.value();
        QVERIFY(!log.finished && log.practice);
        QCOMPARE(Questions(log.answers), (QStringList{"word 1", "word 1", "word 2", "word 3"}));
        QCOMPARE(log.rightCount, 1);
        QVERIFY(history.recorded.isEmpty());
        PractiseMistakes(t.quiz);
        QCOMPARE(t.windows.texts.value(Element::ProgressLine), QStringLiteral("Practice: word 1 of 2"));
        Run(t, "11");
        QCOMPARE(Questions(t.quiz.lastTest.value().answers), (QStringList{"word 1", "word 3"}));
    }

    void eachCardOnce_data()
    {
        QTest::addColumn<QStringList>("words"); // question=answer, "~" in front: the other way round
        QTest::addColumn<QStringList>("once");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("all differ") << QStringList{"a=1", "b=2"} << QStringList{"a=1", "b=2"};
        QTest::newRow("twice: the first kept in its place")
            << QStringList{"a=1", "b=2", "a=1", "c=3", "b=2"} << QStringList{"a=1", "b=2", "c=3"};
        QTest::newRow("letter case aside") << QStringList{"Huis=House", "huis=house"} << QStringList{"Huis=House"};
        QTest::newRow("another answer: another card") << QStringList{"a=1", "a=2"} << QStringList{"a=1", "a=2"};
        QTest::newRow("the other way round: another card") << QStringList{"a=1", "~a=1"} << QStringList{"a=1", "~a=1"};
    }
    void eachCardOnce()
    {
        QFETCH(QStringList, words);
        QList<AskedWord> asked;
        for (const QString &word : words)
            asked << AskedWord{word.section(u'=', 0, 0).remove(u'~'), word.section(u'=', 1), word.startsWith(u'~')};
        QStringList once;
        for (const AskedWord &word : EachCardOnce(asked))
            once << (word.otherWayRound ? "~" : "") + word.question + "=" + word.rightAnswer;
        QTEST(once, "once");
    }

    void noRoundWhileATestRuns()
    {
        TestQuiz t;
        Bank(t, 40);
        StartTest(t.quiz);
        PractiseQuestions(t.quiz, {QStringLiteral("word 1")});
        QVERIFY(!t.quiz.run.log.practice);
        QCOMPARE(t.windows.texts.value(Element::ProgressLine),
                 QStringLiteral("You currently have 0 out of 10 questions right."));
    }
};

QTEST_GUILESS_MAIN(TestPractice)
#include "test_practice.moc"
