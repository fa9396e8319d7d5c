// SPDX-License-Identifier: MIT
#include "engine/quiz/practice.h"

#include "engine/base/answer.h"
#include "engine/memory/cards.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/run_log.h"
#include "engine/quiz/test_run.h"

#include <QSet>

#include <algorithm>

void PractiseMistakes(Quiz &quiz)
{
    // LogAnswer appends one entry per answer, so a word logged wrong more than once in the last
    // run is reduced here to a single card.
    const QList<AskedWord> mistakes = EachCardOnce(LastMistakes(quiz));
    if (mistakes.isEmpty()) {
        quiz.windows.messageBox(Quiz::tr("No mistakes to practise."));
        return;
    }
    StartPracticeRound(quiz, mistakes, RoundOrder::Shuffled, WrongWords::AgainUntilRight);
}

QList<AskedWord> EachCardOnce(const QList<AskedWord> &words)
{
    QList<AskedWord> once;
    QSet<CardKey> seen;
    for (const AskedWord &word : words) {
        const CardKey key = CardKeyOf(word);
        if (!seen.contains(key)) {
            seen.insert(key);
            once << word;
        }
    }
    return once;
}

void StartPracticeRound(Quiz &quiz, const QList<AskedWord> &items, RoundOrder roundOrder, WrongWords wrong)
{
    // An empty list starts nothing: no log begins and the run state stays as it was.
    if (items.isEmpty())
        return;
    QuizState &s = quiz.state;
    RunningTest &run = quiz.run;
    // Words beyond the 30 slots are dropped before shuffling, so a round given 40 words never asks
    // the last 10.
    QList<AskedWord> order = items.mid(0, kTestSlots);
    // Fisher-Yates with the program's one generator.
    for (qsizetype i = order.size() - 1; roundOrder == RoundOrder::Shuffled && i > 0; --i) {
        // next() lies in [0, 1), so the product falls in 0..i; for example, i = 4 and next() = 0.5
        // give j = 2.
        const auto j = qBound<qsizetype>(0, static_cast<qsizetype>(quiz.random.next() * (i + 1)), i);
        order.swapItemsAt(i, j);
    }
    for (int k = 1; k <= order.size(); ++k) {
        s.testQuestions[k] = order[k - 1].question;
        s.testAnswers[k] = AnswerForm(order[k - 1].rightAnswer);
        run.rightAnswers[k] = order[k - 1].rightAnswer;
        run.otherWay[k] = order[k - 1].otherWayRound;
    }
    // BeginLog empties listTitles and listPaths and marks a practice log as the usual direction,
    // so both are filled in only after it.
    BeginLog(quiz, true);
    for (int k = 1; k <= order.size(); ++k) {
        run.listTitles[k] = order[k - 1].listTitle;
        run.listPaths[k] = order[k - 1].listPath;
    }
    // The log counts as the other way round only when every word was asked that way; a mixed round
    // is logged as the usual way.
    run.log.otherWayRound =
        std::all_of(order.cbegin(), order.cend(), [](const AskedWord &word) { return word.otherWayRound; });
    run.practiceLength = static_cast<int>(order.size());
    run.askAgain = wrong == WrongWords::AgainUntilRight;
    run.toAsk.clear();
    // toAsk starts as slots 1..practiceLength in order, and missed is cleared so marks from an
    // earlier round do not carry over.
    for (int k = 1; k <= run.practiceLength; ++k)
        run.toAsk << k;
    run.missed.fill(false);
    BeginRun(quiz);
}

void PractiseQuestions(Quiz &quiz, const QStringList &questions)
{
    const QuizState &s = quiz.state;
    if (quiz.run.underWay)
        return;
    QList<AskedWord> found;
    // With questionsPerTest at 0 or below, one word is still taken; above 30, the limit is 30.
    const int most = qBound(1, int(s.questionsPerTest), kTestSlots);
    for (const QString &question : questions) {
        if (found.size() == most)
            break;
        // The first bank slot whose question side or answer side matches wins, with the usual side
        // checked first; a question found in no slot adds nothing.
        for (int slot = 1; slot <= s.bankSize; ++slot) {
            // Asked either way round: the question side, or the answer side.
            const AskedWord usual = BankWordAsked(quiz, slot, false);
            const AskedWord other = BankWordAsked(quiz, slot, true);
            if (usual.question == question) {
                found.append(usual);
                break;
            }
            if (other.question == question) {
                found.append(other);
                break;
            }
        }
    }
    if (found.isEmpty()) {
        quiz.windows.messageBox(Quiz::tr("None of these words are in the loaded list."));
        return;
    }
    StartPracticeRound(quiz, found, RoundOrder::Shuffled, WrongWords::Once);
}
