// SPDX-License-Identifier: MIT
// What was wrong with a typed answer: a letter-by-letter diff of the typed
// against the right answer, and a hint when a wrong answer is wrong only in
// its accents or in blanks at its ends. The review window marks the letters
// with it. Letters are grapheme clusters, so a combining accent stays with
// its letter, and they are compared by the answer rule (engine/base/answer.h):
// "H" and "h" are the same letter, "ï" and "i" are not.
#pragma once

#include <QList>
#include <QString>

struct DiffPiece {
    enum Kind { Same, Extra, Missing };
    Kind kind = Same;
    // Same pieces carry both texts: they match by the answer rule but can
    // differ in case or in how an accent is encoded.
    QString typed; // as typed; empty for Missing
    QString right; // as the right answer has it; empty for Extra

    bool operator==(const DiffPiece &) const = default;
};

// Above this many table cells (one more than the typed letters times one
// more than the right letters, after the common beginning and end are taken
// off) the diff gives up on the longest common subsequence and marks the
// whole middle as extra and missing.
inline constexpr qint64 kDiffCellBudget = 4'000'000;

// The pieces in order, adjacent pieces of one kind merged. Joining the typed
// texts of all pieces gives `typed`; joining the right texts gives `right`.
QList<DiffPiece> DiffAnswer(const QString &typed, const QString &right);

enum class MistakeHint {
    None,        // right, or wrong in some other way
    AccentsOnly, // the same letters with other accents, or none
    ExtraBlank,  // differs only in blanks before or after it
};

MistakeHint HintFor(const QString &typed, const QString &right);
