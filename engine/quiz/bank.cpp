// SPDX-License-Identifier: MIT
#include "engine/quiz/bank.h"

#include "engine/text/answer.h"
#include "engine/quiz/control_states.h"
#include "engine/files/preferences.h"
#include "engine/quiz/scores.h"
#include "engine/files/text_file.h"
#include "engine/lists/word_lists.h"

#include <QFileInfo>

#include <algorithm>

namespace {

BankRead ReadBankBytes(QuizState &state, const std::optional<QByteArray> &bytes,
                       std::array<QString, kBankSlots + 1> *written)
{
    return bytes ? AddToBank(state, BankFileFromBytes(*bytes), written) : BankRead::Failed;
}

// A chosen file in whichever format it is: `imported` is the list made of a
// file of another format. It goes into the bank as the bank file with the
// same title and records would, so the top-up and the messages are the same;
// what a broken list held before the fault is kept, with the error message.
BankRead ReadChosenFile(Quiz &quiz, const QString &path, const std::optional<QByteArray> &bytes,
                        const QString &problem, const std::optional<WordList> &imported, bool broken)
{
    if (!bytes) {
        // Named before the usual message.
        if (const QString why = UnreadableFileReason(path, problem); !why.isEmpty())
            quiz.windows.messageBox(why);
        return BankRead::Failed;
    }
    if (!imported)
        return ReadBankBytes(quiz.state, bytes, &quiz.learning.bankAnswerTexts);
    const BankRead result = AddToBank(quiz.state, BankFile{*imported, true, BankFileEnd::EndLine},
                                      &quiz.learning.bankAnswerTexts);
    if (broken)
        quiz.windows.messageBox(BankError());
    return result;
}

// The list the learner makes of a file of another format in the import
// preview, cut to what a bank holds; nothing when the list cannot be used or
// gives no pairs (which is said) or the learner declines it.
std::optional<WordList> ChooseImport(Quiz &quiz, const QString &path, const ImportedTable &table)
{
    if (const QString refusal = ImportRefusal(table, path); !refusal.isEmpty()) {
        quiz.windows.messageBox(refusal);
        return std::nullopt;
    }
    ImportChoices choices = ImportChoicesFor(path, table);
    // A file with no rows at all leaves nothing to choose.
    if (!table.rows.isEmpty()) {
        if (!quiz.windows.previewImport(path, table, choices))
            return std::nullopt;
        if (!ChoicesFit(table, choices))
            choices = ProposedChoices(table);
        RememberImportChoices(quiz, path, choices);
    }
    WordList list = ListFromTable(table, choices);
    // The chosen columns may leave every row out.
    if (list.pairs.isEmpty()) {
        quiz.windows.messageBox(NoPairsReason(path));
        return std::nullopt;
    }
    if (list.pairs.size() > kMaxBankFilePairs) {
        quiz.windows.messageBox(TooManyPairsMessage(int(list.pairs.size())));
        list.pairs.resize(kMaxBankFilePairs);
    }
    return list;
}

} // namespace

QString BankError()
{
    return Quiz::tr("Error in question file");
}

QString OneLanguageReason()
{
    return Quiz::tr("This list has words in one language only: there are no answers to ask for.");
}

QString NoPairsReason(const QString &path)
{
    return Quiz::tr("No word pairs could be read from %1.").arg(QDir::toNativeSeparators(path));
}

QString ImportRefusal(const ImportedTable &table, const QString &path)
{
    switch (ColumnsWithWords(table)) {
    case 0:
        return NoPairsReason(path);
    case 1:
        return OneLanguageReason();
    default:
        return QString();
    }
}

QString TooManyPairsMessage(int pairs)
{
    return Quiz::tr("This list has %L1 pairs; a test bank holds %L2: the first %L2 are used")
        .arg(pairs)
        .arg(kMaxBankFilePairs);
}

QString UnreadableFileReason(const QString &path, const QString &problem)
{
    return QFileInfo::exists(path) ? problem : QString();
}

QString BankFilters()
{
    // Its own statement: lupdate files a text that follows Quiz::tr(variable)
    // in the same statement under the context "Quiz::Quiz", where no lookup
    // finds it.
    const QString wordLists = Quiz::tr("Word lists (*.tsv *.csv *.kvtml)");
    return QStringList{Quiz::tr(kBankFilter), wordLists, Quiz::tr(kAnyFileFilter)}.join(QStringLiteral(";;"));
}

