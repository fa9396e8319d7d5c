// SPDX-License-Identifier: MIT
#include "engine/quiz/run_log.h"

#include "engine/quiz/bank.h"
#include "engine/journal/journal_share.h"
#include "engine/memory/history.h"

void BeginLog(Quiz &quiz, bool practice)
{
    const QuizState &s = quiz.state;
    TestLog log;
    log.practice = practice;
    // A practice round says its direction once its words are known.
    log.otherWayRound = !practice && quiz.preferences.otherWayRound;
    log.bankTitle = s.bankTitle;
    log.bankPath = LoadedBankPath(quiz);
    quiz.run.log = log;
    quiz.run.log.answers.reserve(kTestSlots);
    // These arrays are cleared here so that list origins from an earlier round of due words never
    // attach to this run's answers; StartPracticeRound fills them after this call.
    quiz.run.listTitles.fill(QString());
    quiz.run.listPaths.fill(QString());
}

void LogAnswer(Quiz &quiz, const QString &typed, bool right)
{
    const QuizState &s = quiz.state;
    const int k = s.currentQuestion;
    // When currentQuestion is outside 1..30, the answer is still logged, but with an empty
    // question, right answer and list, and as the usual direction.
    const bool inSlots = k >= 1 && k <= kTestSlots;
    const RunningTest &run = quiz.run;
    quiz.run.log.answers.append(LoggedAnswer{inSlots ? s.testQuestions[k] : QString(),
                                             inSlots ? run.rightAnswers[k] : QString(), typed, right,
                                             inSlots && run.otherWay[k], inSlots ? run.listTitles[k] : QString(),
                                             inSlots ? run.listPaths[k] : QString()});
}

void EndLog(Quiz &quiz, bool finished, int percent)
{
    RunningTest &run = quiz.run;
    run.log.finished = finished;
    // RunLength reads run.log.practice, so it must run before the log is reset a few lines below.
    // The finished log is copied into lastTest, and then the running log is emptied.
    run.log.length = RunLength(quiz);
    run.log.rightCount = quiz.state.rightCount;
    run.log.percent = percent;
    run.log.finishedUtc = QDateTime::currentDateTimeUtc();
    quiz.lastTest = run.log;
    run.log = TestLog();
    run.underWay = false;
    quiz.windows.setElementEnabled(Element::ReviewMenu, true);
}

void RecordLastInHistory(Quiz &quiz)
{
    // Does nothing without a history store or before any test or round has ended.
    if (quiz.history && quiz.lastTest)
        RecordInHistory(quiz, *quiz.history, *quiz.lastTest, quiz.historyTold);
}

QList<AskedWord> LastMistakes(const Quiz &quiz)
{
    QList<AskedWord> mistakes;
    // Each wrong answer comes back in logged order with its direction and list, in the form
    // StartPracticeRound takes.
    if (quiz.lastTest)
        for (const LoggedAnswer &answer : quiz.lastTest->answers)
            if (!answer.right)
                mistakes.append(
                    {answer.question, answer.rightAnswer, answer.otherWayRound, answer.listTitle, answer.listPath});
    return mistakes;
}

int RunLength(const Quiz &quiz)
{
    // A test's length is questionsPerTest exactly as stored, unclamped; a practice round's length
    // is its number of words.
    return quiz.run.log.practice ? quiz.run.practiceLength : quiz.state.questionsPerTest;
}

void RecordInHistory(Quiz &quiz, HistoryStore &history, const TestLog &log, bool &toldThisRun)
{
    // An empty message shows no box. The share is told after every record, whether or not a
    // message was shown.
    const QString message = HistoryMessage(history.record(log), toldThisRun);
    if (!message.isEmpty())
        quiz.windows.messageBox(message);
    if (quiz.share)
        quiz.share->afterTest();
}
