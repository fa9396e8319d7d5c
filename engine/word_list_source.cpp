// SPDX-License-Identifier: MIT
#include "engine/word_list_source.h"

#include "engine/bank.h"
#include "engine/text_file.h"
#include "engine/word_lists.h"

// A file that fails to read gives nothing. A file in a recognized import format returns that
// reader's list as it stands, and the bank-file reading is used only when the format is not
// recognized. The imported flag is set only when a pointer is passed.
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
    return BankFileFromBytes(*bytes).list;
}

// Paths are compared as exact strings, so another spelling of the default list's path does not
// match it.
bool EditedAsCopy(const QString &path, const QString &defaultListPath, bool otherFormat)
{
    return path == defaultListPath || otherFormat;
}
