// SPDX-License-Identifier: MIT
// `quellorn --convert FILE`: a word list of any format the program reads,
// written out in the program's own question-file format. main() calls it
// without building a window; the word-list editor's reader does the reading.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The list at `path` as ReadWordListFile reads it, every pair of it, as
// BankFileBytes writes it: nothing is topped up from the default bank.
// Nothing when the list cannot be used (the file cannot be read, the reader
// gives a reason, or no pair could be read); `reason` then receives one line
// saying why.
std::optional<QByteArray> ConvertedWordList(const QString &path, QString *reason);
