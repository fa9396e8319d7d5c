// SPDX-License-Identifier: MIT
#include "engine/lists/separated_records.h"

#include "engine/lists/html_text.h"

// Fields are moved out of `fields` into the row. `next` clears the list before each record, so
// nothing read earlier is used again.
void ReadSeparated(ImportedTable &table, const QString &text, qsizetype start, bool quotes,
                   const QList<qsizetype> &setAside, bool html)
{
    // The reader keeps kMostColumns plus one column per set-aside index, so leaving those columns
    // out can still leave kMostColumns fields in a row. Fields past that limit are stepped over
    // without being stored.
    RecordReader reader(text, start, table.separator, quotes, kMostColumns + setAside.size());
    QStringList fields;
    bool emptyLine = false;
    for (;;) {
        const Step step = reader.next(fields, emptyLine);
        if (step != Step::Record) {
            // Any step other than a record ends the table. ok is true only at a clean end, so an
            // unclosed quote or text cut at a NUL leaves ok false, with the rows already added
            // kept.
            table.ok = step == Step::End;
            return;
        }
        if (emptyLine)
            continue;
        // The fields are the row's own, moved rather than shared, so that
        // AddRow cleans them without copying.
        QStringList row;
        row.reserve(fields.size());
        for (qsizetype column = 0; column < fields.size(); ++column) {
            if (!setAside.contains(column))
                row.append(html ? TextFromHtml(fields[column]) : std::move(fields[column]));
        }
        // A false from AddRow stops reading and leaves table.ok as it stands.
        if (!AddRow(table, std::move(row)))
            return;
    }
}
