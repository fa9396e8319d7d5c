// SPDX-License-Identifier: MIT
// Records of separated fields (tab, comma, semicolon and the flashcard
// export's separators) read into an ImportedTable: the loop the separated-text
// readers and the flashcard export reader share, on the field rules of
// separated_fields.h.
#pragma once

#include "engine/lists/imported_table.h"
#include "engine/lists/separated_fields.h"

#include <QList>
#include <QString>

enum class Step { Record, End, Broken };

// Reads records of separated fields from decoded text, keeping the first
// `keep` columns. Text cut short at a NUL ends in Broken rather than End.
class RecordReader {
public:
    RecordReader(QStringView whole, qsizetype start, QChar separatorChar, bool quoted, qsizetype kept)
        : text(whole), at(start), separator(separatorChar), quotes(quoted), keep(kept)
    {
        const qsizetype nul = whole.indexOf(QChar(0), start);
        if (nul >= 0) {
            text = whole.first(nul);
            cut = true;
        }
    }

    // emptyLine: a line end and nothing before it.
    Step next(QStringList &fields, bool &emptyLine)
    {
        fields.clear();
        return nextInto([&fields](qsizetype) { return &fields.emplace_back(); }, emptyLine);
    }

    // As next, each kept field read into the empty string that
    // field(column) gives: a caller that only looks at the fields can lend
    // the same strings to every record.
    template <typename FieldString>
    Step nextInto(FieldString field, bool &emptyLine)
    {
        if (at >= text.size())
            return cut ? Step::Broken : Step::End;
        emptyLine = IsLineEnd(text[at]);
        for (qsizetype column = 0;; ++column) {
            if (!ReadField(text, at, separator, quotes, column < keep ? field(column) : nullptr))
                return Step::Broken;
            if (at >= text.size())
                return cut ? Step::Broken : Step::Record;
            if (text[at] != separator) {
                at = SkipLineEnd(text, at);
                return Step::Record;
            }
            ++at;
        }
    }

private:
    QStringView text;
    qsizetype at;
    QChar separator;
    bool quotes;
    qsizetype keep;
    bool cut = false;
};

// Every record from `start` into table.rows, the set-aside columns (counted
// from 0) left out; with html, fields are HTML made text.
void ReadSeparated(ImportedTable &table, const QString &text, qsizetype start, bool quotes,
                   const QList<qsizetype> &setAside = {}, bool html = false);
