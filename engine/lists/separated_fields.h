// SPDX-License-Identifier: MIT
// Fields of separated text with CSV-style quotes, and the line ends such text
// knows. The one reading of a field that the spreadsheet and flashcard-export
// readers (separated_records.h) and the word-list editor's pasted rows
// (word_list_checks.cpp) share; each decides for itself what a record is.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

bool IsLineEnd(QChar c);
// Past the line end at `at` (CR LF counts as one); `at` itself when none is there.
qsizetype SkipLineEnd(QStringView text, qsizetype at);

// From the opening quote at `at` to past its closing quote: the text between,
// "" standing for one quote, is appended to *field when one is given. False
// when no quote closes it: the rest of the text is appended and `at` is left
// at its end.
bool ReadQuoted(QStringView text, qsizetype &at, QString *field);

// One field from `at`, appended to *field when one is given: with quotes, a
// field that opens with a double quote is read by ReadQuoted and may hold the
// separator and line ends; what follows its closing quote is kept as written.
// The field ends at the separator (without one: it runs on) or at a line end,
// and `at` is left on that character or at the text's end. False for a quote
// that does not close.
bool ReadField(QStringView text, qsizetype &at, std::optional<QChar> separator, bool quotes,
               QString *field);
