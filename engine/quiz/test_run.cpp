// SPDX-License-Identifier: MIT
#include "engine/quiz/test_run.h"

#include "engine/base/answer.h"
#include "engine/quiz/control_states.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/run_log.h"
#include "engine/quiz/scores.h"
#include "engine/quiz/sound_cues.h"

#include <algorithm>

namespace {

// A practice round under way that asks its wrong words again.
bool AsksAgain(const Quiz &quiz)
{
    return quiz.run.log.practice && quiz.run.askAgain;
}

// A round that asks words again counts words, not answers: those typed right
// so far and the one on screen, so the number never goes back and never
// passes the round's words. A word asked again says so.
QString PracticeProgress(const Quiz &quiz)
{
    const RunningTest &run = quiz.run;
    const int slot = quiz.state.currentQuestion;
    if (!run.askAgain)
        return Quiz::tr("Practice: question %1 of %2").arg(slot).arg(RunLength(quiz));
    const int word = qBound(1, run.practiceLength - int(run.toAsk.size()) + 1, run.practiceLength);
    const bool again = slot >= 1 && slot <= kTestSlots && run.missed[slot];
    if (again)
        //: The progress line of a practice round when a word answered wrong is asked
        //: again: %1 is the number of words typed right so far plus one, %2 the words.
        return Quiz::tr("Practice: word %1 of %2 (again)").arg(word).arg(run.practiceLength);
    //: The progress line of a practice round: %1 is the number of words typed
    //: right so far plus one, %2 the words in the round.
    return Quiz::tr("Practice: word %1 of %2").arg(word).arg(run.practiceLength);
}

void ShowQuestion(Quiz &quiz)
{
    const QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    // A practice round numbers its answers: a word asked again has a number
    // of its own.
    const auto number = quiz.run.log.practice ? quiz.run.log.answers.size() + 1 : s.currentQuestion;
    //: The main window's heading during a test; %1 is the question's number in the test.
    w.setText(Element::Heading, Quiz::tr("Question %1").arg(number));
    // A practice round says that it is one; a test shows its score so far.
    w.setText(Element::ProgressLine,
              quiz.run.log.practice ? PracticeProgress(quiz)
                                    : Quiz::tr("You currently have %1 out of %2 questions right.")
                                          .arg(s.rightCount)
                                          .arg(RunLength(quiz)));
    w.setText(Element::QuestionBox, s.testQuestions[s.currentQuestion]);
    w.setText(Element::AnswerBox, QString());
}

// The answer just checked, in a round that asks wrong words again.
void NoteInRound(Quiz &quiz, bool right)
{
    RunningTest &run = quiz.run;
    const int slot = quiz.state.currentQuestion;
    if (!right && slot >= 1 && slot <= kTestSlots)
        run.missed[slot] = true;
    run.toAsk = QueueAfterAnswer(run.toAsk, right);
}

// After a run, the title line names the loaded list again: a round of the
// words due in every list named itself there.
void NameLoadedList(Quiz &quiz)
{
    quiz.windows.setText(Element::TitleLine, quiz.state.bankTitle);
}

} // namespace

void ShowIdle(Quiz &quiz)
{
    WindowOps &w = quiz.windows;
    w.setText(Element::AnswerBox, QString());
    w.setText(Element::QuestionBox, QString());
    //: The main window's heading when no test runs: the program's name, in capitals.
    w.setText(Element::Heading, Quiz::tr("QUELLORN"));
    w.setText(Element::ProgressLine, Quiz::tr("You currently have %1 out of %2 questions right.").arg(0).arg(0));
    ApplyControlState(w, ControlState::Idle);
}

void DrawTest(Quiz &quiz, int length)
{
    QuizState &s = quiz.state;
    for (int k = 1; k <= length; ++k) {
        qint16 pick;
        bool taken;
        do {
            pick = static_cast<qint16>(1 + static_cast<int>(s.bankSize * quiz.random.next()));
            // Only this draw's slots count: testOrder still holds the last test's.
            taken = std::find(s.testOrder.begin() + 1, s.testOrder.begin() + k, pick)
                    != s.testOrder.begin() + k;
        } while (taken);
        s.testOrder[k] = pick;
        s.testQuestions[k] = s.bankQuestions[pick];
        s.testAnswers[k] = s.bankAnswers[pick];
    }
}

void StartTest(Quiz &quiz)
{
    QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    w.setMainWindowEnabled(true);
    w.hideDialog(Dialog::Start);

    // A test that cannot be drawn is not started; the window stays as it was.
    const int length = s.questionsPerTest;
    if (length < 1 || length > kTestSlots) {
        w.messageBox(Quiz::tr("A test has 10, 20 or 30 questions. Choose one in the Option menu."));
        return;
    }
    if (s.bankSize < length) {
        //: The loaded list holds fewer questions than the chosen test length.
        w.messageBox(Quiz::tr("Not enough questions"));
        return;
    }

    DrawTest(quiz, length);
    PrepareDrawnTest(quiz, length);
    BeginLog(quiz, false);
    BeginRun(quiz);
}

void BeginRun(Quiz &quiz)
{
    QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    w.setElementEnabled(Element::StartMenu, false);
    w.setElementEnabled(Element::ResetScoreMenu, false);
    w.setElementEnabled(Element::RestartMenu, true);
    w.setElementEnabled(Element::EndMenu, true);
    w.setText(Element::TitleLine, s.bankTitle);
    ApplyControlState(w, ControlState::TestStarted);
    s.currentQuestion = 1;
    s.rightCount = 0;
    s.answerMode = -1;
    quiz.run.underWay = true;
    ShowQuestion(quiz);
}

