// SPDX-License-Identifier: MIT
#include "engine/files/settings_file.h"

#include "engine/base/rounding.h"
#include "engine/files/text_file.h"

#include <QStringList>
#include <limits>

namespace {

template <typename Int>
bool Convert(const QString &line, Int &into)
{
    const auto value = ParseSettingsNumber(line, std::numeric_limits<Int>::min(),
                                           std::numeric_limits<Int>::max());
    if (value)
        into = static_cast<Int>(*value);
    return value.has_value();
}

} // namespace

std::optional<qint64> ParseSettingsNumber(const QString &line, qint64 low, qint64 high)
{
    // Blanks (spaces, tabs) around an optional sign and ASCII digits with an
    // optional fraction: "12", "-3", "4.", ".5", "+0.25"; nothing else, and
    // nothing after the trailing blanks. Read by hand: a regular expression
    // would load the expression compiler into every start.
    const qsizetype size = line.size();
    auto blank = [&](qsizetype at) { return line.at(at) == u' ' || line.at(at) == u'\t'; };
    auto digit = [&](qsizetype at) { return line.at(at) >= u'0' && line.at(at) <= u'9'; };
    qsizetype at = 0;
    while (at < size && blank(at))
        ++at;
    const qsizetype begin = at;
    if (at < size && (line.at(at) == u'+' || line.at(at) == u'-'))
        ++at;
    qsizetype digits = 0;
    for (; at < size && digit(at); ++at)
        ++digits;
    if (at < size && line.at(at) == u'.') {
        ++at;
        for (; at < size && digit(at); ++at)
            ++digits;
    }
    const qsizetype end = at;
    while (at < size && blank(at))
        ++at;
    if (digits == 0 || at != size)
        return std::nullopt;
    bool ok = false;
    const double value = QStringView(line).sliced(begin, end - begin).toDouble(&ok);
    // Compared as doubles first, so that a huge value is refused, not wrapped.
    if (!ok || !(value > low - 1.0 && value < high + 1.0))
        return std::nullopt;
    const qint64 rounded = RoundHalfEven(value);
    if (rounded < low || rounded > high)
        return std::nullopt;
    return rounded;
}

std::optional<SettingsValues> ReadSettings(QByteArrayView bytes)
{
    const QStringList lines = TextLines(bytes);
    if (lines.size() < 6)
        return std::nullopt;
    SettingsValues read;
    read.questionFile = lines.at(2);
    if (Convert(lines.at(0), read.questionsPerTest) && Convert(lines.at(1), read.soundSetting)
        && Convert(lines.at(3), read.allTimeTotal) && Convert(lines.at(5), read.allTimeAverage)
        && Convert(lines.at(4), read.allTimeCount))
        return read;
    return std::nullopt;
}

QByteArray SettingsBytes(const SettingsValues &values)
{
    // A carriage return would split the name over two lines and spoil the
    // whole file on the next start; the name is only remembered, never opened
    // at start-up, so the default name stands in for it.
    const QString questionFile =
        values.questionFile.contains(u'\r') ? kDefaultQuestionFile : values.questionFile;
    const QStringList lines = {QString::number(values.questionsPerTest),
                               QString::number(values.soundSetting), questionFile,
                               QString::number(values.allTimeTotal),
                               QString::number(values.allTimeCount),
                               QString::number(values.allTimeAverage)};
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
