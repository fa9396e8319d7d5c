// SPDX-License-Identifier: MIT
// Fuzzes the question bank reader through the two loads that use it: the
// start-up load of the default bank, then a menu load of a chosen file, which
// appends after the records already read and tops a short bank up from the
// default bank, again and again while it stays short.
//
// Input: the chosen file's bytes, then kSeparator, then the default bank's
// bytes. Without the separator the whole input is the chosen file and there
// is no default bank at all.
//
// After each load the engine's bank is compared, slot by slot, with a plain
// model of the same reads (file_model.h), and the bank's invariants are
// checked on their own: the counter stays within 0..1001, no record lands
// outside slots 1..1000, bankSize stays within 0..recordCounter, every stored
// answer is already in its compared form, the test length follows the bank's
// size, and the top-up ends.
#include "engine/base/answer.h"
#include "engine/quiz/bank.h"
#include "engine/lists/import_table.h"
#include "engine/lists/list_messages.h"
#include "file_model.h"
#include "fuzz_support.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kSeparator = "\n@@ default bank @@\n";
const QString kEndLine = QStringLiteral("END OF FILE");
const QString kBankError = QStringLiteral("Error in question file");
const QString kMustHave = QStringLiteral("You must have at least 20 Questions");

enum class Read { Complete, Exhausted, Failed };

// The bank as the model sees it: the same slots 0..1000 as QuizState.
struct Bank {
    std::array<QString, kBankSlots + 1> questions{};
    std::array<QString, kBankSlots + 1> answers{};
    int highest = 0; // no slot above it was ever written
    int counter = 0;
    int size = 0;
    QString title;
    int questionsPerTest = 0;
    QStringList messages;
    int counterAfterFirstRead = 0; // before any top-up

    // As new, clearing only the slots written (see Clear below).
    void clear()
    {
        for (int slot = 1; slot <= highest; ++slot) {
            questions[slot] = QString();
            answers[slot] = QString();
        }
        highest = counter = size = questionsPerTest = counterAfterFirstRead = 0;
        title = QString();
        messages.clear();
    }
};

Read ModelRead(Bank &bank, const std::optional<model::FileText> &file)
{
    if (!file)
        return Read::Failed;
    const QList<QStringView> &lines = file->lines;
    // Five header lines; the fourth is the title, taken even if the fifth is missing.
    if (lines.size() >= 4)
        bank.title = lines.at(3).toString();
    if (lines.size() < 5)
        return Read::Failed;
    qsizetype next = 5;
    for (int marker = 1; marker <= 1000; ++marker) {
        if (next >= lines.size())
            return Read::Failed;
        if (lines.at(next++) == kEndLine) {
            bank.size = bank.counter;
            return Read::Complete;
        }
        if (bank.counter >= kBankSlots) { // no slot left; the counter ends at 1001
            bank.counter = kBankSlots + 1;
            return Read::Failed;
        }
        const int slot = ++bank.counter;
        if (next >= lines.size())
            return Read::Failed;
        if (next + 1 >= lines.size())
            return Read::Failed; // a half record leaves the slot as it was
        bank.highest = qMax(bank.highest, slot);
        bank.questions[slot] = lines.at(next++).toString();
        bank.answers[slot] = lines.at(next++).toString().toLower().normalized(QString::NormalizationForm_C);
    }
    return Read::Exhausted;
}

void ModelTestLengthRule(Bank &bank)
{
    if (bank.size < 30)
        bank.questionsPerTest = 10;
}

void ModelDefaultLoad(Bank &bank, const std::optional<model::FileText> &defaultBank)
{
    bank.counter = 0;
    bank.size = 0;
    if (ModelRead(bank, defaultBank) == Read::Failed)
        bank.messages << kBankError;
    bank.counterAfterFirstRead = bank.counter;
    ModelTestLengthRule(bank);
}

void ModelChosenLoad(Bank &bank, const std::optional<model::FileText> &chosen,
                     const std::optional<model::FileText> &defaultBank)
{
    bank.counter = 0;
    bank.size = 0;
    if (ModelRead(bank, chosen) == Read::Failed)
        bank.messages << kBankError;
    bank.counterAfterFirstRead = bank.counter;
    for (;;) {
        ModelTestLengthRule(bank);
        if (bank.size >= 20)
            return;
        bank.messages << kMustHave;
        const int before = bank.counter;
        const Read read = ModelRead(bank, defaultBank);
        if (read == Read::Failed)
            bank.messages << kBankError;
        // A complete default bank that adds nothing would go round for ever.
        if (read != Read::Complete || bank.counter == before)
            return;
    }
}

