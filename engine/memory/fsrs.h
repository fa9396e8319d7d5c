// SPDX-License-Identifier: MIT
// How well each card (a question and its answer, asked one way) is
// remembered, and when it should be asked again: the FSRS-6 memory model
// (Free Spaced Repetition Scheduler, version 6) with its default parameters
// and a desired retention of 90%. The history calls Review() to keep each
// card's memory after an answer; the Practice menu counts and orders the due
// cards with DueOn() and MoreOverdue(); the Progress window forecasts with
// Retrievability(), CardStageOf() and the due days. Days are the user's local
// calendar days as whole numbers (QDate::toJulianDay()); nothing here reads a
// clock.
#pragma once

#include <QtGlobal>

struct CardMemory {
    double stability = 0; // days until recall drops to 90%
    double difficulty = 0; // 1 (easy) .. 10 (hard)
    qint64 lastDay = 0;
    qint64 dueDay = 0;
    int reviews = 0; // 0: never asked

    bool operator==(const CardMemory &) const = default;
};

// FSRS's four grades. The program grades a wrong answer Again and a right
// one Good.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

CardMemory Review(const CardMemory &card, Grade grade, qint64 day);
CardMemory Review(const CardMemory &card, bool right, qint64 day);

// Whole days until recall drops to the desired retention: at least 1.
int NextInterval(double stability);
// The chance of recalling the card on `day`; 0 for a card never asked.
double Retrievability(const CardMemory &card, qint64 day);

enum class CardStage { New, Learning, Known };
CardStage CardStageOf(const CardMemory &card);

bool DueOn(const CardMemory &card, qint64 day);
// The order of due cards on `day`: the longest past its due day first, and
// among cards due the same day the one less likely to be recalled.
bool MoreOverdue(const CardMemory &a, const CardMemory &b, qint64 day);
