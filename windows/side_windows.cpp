// SPDX-License-Identifier: MIT
#include "windows/side_windows.h"

#include "engine/quiz/bank.h"
#include "engine/lists/list_messages.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/due_practice.h"
#include "engine/quiz/practice.h"
#include "engine/quiz/quiz.h"
#include "engine/lists/word_list_source.h"
#include "progress/lazy_progress.h"
#include "windows/review_window.h"
#include "windows/word_list_editor.h"

// The keeper is a QObject child of `window`, so Qt deletes it along with the main window; `quiz`
// is only referred to, never owned.
SideWindows::SideWindows(QWidget &window, Quiz &quiz) : QObject(&window), window(window), quiz(quiz)
{
    setObjectName(QStringLiteral("sideWindows"));
}

// An editor closed earlier has already deleted itself (WordListEditor::open sets
// WA_DeleteOnClose), so its QPointer reads null here, and deleting null does nothing.
SideWindows::~SideWindows()
{
    // Editors that may be open go with the main window.
    for (const QPointer<WordListEditor> &editor : std::as_const(editors))
        delete editor.data();
}

void SideWindows::openNewList()
{
    openEditor(WordListEditor::openNew());
}

// Both openNewList and editLoadedList come here. Entries are only dropped by closeEditors, so the
// pointers of editors closed by the user stay in the list as nulls until then.
void SideWindows::openEditor(WordListEditor *editor)
{
    editors.append(editor);
    // The keeper is the connection's context, so the connection ends when either the editor or the
    // keeper is destroyed. The editor emits its own path, the file it just wrote.
    connect(editor, &WordListEditor::savedAndLoaded, this, [this](const QString &path) {
        LoadBankFile(quiz, path);
        emit listLoaded();
    });
}

void SideWindows::editLoadedList()
{
    const QString path = LoadedBankPath(quiz);
    bool imported = false;
    QString problem;
    // A list of another format has the columns the import preview last chose.
    const bool rememberedChoices = true;
    const std::optional<WordList> list = ReadWordListFile(path, &imported, &problem, rememberedChoices);
    // The reason from UnreadableFileReason is shown when it gives one; otherwise the general
    // BankError text is shown.
    if (!list) {
        const QString why = UnreadableFileReason(path, problem);
        quiz.windows.messageBox(why.isEmpty() ? BankError() : why);
        return;
    }
    // With AsCopy the editor starts without a save path, so its first Save asks for a new file
    // instead of writing over `path`.
    const bool asCopy = EditedAsCopy(path, quiz.programFile(kDefaultBankName), imported);
    openEditor(WordListEditor::open(*list, path, asCopy ? WordListEditor::Saving::AsCopy
                                                        : WordListEditor::Saving::ToItsFile));
}

bool SideWindows::closeEditors()
{
    // close() runs each editor's closeEvent, which may ask about unsaved changes. The first editor
    // that stays open stops the loop, leaving the later ones open and the list untouched.
    for (const QPointer<WordListEditor> &editor : std::as_const(editors))
        if (editor && !editor->close())
            return false; // the user kept an editor with unsaved changes
    editors.clear();
    return true;
}

namespace {

// When the log's words are due again, as the history has them now that the
// log is recorded; nothing without a history.
NextDates NextDatesOf(Quiz &quiz, const TestLog &log)
{
    NextDates next;
    // Without a history or with an empty log, the NextDates stays default-constructed.
    if (!quiz.history || log.answers.isEmpty())
        return next;
    QList<CardKey> cards;
    cards.reserve(log.answers.size());
    for (const LoggedAnswer &answer : log.answers)
        cards << CardKeyOf(answer);
    next.memories = quiz.history->memories(cards);
    next.today = quiz.today();
    return next;
}

} // namespace

void SideWindows::openReview()
{
    // Before any test the window shows an empty log.
    const TestLog log = quiz.lastTest.value_or(TestLog());
    const NextDates next = NextDatesOf(quiz, log);
    // One review window is built and then reused; opening it again only swaps in the latest log
    // and dates.
    if (!reviewWindow) {
        reviewWindow = std::make_unique<ReviewWindow>(log, next);
        connect(reviewWindow.get(), &QDialog::finished, this, [this] {
            if (window.isVisible())
                window.activateWindow();
        });
    } else
        reviewWindow->setLog(log, next);
    reviewWindow->show();
    reviewWindow->raise();
    reviewWindow->activateWindow();
}

void SideWindows::openProgress()
{
    if (!quiz.history)
        return;
    // The Progress window is built once. Its today callback asks the quiz each time, so a window
    // left open past midnight counts from the new day.
    if (!progress)
        progress = std::make_unique<LazyProgress>(
            quiz.programFolder, *quiz.history,
            [this](const QStringList &questions) {
                PractiseQuestions(quiz, questions);
                emit practiceStarted();
            },
            [this] { return quiz.today(); });
    // The window opens on the loaded list and that list's cards; if that fails, its own problem
    // text is shown in a message box.
    if (!progress->open(LoadedBankPath(quiz), quiz.state.bankTitle, nullptr, KeysOf(CardsOfBank(quiz))))
        quiz.windows.messageBox(progress->problem());
}

void SideWindows::refreshProgress()
{
    // Does nothing until Progress has been opened once.
    if (progress)
        progress->refresh(LoadedBankPath(quiz), quiz.state.bankTitle, KeysOf(CardsOfBank(quiz)));
}