// Makes the state as good as new for the next input. The state lives as long
// as the process, since building a fresh one (two thousand strings) for every
// input would cost more than most reads; and it is cleared when an input is
// done, since strings kept from one input to the next look to libFuzzer like
// a leak, which it then hunts at great cost. Only the bank slots up to
// `filled` can hold anything, Compare saw to that; the test arrays are never
// touched by a load.
void Clear(QuizState &s, int filled)
{
    for (int slot = 1; slot <= filled; ++slot) {
        s.bankQuestions[slot] = QString();
        s.bankAnswers[slot] = QString();
    }
    s.questionsPerTest = s.soundSetting = 0;
    s.questionFile = QString();
    s.allTimeTotal = s.allTimeCount = 0;
    s.allTimeAverage = s.sessionTotal = s.sessionCount = s.sessionAverage = 0;
    s.bankSize = s.recordCounter = 0;
    s.bankTitle = QString();
    s.currentQuestion = s.rightCount = s.answerMode = s.lastPercent = 0;
    s.typedAnswer = s.resultSound = QString();
    s.welcomeDone = s.soundFlags = 0;
}

// counterBefore: the counter before any top-up, as the model has it.
void CheckInvariants(const QuizState &s, const RecordingWindows &w, int counterBefore,
                     const char *load)
{
    FUZZ_REQUIRE(s.recordCounter >= 0 && s.recordCounter <= kBankSlots + 1,
                 "%s: recordCounter %d", load, s.recordCounter);
    FUZZ_REQUIRE(s.bankQuestions[0].isNull() && s.bankAnswers[0].isNull(),
                 "%s: slot 0 written (question '%s', answer '%s')", load,
                 SHOW(s.bankQuestions[0]), SHOW(s.bankAnswers[0]));
    FUZZ_REQUIRE(s.bankSize >= 0 && s.bankSize <= s.recordCounter,
                 "%s: bankSize %d with recordCounter %d", load, s.bankSize, s.recordCounter);
    const int filled = qMin<int>(s.recordCounter, kBankSlots);
    for (int slot = 1; slot <= filled; ++slot)
        FUZZ_REQUIRE(AnswerForm(s.bankAnswers[slot]) == s.bankAnswers[slot],
                     "%s: answer in slot %d not in compared form: '%s'", load, slot,
                     SHOW(s.bankAnswers[slot]));
    // The test length follows the bank's size.
    if (s.bankSize < 30) {
        FUZZ_REQUIRE(s.questionsPerTest == 10 && w.tenTicked && !w.twentyTicked && !w.thirtyTicked,
                     "%s: bankSize %d but test length %d (ticks %d %d %d)", load, s.bankSize,
                     s.questionsPerTest, w.tenTicked, w.twentyTicked, w.thirtyTicked);
    }
    // Every top-up pass but the last adds records, and a bank of 20 ends it.
    const qsizetype passes = w.messages.count(kMustHave);
    FUZZ_REQUIRE(passes <= 20 && passes <= 1 + s.recordCounter
                 && passes <= 1 + s.recordCounter - counterBefore,
                 "%s: %lld top-up passes for %d records added", load, (long long)passes,
                 s.recordCounter - counterBefore);
}

