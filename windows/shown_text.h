// SPDX-License-Identifier: MIT
// A word as a window shows it: a file may hold a field of many megabytes,
// and a label, a table cell or a text box lays out all it is given, which
// freezes the window for as long. Every loaded word that reaches a widget
// goes through ShownText first; what is stored and compared stays whole.
#pragma once

#include <QString>

// Far more than a line of any window holds.
inline constexpr qsizetype kMostShownCharacters = 300;

// The text, or its first characters and an ellipsis when it is longer than
// `most`: never more than `most` characters, never half a surrogate pair.
inline QString ShownText(const QString &text, qsizetype most = kMostShownCharacters)
{
    if (text.size() <= most)
        return text;
    qsizetype kept = qMax<qsizetype>(0, most - 1);
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.first(kept) + QChar(0x2026);
}
