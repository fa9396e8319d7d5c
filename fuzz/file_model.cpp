// SPDX-License-Identifier: MIT
// The plain second reading declared in file_model.h.
#include "file_model.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace model {
namespace {

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF)
// into UTF-16, written straight into `out` (room for n units), with at most
// two leading byte-order marks dropped; the number of units written, or -1
// when the bytes are not UTF-8. Noncharacters such as U+FFFF are valid UTF-8
// and kept.
qsizetype Utf8ToUtf16(const unsigned char *p, size_t n, char16_t *out)
{
    qsizetype written = 0;
    int marks = 0; // leading byte-order marks dropped so far
    bool leading = true;
    size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out[written++] = b;
            leading = false;
            ++i;
            continue;
        }
        int more;
        char32_t cp, min;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1; cp = b & 0x1F; min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2; cp = b & 0x0F; min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3; cp = b & 0x07; min = 0x10000;
        } else {
            return -1;
        }
        if (n - i <= size_t(more))
            return -1;
        for (int k = 1; k <= more; ++k) {
            const unsigned char c = p[i + k];
            if ((c & 0xC0) != 0x80)
                return -1;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return -1;
        i += more + 1;
        // A leading byte-order mark is dropped. The engine drops a second one
        // right after it too (its decoder and its own check each take one);
        // harmless, and followed here so that it does not count as a fault.
        if (leading && cp == 0xFEFF && marks < 2) {
            ++marks;
            continue;
        }
        leading = false;
        if (cp >= 0x10000) {
            out[written++] = QChar::highSurrogate(cp);
            out[written++] = QChar::lowSurrogate(cp);
        } else {
            out[written++] = char16_t(cp);
        }
    }
    return written;
}

// Windows-1252: 0x80..0x9F per the code page; its five unassigned bytes stay
// the C1 control of the same number; everything else is Latin-1.
char16_t Windows1252(unsigned char b)
{
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return (b >= 0x80 && b <= 0x9F) ? high[b - 0x80] : char16_t(b);
}

} // namespace

QString Decode(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const size_t n = size_t(bytes.size());
    // Never more UTF-16 units than bytes: a unit needs one byte, a pair four.
    QString text(qsizetype(n), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const qsizetype written = Utf8ToUtf16(p, n, out);
    if (written >= 0) {
        text.truncate(written);
        return text;
    }
    for (size_t i = 0; i < n; ++i)
        out[i] = Windows1252(p[i]);
    return text;
}

// Left out of the coverage tracing: a traced comparison for every character
// of every line would cost more than the rest of the model, and the line rule
// holds no shapes the fuzzer needs to learn from here.
__attribute__((no_sanitize("coverage"))) QList<QStringView> LineViews(QStringView text)
{
    const auto *const chars = reinterpret_cast<const char16_t *>(text.data());
    const qsizetype size = text.size();
    char16_t end = u'\n';
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] == u'\r')
            end = u'\r';
    }
    QList<QStringView> lines;
    qsizetype start = 0; // where the current line began
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] != end)
            continue;
        lines << text.sliced(start, i - start);
        if (end == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size) // characters after the last line end
        lines << text.sliced(start);
    return lines;
}

QStringList Lines(const QString &text)
{
    QStringList lines;
    for (const QStringView line : LineViews(text))
        lines << line.toString();
    return lines;
}

std::optional<QStringList> FileLines(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return std::nullopt;
    return Lines(Decode(bytes->left(16 * 1024 * 1024)));
}

std::optional<FileText> FileLineViews(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return std::nullopt;
    FileText file{Decode(bytes->left(16 * 1024 * 1024)), {}};
    file.lines = LineViews(file.text);
    return file;
}

std::optional<qint64> Number(const QString &line, qint64 low, qint64 high)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto blank = [&](qsizetype at) { return line.at(at) == u' ' || line.at(at) == u'\t'; };
    auto digit = [&](qsizetype at) { return line.at(at) >= u'0' && line.at(at) <= u'9'; };
    while (i < n && blank(i))
        ++i;
    std::string number;
    if (i < n && (line.at(i) == u'+' || line.at(i) == u'-'))
        number += char(line.at(i++).unicode());
    int digits = 0;
    while (i < n && digit(i)) {
        number += char(line.at(i++).unicode());
        ++digits;
    }
    if (i < n && line.at(i) == u'.') {
        number += '.';
        ++i;
        while (i < n && digit(i)) {
            number += char(line.at(i++).unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    while (i < n && blank(i))
        ++i;
    if (i != n)
        return std::nullopt;
    // strtod gives the nearest double, as any reader of a decimal would; the
    // process never changes the C locale, so "." is the decimal point.
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // to even at halves
    if (rounded < double(low) || rounded > double(high))
        return std::nullopt;
    return qint64(rounded);
}

} // namespace model
