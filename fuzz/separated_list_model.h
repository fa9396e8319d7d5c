// SPDX-License-Identifier: MIT
// A second, deliberately plain reading of the separated word-list formats
// (CSV, TSV, flashcard text export), written apart from engine/lists/word_lists.cpp
// so that the fuzz targets can compare the readers with it pair by pair. It
// walks the text one character at a time through a small state machine and
// keeps every column; decoding is file_model's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace model {

struct WordListResult {
    QList<std::pair<QString, QString>> pairs;
    QString title;
    bool ok = true;
};

WordListResult Csv(const QByteArray &bytes);
WordListResult Tsv(const QByteArray &bytes);
WordListResult FlashcardExport(const QByteArray &bytes);

} // namespace model
