// SPDX-License-Identifier: MIT
// Word lists built in memory for the tests of the word-list writers and the
// editor, a file's bytes to compare with what was written, and a list read
// from a table with the columns the program proposes.
#pragma once

#include "engine/lists/import_table.h"
#include "engine/lists/word_list.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <optional>
#include <utility>

inline WordList List(const QString &title, const QList<std::pair<QString, QString>> &records)
{
    WordList list{title, {}};
    for (const auto &[question, answer] : records)
        list.pairs.append({question, answer});
    return list;
}

// Pairs as one flat list, question then answer, for readable comparisons.
inline QStringList Flat(const WordList &list)
{
    QStringList flat;
    for (const WordPair &pair : list.pairs)
        flat << pair.question << pair.answer;
    return flat;
}

// "Numbers": q1 / a1 to qn / an.
inline WordList Numbered(int n)
{
    WordList list{QStringLiteral("Numbers"), {}};
    for (int i = 1; i <= n; ++i)
        list.pairs.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    return list;
}

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A list read from a file of another format with the columns the program
// proposes (ProposedChoices), as the Load menu offers it; ok as the table's.
struct WordListRead {
    WordList list;
    bool ok = true;
};

inline WordListRead Proposed(const ImportedTable &table)
{
    return WordListRead{ListFromTable(table, ProposedChoices(table)), table.ok};
}

// ImportTable with the proposed choices; nothing for the program's own format.
inline std::optional<WordListRead> ImportedList(const QString &path, QByteArrayView bytes)
{
    const std::optional<ImportedTable> table = ImportTable(path, bytes);
    if (!table)
        return std::nullopt;
    return Proposed(*table);
}
