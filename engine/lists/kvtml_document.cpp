// SPDX-License-Identifier: MIT
#include "engine/lists/kvtml_document.h"

#include <QLocale>

bool HasCrowdedTag(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    auto skipPast = [&](QByteArrayView end) {
        const qsizetype at = bytes.indexOf(end, i);
        i = at < 0 ? size : at + end.size();
    };
    while (i < size) {
        i = bytes.indexOf('<', i);
        if (i < 0)
            return false;
        const QByteArrayView rest = bytes.sliced(i);
        if (rest.startsWith("<!--")) {
            i += 4;
            skipPast("-->");
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            i += 9;
            skipPast("]]>");
            continue;
        }
        if (rest.startsWith("<?")) {
            i += 2;
            skipPast("?>");
            continue;
        }
        int equals = 0;
        char quote = 0;
        for (++i; i < size; ++i) {
            const char c = bytes[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++equals > kMostAttributes)
                    return true;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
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
