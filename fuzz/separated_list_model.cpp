// SPDX-License-Identifier: MIT
#include "separated_list_model.h"

#include "file_model.h"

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

constexpr int kMostPairs = 1001;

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

MODEL_UNTRACED bool IsLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Decodes one entity name (between '&' and ';'); -1 when it is none.
MODEL_UNTRACED qint64 EntityValue(const QString &name)
{
    const std::pair<const char *, qint64> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    for (const auto &[known, value] : named) {
        if (name == QLatin1String(known))
            return value;
    }
    if (!name.startsWith(u'#'))
        return -1;
    int base = 10;
    QString digits = name.mid(1);
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        base = 16;
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return -1;
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0 || digit >= base || c.unicode() > 0x7f)
            return -1;
        value = value * base + digit;
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    return value;
}

MODEL_UNTRACED QString FromHtml(const QString &html)
{
    // nextClose[i]: the first '>' at or after i, or -1.
    std::vector<qsizetype> nextClose(size_t(html.size()) + 1, -1);
    for (qsizetype i = html.size() - 1; i >= 0; --i)
        nextClose[size_t(i)] = html[i] == u'>' ? i : nextClose[size_t(i) + 1];
    QString out;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'<' && i + 1 < html.size()
            && (IsLetter(html[i + 1]) || html[i + 1] == u'/' || html[i + 1] == u'!')
            && nextClose[size_t(i) + 1] >= 0) {
            const qsizetype close = nextClose[size_t(i) + 1];
            QString name;
            for (qsizetype j = i + 1; j < close && IsLetter(html[j]); ++j)
                name += html[j];
            if (name.toLower() == u"br")
                out += u' ';
            i = close + 1;
            continue;
        }
        if (c == u'&') {
            // The first ';' among the next ten characters ends the name.
            qsizetype semicolon = -1;
            for (qsizetype k = i + 1; k <= i + 10 && k < html.size(); ++k) {
                if (html[k] == u';') {
                    semicolon = k;
                    break;
                }
            }
            if (semicolon > i + 1) {
                const qint64 value = EntityValue(html.mid(i + 1, semicolon - i - 1));
                if (value > 0) {
                    const char32_t ucs4 = char32_t(value);
                    out += QString::fromUcs4(&ucs4, 1);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

MODEL_UNTRACED WordListResult Pairs(const QString &text, bool cut, QChar separator, bool quotes,
                     qsizetype questionColumn, qsizetype answerColumn, bool html, bool headerRow)
{
    WordListResult result;
    bool first = true;
    auto record = [&](const QList<QString> &fields, qsizetype count, bool emptyLine) {
        if (emptyLine)
            return true;
        QString question = questionColumn < count ? fields[questionColumn] : QString();
        QString answer = answerColumn < count ? fields[answerColumn] : QString();
        if (first && headerRow && question.toLower() == u"question" && answer.toLower() == u"answer") {
            first = false;
            return true;
        }
        first = false;
        if (html) {
            question = FromHtml(question);
            answer = FromHtml(answer);
        }
        if (!Blank(question) && !Blank(answer))
            result.pairs.append({question, answer});
        return result.pairs.size() < kMostPairs;
    };
    result.ok = Records(text, cut, separator, quotes, record);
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
    return Pairs(t, text.cut, separator, true, 0, 1, false, true);
}

WordListResult Tsv(const QByteArray &bytes)
{
    const Text text = Readable(bytes);
    return Pairs(text.chars, text.cut, u'\t', false, 0, 1, false, false);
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
            title = value.trimmed();
        } else if (key.endsWith(u" column")
                   && QStringList{"guid", "notetype", "deck", "tags"}.contains(key.chopped(7))) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                setAside[key] = column - 1;
        }
    }
    qsizetype question = 0;
    const QList<qsizetype> columns = setAside.values();
    while (columns.contains(question))
        ++question;
    qsizetype answer = question + 1;
    while (columns.contains(answer))
        ++answer;
    WordListResult result =
        Pairs(text.chars.mid(i), text.cut, separator, true, question, answer, html, false);
    result.title = title;
    return result;
}

} // namespace model
