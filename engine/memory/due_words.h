// SPDX-License-Identifier: MIT
// The words due for another look: which cards of the bank in memory the
// schedule (engine/memory/fsrs.h) wants asked today, in what order, and what is due
// over the coming week. The Practice menu counts and practises the due words;
// the Progress window shows the forecast. The rules take the day as a number
// (QDate::toJulianDay() of the local date) and read no clock; the callers
// pass today.
#pragma once

#include "engine/memory/cards.h"
#include "engine/memory/fsrs.h"

#include <QHash>
#include <QList>

#include <array>

// Today as the rules above count days: the local calendar day. Only callers
// read it; the rules are given the day.
qint64 LocalToday();

// What is due of a list of cards, and how well they are known.
struct DueForecast {
    // Due on today + i: [0] is due today (overdue cards included), [1]
    // tomorrow, up to [7] a week from today.
    std::array<int, 8> perDay{};
    int newCards = 0; // never answered
    int learning = 0;
    int known = 0;
    // The first day after today a card is due on, and how many are due then;
    // 0 and 0 when none is.
    qint64 nextDay = 0;
    int nextCount = 0;

    int today() const { return perDay[0]; }
    int tomorrow() const { return perDay[1]; }
    // Due on one of the days today + 1 to today + 7.
    int nextSevenDays() const;
    bool operator==(const DueForecast &) const = default;
};

QList<CardKey> KeysOf(const QList<AskedWord> &cards);

DueForecast ForecastOf(const QList<CardKey> &cards, const QHash<CardKey, CardMemory> &memories, qint64 today);
// The same over memories alone, as the history holds them for every card.
DueForecast ForecastOfMemories(const QList<CardMemory> &memories, qint64 today);

// The cards due on `today`, the most overdue first (MoreOverdue), at most
// `most` of them; cards of equal standing keep the bank's order.
QList<AskedWord> DueWords(const QList<AskedWord> &cards, const QHash<CardKey, CardMemory> &memories, qint64 today,
                          int most);

// What Practise Due Words says when nothing is due on `today`: when the next
// card is due, or that no word of the list was answered yet.
QString NothingDueMessage(const DueForecast &forecast, qint64 today);

// When a card due on `dueDay` is asked again, as the review of a round says
// it: "today" (an overdue card too), "tomorrow", "in 3 days".
QString NextDueText(qint64 dueDay, qint64 today);
