// SPDX-License-Identifier: MIT
#include "engine/lists/word_list_source.h"

#include "engine/lists/list_messages.h"
#include "engine/lists/question_file.h"
#include "engine/lists/remembered_choices.h"
#include "engine/files/text_file.h"
#include "engine/lists/import_table.h"

std::optional<WordList> ReadWordListFile(const QString &path, bool *imported, QString *problem,
                                         bool rememberedChoices)
{
    // A file that cannot be read gives nothing, with the reason already in `problem` from
    // ReadTextFile.
    const std::optional<QByteArray> bytes = ReadTextFile(path, problem);
    if (!bytes)
        return std::nullopt;
    // No table means the bytes are the program's own format, which is read as a bank file and
    // never refused.
    const std::optional<ImportedTable> table = ImportTable(path, *bytes);
    if (imported)
        *imported = table.has_value();
    if (!table)
        return BankFileFromBytes(*bytes).list;
    QString refusal = ImportRefusal(*table, path);
    WordList list;
    if (refusal.isEmpty()) {
        // Columns come from the import preview's remembered choices or from the proposed ones.
        list = ListFromTable(*table, rememberedChoices ? ImportChoicesFor(path, *table) : ProposedChoices(*table));
        // A table that passes ImportRefusal can still give no pairs under the chosen columns. That
        // case is refused too.
        if (list.pairs.isEmpty())
            refusal = NoPairsReason(path);
    }
    if (!refusal.isEmpty()) {
        if (problem)
            *problem = refusal;
        return std::nullopt;
    }
    return list;
}

bool EditedAsCopy(const QString &path, const QString &defaultListPath, bool otherFormat)
{
    // The path is compared as written, so only the exact default path counts as the default list.
    return path == defaultListPath || otherFormat;
}