BankFile BankFileFromBytes(QByteArrayView bytes)
{
    // Line by line: only the title and the records are kept, so a file of
    // millions of empty lines costs no list of them.
    const QString text = DecodeText(CappedBytes(bytes));
    LineWalk lines(text);
    BankFile file;
    int header = 0;
    for (; header < 5; ++header) {
        const std::optional<QStringView> line = lines.next();
        if (!line)
            break;
        if (header == 3)
            file.list.title = line->toString();
    }
    file.hasTitle = header >= 4;
    if (header < 5) {
        file.end = BankFileEnd::ShortHeader;
        return file;
    }
    for (;;) {
        const std::optional<QStringView> marker = lines.next();
        if (!marker) {
            file.end = BankFileEnd::NoEndLine;
            return file;
        }
        if (*marker == kBankEndLine) {
            file.end = BankFileEnd::EndLine;
            return file;
        }
        const std::optional<QStringView> question = lines.next();
        const std::optional<QStringView> answer = question ? lines.next() : std::nullopt;
        if (!answer) {
            file.end = BankFileEnd::HalfRecord;
            return file;
        }
        file.list.pairs.append({question->toString(), answer->toString()});
    }
}

OwnFormatCheck CheckOwnFormat(QByteArrayView bytes)
{
    if (BankFileFromBytes(bytes).end == BankFileEnd::EndLine)
        return OwnFormatCheck::BankFile;
    if (!CanBeText(bytes.first(qMin<qsizetype>(bytes.size(), kMaxTextFileBytes))))
        return OwnFormatCheck::NotText;
    // Rows as the tab-separated reader reads them: a spreadsheet cell of two
    // lines is one field, and the line it breaks is no row without a tab.
    const QList<QStringList> rows = ReadTsvTable(bytes).rows;
    const auto tabbed = std::count_if(rows.begin(), rows.end(), [](const QStringList &row) { return row.size() > 1; });
    return tabbed * 3 > rows.size() * 2 ? OwnFormatCheck::TabSeparated : OwnFormatCheck::BankFile;
}

BankRead AddToBank(QuizState &state, const BankFile &file, std::array<QString, kBankSlots + 1> *written)
{
    if (file.hasTitle)
        state.bankTitle = file.list.title;
    if (file.end == BankFileEnd::ShortHeader)
        return BankRead::Failed;
    const QList<WordPair> &records = file.list.pairs;
    for (qsizetype marker = 0; marker < kMaxMarkerReads; ++marker) {
        const bool walkEnds = marker == records.size();
        if (walkEnds && file.end == BankFileEnd::EndLine) {
            state.bankSize = state.recordCounter;
            return BankRead::Complete;
        }
        if (walkEnds && file.end == BankFileEnd::NoEndLine)
            return BankRead::Failed;
        // The counter may pass the last slot once; that record has no room.
        if (state.recordCounter <= kBankSlots)
            ++state.recordCounter;
        if (state.recordCounter > kBankSlots)
            return BankRead::Failed;
        // A record is stored whole or not at all: a file that ends between a
        // question and its answer must not pair that question with the answer
        // an earlier load left in the slot. The walk stopped at such a record.
        if (walkEnds)
            return BankRead::Failed;
        const WordPair &record = records.at(marker);
        state.bankQuestions[state.recordCounter] = record.question;
        state.bankAnswers[state.recordCounter] = AnswerForm(record.answer);
        if (written)
            (*written)[state.recordCounter] = record.answer;
    }
    return BankRead::Exhausted;
}

void LoadDefaultBank(Quiz &quiz)
{
    QuizState &s = quiz.state;
    s.sessionTotal = 0;
    s.sessionAverage = 0;
    s.sessionCount = 1;
    s.answerMode = -1;
    ApplyControlState(quiz.windows, ControlState::Idle);
    s.recordCounter = 0;
    s.bankSize = 0;
    quiz.learning.loadedBankPath = quiz.programFile(kDefaultBankName);
    if (ReadBankBytes(s, quiz.files->read(quiz.learning.loadedBankPath, nullptr), &quiz.learning.bankAnswerTexts)
        == BankRead::Failed)
        quiz.windows.messageBox(BankError());
    ApplyTestLengthRule(quiz);
    quiz.windows.setText(Element::QuestionBox, QString());
    ShowAverages(quiz);
    s.welcomeDone = 1;
    quiz.windows.setMainWindowEnabled(true);
    quiz.windows.hideDialog(Dialog::Welcome);
}

