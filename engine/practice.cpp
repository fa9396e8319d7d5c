// SPDX-License-Identifier: MIT
#include "engine/practice.h"

#include "engine/answer.h"
#include "engine/bank.h"
#include "engine/control_states.h"
#include "engine/history.h"
#include "engine/scores.h"
#include "engine/test_run.h"

#include <algorithm>

QString AnswerAsWritten(const Quiz &quiz, int slot)
{
    // Loaded banks keep their answers as written; without that (a bank put
    // straight into the state) the comparing form is all there is.
    const QString &written = quiz.learning.bankAnswerTexts[slot];
    return written.isNull() ? quiz.state.bankAnswers[slot] : written;
}

// Fills positions 1 to `length` from the drawn slots in testOrder. Other way round, the written
// answer becomes the question and the bank question the expected answer, in its AnswerForm for
// comparing. The other way, testQuestions and testAnswers stay as already set, and only the right
// answer as written is kept.
void PrepareDrawnTest(Quiz &quiz, int length)
{
    QuizState &s = quiz.state;
    LearningState &l = quiz.learning;
    for (int k = 1; k <= length; ++k) {
        const int slot = s.testOrder[k];
        l.testOtherWay[k] = l.otherWayRound;
        if (l.otherWayRound) {
            s.testQuestions[k] = AnswerAsWritten(quiz, slot);
            s.testAnswers[k] = AnswerForm(s.bankQuestions[slot]);
            l.testRightAnswers[k] = s.bankQuestions[slot];
        } else {
            l.testRightAnswers[k] = AnswerAsWritten(quiz, slot);
        }
    }
}

// Replaces any running log with a fresh one; no run has more than kTestSlots answers, hence the
// reserve.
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

// The loaded file's path, else the state's questionFile, else (empty or the default file) the
// program's default bank.
QString LoadedBankPath(const Quiz &quiz)
{
    if (!quiz.learning.loadedBankPath.isEmpty())
        return quiz.learning.loadedBankPath;
    // A bank put straight into the state, never loaded from a file.
    const QString &file = quiz.state.questionFile;
    return file.isEmpty() || file == kDefaultQuestionFile ? quiz.programFile(kDefaultBankName) : file;
}

void RecordLastInHistory(Quiz &quiz)
{
    LearningState &l = quiz.learning;
    // Only a log that ran to its end is recorded: one ended with End Test never reaches the
    // history. historyTold carries whether a history message was already shown this run.
    if (quiz.history && l.hasLast && l.last.finished)
        RecordInHistory(quiz, *quiz.history, l.last, l.historyTold);
}

void LogAnswer(Quiz &quiz, const QString &typed, bool right)
{
    const QuizState &s = quiz.state;
    const int k = s.currentQuestion;
    // An answer outside 1..kTestSlots is still logged, with its typed text and verdict but empty
    // texts and not other way round.
    const bool inSlots = k >= 1 && k <= kTestSlots;
    quiz.learning.running.answers.append(LoggedAnswer{inSlots ? s.testQuestions[k] : QString(),
                                                      inSlots ? quiz.learning.testRightAnswers[k] : QString(),
                                                      typed, right, inSlots && quiz.learning.testOtherWay[k]});
}

void EndLog(Quiz &quiz, bool finished, int percent)
{
    LearningState &l = quiz.learning;
    l.running.finished = finished;
    // Must come before running is reset below, since RunLength reads running.practice.
    l.running.length = RunLength(quiz);
    l.running.rightCount = quiz.state.rightCount;
    l.running.percent = percent;
    l.running.finishedUtc = QDateTime::currentDateTimeUtc();
    l.last = l.running;
    l.running = TestLog();
    l.hasLast = true;
    l.underWay = false;
    // There is now a last log, so Review has something to show.
    quiz.windows.setElementEnabled(Element::ReviewMenu, true);
}

// Wrong answers of the last log in the order asked; their list title and path stay empty.
QList<AskedWord> LastMistakes(const Quiz &quiz)
{
    QList<AskedWord> mistakes;
    if (quiz.learning.hasLast)
        for (const LoggedAnswer &answer : quiz.learning.last.answers)
            if (!answer.right)
                mistakes.append({answer.question, answer.rightAnswer, answer.otherWayRound});
    return mistakes;
}

