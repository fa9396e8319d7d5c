// SPDX-License-Identifier: MIT
// The main window: title line, question and answer boxes, the Answer and Next
// buttons, the face picture, the score lines and the menus. It is the
// program's one WindowOps: every change the engine makes to the windows comes
// through here. It owns the six dialogs and turns its own events, its menus
// and the dialogs' buttons into engine operations on its Quiz, which it builds
// around itself from the parts it is given. main() builds one for the run;
// the GUI tests build theirs around a temporary program folder.
#pragma once

#include "engine/quiz/quiz.h"
#include "windows/dialogs.h"
#include "windows/program_host.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class FirstFrame;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class LazyProgress;
class ReviewWindow;
class WordListEditor;

class MainWindow : public QMainWindow, public WindowOps {
    Q_OBJECT

public:
    // The state, player, random generator, host and history must outlive
    // the window. Without a history nothing is recorded.
    MainWindow(QuizState &state, Player &player, Random &random, const QString &programFolder,
               ProgramHost &host, HistoryStore *history = nullptr);
    ~MainWindow() override;

    Quiz &quiz() { return quizContext; }
    // The Review and Progress windows, once opened.
    ReviewWindow *review() const { return reviewWindow.get(); }
    QWidget *progressWindow() const;
    void showCentred();
    // Built and wired the first time it is needed, then only shown and hidden.
    ProtocolDialog *dialog(Dialog which);
    // Brings the window (and a dialog over it) to the front, and opens the
    // file at `path` as the Load menu opens a chosen one, once the window is
    // idle: the welcome dialog's OK has loaded the default bank, no dialog
    // is up and no test or practice round is under way. Until then the file
    // waits, and files handed over meanwhile wait behind it, to be opened
    // in the order they came. An empty path only brings the window to the
    // front.
    void openHandedFile(const QString &path);

    void setText(Element element, const QString &text) override;
    void setElementEnabled(Element element, bool enabled) override;
    void setTicked(Element menuEntry, bool ticked) override;
    void setFace(Face face) override;
    void setVerdictFace(VerdictFace face) override;
    QString answerText() override;
    void setMainWindowEnabled(bool enabled) override;
    void showDialog(Dialog dialog) override;
    void hideDialog(Dialog dialog) override;
    void messageBox(const QString &message) override;
    QString openFileDialog(const QString &filter) override;
    bool previewImport(const QString &path, const ImportedTable &table, ImportChoices &choices) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildResults(QWidget *client);
    void buildMenus();
    void connectMenus();
    void wire(Dialog which, ProtocolDialog *box);
    ResultsDialog &results();
    void onTrigger(QAction *entry, std::function<void(Quiz &)> work);
    void open(Dialog dialog);
    void closeDialog(Dialog dialog);
    void exitAtOnce();
    bool closeEditors();
    void openEditor(WordListEditor *editor);
    void editLoadedList();
    void openReview();
    void openProgress();
    // The due words of the loaded list are counted into the Practise Due
    // Words caption after the first frame (the count loads the history's
    // Qt SQL), when the Practice menu opens, and after each test, round and
    // list load; the Progress window on show catches up at the same times.
    void countDueWords();
    void afterListChange();
    FirstFrame *firstFrame;
    void focusAnswerBox();
    bool isMenuShortcut(const QKeyEvent *key) const;
    QWidget *controlFor(Element element);
    QAction *entryFor(Element element) const;

    // Accented letters at hand: Ctrl+1 to Ctrl+9 type the loaded list's
    // accented letters into the answer box; the Practice menu lists them,
    // freshly each time it opens.
    void buildAccentKeys(QMenu *practiceMenu);
    void listAccentedLetters();
    void typeAccentedLetter(int key);
    QMenu *accentsMenu;

    Quiz quizContext;
    ProgramHost &host;
    bool ended = false;     // the program is ending: nothing more is saved
    QString lastChosenFile; // what the open-file dialog returned last
    QPointer<QWidget> focusBeforeDialog;

    FitLabel *titleLabel;
    QPlainTextEdit *questionBox;
    QLineEdit *answerBox;
    QPushButton *answerButton, *nextButton;
    FitLabel *headingLabel, *progressLabel, *sessionLabel, *allTimeLabel;
    // The face box shows a copy of one of the three hidden faces.
    PictureBox *faceBox, *rightFace, *neutralFace, *wrongFace;

    QAction *loadAction, *startTestAction, *restartTestAction, *endTestAction, *resetScoresAction, *exitAction;
    QAction *soundAction, *tenQuestionsAction, *twentyQuestionsAction, *thirtyQuestionsAction;
    QAction *reviewAction, *practiseMistakesAction, *practiseDueAction, *progressAction, *otherWayRoundAction;
    QAction *newListAction, *editListAction;
    QAction *aboutAction;

    // Windows of their own, built when first opened.
    QList<QPointer<WordListEditor>> editors;
    std::unique_ptr<ReviewWindow> reviewWindow;
    std::unique_ptr<LazyProgress> progress;

    // Indexed by Dialog. Building all six before the window shows would cost
    // more than the rest of the window.
    std::array<std::unique_ptr<ProtocolDialog>, 6> dialogs;

    // Files named on the command line, or handed over by later starts of
    // the program, waiting for the window to be idle (openHandedFile).
    void openWaitingFile();
    QStringList waitingFiles;
    bool openingWaitingFile = false;
    QObject *enabledWatch = nullptr;
};