void LoadChosenBank(Quiz &quiz)
{
    LoadBankFile(quiz, quiz.windows.openFileDialog(BankFilters()));
}

void LoadBankFile(Quiz &quiz, const QString &path)
{
    QString problem;
    const std::optional<QByteArray> bytes = quiz.files->read(path, &problem);
    // A list of another format is chosen in the import preview first: the
    // bank in memory stays as it is when the learner declines the list or it
    // cannot be used.
    std::optional<WordList> imported;
    bool broken = false;
    if (bytes) {
        if (const std::optional<ImportedTable> table = ImportTable(path, *bytes)) {
            imported = ChooseImport(quiz, path, *table);
            if (!imported)
                return;
            broken = !table->ok;
        }
    }
    QuizState &s = quiz.state;
    s.questionFile = path;
    ApplyControlState(quiz.windows, ControlState::Idle);
    s.recordCounter = 0;
    s.bankSize = 0;
    if (ReadChosenFile(quiz, path, bytes, problem, imported, broken) == BankRead::Failed)
        quiz.windows.messageBox(BankError());
    // Tests are filed under this file; when none of its words could be read,
    // the top-up below makes the bank the default one.
    quiz.learning.loadedBankPath = s.recordCounter > 0 ? path : quiz.programFile(kDefaultBankName);

    // Read once, however many passes the top-up takes.
    std::optional<BankFile> defaultFile;
    bool defaultRead = false;
    for (;;) {
        ApplyTestLengthRule(quiz);
        quiz.windows.setText(Element::QuestionBox, QString());
        if (s.bankSize >= 20)
            return;
        quiz.windows.messageBox(Quiz::tr("You must have at least 20 Questions"));
        const qint16 before = s.recordCounter;
        if (!defaultRead) {
            defaultRead = true;
            if (const std::optional<QByteArray> bytes = quiz.files->read(quiz.programFile(kDefaultBankName), nullptr))
                defaultFile = BankFileFromBytes(*bytes);
        }
        const BankRead read = defaultFile ? AddToBank(s, *defaultFile, &quiz.learning.bankAnswerTexts)
                                          : BankRead::Failed;
        switch (read) {
        case BankRead::Complete:
            // A default bank that is complete but empty would top up forever.
            if (s.recordCounter == before)
                return;
            break;
        case BankRead::Exhausted:
            return;
        case BankRead::Failed:
            quiz.windows.messageBox(BankError());
            return;
        }
    }
}

QString LoadedBankPath(const Quiz &quiz)
{
    if (!quiz.learning.loadedBankPath.isEmpty())
        return quiz.learning.loadedBankPath;
    // A bank put straight into the state, never loaded from a file.
    const QString &file = quiz.state.questionFile;
    return file.isEmpty() || file == kDefaultQuestionFile ? quiz.programFile(kDefaultBankName) : file;
}

void ApplyTestLengthRule(Quiz &quiz)
{
    QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    if (s.bankSize < 30) {
        TickTestLength(w, 10);
        s.questionsPerTest = 10;
    }
    // Ticks the entry of the length read from the settings file, leaving the
    // others as they are.
    switch (s.questionsPerTest) {
    case 10: w.setTicked(Element::TenMenu, true); break;
    case 20: w.setTicked(Element::TwentyMenu, true); break;
    case 30: w.setTicked(Element::ThirtyMenu, true); break;
    default: break;
    }
}

void TickTestLength(WindowOps &windows, int n)
{
    windows.setTicked(Element::TenMenu, n == 10);
    windows.setTicked(Element::TwentyMenu, n == 20);
    windows.setTicked(Element::ThirtyMenu, n == 30);
}

void ChooseTestLength(Quiz &quiz, int n)
{
    QuizState &s = quiz.state;
    if (s.bankSize > n) {
        TickTestLength(quiz.windows, n);
        s.questionsPerTest = static_cast<qint16>(n);
    } else if (s.bankSize < n) {
        quiz.windows.messageBox(Quiz::tr("Not enough questions"));
    }
}
