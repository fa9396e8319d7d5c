// SPDX-License-Identifier: MIT
#include "engine/quiz/run_log.h"

#include "engine/quiz/bank.h"
#include "engine/memory/history.h"

void BeginLog(Quiz &quiz, bool practice)
{
    LearningState &l = quiz.learning;
    const QuizState &s = quiz.state;
    TestLog log;
    log.practice = practice;
    // A practice round says its direction once its words are known.
    log.otherWayRound = !practice && l.otherWayRound;
    log.bankTitle = s.bankTitle;
    log.bankPath = LoadedBankPath(quiz);
    l.running = log;
    l.running.answers.reserve(kTestSlots);
}

void LogAnswer(Quiz &quiz, const QString &typed, bool right)
{
    const QuizState &s = quiz.state;
    const int k = s.currentQuestion;
    const bool inSlots = k >= 1 && k <= kTestSlots;
    quiz.learning.running.answers.append(LoggedAnswer{inSlots ? s.testQuestions[k] : QString(),
                                                      inSlots ? quiz.learning.testRightAnswers[k] : QString(),
                                                      typed, right, inSlots && quiz.learning.testOtherWay[k]});
}

void EndLog(Quiz &quiz, bool finished, int percent)
{
    LearningState &l = quiz.learning;
    l.running.finished = finished;
    l.running.length = RunLength(quiz);
    l.running.rightCount = quiz.state.rightCount;
    l.running.percent = percent;
    l.running.finishedUtc = QDateTime::currentDateTimeUtc();
    l.last = l.running;
    l.running = TestLog();
    l.hasLast = true;
    l.underWay = false;
    quiz.windows.setElementEnabled(Element::ReviewMenu, true);
}

void RecordLastInHistory(Quiz &quiz)
{
    LearningState &l = quiz.learning;
    if (quiz.history && l.hasLast)
        RecordInHistory(quiz, *quiz.history, l.last, l.historyTold);
}

QList<AskedWord> LastMistakes(const Quiz &quiz)
{
    QList<AskedWord> mistakes;
    if (quiz.learning.hasLast)
        for (const LoggedAnswer &answer : quiz.learning.last.answers)
            if (!answer.right)
                mistakes.append({answer.question, answer.rightAnswer, answer.otherWayRound});
    return mistakes;
}

int RunLength(const Quiz &quiz)
{
    return quiz.learning.running.practice ? quiz.learning.practiceLength : quiz.state.questionsPerTest;
}
