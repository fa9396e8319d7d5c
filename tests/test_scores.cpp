// SPDX-License-Identifier: MIT
// Percentages, verdicts, the session and all-time averages, and the reset.
#include "engine/quiz/scores.h"
#include "engine/quiz/test_run.h"
#include "tests/fakes.h"

#include <QtTest>

namespace {

// Finishes a test of `length` questions with `right` of them right.
void Finish(TestQuiz &t, int length, int right)
{
    // The question counter is put one past the last question, for example 11 for a test of 10, and
    // the right count is set directly. FinishTest is then called, so each test here starts from a
    // test that has just ended, without playing its questions.
    t.state.questionsPerTest = length;
    t.state.rightCount = right;
    t.state.currentQuestion = length + 1;
    FinishTest(t.quiz);
}

// Returns a heap object that the caller owns; each test wraps it in a unique_ptr. Both counts
// start at 1, so two finished tests leave them at 3, as averages() checks. Sound setting 1 is the
// only value under which noVerdictSoundUnlessSoundIsOn expects a verdict sound.
TestQuiz *Fresh()
{
    auto *t = new TestQuiz;
    t->state.sessionCount = 1;
    t->state.allTimeCount = 1;
    t->state.soundSetting = 1;
    return t;
}

} // namespace

class TestScores : public QObject {
    Q_OBJECT
private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // Halves round to the even neighbour: 52.5 gives 52 but 37.5 gives 38, and -0.5 gives 0
        // while -1.5 gives -2. Values that are not halves, such as 66.666, round to the nearest
        // whole number.
        QTest::newRow("52.5") << 52.5 << qint64(52);
        QTest::newRow("37.5") << 37.5 << qint64(38);
        QTest::newRow("66.67") << 66.666 << qint64(67);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
    }
    void rounding()
    {
        QFETCH(double, value);
        // QTEST fetches the "rounded" column with the type of RoundHalfEven's result, so that
        // column is declared qint64 to match.
        QTEST(RoundHalfEven(value), "rounded");
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("sound");

        // The faces are turned into ints so the rows can keep them in an int column; verdicts()
        // compares them the same way.
        const auto angry = int(VerdictFace::Angry), sad = int(VerdictFace::Sad),
                   plain = int(VerdictFace::Plain), smiling = int(VerdictFace::Smiling),
                   grinning = int(VerdictFace::Grinning);
        // Bands by rounded percent: no right answers is Angry, 1 to 29 Sad, 30 to 69 Plain, 70 to
        // 99 Smiling and 100 Grinning. Edge rows pin each border: 1/30 is 3.33, giving 3, and
        // 20/30 is 66.67, giving 67. The "more right than questions" row expects 14 of 10 to show
        // as 100.
        QTest::newRow("0/20") << 20 << 0 << 0 << angry << "WHAT?!" << "You didn't even get one right!"
                              << "I would study a lot if I were you!" << "Q0.wav";
        QTest::newRow("1/30") << 30 << 1 << 3 << sad << "RESULT" << "You got 3 percent right!"
                              << "You definately need practice!" << "Qmosw.wav";
        QTest::newRow("1 percent") << 100 << 1 << 1 << sad << "RESULT" << "You got 1 percent right!"
                                   << "You definately need practice!" << "Qmosw.wav";
        QTest::newRow("29 percent") << 100 << 29 << 29 << sad << "RESULT" << "You got 29 percent right!"
                                    << "You definately need practice!" << "Qmosw.wav";
        QTest::newRow("9/30") << 30 << 9 << 30 << plain << "RESULT" << "You got 30 percent right."
                              << "A bit rusty, but getting there." << "Qhalf.wav";
        QTest::newRow("69 percent") << 100 << 69 << 69 << plain << "RESULT" << "You got 69 percent right."
                                    << "A bit rusty, but getting there." << "Qhalf.wav";
        QTest::newRow("20/30") << 30 << 20 << 67 << plain << "RESULT" << "You got 67 percent right."
                               << "A bit rusty, but getting there." << "Qhalf.wav";
        QTest::newRow("7/10") << 10 << 7 << 70 << smiling << "RESULT" << "You got 70 percent right!"
                              << "Good Work! keep at it!" << "Qmost.wav";
        QTest::newRow("29/30") << 30 << 29 << 97 << smiling << "RESULT" << "You got 97 percent right!"
                               << "Good Work! keep at it!" << "Qmost.wav";
        QTest::newRow("99 percent") << 100 << 99 << 99 << smiling << "RESULT" << "You got 99 percent right!"
                                    << "Good Work! keep at it!" << "Qmost.wav";
        QTest::newRow("10/10") << 10 << 10 << 100 << grinning << "WOW!!" << "You got all the questions right!"
                               << "Excellent work!!" << "Q100.wav";
        QTest::newRow("more right than questions") << 10 << 14 << 100 << grinning << "WOW!!"
                                                   << "You got all the questions right!" << "Excellent work!!"
                                                   << "Q100.wav";
    }
    void verdicts()
    {
        QFETCH(int, length);
        QFETCH(int, right);
        QFETCH(QString, sound);
        std::unique_ptr<TestQuiz> t(Fresh());
        // Starts enabled so the check below proves that FinishTest disables the main window.
        t->windows.mainEnabled = true;
        Finish(*t, length, right);
        QTEST(int(t->state.lastPercent), "percent");
        QTEST(int(t->windows.verdictFace), "face");
        QTEST(t->windows.texts[Element::ResultHeadline], "headline");
        QTEST(t->windows.texts[Element::ResultMessage], "message");
        QTEST(t->windows.texts[Element::ResultComment], "comment");
        // The state keeps the sound as a path built by t->path, while the fake player records only
        // the bare file name.
        QCOMPARE(t->state.resultSound, t->path(sound));
        QCOMPARE(t->player.played, QStringList{sound});
        QCOMPARE(t->windows.shown, QList<Dialog>{Dialog::Results});
        QVERIFY(!t->windows.mainEnabled);
        // The verdict sound plays after the dialog is up and the window behind
        // it is disabled, as the last thing.
        const QStringList &log = t->windows.log;
        // Only the last three log entries are checked, so earlier window updates may come in any
        // order.
        QCOMPARE(log.mid(log.size() - 3),
                 (QStringList{QStringLiteral("show %1").arg(int(Dialog::Results)), "main 0", "play " + sound}));
    }

    void finishReturnsTheWindowToIdle()
    {
        std::unique_ptr<TestQuiz> t(Fresh());
        Finish(*t, 10, 5);
        // After a finish the window goes back to idle. The progress line reads zero, both boxes
        // are empty, the question controls and the Restart and End menus are disabled, and Start
        // and Reset Score stay usable.
        QCOMPARE(t->windows.texts[Element::Heading], QStringLiteral("QUELLORN"));
        QCOMPARE(t->windows.texts[Element::ProgressLine],
                 QStringLiteral("You currently have 0 out of 0 questions right."));
        QCOMPARE(t->windows.texts[Element::QuestionBox], QString());
        QCOMPARE(t->windows.texts[Element::AnswerBox], QString());
        for (Element e : {Element::AnswerBox, Element::QuestionBox, Element::AnswerButton, Element::NextButton,
                          Element::RestartMenu, Element::EndMenu})
            QVERIFY(!t->windows.enabled[e]);
        QVERIFY(t->windows.enabled[Element::StartMenu]);
        QVERIFY(t->windows.enabled[Element::ResetScoreMenu]);
    }

    void noVerdictSoundUnlessSoundIsOn()
    {
        // For settings 0, 2 and 3 nothing plays, yet the result sound is still chosen and stored.
        for (qint16 setting : {0, 2, 3}) {
            std::unique_ptr<TestQuiz> t(Fresh());
            t->state.soundSetting = setting;
            Finish(*t, 10, 10);
            QVERIFY(t->player.played.isEmpty());
            QCOMPARE(t->state.resultSound, t->path("Q100.wav"));
        }
    }

    void averages_data()
    {
        // Each test has 100 questions, so each number is both the right count and the percent.
        QTest::addColumn<QList<int>>("percents"); // tests of 100 questions, this many right
        QTest::addColumn<QString>("sessionLine");
        QTest::addColumn<QString>("allTimeLine");
        // The session average of 50 and 55 is 52.5 and is expected to show as 52, while 35 and 40
        // give 37.5, shown as 38: half to even, as in rounding_data.
        QTest::newRow("50 and 55") << QList<int>{50, 55}
                                   << "This session's average pass rate is 52 percent." << "All time average is 52";
        QTest::newRow("35 and 40") << QList<int>{35, 40}
                                   << "This session's average pass rate is 38 percent." << "All time average is 38";
        QTest::newRow("first test at 80") << QList<int>{80}
                                          << "This session's average pass rate is 80 percent." << "All time average is 80";
    }
    void averages()
    {
        QFETCH(QList<int>, percents);
        std::unique_ptr<TestQuiz> t(Fresh());
        for (int p : percents)
            Finish(*t, 100, p);
        QTEST(t->windows.texts[Element::SessionLine], "sessionLine");
        QTEST(t->windows.texts[Element::AllTimeLine], "allTimeLine");
        // Each finished test adds one to both counts, on top of the 1 that Fresh set.
        QCOMPARE(t->state.sessionCount, percents.size() + 1);
        QCOMPARE(t->state.allTimeCount, percents.size() + 1);
    }

    void figuresThatCannotWork_data()
    {
        // Hand-edited all-time figures and long sessions: never a division by
        // zero, a wrapped figure, or an average outside 0..100.
        QTest::addColumn<qint32>("total");
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("tests");   // tests finished at 100 percent
        QTest::addColumn<int>("average"); // all-time average afterwards
        // A count of 0 or -1, as a hand edit could leave, must still give 100 after one test at
        // 100 percent, not a division by zero.
        QTest::newRow("count 0") << 0 << 0 << 1 << 100;
        QTest::newRow("count -1") << 0 << -1 << 1 << 100;
        // Adding 100 to a total at the 32-bit top would wrap. The expected 72 is the unwrapped sum
        // over the count, 2147483747 / 30000000 or about 71.6, rounded.
        QTest::newRow("total at the top") << 2147483647 << 30000000 << 1 << 72;
        // Adding one to this count would wrap it negative, which the allTimeCount >= 2 check in
        // the loop would catch; 200 over so huge a count gives 0.
        QTest::newRow("count at the top") << 100 << 2147483647 << 1 << 0;
        // Two billion over a count of 1 would be far above 100, so the average is expected to stop
        // at 100. The negative row below is expected to stop at 0.
        QTest::newRow("total far too large") << 2000000000 << 1 << 1 << 100;
        QTest::newRow("negative total") << -2147483647 << 2 << 1 << 0;
        // 330 tests at 100 add 33000, past the 16-bit top of 32767, so a wrapped session total
        // would turn negative and fail the check in the loop.
        QTest::newRow("330 tests in one run") << 0 << 1 << 330 << 100;
    }
    void figuresThatCannotWork()
    {
        QFETCH(qint32, total);
        QFETCH(qint32, count);
        QFETCH(int, tests);
        std::unique_ptr<TestQuiz> t(Fresh());
        // Setting 2 keeps the verdict sound from playing on each of the up to 330 finishes.
        t->state.soundSetting = 2;
        t->state.allTimeTotal = total;
        t->state.allTimeCount = count;
        for (int i = 0; i < tests; ++i) {
            Finish(*t, 10, 10);
            // Checked after every finish, so a wrap partway through is caught even if a later
            // finish would hide it.
            QVERIFY(t->state.sessionTotal >= 0);
            QVERIFY(t->state.sessionCount >= 2);
            QCOMPARE(t->state.sessionAverage, 100);
            QVERIFY(t->state.allTimeCount >= 2);
        }
        QTEST(int(t->state.allTimeAverage), "average");
        QCOMPARE(t->windows.texts[Element::AllTimeLine],
                 QStringLiteral("All time average is %1").arg(t->state.allTimeAverage));
    }

    void reset()
    {
        std::unique_ptr<TestQuiz> t(Fresh());
        Finish(*t, 10, 7);
        // Stands for the reset dialog being open over a disabled main window, so the checks below
        // show that ResetScores closes it and enables the window again.
        t->windows.shown = {Dialog::Reset};
        t->windows.mainEnabled = false;
        ResetScores(t->quiz);
        QCOMPARE(t->state.allTimeTotal, 0);
        QCOMPARE(t->state.allTimeAverage, 0);
        // Both counts go back to 1, the same start as Fresh, while totals and averages go to 0.
        QCOMPARE(t->state.allTimeCount, 1);
        QCOMPARE(t->state.sessionTotal, 0);
        QCOMPARE(t->state.sessionAverage, 0);
        QCOMPARE(t->state.sessionCount, 1);
        QCOMPARE(t->windows.texts[Element::SessionLine],
                 QStringLiteral("This session's average pass rate is 0 percent."));
        QCOMPARE(t->windows.texts[Element::AllTimeLine], QStringLiteral("All time average is 0"));
        QVERIFY(t->windows.mainEnabled);
        QVERIFY(t->windows.shown.isEmpty());
        QCOMPARE(t->windows.log.last(), QStringLiteral("hide %1").arg(int(Dialog::Reset)));
    }
};

QTEST_GUILESS_MAIN(TestScores)
#include "test_scores.moc"
