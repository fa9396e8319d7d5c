// SPDX-License-Identifier: MIT
// Fuzzes the settings file's rules on bytes in memory. The input is the whole
// of quellorn.cfg.
//
// Either the read gives exactly the six values the six lines say (checked
// against the plain reading in file_model.h), or it gives nothing, which the
// program shows as "CFG Malfunction" before taking the defaults. The values
// read are then written and read again: the writer's bytes are six lines each
// ended by CR LF, exactly the plain rendering of the values, and they read
// back as the same values. The same values with a carriage return put into
// the question file read back with the default name in its place.
//
// The file layer (LoadSettings, SaveSettings: the message, the defaults, the
// atomic write) is left to tests/test_settings.cpp.
#include "engine/quiz/settings.h"
#include "file_model.h"
#include "fuzz_support.h"

#include <limits>
#include <optional>

namespace {

template <typename Int>
std::optional<qint64> FieldNumber(const QString &line)
{
    return model::Number(line, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// What a read of these bytes must give; nothing when it must fail.
std::optional<SettingsValues> ModelSettings(const QByteArray &bytes)
{
    const QStringList lines = *model::FileLines(bytes);
    if (lines.size() < 6)
        return std::nullopt;
    const auto questionsPerTest = FieldNumber<qint16>(lines.at(0));
    const auto soundSetting = FieldNumber<qint16>(lines.at(1));
    const auto allTimeTotal = FieldNumber<qint32>(lines.at(3));
    const auto allTimeCount = FieldNumber<qint32>(lines.at(4));
    const auto allTimeAverage = FieldNumber<qint16>(lines.at(5));
    if (!questionsPerTest || !soundSetting || !allTimeTotal || !allTimeCount || !allTimeAverage)
        return std::nullopt;
    return SettingsValues{qint16(*questionsPerTest), qint16(*soundSetting), lines.at(2),
                          qint32(*allTimeTotal),     qint32(*allTimeCount), qint16(*allTimeAverage)};
}

// The file the values must be written as, put together by hand.
QByteArray ModelText(const SettingsValues &v, const QString &questionFile)
{
    std::string text;
    for (const qint64 number : {qint64(v.questionsPerTest), qint64(v.soundSetting)})
        text += std::to_string(number) + "\r\n";
    text += questionFile.toStdString() + "\r\n";
    for (const qint64 number : {qint64(v.allTimeTotal), qint64(v.allTimeCount), qint64(v.allTimeAverage)})
        text += std::to_string(number) + "\r\n";
    return QByteArray::fromStdString(text);
}

void Show(const char *what, const SettingsValues &v)
{
    std::fprintf(stderr, "  %s: %d / %d / '%s' / %d / %d / %d\n", what, v.questionsPerTest,
                 v.soundSetting, SHOW(v.questionFile), v.allTimeTotal, v.allTimeCount,
                 v.allTimeAverage);
}

void Show(const char *what, const std::optional<SettingsValues> &v)
{
    if (v)
        Show(what, *v);
    else
        std::fprintf(stderr, "  %s: malfunction\n", what);
}

// Writes the values, checks the bytes against the plain rendering with the
// name the file must hold, and reads them back.
void RoundTrip(const SettingsValues &values, const QString &storedName, const char *what)
{
    const QByteArray text = SettingsBytes(values);
    const QByteArray expectedText = ModelText(values, storedName);
    FUZZ_REQUIRE(text == expectedText, "%s: written as '%s', expected '%s'", what,
                 SHOW(QString::fromUtf8(text)), SHOW(QString::fromUtf8(expectedText)));
    FUZZ_REQUIRE(text.count("\r\n") == 6 && text.endsWith("\r\n"),
                 "%s: the written file does not hold six CR LF lines", what);
    SettingsValues expected = values;
    expected.questionFile = storedName;
    const std::optional<SettingsValues> reread = ReadSettings(text);
    if (reread != expected) {
        Show("written", expected);
        Show("read back", reread);
    }
    FUZZ_REQUIRE(reread == expected, "%s: the written settings read back differently", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SettingsValues> read = ReadSettings(bytes);
    const std::optional<SettingsValues> expected = ModelSettings(bytes);
    if (read != expected) {
        Show("read", read);
        Show("expected", expected);
    }
    FUZZ_REQUIRE(!read || expected, "the read succeeded where it must fail");
    FUZZ_REQUIRE(read || !expected, "the read failed where it must succeed");
    FUZZ_REQUIRE(read == expected, "the values differ from the file's lines");
    if (!read)
        return 0;

    // No read gives a carriage return in the question file: it would have
    // ended the line.
    FUZZ_REQUIRE(!read->questionFile.contains(QChar(u'\r')), "a carriage return in the question file");
    RoundTrip(*read, read->questionFile, "the values read");

    // A carriage return cannot be written back in a line; the default name
    // stands in for it and the other five values survive.
    SettingsValues withReturn = *read;
    withReturn.questionFile.insert(withReturn.questionFile.size() / 2, QChar(u'\r'));
    RoundTrip(withReturn, QStringLiteral("\\dutch.txt"), "a question file with a carriage return");
    return 0;
}
