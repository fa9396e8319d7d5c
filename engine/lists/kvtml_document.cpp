// SPDX-License-Identifier: MIT
#include "engine/lists/kvtml_document.h"

#include <QLocale>

namespace {

// Past the comment, CDATA section or instruction that opens at i; i itself
// when none opens there.
qsizetype PastMarkup(QByteArrayView bytes, qsizetype i)
{
    static constexpr QByteArrayView kinds[][2] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    const QByteArrayView rest = bytes.sliced(i);
    for (const auto &[open, close] : kinds)
        if (rest.startsWith(open)) {
            const qsizetype at = bytes.indexOf(close, i + open.size());
            return at < 0 ? bytes.size() : at + close.size();
        }
    return i;
}

// Whether the tag whose '<' is at i has more equals signs outside quotes
// than an element may have attributes. Leaves i at the tag's '>', at the '<'
// of the next, at the end, or at -1 behind a quote that never closes.
bool CrowdedTag(QByteArrayView bytes, qsizetype &i)
{
    const char *const data = bytes.data();
    int equals = 0;
    // One test per byte, a switch: this loop sees most of the bytes.
    for (++i; i < bytes.size(); ++i) {
        const char c = data[i];
        switch (c) {
        case '"':
        case '\'':
            // Past the closing quote; one that never closes hides the rest.
            i = bytes.indexOf(c, i + 1);
            if (i < 0)
                return false;
            continue;
        case '=':
            if (++equals > kMostAttributes)
                return true;
            continue;
        case '>':
        case '<':
            return false;
        default:
            continue;
        }
    }
    return false;
}

} // namespace

bool HasCrowdedTag(QByteArrayView bytes)
{
    // Every byte of a list passes here, twice on a load: the characters are
    // taken through a plain pointer, and a quoted value is skipped in one search.
    qsizetype i = 0;
    while (i < bytes.size()) {
        i = bytes.indexOf('<', i);
        if (i < 0)
            return false;
        // Only "<!" and "<?" can open what is skipped; most tags are elements.
        const char opening = i + 1 < bytes.size() ? bytes.data()[i + 1] : 0;
        if (opening == '!' || opening == '?') {
            const qsizetype past = PastMarkup(bytes, i);
            if (past != i) {
                i = past;
                continue;
            }
        }
        if (CrowdedTag(bytes, i))
            return true;
        if (i < 0)
            return false;
    }
    return false;
}

// A document type declaration may name an outside DTD, which is never
// fetched, but may declare nothing itself: an entity can multiply text (one
// short reference standing for thousands of characters), and default
// attributes add work to every element.
bool DeclaresAnything(const QXmlStreamReader &xml)
{
    // The token's text starts with the blanks before "<!DOCTYPE".
    const QStringView text = xml.text();
    return !xml.entityDeclarations().isEmpty() || text.indexOf(u'<', text.indexOf(u'<') + 1) >= 0;
}

std::optional<QByteArray> WithoutProlog(QByteArrayView bytes)
{
    qsizetype at = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (bytes.sliced(at).startsWith("<?xml")) {
        const qsizetype end = bytes.indexOf("?>", at);
        if (end < 0)
            return std::nullopt;
        at = end + 2;
    }
    QByteArray kept = bytes.first(at).toByteArray();
    bool changed = false;
    for (;;) {
        while (at < bytes.size() && QChar::isSpace(uchar(bytes[at])))
            ++at;
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.startsWith("<!--")) {
            // Past the first "--" that only blanks part from ">".
            qsizetype close = at + 4;
            for (;;) {
                close = bytes.indexOf("--", close);
                if (close < 0)
                    return std::nullopt;
                qsizetype after = close + 2;
                while (after < bytes.size() && QChar::isSpace(uchar(bytes[after])))
                    ++after;
                if (after < bytes.size() && bytes[after] == '>') {
                    at = after + 1;
                    break;
                }
                close += 1;
            }
            changed = true;
            continue;
        }
        if (rest.size() >= 9 && QByteArrayView(rest.first(9)).compare("<!DOCTYPE", Qt::CaseInsensitive) == 0) {
            const qsizetype end = bytes.indexOf('>', at);
            const qsizetype bracket = bytes.indexOf('[', at);
            if (end < 0 || (bracket >= 0 && bracket < end))
                return std::nullopt;
            at = end + 1;
            changed = true;
            continue;
        }
        break;
    }
    if (!changed)
        return std::nullopt;
    kept += '\n';
    kept += bytes.sliced(at);
    return kept;
}

bool MayStartXml(QByteArrayView bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    return bytes.startsWith("<?xml") || bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe")
           || bytes.startsWith(QByteArrayView("\0<", 2)) || bytes.startsWith(QByteArrayView("<\0", 2));
}

QString LanguageName(const QString &code)
{
    const QLocale locale(code);
    if (code.isEmpty() || locale.language() == QLocale::C)
        return code;
    // English alone is named with its territory ("American English") even
    // where the file names none.
    if (locale.language() == QLocale::English && !code.contains(u'_') && !code.contains(u'-'))
        return QLocale::languageToString(QLocale::English);
    const QString native = locale.nativeLanguageName();
    return native.isEmpty() ? QLocale::languageToString(locale.language()) : native;
}
