// SPDX-License-Identifier: MIT
#include "engine/quiz/due_practice.h"

#include "engine/memory/history.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/practice.h"

#include <QSet>

QList<AskedWord> CardsOfBank(const Quiz &quiz)
{
    QList<AskedWord> cards;
    QSet<CardKey> seen;
    for (int slot = 1; slot <= quiz.state.bankSize; ++slot) {
        const AskedWord word = BankWordAsked(quiz, slot, quiz.preferences.otherWayRound);
        const CardKey key = CardKeyOf(word);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        cards << word;
    }
    return cards;
}

int DueWordCount(Quiz &quiz, qint64 today)
{
    if (!quiz.history)
        return 0;
    const QList<CardKey> keys = KeysOf(CardsOfBank(quiz));
    return ForecastOf(keys, quiz.history->memories(keys), today).today();
}

void PractiseDueWords(Quiz &quiz, qint64 today)
{
    if (quiz.run.underWay)
        return;
    const QList<AskedWord> cards = CardsOfBank(quiz);
    const QList<CardKey> keys = KeysOf(cards);
    const QHash<CardKey, CardMemory> memories =
        quiz.history ? quiz.history->memories(keys) : QHash<CardKey, CardMemory>{};
    const int most = qBound(1, int(quiz.state.questionsPerTest), kTestSlots);
    const QList<AskedWord> due = DueWords(cards, memories, today, most);
    if (due.isEmpty()) {
        quiz.windows.messageBox(NothingDueMessage(ForecastOf(keys, memories, today), today));
        return;
    }
    StartPracticeRound(quiz, due, RoundOrder::AsGiven, WrongWords::AgainUntilRight);
}
