// SPDX-License-Identifier: MIT
// A history that holds nothing but the memories of the cards it is given:
// what the Practice menu and the Progress window's forecasts read.
#pragma once

#include "engine/memory/history.h"

#include <QHash>

#include <functional>

class MemoryHistory : public HistoryStore {
public:
    QHash<CardKey, CardMemory> known;
    int memoryQueries = 0;
    std::function<void()> queried; // called at each query, before it is answered

    HistoryOutcome record(const TestLog &) override { return {true, {}}; }
    QList<HistoryEntry> tests(const QString &) override { return {}; }
    QList<HardWord> hardestWords(const QString &, int) override { return {}; }
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &cards) override
    {
        ++memoryQueries;
        if (queried)
            queried();
        QHash<CardKey, CardMemory> found;
        for (const CardKey &card : cards)
            if (known.contains(card))
                found.insert(card, known.value(card));
        return found;
    }
    int dueCount(qint64) override { return 0; }
    QList<KeptCard> dueCards(qint64, int) override { return {}; }
    // Every card it holds is a card of some list.
    DueForecast forecastOfAll(qint64 today) override { return ForecastOf(known.keys(), known, today); }
    QString problem() const override { return {}; }
};

// A card answered before, due on `dueDay`; the lower its stability, the less
// likely it is recalled on the due day.
inline CardMemory MemoryDueOn(qint64 dueDay, double stability = 5)
{
    return CardMemory{stability, 5, dueDay - 4, dueDay, 2};
}