void Compare(const QuizState &s, const RecordingWindows &w, const Bank &m, const char *load)
{
    FUZZ_REQUIRE(s.recordCounter == m.counter && s.bankSize == m.size,
                 "%s: recordCounter %d bankSize %d, expected %d and %d", load, s.recordCounter,
                 s.bankSize, m.counter, m.size);
    FUZZ_REQUIRE(s.bankTitle == m.title, "%s: title '%s', expected '%s'", load,
                 SHOW(s.bankTitle), SHOW(m.title));
    FUZZ_REQUIRE(s.questionsPerTest == m.questionsPerTest, "%s: test length %d, expected %d",
                 load, s.questionsPerTest, m.questionsPerTest);
    // Above the model's highest slot both must be empty; the checks of the
    // empty slots are kept cheap (no checked indexing), since most inputs fill
    // only a few.
    const QString *questions = s.bankQuestions.data(), *answers = s.bankAnswers.data();
    for (int slot = m.highest + 1; slot <= kBankSlots; ++slot)
        FUZZ_REQUIRE(questions[slot].isNull() && answers[slot].isNull(),
                     "%s: slot %d written (question '%s', answer '%s'), expected empty", load,
                     slot, SHOW(questions[slot]), SHOW(answers[slot]));
    for (int slot = 0; slot <= m.highest; ++slot) {
        FUZZ_REQUIRE(s.bankQuestions[slot] == m.questions[slot],
                     "%s: question in slot %d is '%s', expected '%s'", load, slot,
                     SHOW(s.bankQuestions[slot]), SHOW(m.questions[slot]));
        FUZZ_REQUIRE(s.bankAnswers[slot] == m.answers[slot],
                     "%s: answer in slot %d is '%s', expected '%s'", load, slot,
                     SHOW(s.bankAnswers[slot]), SHOW(m.answers[slot]));
    }
    FUZZ_REQUIRE(w.messages == m.messages, "%s: messages '%s', expected '%s'", load,
                 SHOW(w.messages.join(QStringLiteral(" | "))),
                 SHOW(m.messages.join(QStringLiteral(" | "))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Nothing is read from or written to this folder: the loads get both
    // files' bytes from memory through Quiz::files.
    static const QString folder = QStringLiteral("/quellorn-fuzz");
    static const QString chosenPath = folder + QStringLiteral("/chosen.txt");
    static const QString defaultPath = folder + QLatin1Char('/') + kDefaultBankName;

    const char *bytes = reinterpret_cast<const char *>(data);
    const void *at = size ? memmem(bytes, size, kSeparator.data(), kSeparator.size()) : nullptr;
    const size_t chosenSize = at ? size_t(static_cast<const char *>(at) - bytes) : size;
    const QByteArray chosen = QByteArray::fromRawData(bytes, qsizetype(chosenSize));
    std::optional<QByteArray> defaultBank;
    if (at)
        defaultBank = QByteArray::fromRawData(bytes + chosenSize + kSeparator.size(),
                                              qsizetype(size - chosenSize - kSeparator.size()));
    const std::optional<model::FileText> chosenLines = model::FileLineViews(chosen);
    const std::optional<model::FileText> defaultLines = model::FileLineViews(defaultBank);

    static QuizState state;
    static RecordingWindows windows;
    static CountingPlayer player;
    static Random random;
    static Bank model;
    state.questionsPerTest = 30;
    windows.reset();
    windows.fileDialogAnswer = chosenPath;
    // The quiz lives as long as the process, as the state does: its learning
    // state alone holds a thousand strings to build and destroy. Its bank
    // reads see this input's two files through these.
    static const QByteArray *chosenNow = nullptr;
    static const std::optional<QByteArray> *defaultNow = nullptr;
    chosenNow = &chosen;
    defaultNow = &defaultBank;
    // The two files from memory, and no other.
    struct MemoryFiles : FileSystem {
        std::optional<QByteArray> read(const QString &path, QString *) override
        {
            if (path == chosenPath)
                return *chosenNow;
            if (path == defaultPath)
                return *defaultNow;
            FUZZ_REQUIRE(false, "a bank read from '%s'", SHOW(path));
            return std::nullopt;
        }
    };
    static MemoryFiles files;
    static Quiz quiz = [] {
        Quiz made{state, windows, player, random, folder};
        made.files = &files;
        return made;
    }();
    model.questionsPerTest = 30;

    LoadDefaultBank(quiz);
    ModelDefaultLoad(model, defaultLines);
    CheckInvariants(state, windows, model.counterAfterFirstRead, "start-up load");
    Compare(state, windows, model, "start-up load");

    // A chosen file that another program wrote (a flashcard export's
    // "#separator:" header, a KVTML document, rows with tabs, bytes that are
    // no text) is imported or refused, not read as a bank: the word-list
    // targets fuzz those readers, and this model knows bank files only.
    if (!ImportTable(chosenPath, chosen)) {
        const qint16 lengthBefore = state.questionsPerTest;
        windows.messages.clear(); // the menu ticks stay as the start-up load left them
        model.messages.clear();
        LoadChosenBank(quiz);
        ModelChosenLoad(model, chosenLines, defaultLines);
        FUZZ_REQUIRE(state.questionFile == chosenPath, "questionFile '%s'", SHOW(state.questionFile));
        CheckInvariants(state, windows, model.counterAfterFirstRead, "menu load");
        Compare(state, windows, model, "menu load");
        // A chosen bank of 30 or more, with no top-up, keeps the test length
        // the start-up load left.
        if (state.bankSize >= 30 && windows.messages.isEmpty())
            FUZZ_REQUIRE(state.questionsPerTest == lengthBefore, "test length %d changed from %d",
                         state.questionsPerTest, lengthBefore);
    }
    Clear(state, model.highest);
    for (int slot = 1; slot <= model.highest; ++slot)
        quiz.bank.answerTexts[slot] = QString();
    model.clear();
    windows.reset();
    return 0;
}
