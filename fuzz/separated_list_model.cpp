// SPDX-License-Identifier: MIT
#include "separated_list_model.h"

#include "file_model.h"

#include "engine/lists/html_text.h"
#include "engine/lists/imported_table.h"

#include <QMap>
#include <QStringList>
#include <vector>

namespace model {
namespace {

// The model's character loops are left out of the coverage tracing: the
// readers they are compared with are traced, and that is where the fuzzer
// learns the shapes of fields, quotes and entities; tracing every comparison
// here too took a quarter of each run.
#define MODEL_UNTRACED __attribute__((no_sanitize("coverage")))

constexpr int kMostRows = kMaxPairsRead;

struct Text {
    QString chars; // up to the first NUL
    bool cut = false; // a NUL was there
};

Text Readable(const QByteArray &bytes)
{
    Text text{Decode(bytes)};
    const qsizetype nul = text.chars.indexOf(QChar(0));
    if (nul >= 0) {
        text.chars.truncate(nul);
        text.cut = true;
    }
    return text;
}

MODEL_UNTRACED bool Blank(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Walks the records, every column kept, and hands each to `record` with its
// field count and whether it was an empty line; `record` returns false to
// stop. False at the end for an unclosed quote or a cut.
template <typename OnRecord>
MODEL_UNTRACED bool Records(const QString &text, bool cut, QChar separator, bool quotes, OnRecord record)
{
    enum State { FieldStart, Unquoted, Quoted, AfterQuote };
    // The fields' buffers live across records, so a record costs no allocation.
    QList<QString> fields{QString()};
    qsizetype count = 1; // fields of this record, the one being read included
    State state = FieldStart;
    qsizetype used = 0; // characters of the record so far, its line end not counted
    auto nextField = [&] {
        if (count == fields.size())
            fields.append(QString());
        else
            fields[count].resize(0);
        ++count;
    };
    auto endRecord = [&] {
        const bool go = record(fields, count, used == 0);
        fields[0].resize(0);
        count = 1;
        state = FieldStart;
        used = 0;
        return go;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QString &field = fields[count - 1];
        switch (state) {
        case Quoted:
            ++used;
            if (c == u'"')
                state = AfterQuote;
            else
                field += c;
            continue;
        case AfterQuote:
            if (c == u'"') { // a doubled quote
                ++used;
                field += c;
                state = Quoted;
                continue;
            }
            state = Unquoted; // text after a closing quote joins the field
            break;
        case FieldStart:
            if (quotes && c == u'"') {
                ++used;
                state = Quoted;
                continue;
            }
            state = Unquoted;
            break;
        case Unquoted:
            break;
        }
        if (c == separator) {
            ++used;
            nextField();
            state = FieldStart;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (!endRecord())
                return true;
        } else {
            ++used;
            field += c;
        }
    }
    if (state == Quoted)
        return false;
    if (used > 0) {
        if (cut)
            return false;
        if (!endRecord())
            return true;
    }
    return !cut;
}

// Every record's fields cleaned as a learner types them, the set-aside
// columns left out; then the first two columns with words are question and
// answer, after a first row that only names them. What HTML becomes and what
// a header row reads are the engine's own rules (html_text.h, IsHeaderRow),
// tested on their own; the model checks the records and the columns.
MODEL_UNTRACED WordListResult Pairs(const QString &text, bool cut, QChar separator, bool quotes,
                                    const QList<qsizetype> &setAside, bool html)
{
    QList<QStringList> rows;
    qsizetype columns = 0;
    auto record = [&](const QList<QString> &fields, qsizetype count, bool emptyLine) {
        if (emptyLine)
            return true;
        QStringList row;
        bool words = false;
        for (qsizetype column = 0; column < count && row.size() < kMostColumns; ++column) {
            if (setAside.contains(column))
                continue;
            row << (html ? TextFromHtml(fields[column]) : fields[column]).simplified();
            words = words || !row.last().isEmpty();
        }
        if (words) {
            columns = qMax(columns, row.size());
            rows.append(row);
        }
        return rows.size() < kMostRows;
    };
    WordListResult result;
    result.ok = Records(text, cut, separator, quotes, record);
    std::vector<bool> words(size_t(columns), false);
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            words[size_t(column)] = words[size_t(column)] || !row[column].isEmpty();
    }
    qsizetype question = 0;
    while (question < columns && !words[size_t(question)])
        ++question;
    if (question == columns)
        question = 0;
    qsizetype answer = question + 1;
    while (answer < columns && !words[size_t(answer)])
        ++answer;
    if (answer == columns)
        answer = question + 1;
    const bool header = !rows.isEmpty() && IsHeaderRow(rows[0].value(question), rows[0].value(answer));
    for (qsizetype at = header ? 1 : 0; at < rows.size(); ++at) {
        const QString q = rows[at].value(question), a = rows[at].value(answer);
        if (!q.isEmpty() && !a.isEmpty())
            result.pairs.append({q, a});
    }
    return result;
}

} // namespace

WordListResult Csv(const QByteArray &bytes)
{
    const Text text = Readable(bytes);
    const QString &t = text.chars;
    QChar separator = u',';
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u'\r' || t[i] == u'\n'))
        ++i;
    if (i < t.size() && t[i] == u'"') {
        ++i;
        while (i < t.size()) {
            if (t[i] == u'"' && i + 1 < t.size() && t[i + 1] == u'"')
                i += 2;
            else if (t[i] == u'"')
                break;
            else
                ++i;
        }
        ++i;
    }
    for (; i < t.size() && t[i] != u'\r' && t[i] != u'\n'; ++i) {
        if (t[i] == u',' || t[i] == u';') {
            separator = t[i];
            break;
        }
    }
    return Pairs(t, text.cut, separator, true, {}, false);
}

