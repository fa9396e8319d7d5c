// SPDX-License-Identifier: MIT
#include "engine/quiz/bank.h"

#include "engine/base/answer.h"
#include "engine/quiz/control_states.h"
#include "engine/quiz/learner_choices.h"
#include "engine/lists/remembered_choices.h"
#include "engine/quiz/scores.h"
#include "engine/files/text_file.h"
#include "engine/lists/import_table.h"
#include "engine/lists/list_messages.h"
#include "engine/lists/recent_lists.h"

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
        return ReadBankBytes(quiz.state, bytes, &quiz.bank.answerTexts);
    const BankRead result = AddToBank(quiz.state, BankFile{*imported, true, BankFileEnd::EndLine},
                                      &quiz.bank.answerTexts);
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
    quiz.bank.loadedPath = quiz.programFile(kDefaultBankName);
    if (ReadBankBytes(s, quiz.files->read(quiz.bank.loadedPath, nullptr), &quiz.bank.answerTexts)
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

namespace {

// A bank of fewer than 20 questions is topped up from the default bank, after
// saying so, until it holds 20 or the default bank gives no more.
void TopUpFromDefaultBank(Quiz &quiz)
{
    QuizState &s = quiz.state;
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
        const BankRead read = defaultFile ? AddToBank(s, *defaultFile, &quiz.bank.answerTexts)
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

// A list loaded goes to the top of the Lists menu's Recent Lists; a file
// that gave no list leaves it.
void KeepInRecentLists(const Quiz &quiz, const QString &path, bool loaded)
{
    if (!quiz.keepsRecentLists)
        return;
    if (loaded)
        NoteRecentList(path, quiz.state.bankTitle);
    else
        ForgetRecentList(path);
}

} // namespace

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
            if (!imported) {
                // Declined, the list is still one; refused, it is none.
                if (!ImportRefusal(*table, path).isEmpty())
                    KeepInRecentLists(quiz, path, false);
                return;
            }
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
    // the top-up makes the bank the default one.
    quiz.bank.loadedPath = s.recordCounter > 0 ? path : quiz.programFile(kDefaultBankName);
    // Before the top-up, which may bring the default bank's title.
    KeepInRecentLists(quiz, path, s.recordCounter > 0);
    TopUpFromDefaultBank(quiz);
}

QString LoadedBankPath(const Quiz &quiz)
{
    if (!quiz.bank.loadedPath.isEmpty())
        return quiz.bank.loadedPath;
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
        //: The loaded list holds fewer questions than the chosen test length.
        quiz.windows.messageBox(Quiz::tr("Not enough questions"));
    }
}
