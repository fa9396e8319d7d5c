// SPDX-License-Identifier: MIT
// Drawing a test, checking answers, moving on and ending a test early.
#include "engine/quiz/test_run.h"
#include "tests/fakes.h"

#include <QtTest>

namespace {

// Types the expected answer (right) or "nope" and presses Enter twice.
void Answer(TestQuiz &t, bool right)
{
    // The answer is the stored answer at currentQuestion itself, so the check must come out right
    // for whatever that slot holds, even an empty answer; any other text is compared against
    // "nope".
    t.windows.answer = right ? t.state.testAnswers[t.state.currentQuestion] : QStringLiteral("nope");
    // Two Enters are needed because Enter alternates: the first checks the answer (answerMode
    // becomes 0) and the second moves on (answerMode back to -1). Each call therefore leaves the
    // run one question further on.
    AnswerBoxKey(t.quiz, kEnterKey);
    AnswerBoxKey(t.quiz, kEnterKey);
}

} // namespace

// Each slot builds its own TestQuiz, fills the bank with FillBank(quiz, bankSize, length) and
// drives the run through the quiz calls. It then reads the outcome off the fake windows and the
// state.
class TestTestRun : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheFirstQuestion()
    {
        TestQuiz t;
        FillBank(t, 50, 10);
        // These three settings are the opposite of what StartTest should leave, so the checks
        // below can see that the face is kept while the dialog and main window change.
        t.windows.face = Face::Wrong;
        t.windows.shown = {Dialog::Start};
        t.windows.mainEnabled = false;
        StartTest(t.quiz);
        QVERIFY(t.windows.mainEnabled);
        QVERIFY(t.windows.shown.isEmpty());
        // The order counts: the main window is enabled before the Start dialog is hidden, and both
        // come before anything else in the log.
        QCOMPARE(t.windows.log.mid(0, 2),
                 (QStringList{"main 1", QStringLiteral("hide %1").arg(int(Dialog::Start))}));
        QCOMPARE(t.windows.texts[Element::TitleLine], QStringLiteral("My words"));
        QCOMPARE(t.windows.texts[Element::Heading], QStringLiteral("Question 1"));
        // The 10 here is the test length passed to FillBank, not the bank size of 50.
        QCOMPARE(t.windows.texts[Element::ProgressLine],
                 QStringLiteral("You currently have 0 out of 10 questions right."));
        // Test positions count from 1, so testOrder[1] holds the bank slot drawn for the first
        // question.
        QCOMPARE(t.windows.texts[Element::QuestionBox], t.state.bankQuestions[t.state.testOrder[1]]);
        QCOMPARE(t.windows.texts[Element::AnswerBox], QString());
        QCOMPARE(t.windows.face, Face::Wrong); // starting a test leaves the face alone
        for (Element e : {Element::AnswerBox, Element::QuestionBox, Element::AnswerButton,
                          Element::RestartMenu, Element::EndMenu})
            QVERIFY(t.windows.enabled[e]);
        for (Element e : {Element::NextButton, Element::StartMenu, Element::ResetScoreMenu})
            QVERIFY(!t.windows.enabled[e]);
        QCOMPARE(t.state.currentQuestion, 1);
        QCOMPARE(t.state.rightCount, 0);
        // An answerMode of -1 marks a question waiting to be checked; CheckAnswer sets it to 0,
        // and the next Enter moves on and sets it back to -1.
        QCOMPARE(t.state.answerMode, -1);
        QVERIFY(t.windows.messages.isEmpty());
    }

    // The rows cover a draw that takes the whole bank, one that leaves two slots out, and one from
    // a bank far larger than the test.
    void drawIsDistinctAndReachesEverySlot_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("length");
        QTest::newRow("30 of 30") << 30 << 30;
        QTest::newRow("10 of 12") << 12 << 10;
        QTest::newRow("30 of 999") << 999 << 30;
    }
    // Over 200 draws, each draw must give distinct slots within 1..bankSize and copy both the
    // question and the answer of each slot into the test arrays at the same position.
    void drawIsDistinctAndReachesEverySlot()
    {
        QFETCH(int, bankSize);
        QFETCH(int, length);
        TestQuiz t;
        FillBank(t, bankSize, length);
        // A fixed seed makes the 200 draws the same on every run.
        t.random.seed(12345);
        QSet<int> everDrawn;
        for (int run = 0; run < 200; ++run) {
            DrawTest(t.quiz, length);
            QSet<int> drawn;
            for (int k = 1; k <= length; ++k) {
                const int slot = t.state.testOrder[k];
                QVERIFY(slot >= 1 && slot <= bankSize);
                QCOMPARE(t.state.testQuestions[k], t.state.bankQuestions[slot]);
                QCOMPARE(t.state.testAnswers[k], t.state.bankAnswers[slot]);
                drawn.insert(slot);
            }
            QCOMPARE(drawn.size(), length);
            everDrawn += drawn;
        }
        // Only small banks are checked for full coverage. With 999 slots, 200 draws of 30 are not
        // sure to reach every one.
        if (bankSize <= 30)
            QCOMPARE(everDrawn.size(), bankSize); // the last slot included
    }

    void drawEdgesOfTheRandomRange()
    {
        // r just under 1 picks the last slot; a repeat is drawn again; the
        // previous test's order does not count as taken.
        TestQuiz t;
        FillBank(t, 4, 3);
        // A stale order from an earlier test is set up at position 2; the draw below still puts
        // slot 1 there.
        t.state.testOrder[2] = 1;
        // The expected slots fit slot = floor(r × 4) + 1: 0.9999999 gives 4 and 0.0 gives 1. 0.99
        // gives 4 again, which is refused, and 0.25 gives 2.
        t.random.useSequence({0.9999999, 0.0, 0.99, 0.25, 0.5});
        DrawTest(t.quiz, 3);
        QCOMPARE(t.state.testOrder[1], 4);
        QCOMPARE(t.state.testOrder[2], 1);
        QCOMPARE(t.state.testOrder[3], 2);
        // Four values are used and 0.5 is never read, so the draw stops as soon as it has three
        // distinct slots.
        QCOMPARE(t.random.taken, 4);
    }

    // The rows where the bank is too small use an allowed length, and most bad-length rows have a
    // bank of 50. The length 32767 row is both too long for its bank of 999 and not an allowed
    // length, and it expects the length message.
    void testThatCannotBeDrawnIsNotStarted_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        const QString tooFew = QStringLiteral("Not enough questions");
        const QString badLength =
            QStringLiteral("A test has 10, 20 or 30 questions. Choose one in the Option menu.");
        QTest::newRow("empty bank") << 0 << 10 << tooFew;
        QTest::newRow("bank below length") << 9 << 10 << tooFew;
        QTest::newRow("length 0") << 50 << 0 << badLength;
        QTest::newRow("length 31") << 50 << 31 << badLength;
        QTest::newRow("length -5") << 50 << -5 << badLength;
        QTest::newRow("length 32767") << 999 << 32767 << badLength;
    }
    // A refused start still closes the Start dialog and re-enables the main window. It sets no
    // element, writes no heading and takes no random number.
    void testThatCannotBeDrawnIsNotStarted()
    {
        QFETCH(int, bankSize);
        QFETCH(int, length);
        TestQuiz t;
        FillBank(t, bankSize, length);
        t.windows.shown = {Dialog::Start};
        t.windows.mainEnabled = false;
        StartTest(t.quiz);
        // value(0) gives an empty string when no message was shown, so a missing message fails
        // this compare.
        QTEST(t.windows.messages.value(0), "message");
        QVERIFY(t.windows.mainEnabled);
        QVERIFY(t.windows.shown.isEmpty());
        QVERIFY(t.windows.enabled.isEmpty());
        QVERIFY(!t.windows.texts.contains(Element::Heading));
        QCOMPARE(t.random.taken, 0);
    }

    // The rows show that the check ignores case, including accented capitals, and treats a
    // decomposed accent as the composed letter. It does not trim blanks or drop accents.
    void checking_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "huis" << "huis" << true;
        QTest::newRow("capital") << "huis" << "Huis" << true;
        QTest::newRow("all capitals") << "huis" << "HUIS" << true;
        QTest::newRow("trailing blank") << "huis" << "huis " << false;
        QTest::newRow("empty typed") << "huis" << "" << false;
        QTest::newRow("both empty") << "" << "" << true;
        QTest::newRow("accented capitals") << QString::fromUtf8("één") << QString::fromUtf8("ÉÉN") << true;
        // Here the typed text is a plain e followed by a combining acute accent, the way a dead
        // key can produce it.
        QTest::newRow("dead-key accent") << QString::fromUtf8("café") << QString::fromUtf8("cafe\u0301") << true;
        QTest::newRow("no accent folding") << QString::fromUtf8("één") << "een" << false;
    }
    void checking()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestQuiz t;
        FillBank(t, 10, 10);
        StartTest(t.quiz);
        // The stored answer for question 1 is overwritten after the draw, so each row decides what
        // the check compares against.
        t.state.testAnswers[1] = stored;
        t.windows.answer = typed;
        CheckAnswer(t.quiz);
        QCOMPARE(t.state.answerMode, 0);
        QCOMPARE(t.state.rightCount, right ? 1 : 0);
        QCOMPARE(t.windows.texts[Element::Heading], right ? "RIGHT!" : "WRONG. It is " + stored);
        QCOMPARE(t.windows.face, right ? Face::Right : Face::Wrong);
        QVERIFY(!t.windows.enabled[Element::AnswerButton]);
        QVERIFY(t.windows.enabled[Element::NextButton]);
        QVERIFY(t.windows.enabled[Element::AnswerBox]); // the answered state leaves the boxes
        // The progress line is not refreshed by a check, even a right one. It still says 0 here,
        // and it only shows the new count after the move to the next question.
        QCOMPARE(t.windows.texts[Element::ProgressLine],
                 QStringLiteral("You currently have 0 out of 10 questions right."));
    }

    void enterAlternatesAndProgressCounts()
    {
        TestQuiz t;
        FillBank(t, 40, 10);
        StartTest(t.quiz);
        Answer(t, true);
        Answer(t, true);
        QCOMPARE(t.state.currentQuestion, 3);
        QCOMPARE(t.windows.texts[Element::Heading], QStringLiteral("Question 3"));
        QCOMPARE(t.windows.texts[Element::ProgressLine],
                 QStringLiteral("You currently have 2 out of 10 questions right."));
        QCOMPARE(t.windows.texts[Element::QuestionBox], t.state.testQuestions[3]);
        QCOMPARE(t.windows.texts[Element::AnswerBox], QString());
        // Moving on resets the face to Neutral; a check sets it to Right or Wrong.
        QCOMPARE(t.windows.face, Face::Neutral);
        QVERIFY(t.windows.enabled[Element::AnswerButton]);
        QVERIFY(!t.windows.enabled[Element::NextButton]);
        // Answer clicked, then Enter: the Enter moves on.
        t.windows.answer = QStringLiteral("x");
        CheckAnswer(t.quiz);
        // CheckAnswer stands for the Answer button and has already put the run in answered mode,
        // so this single Enter moves on instead of checking.
        AnswerBoxKey(t.quiz, kEnterKey);
        QCOMPARE(t.state.currentQuestion, 4);
        // Other keys do nothing.
        AnswerBoxKey(t.quiz, 'a');
        QCOMPARE(t.state.answerMode, -1);
        QCOMPARE(t.state.currentQuestion, 4);
    }

    void lastNextFinishesTheTest()
    {
        TestQuiz t;
        FillBank(t, 10, 10);
        StartTest(t.quiz);
        // The first seven answers are right and the last three wrong, which gives 70 percent.
        for (int i = 0; i < 10; ++i)
            Answer(t, i < 7);
        // After the last Next, currentQuestion stands one past the test length.
        QCOMPARE(t.state.currentQuestion, 11);
        QCOMPARE(t.state.lastPercent, 70);
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        // With bankSize equal to the length every record was asked once.
        QSet<int> asked;
        // Ten distinct slots from a bank of ten means every record was asked exactly once.
        for (int k = 1; k <= 10; ++k)
            asked.insert(t.state.testOrder[k]);
        QCOMPARE(asked.size(), 10);
    }

    void lengthChangedDuringATest()
    {
        // Lowered below the question on screen: the next Next ends the test.
        TestQuiz t;
        FillBank(t, 60, 30);
        StartTest(t.quiz);
        for (int i = 0; i < 14; ++i)
            Answer(t, true);
        // With the run at question 15 of 30, lowering the length to 10 leaves the current question
        // past the end, so the Next inside the following Answer ends the test.
        t.state.questionsPerTest = 10;
        Answer(t, true);
        QCOMPARE(t.windows.shown, QList<Dialog>{Dialog::Results});
        QCOMPARE(t.state.lastPercent, 100);

        // Raised: the questions past the drawn ones come from older slots.
        TestQuiz r;
        FillBank(r, 60, 10);
        StartTest(r.quiz);
        // The length is raised after a draw of only 10, so positions 11 to 30 come from whatever
        // the test arrays held before. Because Answer types testAnswers[k] itself, all of them
        // still count as right.
        r.state.questionsPerTest = 30;
        for (int i = 0; i < 30; ++i)
            Answer(r, true);
        QCOMPARE(r.state.currentQuestion, 31);
        QCOMPARE(r.state.rightCount, 30); // empty stored answers matched empty typing
        QCOMPARE(r.windows.shown, QList<Dialog>{Dialog::Results});
    }

    // Where a word goes back in a practice round that asks wrong words
    // again: the slots still to ask, the one just answered first.
    void queueAfterAnswer_data()
    {
        // A right answer drops the head. A wrong one goes back behind the next two slots, or
        // behind all the others when fewer than two remain. For example, {7, 30, 5, 9} answered
        // wrong becomes {30, 5, 7, 9}.
        QTest::addColumn<QList<int>>("toAsk");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("right: done") << QList<int>{1, 2, 3, 4} << true << QList<int>{2, 3, 4};
        QTest::newRow("wrong: behind the next two") << QList<int>{1, 2, 3, 4, 5} << false << QList<int>{2, 3, 1, 4, 5};
        QTest::newRow("wrong, two left: behind both") << QList<int>{1, 2, 3} << false << QList<int>{2, 3, 1};
        QTest::newRow("wrong, one left: behind it") << QList<int>{1, 2} << false << QList<int>{2, 1};
        QTest::newRow("wrong, the only one left: at once") << QList<int>{4} << false << QList<int>{4};
        QTest::newRow("right, the only one left: none") << QList<int>{4} << true << QList<int>{};
        QTest::newRow("a word asked again, wrong again") << QList<int>{7, 30, 5, 9} << false << QList<int>{30, 5, 7, 9};
        QTest::newRow("nothing to ask") << QList<int>{} << false << QList<int>{};
    }
    // QueueAfterAnswer works on a plain list, so no quiz is built here.
    void queueAfterAnswer()
    {
        QFETCH(QList<int>, toAsk);
        QFETCH(bool, right);
        QTEST(QueueAfterAnswer(toAsk, right), "after");
    }

    void endTestReturnsToIdleWithoutScore()
    {
        TestQuiz t;
        FillBank(t, 40, 10);
        StartTest(t.quiz);
        Answer(t, true);
        t.windows.answer = QStringLiteral("x");
        // The test is ended from answered mode, with answerMode at 0, so the restart below can
        // show that StartTest resets the mode.
        CheckAnswer(t.quiz); // answered state
        t.windows.shown = {Dialog::EndTest};
        // EndTest must close the End Test dialog and put the window back in its idle layout, with
        // only the Start menu enabled.
        EndTest(t.quiz);
        QVERIFY(t.windows.shown.isEmpty());
        QVERIFY(t.windows.mainEnabled);
        QCOMPARE(t.windows.texts[Element::Heading], QStringLiteral("QUELLORN"));
        QCOMPARE(t.windows.texts[Element::ProgressLine],
                 QStringLiteral("You currently have 0 out of 0 questions right."));
        QCOMPARE(t.windows.texts[Element::QuestionBox], QString());
        QCOMPARE(t.windows.texts[Element::AnswerBox], QString());
        for (Element e : {Element::AnswerBox, Element::QuestionBox, Element::AnswerButton,
                          Element::NextButton, Element::RestartMenu, Element::EndMenu})
            QVERIFY(!t.windows.enabled[e]);
        QVERIFY(t.windows.enabled[Element::StartMenu]);
        QCOMPARE(t.state.sessionTotal, 0);
        QCOMPARE(t.state.sessionCount, 1);
        QCOMPARE(t.state.allTimeCount, 1);
        // A new test: the first Enter checks.
        StartTest(t.quiz);
        t.windows.answer = QStringLiteral("x");
        AnswerBoxKey(t.quiz, kEnterKey);
        QCOMPARE(t.state.answerMode, 0);
        QCOMPARE(t.state.currentQuestion, 1);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so every window the quiz touches is
// the fake in TestQuiz.
QTEST_GUILESS_MAIN(TestTestRun)
#include "test_test_run.moc"
