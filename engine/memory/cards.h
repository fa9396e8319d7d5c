// SPDX-License-Identifier: MIT
// A card: a word as it is asked, one way. The spaced-repetition schedule
// (engine/memory/fsrs.h) keeps one memory per card in the history. A card is known
// by its texts in their comparing form (AnswerForm: letter case and Unicode
// form aside), never by the file it came from, so the same pair in two lists
// is one card and a list moved or renamed keeps its schedule; a word asked the
// other way round is a card of its own.
#pragma once

#include "engine/memory/test_log.h"

#include <QHashFunctions>
#include <QString>

// Asked the other way round, the side shown is the bank's answer and the
// side expected its question, as AskedWord and LoggedAnswer hold them.
struct CardKey {
    QString question;           // the side shown, comparing form
    QString answer;             // the side expected, comparing form
    bool otherWayRound = false; // shown from the bank's answer side
    friend bool operator==(const CardKey &, const CardKey &) = default;
};

inline size_t qHash(const CardKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.question, key.answer, key.otherWayRound);
}

CardKey CardKeyOf(const LoggedAnswer &answer);
CardKey CardKeyOf(const AskedWord &word);
