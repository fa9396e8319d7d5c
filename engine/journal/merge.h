// SPDX-License-Identifier: MIT
// Merging journals. Every computer keeps the union of every record it has
// read, by record id: the same record twice, or records in any order, change
// nothing. The cards' memories then follow from the records alone, replayed
// in one order that is the same on every computer, so every computer holding
// the same records keeps the same schedule.
#pragma once

#include "engine/journal/journal_record.h"
#include "engine/memory/cards.h"
#include "engine/memory/fsrs.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The records of `delivery` whose ids are not among `known`, in the
// delivery's order; a record the delivery holds twice comes once.
QList<JournalRecord> NewRecords(const QList<JournalRecord> &delivery, const QSet<QString> &known);

// Whether `a`'s answers come before `b`'s: the earlier finish time (UTC),
// then the smaller record id.
bool ReplayedBefore(const JournalRecord &a, const JournalRecord &b);

// The memory of every card answered in `records` (each record once): every
// answer a review of its card on its record's local day, wrong Again and
// right Good, in the order ReplayedBefore gives the records and then the
// answers' order in each. The arrival order of `records` changes nothing.
QHash<CardKey, CardMemory> ReplayCards(const QList<JournalRecord> &records);
