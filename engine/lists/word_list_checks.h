// SPDX-License-Identifier: MIT
// The word-list editor's rules about a list's contents: the warnings it shows
// next to the rows (nothing here refuses a list, except that a list longer
// than a bank can hold cannot be saved as one), and the text shape of rows on
// the clipboard. The editor's model and window call these; they hold no state.
#pragma once

#include "engine/lists/question_file.h"
#include "engine/lists/word_list.h"

#include <QList>
#include <QString>

enum class WordListWarning {
    TooManyPairs,      // the whole list (row -1): more than kMaxBankFilePairs
    EmptyQuestion,
    EmptyAnswer,
    RepeatedQuestion,  // otherRow: the first other row with the same question
    BlankAtAnswerEnd,  // can never be typed right: answers are compared exactly
};

struct RowWarning {
    WordListWarning kind;
    int row = -1;      // index into pairs; -1 for the whole list
    int otherRow = -1;
    friend bool operator==(const RowWarning &, const RowWarning &) = default;
};

// The list warning first, then by row, in the enum's order within a row.
// Questions count as repeated when they match as answers are compared (letter
// case and Unicode form aside) after trimming; empty questions never repeat.
QList<RowWarning> WordListWarnings(const WordList &list);
bool HasBlankAtEnds(const QString &text);

// Rows pasted from a spreadsheet or typed as text, read by the rules a file
// of separated text is read by (separated_fields.h) and cleaned as its fields
// are (CleanField): a field in double quotes may hold the separator and line
// breaks ("" is one quote), so a spreadsheet cell of two lines stays one
// field; rows with nothing in them are skipped. A row with a tab outside
// quotes is split at its tabs and a third cell is left out (a spreadsheet's
// further columns); otherwise it is a typed line, split at its first comma
// ("huis, house"), and the answer keeps any later comma. A quote that never
// closes runs to the line's end, as typed. A row without a separator is a
// question without an answer.
QList<WordPair> PairsFromText(const QString &text);
// The rows as copied: question, tab, answer, a line feed after each; a field
// holding a tab or starting with a quote is quoted, so PairsFromText reads
// the rows back as a file of them would be read.
QString TextFromPairs(const QList<WordPair> &pairs);
