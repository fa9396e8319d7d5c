// SPDX-License-Identifier: MIT
#include "engine/journal/merge.h"

#include <algorithm>

// A record repeated within the delivery itself is caught by `taken`. For example, ids A, B, A with
// known {B} give just [A].
QList<JournalRecord> NewRecords(const QList<JournalRecord> &delivery, const QSet<QString> &known)
{
    QList<JournalRecord> fresh;
    QSet<QString> taken;
    for (const JournalRecord &record : delivery) {
        if (known.contains(record.id) || taken.contains(record.id))
            continue;
        taken.insert(record.id);
        fresh.append(record);
    }
    return fresh;
}

bool ReplayedBefore(const JournalRecord &a, const JournalRecord &b)
{
    // When two records share a finish time, the id decides, so the order is total and no two
    // records tie.
    if (a.finishedMs != b.finishedMs)
        return a.finishedMs < b.finishedMs;
    return a.id < b.id;
}

QHash<CardKey, CardMemory> ReplayCards(const QList<JournalRecord> &records)
{
    // The records are sorted as pointers rather than copies. This holds because `records` stays
    // unchanged while they are replayed.
    QList<const JournalRecord *> order;
    order.reserve(records.size());
    for (const JournalRecord &record : records)
        order.append(&record);
    std::sort(order.begin(), order.end(),
              [](const JournalRecord *a, const JournalRecord *b) { return ReplayedBefore(*a, *b); });
    QHash<CardKey, CardMemory> memories;
    for (const JournalRecord *record : order) {
        for (const JournalAnswer &a : record->answers) {
            const CardKey key = CardKeyOf(LoggedAnswer{a.question, a.rightAnswer, a.typed, a.right, a.otherWayRound});
            // A card's first answer finds a default-constructed memory here, and Review starts
            // from that.
            CardMemory &memory = memories[key];
            memory = Review(memory, a.right, record->day);
        }
    }
    return memories;
}
