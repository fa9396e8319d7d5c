// SPDX-License-Identifier: MIT
#include "engine/word_list_source.h"

#include "engine/bank.h"
#include "engine/text_file.h"
#include "engine/word_lists.h"

std::optional<WordList> ReadWordListFile(const QString &path, bool *imported, QString *problem)
{
    const std::optional<QByteArray> bytes = ReadTextFile(path, problem);
    if (!bytes)
        return std::nullopt;
    const std::optional<WordListRead> read = ImportWordList(path, *bytes);
    if (imported)
        *imported = read.has_value();
    if (read)
        return read->list;
    const QStringList lines = TextLines(*bytes);
    WordList list;
    list.title = lines.value(3);
    // Records of marker, question and answer after the five header lines,
    // until the end line; a half record at the end is left out.
    for (qsizetype at = 5; at + 2 < lines.size() && lines.at(at) != kBankEndLine; at += 3)
        list.pairs.append({lines.at(at + 1), lines.at(at + 2)});
    return list;
}

bool EditedAsCopy(const QString &path, const QString &defaultListPath, bool otherFormat)
{
    return path == defaultListPath || otherFormat;
}
