// SPDX-License-Identifier: MIT
// The order of the hardest words, written out in C++ to check the history's
// query against: the larger share of wrong answers first, then the more
// wrong answers, then by question and right answer.
#pragma once

#include "engine/memory/history.h"

inline bool HardestFirst(const HardWord &a, const HardWord &b)
{
    // Shares compared as cross products: exact, where divided they are not.
    const qint64 left = qint64(a.wrongCount) * qMax(1, b.askedCount);
    const qint64 right = qint64(b.wrongCount) * qMax(1, a.askedCount);
    if (left != right)
        return left > right;
    if (a.wrongCount != b.wrongCount)
        return a.wrongCount > b.wrongCount;
    if (a.question != b.question)
        return a.question < b.question;
    return a.rightAnswer < b.rightAnswer;
}