WordListResult Tsv(const QByteArray &bytes)
{
    const Text text = Readable(bytes);
    return Pairs(text.chars, text.cut, u'\t', true, {}, false);
}

WordListResult FlashcardExport(const QByteArray &bytes)
{
    const Text text = Readable(bytes);
    // The header: the lines at the start that begin with '#'.
    QStringList lines;
    qsizetype i = 0;
    while (i < text.chars.size() && text.chars[i] == u'#') {
        QString line;
        while (i < text.chars.size() && text.chars[i] != u'\r' && text.chars[i] != u'\n')
            line += text.chars[i++];
        if (i < text.chars.size() && text.chars[i] == u'\r') {
            ++i;
            if (i < text.chars.size() && text.chars[i] == u'\n')
                ++i;
        } else if (i < text.chars.size() && text.chars[i] == u'\n') {
            ++i;
        }
        lines << line.mid(1);
    }
    QChar separator = u'\t';
    bool html = true;
    QString title;
    QMap<QString, qsizetype> setAside; // the last header of each kind counts
    const std::pair<const char *, char> names[] = {{"tab", '\t'}, {"comma", ','},
                                                   {"semicolon", ';'}, {"space", ' '},
                                                   {"pipe", '|'}, {"colon", ':'}};
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1);
        if (key == u"separator") {
            bool known = false;
            if (value.size() == 1 && QStringLiteral("\t,; |:").contains(value[0])) {
                separator = value[0];
                known = true;
            }
            for (const auto &[name, character] : names) {
                if (!known && value.trimmed().toLower() == QLatin1String(name)) {
                    separator = QLatin1Char(character);
                    known = true;
                }
            }
            if (!known)
                return WordListResult{{}, QString(), false};
        } else if (key == u"html") {
            html = value.trimmed().toLower() != u"false";
        } else if (key == u"deck") {
            title = value.simplified();
        } else if (key.endsWith(u" column")
                   && QStringList{"guid", "notetype", "deck", "tags"}.contains(key.chopped(7))) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                setAside[key] = column - 1;
        }
    }
    WordListResult result = Pairs(text.chars.mid(i), text.cut, separator, true, setAside.values(), html);
    result.title = title;
    return result;
}

} // namespace model
