// SPDX-License-Identifier: MIT
#include "engine/lists/html_text.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

struct NamedReference {
    std::string_view name; // as written after '&', with its ';' if it needs one
    char32_t first;
    char32_t second = 0; // a few names stand for two code points
};

constexpr NamedReference kNamedReferences[] = {
#include "engine/lists/html_entities.inc"
};
static_assert(std::ranges::is_sorted(kNamedReferences, {}, &NamedReference::name),
              "html_entities.inc must be sorted by name for the binary search");

constexpr qsizetype LongestName(bool withSemicolon)
{
    std::size_t longest = 0;
    for (const NamedReference &reference : kNamedReferences) {
        if (reference.name.ends_with(';') == withSemicolon)
            longest = std::max(longest, reference.name.size());
    }
    return qsizetype(longest);
}
constexpr qsizetype kLongestName = LongestName(true);
constexpr qsizetype kLongestLegacyName = LongestName(false);

const NamedReference *FindNamed(std::string_view name)
{
    const auto found = std::ranges::lower_bound(kNamedReferences, name, {}, &NamedReference::name);
    return found != std::end(kNamedReferences) && found->name == name ? found : nullptr;
}

// A character reference read at an '&': what it stands for and how many
// characters it takes, the '&' included.
struct Reference {
    char32_t first;
    char32_t second;
    qsizetype length;
};

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The digit's value in the base, or -1 for anything else.
int DigitValue(QChar c, int base)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The named reference after the '&' at `amp`. A name is letters and digits;
// with its ';' it is looked up whole. Otherwise the longest legacy name it
// starts with is taken, whatever follows, as a browser reads text ("&notit"
// is "¬it").
std::optional<Reference> NamedAt(QStringView html, qsizetype amp)
{
    // Looking no further than the longest name keeps the work per '&' fixed.
    char name[kLongestName];
    qsizetype length = 0;
    for (qsizetype at = amp + 1; at < html.size() && length < kLongestName; ++at) {
        const QChar c = html[at];
        if (!IsAsciiLetter(c) && DigitValue(c, 10) < 0)
            break;
        name[length++] = char(c.unicode());
    }
    const qsizetype semicolon = amp + 1 + length;
    if (length < kLongestName && semicolon < html.size() && html[semicolon] == u';') {
        name[length] = ';';
        if (const NamedReference *found = FindNamed({name, std::size_t(length + 1)}))
            return Reference{found->first, found->second, length + 2};
    }
    for (qsizetype legacy = qMin(length, kLongestLegacyName); legacy > 0; --legacy) {
        if (const NamedReference *found = FindNamed({name, std::size_t(legacy)}))
            return Reference{found->first, found->second, legacy + 1};
    }
    return std::nullopt;
}

// The code point a browser shows for the number in a numeric reference.
char32_t AsBrowserShows(char32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    // 0x80 to 0x9F are read as Windows-1252, as pages written in it meant
    // them; the five numbers it leaves unused stay as they are.
    static constexpr char16_t kWindows1252[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
    };
    if (code >= 0x80 && code <= 0x9F)
        return kWindows1252[code - 0x80];
    return code;
}

// The numeric reference "&#233;" or "&#xE9;" at `amp`; its ';' may be left
// off. Without a digit it is none.
std::optional<Reference> NumericAt(QStringView html, qsizetype amp)
{
    qsizetype at = amp + 2;
    const bool hex = at < html.size() && (html[at] == u'x' || html[at] == u'X');
    const int base = hex ? 16 : 10;
    if (hex)
        ++at;
    const qsizetype digits = at;
    char32_t code = 0;
    for (int digit; at < html.size() && (digit = DigitValue(html[at], base)) >= 0; ++at) {
        // Every digit is read, however many; past U+10FFFF the number only
        // needs to stay past it, which also keeps it from overflowing.
        code = std::min<char32_t>(code * base + char32_t(digit), 0x110000);
    }
    if (at == digits)
        return std::nullopt;
    if (at < html.size() && html[at] == u';')
        ++at;
    return Reference{AsBrowserShows(code), 0, at - amp};
}

std::optional<Reference> ReferenceAt(QStringView html, qsizetype amp)
{
    if (amp + 1 < html.size() && html[amp + 1] == u'#')
        return NumericAt(html, amp);
    return NamedAt(html, amp);
}

bool IsHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Where a tag's name ends, as a browser reads it.
bool IsTagNameEnd(QChar c)
{
    return IsHtmlSpace(c) || c == u'/' || c == u'>';
}

// Tags a browser breaks the line at, whether they open or close an element.
bool BreaksLine(QStringView name)
{
    static constexpr QLatin1StringView kNames[] = {
        "address"_L1, "article"_L1, "aside"_L1, "blockquote"_L1, "br"_L1, "caption"_L1,
        "center"_L1, "dd"_L1, "details"_L1, "dialog"_L1, "dir"_L1, "div"_L1, "dl"_L1, "dt"_L1,
        "fieldset"_L1, "figcaption"_L1, "figure"_L1, "footer"_L1, "form"_L1, "h1"_L1, "h2"_L1,
        "h3"_L1, "h4"_L1, "h5"_L1, "h6"_L1, "header"_L1, "hr"_L1, "legend"_L1, "li"_L1,
        "main"_L1, "menu"_L1, "nav"_L1, "ol"_L1, "p"_L1, "pre"_L1, "section"_L1, "summary"_L1,
        "table"_L1, "tbody"_L1, "td"_L1, "tfoot"_L1, "th"_L1, "thead"_L1, "tr"_L1, "ul"_L1,
    };
    return std::ranges::any_of(kNames, [name](QLatin1StringView known) {
        return name.compare(known, Qt::CaseInsensitive) == 0;
    });
}

