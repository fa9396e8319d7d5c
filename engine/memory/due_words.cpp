// SPDX-License-Identifier: MIT
#include "engine/memory/due_words.h"

#include "engine/quiz/direction.h"
#include "engine/memory/history.h"
#include "engine/quiz/practice.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <numeric>

qint64 LocalToday()
{
    return QDate::currentDate().toJulianDay();
}

int DueForecast::nextSevenDays() const
{
    return std::accumulate(perDay.begin() + 1, perDay.end(), 0);
}

QList<AskedWord> CardsOfBank(const Quiz &quiz)
{
    QList<AskedWord> cards;
    QSet<CardKey> seen;
    for (int slot = 1; slot <= quiz.state.bankSize; ++slot) {
        const AskedWord word = BankWordAsked(quiz, slot, quiz.learning.otherWayRound);
        const CardKey key = CardKeyOf(word);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        cards << word;
    }
    return cards;
}

QList<CardKey> KeysOf(const QList<AskedWord> &cards)
{
    QList<CardKey> keys;
    keys.reserve(cards.size());
    for (const AskedWord &card : cards)
        keys << CardKeyOf(card);
    return keys;
}

DueForecast ForecastOf(const QList<CardKey> &cards, const QHash<CardKey, CardMemory> &memories, qint64 today)
{
    DueForecast forecast;
    for (const CardKey &key : cards) {
        const auto found = memories.constFind(key);
        const CardMemory memory = found == memories.cend() ? CardMemory{} : *found;
        switch (CardStageOf(memory)) {
        case CardStage::New: ++forecast.newCards; continue; // nothing is due of a card never asked
        case CardStage::Learning: ++forecast.learning; break;
        case CardStage::Known: ++forecast.known; break;
        }
        if (DueOn(memory, today)) {
            ++forecast.perDay[0];
            continue;
        }
        // Subtracted only once the due day is known to be later than today,
        // so a stored day far off cannot overflow.
        const qint64 ahead = memory.dueDay - today;
        if (ahead < qint64(forecast.perDay.size()))
            ++forecast.perDay[size_t(ahead)];
        if (forecast.nextCount == 0 || memory.dueDay < forecast.nextDay) {
            forecast.nextDay = memory.dueDay;
            forecast.nextCount = 0;
        }
        if (memory.dueDay == forecast.nextDay)
            ++forecast.nextCount;
    }
    return forecast;
}

QList<AskedWord> DueWords(const QList<AskedWord> &cards, const QHash<CardKey, CardMemory> &memories, qint64 today,
                          int most)
{
    struct Due {
        AskedWord word;
        CardMemory memory;
    };
    QList<Due> due;
    for (const AskedWord &card : cards) {
        const auto found = memories.constFind(CardKeyOf(card));
        if (found != memories.cend() && DueOn(*found, today))
            due << Due{card, *found};
    }
    std::stable_sort(due.begin(), due.end(),
                     [today](const Due &a, const Due &b) { return MoreOverdue(a.memory, b.memory, today); });
    QList<AskedWord> words;
    for (qsizetype i = 0; i < std::min<qsizetype>(due.size(), std::max(most, 0)); ++i)
        words << due[i].word;
    return words;
}

QString NothingDueMessage(const DueForecast &forecast, qint64 today)
{
    if (forecast.nextCount == 0)
        return Quiz::tr("No words of this list have been asked yet.");
    const qint64 days = forecast.nextDay - today;
    const QString when = days == 1 ? Quiz::tr("tomorrow") : Quiz::tr("in %n day(s)", nullptr, int(days));
    return Quiz::tr("No words are due. Next: %1, %2.")
        .arg(when, Quiz::tr("%n word(s)", nullptr, forecast.nextCount));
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
    if (quiz.learning.underWay)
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
    StartPracticeRound(quiz, due, RoundOrder::AsGiven);
}
