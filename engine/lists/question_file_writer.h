// SPDX-License-Identifier: MIT
// Writing a word list as a bank file, the program's own format that
// BankFileFromBytes (question_file.h) reads: a five-line header with the title on line
// four, then a marker line, the question and the answer for each pair, then
// the end line; CR LF line ends, UTF-8 without a byte-order mark. The
// word-list editor saves through here.
//
// A title, question or answer is one line of the file, so a line break inside
// one would shift every record after it. The writer never produces such a
// file: a CR or LF inside a field is written as a blank (OneLine).
#pragma once

#include "engine/lists/word_list.h"

#include <QByteArray>
#include <QString>

QString OneLine(const QString &field);
QByteArray BankFileBytes(const WordList &list);
// Writes a word list already turned into a file's bytes, in any format,
// atomically: the old file stays whole until the new one is. On failure
// *error (when given) names the path and the reason.
bool SaveWordListBytes(const QByteArray &bytes, const QString &path, QString *error);