// Elements whose contents are code, never shown.
bool HidesContents(QStringView name)
{
    return name.compare("script"_L1, Qt::CaseInsensitive) == 0
           || name.compare("style"_L1, Qt::CaseInsensitive) == 0;
}

// One pass over the HTML. Every search for an end starts where the reading
// stands and the reading then jumps past what it found, or a failed search
// is remembered so that it is not repeated: the whole stays linear.
class HtmlReader {
public:
    explicit HtmlReader(QStringView html) : html(html), lastClose(html.lastIndexOf(u'>')) {}

    QString read()
    {
        QString text;
        text.reserve(html.size());
        for (qsizetype at = 0; at < html.size();) {
            const QChar c = html[at];
            if (c == u'<') {
                if (const auto end = markupEnd(at, text)) {
                    at = *end;
                    continue;
                }
            } else if (c == u'&') {
                if (const auto reference = ReferenceAt(html, at)) {
                    Append(text, reference->first);
                    if (reference->second != 0)
                        Append(text, reference->second);
                    at += reference->length;
                    continue;
                }
            }
            Append(text, c.unicode());
            ++at;
        }
        return text;
    }

private:
    static void Append(QString &text, char32_t code)
    {
        // A no-break space would make the learner type one.
        if (code == 0xA0)
            code = U' ';
        if (QChar::requiresSurrogates(code)) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(char16_t(code)));
        }
    }

    // Past the tag, comment or declaration that starts with the '<' at `at`,
    // with the blank it stands for added to the text; nothing when this '<'
    // starts none and stays as written.
    std::optional<qsizetype> markupEnd(qsizetype at, QString &text)
    {
        // Every kind ends at a '>', so a '<' after the last one starts none.
        if (at >= lastClose)
            return std::nullopt;
        if (commentEndsLater && html.sliced(at).startsWith(u"<!--")) {
            // Searched from the "--" on, "<!-->" and "<!--->" end at once as
            // they do in a browser.
            const qsizetype end = html.indexOf(u"-->", at + 2);
            if (end >= 0)
                return end + 3;
            // With no "-->" later, this comment and any after it end at
            // their first '>', like the declarations below.
            commentEndsLater = false;
        }
        const QChar next = html[at + 1];
        const bool endTag = next == u'/';
        const qsizetype nameStart = at + (endTag ? 2 : 1); // at most lastClose
        if (!IsAsciiLetter(html[nameStart])) {
            // A declaration (<!DOCTYPE>), a processing instruction (<?xml?>)
            // or an end tag without a name, dropped up to the first '>'.
            if (endTag || next == u'!' || next == u'?')
                return html.indexOf(u'>', at + 1) + 1;
            return std::nullopt;
        }
        qsizetype nameEnd = nameStart;
        while (!IsTagNameEnd(html[nameEnd])) // stops at lastClose at the latest
            ++nameEnd;
        const QStringView name = html.sliced(nameStart, nameEnd - nameStart);
        const qsizetype end = tagClose(nameEnd) + 1;
        if (BreaksLine(name))
            text.append(u' ');
        return !endTag && HidesContents(name) ? hiddenEnd(end, name) : end;
    }

    // The '>' that ends a tag whose attributes start at `from`, at most
    // lastClose. A quoted attribute value may hold a '>'; once one is left
    // open, or no '>' follows the last one, quotes are no longer trusted and
    // every tag ends at its first '>'.
    qsizetype tagClose(qsizetype from)
    {
        for (qsizetype at = from; quotesTrusted && at < html.size();) {
            const QChar c = html[at++];
            if (c == u'>')
                return at - 1;
            if (c != u'=')
                continue;
            while (at < html.size() && IsHtmlSpace(html[at]))
                ++at;
            if (at < html.size() && (html[at] == u'"' || html[at] == u'\'')) {
                const qsizetype quoteEnd = html.indexOf(html[at], at + 1);
                if (quoteEnd < 0)
                    break;
                at = quoteEnd + 1;
            }
        }
        quotesTrusted = false;
        return html.indexOf(u'>', from);
    }

    // Past the end tag of the script or style element whose contents start
    // at `from`; without one the rest is its contents, as in a browser.
    qsizetype hiddenEnd(qsizetype from, QStringView name)
    {
        for (qsizetype at = html.indexOf(u"</", from); at >= 0; at = html.indexOf(u"</", at + 2)) {
            const qsizetype nameEnd = at + 2 + name.size();
            if (nameEnd < html.size() && IsTagNameEnd(html[nameEnd])
                && html.sliced(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                return nameEnd <= lastClose ? tagClose(nameEnd) + 1 : html.size();
            }
        }
        return html.size();
    }

    QStringView html;
    qsizetype lastClose;
    bool commentEndsLater = true;
    bool quotesTrusted = true;
};

} // namespace

QString TextFromHtml(QStringView html)
{
    return HtmlReader(html).read();
}
