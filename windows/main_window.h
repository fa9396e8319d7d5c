// SPDX-License-Identifier: MIT
// The main window: title line, question and answer boxes, the Answer and Next
// buttons, the face picture, the score lines and the menus. It is the
// program's one WindowOps: every change the engine makes to the windows comes
// through here. It turns its own events and its menus into engine operations
// on its Quiz, which it builds around itself from the parts it is given, and
// owns the parts that do the rest: the dialog flow (dialog_flow.h), the
// windows beside it (side_windows.h), the accented-letter keys
// (accent_keys.h), the Recent Lists submenu (recent_lists_menu.h) and the
// queue of handed-over files (handed_files.h).
// main() builds one for the run; the GUI tests build theirs around a
// temporary program folder.
#pragma once

#include "engine/quiz/quiz.h"
#include "windows/program_host.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class FirstFrame;
class QAction;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class DialogFlow;
class FitLabel;
class HandedFiles;
class JournalShare;
class PictureBox;
class ShareDialog;
class SideWindows;

class MainWindow : public QMainWindow, public WindowOps {
    Q_OBJECT

public:
    // The state, player, random generator, host, history and share must
    // outlive the window. Without a history nothing is recorded; without a
    // share nothing is shared, and Practice ▸ Share Progress Between
    // Computers… is disabled.
    MainWindow(QuizState &state, Player &player, Random &random, const QString &programFolder,
               ProgramHost &host, HistoryStore *history = nullptr, JournalShare *share = nullptr);
    ~MainWindow() override;

    Quiz &quiz() { return quizContext; }
    void showCentred();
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
    void buildBoxes(QWidget *client);
    void buildResults(QWidget *client);
    void buildMenus();
    void buildPracticeMenu();
    void connectMenus();
    void onTrigger(QAction *entry, std::function<void(Quiz &)> work);
    void connectShare();
    void openShare();
    void sayShareProblem(const QString &message);
    void exitAtOnce();
    // The due words of the loaded list, and of every list, are counted into
    // the two Practise Due Words captions after the first frame (the count
    // loads the history's Qt SQL), when the Practice menu opens, and after
    // each test, round and list load; the Progress window on show catches up
    // at the same times.
    void countDueWords();
    void afterListChange();
    FirstFrame *firstFrame;
    void focusAnswerBox();
    bool isMenuShortcut(const QKeyEvent *key) const;
    QWidget *controlFor(Element element);
    QAction *entryFor(Element element) const;

    Quiz quizContext;
    ProgramHost &host;
    bool ended = false;     // the program is ending: nothing more is saved
    QString lastChosenFile; // what the open-file dialog returned last

    FitLabel *titleLabel;
    QPlainTextEdit *questionBox;
    QLineEdit *answerBox;
    QPushButton *answerButton, *nextButton;
    FitLabel *headingLabel, *progressLabel, *sessionLabel, *allTimeLabel;
    // The face box shows a copy of one of the three hidden faces.
    PictureBox *faceBox, *rightFace, *neutralFace, *wrongFace;

    QAction *loadAction, *startTestAction, *restartTestAction, *endTestAction, *resetScoresAction, *exitAction;
    QAction *soundAction, *tenQuestionsAction, *twentyQuestionsAction, *thirtyQuestionsAction;
    QAction *reviewAction, *practiseMistakesAction, *practiseDueAction, *practiseAllDueAction, *progressAction,
        *shareAction, *otherWayRoundAction;
    QAction *newListAction, *editListAction;
    QAction *aboutAction;

    // Children of the window, made with it.
    DialogFlow *dialogs;
    SideWindows *sideWindows;
    HandedFiles *handedFiles;
    // Made when first opened; no parent, like the windows beside this one.
    std::unique_ptr<ShareDialog> shareDialog;
    // The share's problem last shown in a message box, until sharing works again.
    QString shownShareProblem;
};
