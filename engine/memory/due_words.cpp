// SPDX-License-Identifier: MIT
#include "engine/memory/due_words.h"

#include "engine/base/quiz_texts.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>

qint64 LocalToday()
{
    return QDate::currentDate().toJulianDay();
}

int DueForecast::nextSevenDays() const
{
    return std::accumulate(perDay.begin() + 1, perDay.end(), 0);
}

QList<CardKey> KeysOf(const QList<AskedWord> &cards)
{
    QList<CardKey> keys;
    keys.reserve(cards.size());
    for (const AskedWord &card : cards)
        keys << CardKeyOf(card);
    return keys;
}

namespace {

// A card's memory counted into the forecast of `today`.
void CountIn(DueForecast &forecast, const CardMemory &memory, qint64 today)
{
    switch (CardStageOf(memory)) {
    case CardStage::New: ++forecast.newCards; return; // nothing is due of a card never asked
    case CardStage::Learning: ++forecast.learning; break;
    case CardStage::Known: ++forecast.known; break;
    }
    if (DueOn(memory, today)) {
        ++forecast.perDay[0];
        return;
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

} // namespace

DueForecast ForecastOf(const QList<CardKey> &cards, const QHash<CardKey, CardMemory> &memories, qint64 today)
{
    DueForecast forecast;
    for (const CardKey &key : cards) {
        const auto found = memories.constFind(key);
        CountIn(forecast, found == memories.cend() ? CardMemory{} : *found, today);
    }
    return forecast;
}

DueForecast ForecastOfMemories(const QList<CardMemory> &memories, qint64 today)
{
    DueForecast forecast;
    for (const CardMemory &memory : memories)
        CountIn(forecast, memory, today);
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

namespace {

// "tomorrow" or "in 3 days", for a day after today.
QString DaysAheadText(qint64 days)
{
    //: When words are due next: %1 in "No words are due. Next: %1, %2.", and the review's "Due again" column.
    if (days == 1)
        return QuizTexts::tr("tomorrow");
    //: When words are due next: %1 in "No words are due. Next: %1, %2.", and the review's "Due again" column.
    return QuizTexts::tr("in %n day(s)", nullptr, int(std::min<qint64>(days, std::numeric_limits<int>::max())));
}

} // namespace

QString NothingDueMessage(const DueForecast &forecast, qint64 today)
{
    if (forecast.nextCount == 0)
        return QuizTexts::tr("No words of this list have been asked yet.");
    const QString when = DaysAheadText(forecast.nextDay - today);
    //: How many words are due next: %2 in "No words are due. Next: %1, %2."
    const QString count = QuizTexts::tr("%n word(s)", nullptr, forecast.nextCount);
    //: %1 is when the next words are due ("tomorrow", "in 3 days"), %2 how many ("5 words").
    return QuizTexts::tr("No words are due. Next: %1, %2.").arg(when, count);
}

QString NextDueText(qint64 dueDay, qint64 today)
{
    // Compared before subtracting, so a stored day far off cannot overflow.
    if (dueDay <= today)
        //: When a word is due again: in the review's "Due again" column (an overdue word is due today).
        return QuizTexts::tr("today");
    return DaysAheadText(dueDay - today);
}
