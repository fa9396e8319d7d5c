// The main window: title line, question and answer boxes, the Answer and Next
// buttons, the face picture, the score lines and the three menus. Form1 is
// the program's one WindowOps: every change the engine makes to the windows
// comes through here. It owns the six dialogs and turns its own events, its
// menus and the dialogs' buttons into engine operations on the Quiz given to
// attach(). main() builds one for the run; the GUI tests build theirs around
// a temporary program folder.
#pragma once

#include "dialogs.h"
#include "engine/quiz.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

class Form1 : public QMainWindow, public WindowOps {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // Must be called before the window is shown; the quiz must outlive it.
    void attach(Quiz &quiz);
    using QMainWindow::setEnabled;
    void showCentred();
    // Built and wired the first time it is needed, then only shown and hidden.
    ProtocolDialog *dialog(Dialog which);

    // What blocks or ends the run. The real ones are set here; tests put
    // stand-ins in their place.
    std::function<void(const QString &message)> showMessage;
    // The chosen path, or an empty text when the user cancels.
    std::function<QString(const QString &filter, const QString &startFolder)> chooseFile;
    std::function<void()> endProgram;

    void setText(Element element, const QString &text) override;
    void setEnabled(Element element, bool enabled) override;
    void setTicked(Element menuEntry, bool ticked) override;
    void setFace(Face face) override;
    void setVerdictFace(VerdictFace face) override;
    QString answerText() override;
    void setMainWindowEnabled(bool enabled) override;
    void showDialog(Dialog dialog) override;
    void hideDialog(Dialog dialog) override;
    void messageBox(const QString &message) override;
    QString openFileDialog(const QString &filter) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void wire(Dialog which, ProtocolDialog *box);
    Form5 &results();
    QAction *addEntry(QMenu *menu, const char *name, const QString &caption,
                      const QKeySequence &shortcut = {}, bool checkable = false);
    void onTrigger(QAction *entry, std::function<void(Quiz &)> work);
    void open(Dialog dialog);
    void closeDialog(Dialog dialog);
    void activated();
    void exitAtOnce();
    void focusAnswerBox();
    bool isMenuShortcut(const QKeyEvent *key) const;
    QWidget *controlFor(Element element);
    QAction *entryFor(Element element) const;

    Quiz *quiz = nullptr;
    bool ended = false;     // the program is ending: nothing more is saved
    bool shownOnce = false;
    QString lastChosenFile; // what the open-file dialog returned last
    QPointer<QWidget> focusBeforeDialog;

    QGroupBox *Frame1, *Frame2, *Results;
    FitLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QPlainTextEdit *Text1;
    QLineEdit *Text2;
    QPushButton *Command1, *Command2;
    // Picture1 shows a copy of one of the hidden faces Picture2..Picture4.
    PictureBox *Picture1, *Picture2, *Picture3, *Picture4;

    QMenu *filemenu, *optionmenu, *Aboutmenu;
    QAction *loadmenu, *sep, *startmenu, *restartmenu, *endmenu, *sep4, *ResetScoremenu, *sep3,
        *exitmenu;
    QAction *soundmenu, *sep2, *tenmenu, *twentymenu, *thirtymenu;
    QAction *Aboutwinmenu;

    // Indexed by Dialog. Building all six before the window shows would cost
    // more than the rest of the window.
    std::array<std::unique_ptr<ProtocolDialog>, 6> dialogs;
};
