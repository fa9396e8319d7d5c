// SPDX-License-Identifier: MIT
#include "engine/lists/separated_text_reader.h"

#include "engine/files/text_file.h"
#include "engine/lists/separated_records.h"

ImportedTable ReadTsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes);
    ImportedTable table;
    table.format = WordListFormat::Tsv;
    table.separator = u'\t';
    // Quotes are on, start is 0, no column is set aside and fields are not HTML.
    ReadSeparated(table, text, 0, true);
    return table;
}

TsvRowCounts CountTsvRows(QByteArrayView bytes)
{
    // ReadSeparated's walk and AddRow's test, without the rows: a field has
    // words when cleaning leaves anything of it.
    const QString text = DecodeText(bytes);
    RecordReader reader(text, 0, u'\t', true, kMostColumns);
    std::array<QString, kMostColumns> fields;
    TsvRowCounts counts;
    // Only rows with words count towards kMaxPairsRead. Once that many are found, the rest of the
    // text is not walked.
    while (counts.rows < kMaxPairsRead) {
        qsizetype kept = 0;
        bool emptyLine = false;
        const Step step = reader.nextInto(
            [&](qsizetype column) {
                // kept ends as one past the last column filled in this record. The reader only
                // asks for columns below kMostColumns, so it never passes the array's size. Each
                // string is emptied before reuse, so its storage is kept from record to record.
                kept = column + 1;
                fields[size_t(column)].resize(0);
                return &fields[size_t(column)];
            },
            emptyLine);
        if (step != Step::Record)
            break;
        if (emptyLine)
            continue;
        // Only the first `kept` strings belong to this record; later slots still hold older
        // records' text. For example, "a\t  " gives kept 2 and words true, so it counts as tabbed
        // even though its second field is blank.
        const bool words = std::any_of(fields.cbegin(), fields.cbegin() + kept, [](const QString &field) {
            return std::any_of(field.cbegin(), field.cend(), [](QChar c) { return !c.isSpace(); });
        });
        if (words) {
            ++counts.rows;
            if (kept > 1)
                ++counts.tabbed;
        }
    }
    return counts;
}

ImportedTable ReadCsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes);
    // The first record's first separator outside quotes; only its first field
    // can be quoted before one is found.
    const qsizetype nul = text.indexOf(QChar(0));
    // Detection looks only before the first NUL, since RecordReader stops reading there too.
    const QStringView readable = QStringView(text).first(nul < 0 ? text.size() : nul);
    ImportedTable table;
    table.format = WordListFormat::Csv;
    table.separator = u',';
    qsizetype at = 0;
    // Leading line ends are skipped, so the first record with text is the one examined.
    while (at < readable.size() && IsLineEnd(readable[at]))
        ++at;
    if (at < readable.size() && readable[at] == u'"')
        ReadQuoted(readable, at, nullptr);
    for (; at < readable.size() && !IsLineEnd(readable[at]); ++at) {
        // Whichever comes first wins: "a;b,c" reads as semicolon-separated. A line with neither
        // keeps the comma.
        if (readable[at] == u',' || readable[at] == u';') {
            table.separator = readable[at];
            break;
        }
    }
    // Reading starts again from 0; the reader skips the blank lines stepped over above as empty
    // lines.
    ReadSeparated(table, text, 0, true);
    return table;
}
