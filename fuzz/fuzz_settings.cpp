// Fuzzes the settings file reader. The input is the whole of quellorn.cfg.
//
// Either the read succeeds without a message and the six fields hold exactly
// what the six lines say (checked against the plain reading in file_model.h),
// or it fails with the one message "CFG Malfunction. Using default settings"
// and all six fields hold their defaults; nothing else in the state changes.
// Then the fields are saved and read back: the same six values, no message,
// and a file of six lines each ended by CR LF.
#include "engine/settings.h"
#include "file_model.h"
#include "fuzz_support.h"

#include <QFile>
#include <limits>
#include <optional>

namespace {

const QString kMalfunction = QStringLiteral("CFG Malfunction. Using default settings");

struct Fields {
    qint64 questionsPerTest = 0, soundSetting = 0, allTimeTotal = 0, allTimeCount = 0,
           allTimeAverage = 0;
    QString questionFile;

    bool operator==(const Fields &) const = default;
};

Fields FieldsOf(const QuizState &s)
{
    return {s.questionsPerTest, s.soundSetting, s.allTimeTotal, s.allTimeCount, s.allTimeAverage,
            s.questionFile};
}

const Fields kDefaults{20, 1, 0, 1, 0, QStringLiteral("\\dutch.txt")};

template <typename Int>
std::optional<qint64> FieldNumber(const QString &line)
{
    return model::Number(line, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// What a read of these bytes must give; nothing when it must fail.
std::optional<Fields> ModelSettings(const QByteArray &bytes)
{
    const QStringList lines = model::Lines(model::Decode(bytes));
    if (lines.size() < 6)
        return std::nullopt;
    const auto questionsPerTest = FieldNumber<qint16>(lines.at(0));
    const auto soundSetting = FieldNumber<qint16>(lines.at(1));
    const auto allTimeTotal = FieldNumber<qint32>(lines.at(3));
    const auto allTimeCount = FieldNumber<qint32>(lines.at(4));
    const auto allTimeAverage = FieldNumber<qint16>(lines.at(5));
    if (!questionsPerTest || !soundSetting || !allTimeTotal || !allTimeCount || !allTimeAverage)
        return std::nullopt;
    return Fields{*questionsPerTest, *soundSetting, *allTimeTotal, *allTimeCount, *allTimeAverage,
                  lines.at(2)};
}

void Show(const char *what, const Fields &f)
{
    std::fprintf(stderr, "  %s: %lld / %lld / '%s' / %lld / %lld / %lld\n", what,
                 (long long)f.questionsPerTest, (long long)f.soundSetting, SHOW(f.questionFile),
                 (long long)f.allTimeTotal, (long long)f.allTimeCount, (long long)f.allTimeAverage);
}

// Values no read gives, so that a field left untouched shows.
void Prime(QuizState &s)
{
    s = QuizState{};
    s.questionsPerTest = -77;
    s.soundSetting = -77;
    s.questionFile = QStringLiteral("untouched");
    s.allTimeTotal = -77;
    s.allTimeCount = -77;
    s.allTimeAverage = -77;
    s.sessionTotal = 13;
    s.bankSize = 13;
    s.recordCounter = 13;
    s.bankTitle = QStringLiteral("untouched");
}

void CheckOthersUntouched(const QuizState &s)
{
    FUZZ_REQUIRE(s.sessionTotal == 13 && s.bankSize == 13 && s.recordCounter == 13
                     && s.bankTitle == QStringLiteral("untouched"),
                 "a field outside the settings changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString folder = ProgramFolder();
    static const QString path = folder + QLatin1Char('/') + kSettingsName;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    WriteFile(path, bytes.constData(), bytes.size());

    static QuizState state;
    static RecordingWindows windows;
    static CountingPlayer player;
    static Random random;
    Prime(state);
    windows.reset();
    player = CountingPlayer{};
    Quiz quiz{state, windows, player, random, folder};

    LoadSettings(quiz);
    const Fields read = FieldsOf(state);
    const std::optional<Fields> expected = ModelSettings(bytes);
    if (windows.messages.isEmpty()) {
        if (!expected || read != *expected) {
            Show("read", read);
            if (expected)
                Show("expected", *expected);
        }
        FUZZ_REQUIRE(expected.has_value(), "the read succeeded where it must fail");
        FUZZ_REQUIRE(read == *expected, "the fields differ from the file's lines");
    } else {
        if (read != kDefaults)
            Show("read", read);
        FUZZ_REQUIRE(windows.messages == QStringList{kMalfunction}, "messages '%s'",
                     SHOW(windows.messages.join(QStringLiteral(" | "))));
        if (expected)
            Show("the file says", *expected);
        FUZZ_REQUIRE(!expected.has_value(), "the read failed where it must succeed");
        FUZZ_REQUIRE(read == kDefaults, "a failed read did not give the defaults");
    }
    CheckOthersUntouched(state);
    FUZZ_REQUIRE(player.plays == 0 && player.stops == 0, "the read touched playback");

    // A carriage return in the question file cannot be written back: it would
    // end the line. No read gives one, so this guards the round trip only.
    if (read.questionFile.contains(QChar(u'\r')))
        return 0;

    windows.reset();
    const bool saved = SaveSettings(quiz);
    FUZZ_REQUIRE(saved && windows.messages.isEmpty(), "saving failed: '%s'",
                 SHOW(windows.messages.join(QStringLiteral(" | "))));
    FUZZ_REQUIRE(player.stops == (read.soundSetting == 1 ? 1 : 0),
                 "saving with sound setting %lld stopped playback %d times",
                 (long long)read.soundSetting, player.stops);
    QFile written(path);
    FUZZ_REQUIRE(written.open(QIODevice::ReadOnly), "the saved file cannot be opened");
    const QByteArray text = written.readAll();
    FUZZ_REQUIRE(text.count("\r\n") == 6 && text.endsWith("\r\n"),
                 "the saved file does not hold six CR LF lines");

    Prime(state);
    LoadSettings(quiz);
    const Fields reread = FieldsOf(state);
    if (reread != read) {
        Show("saved", read);
        Show("read back", reread);
    }
    FUZZ_REQUIRE(windows.messages.isEmpty(), "reading the saved file: '%s'",
                 SHOW(windows.messages.join(QStringLiteral(" | "))));
    FUZZ_REQUIRE(reread == read, "the saved settings read back differently");
    CheckOthersUntouched(state);
    return 0;
}
