// SPDX-License-Identifier: MIT
#include "engine/lists/separated_fields.h"

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

qsizetype SkipLineEnd(QStringView text, qsizetype at)
{
    if (at < text.size() && text[at] == u'\r') {
        ++at;
        if (at < text.size() && text[at] == u'\n')
            ++at;
    } else if (at < text.size() && text[at] == u'\n') {
        ++at;
    }
    return at;
}

bool ReadQuoted(QStringView text, qsizetype &at, QString *field)
{
    ++at;
    for (;;) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0) {
            if (field)
                field->append(text.sliced(at));
            at = text.size();
            return false;
        }
        if (field)
            field->append(text.sliced(at, quote - at));
        at = quote + 1;
        if (at >= text.size() || text[at] != u'"')
            return true;
        if (field)
            field->append(u'"');
        ++at;
    }
}

bool ReadField(QStringView text, qsizetype &at, std::optional<QChar> separator, bool quotes,
               QString *field)
{
    if (quotes && at < text.size() && text[at] == u'"' && !ReadQuoted(text, at, field))
        return false;
    const qsizetype from = at;
    // Each character of a file passes here, so it is looked at through a
    // plain pointer. Without a separator a line feed stands in for it: the
    // field ends there anyway.
    const QChar *const chars = text.data();
    const qsizetype size = text.size();
    const QChar stop = separator ? *separator : QChar(u'\n');
    while (at < size && chars[at] != stop && !IsLineEnd(chars[at]))
        ++at;
    if (field)
        field->append(text.sliced(from, at - from));
    return true;
}