void CheckAnswer(Quiz &quiz)
{
    QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    s.answerMode = 0;
    const QString typed = w.answerText();
    s.typedAnswer = AnswerForm(typed);
    // Past the last slot there is nothing to compare with (a test length
    // lowered under the current question); it counts as an empty answer.
    const QString expected =
        s.currentQuestion >= 1 && s.currentQuestion <= kTestSlots ? s.testAnswers[s.currentQuestion]
                                                                  : QString();
    const bool right = expected == s.typedAnswer;
    LogAnswer(quiz, typed, right);
    if (AsksAgain(quiz))
        NoteInRound(quiz, right);
    if (right) {
        //: The main window's heading after a right answer.
        w.setText(Element::Heading, Quiz::tr("RIGHT!"));
        PlayAnswerCue(quiz, true);
        w.setFace(Face::Right);
        if (s.rightCount < std::numeric_limits<qint16>::max())
            ++s.rightCount;
    } else {
        //: The main window's heading after a wrong answer; %1 is the right answer.
        w.setText(Element::Heading, Quiz::tr("WRONG. It is %1").arg(expected));
        PlayAnswerCue(quiz, false);
        w.setFace(Face::Wrong);
    }
    ApplyControlState(w, ControlState::Answered);
}

void NextQuestion(Quiz &quiz)
{
    QuizState &s = quiz.state;
    s.answerMode = -1;
    quiz.windows.setFace(Face::Neutral);
    bool over = false;
    if (AsksAgain(quiz)) {
        over = quiz.run.toAsk.isEmpty();
        if (!over)
            s.currentQuestion = static_cast<qint16>(quiz.run.toAsk.first());
    } else {
        ++s.currentQuestion;
        // Also over when the length was lowered below the question on screen.
        over = s.currentQuestion > RunLength(quiz) || s.currentQuestion > kTestSlots;
    }
    if (over) {
        if (quiz.run.log.practice)
            FinishPracticeRound(quiz);
        else
            FinishTest(quiz);
        return;
    }
    quiz.windows.setElementEnabled(Element::AnswerButton, true);
    quiz.windows.setElementEnabled(Element::NextButton, false);
    ShowQuestion(quiz);
}

void FinishTest(Quiz &quiz)
{
    QuizState &s = quiz.state;
    // Scored against the questions asked: the same as the test length, except
    // when the length was lowered below the question on screen, which ends
    // the test at the next step with more questions asked than it now has.
    const int asked = qBound(1, s.currentQuestion - 1, kTestSlots);
    s.lastPercent = static_cast<qint16>(PercentRight(s.rightCount, qMax<int>(s.questionsPerTest, asked)));

    EndLog(quiz, true, s.lastPercent);
    ShowIdle(quiz);
    AddToAverages(quiz, s.lastPercent);

    const Verdict &verdict = VerdictFor(s.lastPercent);
    s.resultSound = quiz.programFile(QLatin1String(verdict.sound));
    ShowResults(quiz, verdict, VerdictMessage(verdict, s.lastPercent));
    RecordLastInHistory(quiz);
}

void FinishPracticeRound(Quiz &quiz)
{
    const RunningTest &run = quiz.run;
    const int words = run.practiceLength;
    int percent = 0;
    QString message;
    if (AsksAgain(quiz)) {
        // Every word has been typed right by now: the score is of those typed
        // right the first time they were asked.
        const int missed = int(std::count(run.missed.cbegin() + 1, run.missed.cbegin() + 1 + words, true));
        percent = PercentRight(words - missed, words);
        //: The results of a practice round that asked every word answered wrong again until it was
        //: typed right: %1 words of the %2 in the round were typed right the first time they were asked.
        message = Quiz::tr("Practice: %1 of %2 right first time.").arg(words - missed).arg(words);
    } else {
        const int right = quiz.state.rightCount;
        percent = PercentRight(right, words);
        message = Quiz::tr("Practice: %1 out of %2 right.").arg(right).arg(words);
    }
    EndLog(quiz, true, percent);
    ShowIdle(quiz);
    NameLoadedList(quiz);
    ShowResults(quiz, VerdictFor(percent), message);
    RecordLastInHistory(quiz);
}

QList<int> QueueAfterAnswer(const QList<int> &toAsk, bool right)
{
    if (toAsk.isEmpty())
        return toAsk;
    QList<int> rest = toAsk.mid(1);
    if (!right)
        rest.insert(std::min<qsizetype>(kWordsBeforeAgain, rest.size()), toAsk.first());
    return rest;
}

void AnswerBoxKey(Quiz &quiz, int key)
{
    if (key != kEnterKey)
        return;
    if (quiz.state.answerMode == -1)
        CheckAnswer(quiz);
    else if (quiz.state.answerMode == 0)
        NextQuestion(quiz);
}

void EndTest(Quiz &quiz)
{
    quiz.windows.setMainWindowEnabled(true);
    quiz.windows.hideDialog(Dialog::EndTest);
    // Not scored, but kept for review and practice.
    EndLog(quiz, false, 0);
    ShowIdle(quiz);
    NameLoadedList(quiz);
}
