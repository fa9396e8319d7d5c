// SPDX-License-Identifier: MIT
#include "engine/lists/flashcard_export_reader.h"

#include "engine/files/text_file.h"
#include "engine/lists/separated_records.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace {

std::optional<QChar> SeparatorByName(QStringView value)
{
    if (value.size() == 1 && QStringView(u"\t,; |:").contains(value[0]))
        return value[0];
    static const std::pair<QStringView, QChar> kNames[] = {
        {u"tab", u'\t'}, {u"comma", u','}, {u"semicolon", u';'},
        {u"space", u' '}, {u"pipe", u'|'}, {u"colon", u':'},
    };
    const QStringView name = value.trimmed();
    for (const auto &[known, separator] : kNames) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return separator;
    }
    return std::nullopt;
}

// The set-aside columns a reader can meet, each once; -1 (no header) is none.
template <size_t N>
QList<qsizetype> DistinctColumns(const std::array<qsizetype, N> &setAside)
{
    QList<qsizetype> aside;
    for (const qsizetype column : setAside) {
        if (column >= 0 && column < kMostColumns + qsizetype(setAside.size()) && !aside.contains(column))
            aside.append(column);
    }
    return aside;
}

// The columns header's names, the set-aside columns left out.
void NameColumns(ImportedTable &table, QStringView columns, const QList<qsizetype> &aside)
{
    const QList<QStringView> names = columns.split(table.separator);
    for (qsizetype column = 0; column < names.size() && table.columnNames.size() < kMostColumns; ++column) {
        if (!aside.contains(column))
            table.columnNames.append(CleanField(names[column]));
    }
}

} // namespace

ImportedTable ReadFlashcardExportTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes);
    ImportedTable table;
    table.format = WordListFormat::FlashcardExport;
    table.separator = u'\t';
    bool html = true;
    QStringView columns; // the columns header's value, split once the separator is known
    // The metadata columns, counted from 0, one per key (the last header
    // wins): a header repeated a million times still sets aside four.
    static const QStringView kSetAsideKeys[] = {u"guid column", u"notetype column",
                                                u"deck column", u"tags column"};
    std::array<qsizetype, std::size(kSetAsideKeys)> setAside;
    setAside.fill(-1);
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'#') {
        qsizetype end = at;
        while (end < text.size() && !IsLineEnd(text[end]) && text[end] != QChar(0))
            ++end;
        const QStringView line = QStringView(text).sliced(at + 1, end - at - 1);
        at = SkipLineEnd(text, end);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = line.first(colon).trimmed().toString().toLower();
        const QStringView value = line.sliced(colon + 1);
        if (key == u"separator") {
            const auto named = SeparatorByName(value);
            // Nothing of a file read in a way it does not say, not even its title.
            if (!named)
                return FailedTable(WordListFormat::FlashcardExport);
            table.separator = *named;
        } else if (key == u"html") {
            html = value.trimmed().compare(u"false", Qt::CaseInsensitive) != 0;
        } else if (key == u"deck") {
            table.title = CleanField(value);
        } else if (key == u"columns") {
            columns = value;
        } else if (const auto known = std::find(std::begin(kSetAsideKeys), std::end(kSetAsideKeys), key);
                   known != std::end(kSetAsideKeys)) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                setAside[size_t(known - std::begin(kSetAsideKeys))] = column - 1;
        }
    }
    const QList<qsizetype> aside = DistinctColumns(setAside);
    NameColumns(table, columns, aside);
    ReadSeparated(table, text, at, true, aside, html);
    return table;
}
