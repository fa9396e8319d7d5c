// SPDX-License-Identifier: MIT
#include "engine/lists/separated_text_reader.h"

#include "engine/files/text_file.h"
#include "engine/lists/separated_records.h"

ImportedTable ReadTsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    ImportedTable table;
    table.format = WordListFormat::Tsv;
    table.separator = u'\t';
    ReadSeparated(table, text, 0, true);
    return table;
}

ImportedTable ReadCsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    // The first record's first separator outside quotes; only its first field
    // can be quoted before one is found.
    const qsizetype nul = text.indexOf(QChar(0));
    const QStringView readable = QStringView(text).first(nul < 0 ? text.size() : nul);
    ImportedTable table;
    table.format = WordListFormat::Csv;
    table.separator = u',';
    qsizetype at = 0;
    while (at < readable.size() && IsLineEnd(readable[at]))
        ++at;
    if (at < readable.size() && readable[at] == u'"')
        ReadQuoted(readable, at, nullptr);
    for (; at < readable.size() && !IsLineEnd(readable[at]); ++at) {
        if (readable[at] == u',' || readable[at] == u';') {
            table.separator = readable[at];
            break;
        }
    }
    ReadSeparated(table, text, 0, true);
    return table;
}