void PractiseMistakes(Quiz &quiz)
{
    const QList<AskedWord> mistakes = LastMistakes(quiz);
    if (mistakes.isEmpty()) {
        quiz.windows.messageBox(Quiz::tr("No mistakes to practise."));
        return;
    }
    StartPracticeRound(quiz, mistakes);
}

void StartPracticeRound(Quiz &quiz, const QList<AskedWord> &items)
{
    if (items.isEmpty())
        return;
    QuizState &s = quiz.state;
    LearningState &l = quiz.learning;
    // Only the first kTestSlots items are kept, then shuffled.
    QList<AskedWord> order = items.mid(0, kTestSlots);
    // Fisher-Yates with the program's one generator.
    for (qsizetype i = order.size() - 1; i > 0; --i) {
        // The clamp keeps j within 0..i even if next() gives 1 or more; e.g. i = 4 and next() =
        // 0.5 give j = 2.
        const auto j = qBound<qsizetype>(0, static_cast<qsizetype>(quiz.random.next() * (i + 1)), i);
        order.swapItemsAt(i, j);
    }
    // Positions past the round's size keep whatever they held before.
    for (int k = 1; k <= order.size(); ++k) {
        s.testQuestions[k] = order[k - 1].question;
        s.testAnswers[k] = AnswerForm(order[k - 1].rightAnswer);
        l.testRightAnswers[k] = order[k - 1].rightAnswer;
        l.testOtherWay[k] = order[k - 1].otherWayRound;
    }
    BeginLog(quiz, true);
    // BeginLog leaves a practice log's direction false; it is set here, true only when every word
    // was asked from the answer side.
    l.running.otherWayRound =
        std::all_of(order.cbegin(), order.cend(), [](const AskedWord &word) { return word.otherWayRound; });
    // Set before BeginRun so RunLength gives the round's size rather than questionsPerTest.
    l.practiceLength = static_cast<int>(order.size());
    BeginRun(quiz);
}

void PractiseQuestions(Quiz &quiz, const QStringList &questions)
{
    const QuizState &s = quiz.state;
    if (quiz.learning.underWay)
        return;
    QList<AskedWord> found;
    // At most questionsPerTest words, clamped to 1..kTestSlots; questions past that are ignored.
    const int most = qBound(1, int(s.questionsPerTest), kTestSlots);
    for (const QString &question : questions) {
        if (found.size() == most)
            break;
        // The first slot that matches wins, and within a slot the question side is tried before
        // the answer side; a question given twice is found twice.
        for (int slot = 1; slot <= s.bankSize; ++slot) {
            // Asked either way round: the question side, or the answer side.
            if (s.bankQuestions[slot] == question) {
                found.append({question, AnswerAsWritten(quiz, slot), false});
                break;
            }
            if (AnswerAsWritten(quiz, slot) == question) {
                found.append({question, s.bankQuestions[slot], true});
                break;
            }
        }
    }
    if (found.isEmpty()) {
        quiz.windows.messageBox(Quiz::tr("None of these words are in the loaded list."));
        return;
    }
    StartPracticeRound(quiz, found);
}

void FinishPracticeRound(Quiz &quiz)
{
    const int asked = quiz.learning.practiceLength;
    const int right = quiz.state.rightCount;
    // The percentage is taken against the round's own size, and the log always counts as finished,
    // so the round can be recorded.
    const int percent = PercentRight(right, asked);
    EndLog(quiz, true, percent);
    ShowIdle(quiz);
    ShowResults(quiz, VerdictFor(percent), Quiz::tr("Practice: %1 out of %2 right.").arg(right).arg(asked));
}

int RunLength(const Quiz &quiz)
{
    return quiz.learning.running.practice ? quiz.learning.practiceLength : quiz.state.questionsPerTest;
}

void SetOtherWayRound(Quiz &quiz, bool on)
{
    // Keeps the menu's tick in step with the setting.
    quiz.learning.otherWayRound = on;
    quiz.windows.setTicked(Element::OtherWayRoundMenu, on);
}
