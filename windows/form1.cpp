/*
 * Builds the quiz's main window, sized in twips, with its three menus, and creates each of its six
 * dialogs the first time it is needed. Buttons, menu entries, dialog buttons and answer-box keys
 * become engine calls on the attached Quiz, and each of those handlers does nothing while no quiz
 * is attached. The engine drives the window back through the WindowOps overrides, which map each
 * Element to a widget or a menu entry. Opening a dialog remembers the focused control and then
 * disables the main window; closing one enables the window first and then gives the focus back.
 * Message boxes, the file chooser and the program's end go through replaceable function members.
 */
#include "form1.h"

#include "layout.h"
#include "engine/bank.h"
#include "engine/scores.h"
#include "engine/settings.h"
#include "engine/start_up.h"
#include "engine/test_run.h"
#include "sound/sound_cues.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;

// Modal: exec() returns only when the box is closed, so the engine operation that asked for the
// message waits until then.
void ShowMessageBox(const QString &message)
{
    // Without a parent: the main window may be disabled behind a dialog, and
    // a child of it would be disabled too.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QuellOrn"), message, QMessageBox::Ok);
    box.setWindowIcon(ProgramIcon());
    box.exec();
}

// Gives an empty text when the user cancels, and the first selected path otherwise.
QString ChooseFileWithDialog(const QString &filter, const QString &startFolder)
{
    QFileDialog dialog(nullptr, QStringLiteral("Load question file"), startFolder, filter);
    // Qt's own dialog matches its patterns without regard to letter case, so
    // "*.Txt" also lists dutch.txt and WORDS.TXT; a desktop's dialog may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Only a file that already exists can be accepted, so the engine never receives the name of a
    // new file.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowIcon(ProgramIcon());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text, not an out-of-range read, if the selection list is empty.
    return dialog.selectedFiles().value(0);
}

} // namespace

// The window has a title, a system menu and a close button, and CustomizeWindowHint drops the
// minimise and maximise buttons that a plain window would get.
Form1::Form1()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      showMessage(ShowMessageBox),
      chooseFile(ChooseFileWithDialog),
      endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quellorn"));
    setWindowIcon(ProgramIcon());
    buildControls();
    buildMenus();
    // The client area is fixed; the window takes whatever the menu bar adds.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Form1::~Form1() = default;

// Until this is called, every button, menu and dialog handler below finds quiz null and does
// nothing.
void Form1::attach(Quiz &q)
{
    quiz = &q;
}

void Form1::buildControls()
{
    auto *client = new QWidget(this);
    // Every position below is in twips, relative to the widget's parent, which is either the
    // client area or a frame.
    client->setFixedSize(TwipSize(7485, 4530));
    setCentralWidget(client);

    Frame2 = MakeFrame(client, "Frame2", QString(), TwipRect(120, 0, 7215, 615));
    Label2 = new FitLabel(Frame2, "Label2", TwipRect(240, 240, 6735, 255), QString(), kCentred);

    Frame1 = MakeFrame(client, "Frame1", QString(), TwipRect(120, 720, 7215, 2055));
    Label6 = new FitLabel(Frame1, "Label6", TwipRect(120, 360, 375, 375), QStringLiteral("Q:"), Qt::AlignLeft,
                          QStringLiteral("Arial"), 14.25, true);
    Label3 = new FitLabel(Frame1, "Label3", TwipRect(120, 1320, 375, 375), QStringLiteral("A:"), Qt::AlignLeft,
                          QStringLiteral("Arial"), 14.25, true);
    // A child of Frame1, so the frame's offset is added: 120 + 6120 = 6240 twips across the
    // client, the same column as the Answer button.
    Command2 = MakeButton(Frame1, "Command2", QStringLiteral("Next >"), TwipRect(6120, 240, 975, 735));

    // The boxes and the Answer button lie over the frame but belong to the
    // window; made after the frame, they are drawn above it.
    Text1 = new QPlainTextEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Frame1 starts at client y 720, so the label at frame y 240 is at 960 in the client, the same
    // height as this box.
    Text1->setGeometry(TwipRect(720, 960, 5415, 735));
    Text1->setReadOnly(true);
    // Tab moves the focus on to the answer box instead of being typed into the question box.
    Text1->setTabChangesFocus(true);
    Text1->setAccessibleName(QStringLiteral("Question"));
    QPalette menuColoured = Text1->palette();
    // The question box's background takes the window colour of the menu palette, which sets it
    // apart from the editable answer box.
    menuColoured.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    Text1->setPalette(menuColoured);

    Text2 = new QLineEdit(client);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(TwipRect(720, 1920, 5415, 735));
    Text2->setAccessibleName(QStringLiteral("Answer"));

    Command1 = MakeButton(client, "Command1", QStringLiteral("Answer >"), TwipRect(6240, 1920, 975, 735));

    Results = MakeFrame(client, "Results", QStringLiteral("Results"), TwipRect(120, 2880, 7215, 1575));
    // All four faces share one rectangle; Picture1 shows whichever hidden face setFace last copied
    // into it.
    const QRect face = TwipRect(120, 360, 1035, 1035);
    Picture1 = new PictureBox(Results, "Picture1", face, true);
    Picture2 = HiddenPicture(Results, "Picture2", face, QStringLiteral("face-right.svg"));
    Picture3 = HiddenPicture(Results, "Picture3", face, QStringLiteral("face-neutral.svg"));
    Picture4 = HiddenPicture(Results, "Picture4", face, QStringLiteral("face-wrong.svg"));
    // The window starts with the neutral face, as setFace(Face::Neutral) would leave it.
    Picture1->copyFrom(*Picture3);
    Label5 = new FitLabel(Results, "Label5", TwipRect(1440, 360, 5415, 375), QStringLiteral("QUELLORN"),
                          kCentred, QStringLiteral("Arial"), 15.75);
    Label4 = new FitLabel(Results, "Label4", TwipRect(1440, 840, 5415, 255),
                          QStringLiteral("You currently have 0 out of 0 Questions right."), kCentred);
    Label7 = new FitLabel(Results, "Label7", TwipRect(1320, 1200, 3855, 255),
                          QStringLiteral("This session's average pass rate is 0 percent."), kCentred);
    Label8 = new FitLabel(Results, "Label8", TwipRect(5040, 1200, 2055, 255),
                          QStringLiteral("All time average is 0"), kCentred);
    // The session line's box runs a few pixels into the all-time line's; its
    // text keeps clear of them.
    Label7->setContentsMargins(0, 0, qMax(0, Label7->geometry().right() + 1 - Label8->x()), 0);

    // The tab order runs question, answer, Answer button, Next button.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);

    // Both boxes are filtered so the menu shortcuts win over the boxes' own editing keys, and so
    // the answer box's keys reach the engine.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (quiz)
            CheckAnswer(*quiz);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (quiz)
            NextQuestion(*quiz);
        // Runs even without a quiz; focusAnswerBox does nothing while the answer box or the window
        // is disabled.
        focusAnswerBox();
    });
}

// Each entry gets an object name, so it can be found by name; with no shortcut given, the key
// sequence is empty.
QAction *Form1::addEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                         bool checkable)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setShortcut(shortcut);
    entry->setCheckable(checkable);
    return entry;
}

void Form1::buildMenus()
{
    auto separator = [](QMenu *menu, const char *name) {
        QAction *line = menu->addSeparator();
        line->setObjectName(QLatin1String(name));
        return line;
    };

    filemenu = menuBar()->addMenu(QStringLiteral("&File"));
    filemenu->setObjectName(QStringLiteral("filemenu"));
    // Ctrl+X and, below, Ctrl+A clash with the edit boxes' cut and select-all keys; eventFilter
    // gives these shortcuts priority.
    loadmenu = addEntry(filemenu, "loadmenu", QStringLiteral("Load question file"), QKeySequence(Qt::CTRL | Qt::Key_L));
    sep = separator(filemenu, "sep");
    startmenu = addEntry(filemenu, "startmenu", QStringLiteral("&Start Test"), QKeySequence(Qt::CTRL | Qt::Key_T));
    restartmenu = addEntry(filemenu, "restartmenu", QStringLiteral("&Restart Test"), QKeySequence(Qt::CTRL | Qt::Key_R));
    endmenu = addEntry(filemenu, "endmenu", QStringLiteral("&End Test"), QKeySequence(Qt::CTRL | Qt::Key_E));
    sep4 = separator(filemenu, "sep4");
    ResetScoremenu = addEntry(filemenu, "ResetScoremenu", QStringLiteral("Reset all Scores"));
    sep3 = separator(filemenu, "sep3");
    exitmenu = addEntry(filemenu, "exitmenu", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    optionmenu = menuBar()->addMenu(QStringLiteral("&Option"));
    optionmenu->setObjectName(QStringLiteral("optionmenu"));
    soundmenu = addEntry(optionmenu, "soundmenu", QStringLiteral("Sound on"), {}, true);
    // Sound starts ticked and none of the three test lengths is ticked; from then on, setTicked
    // changes them.
    soundmenu->setChecked(true);
    sep2 = separator(optionmenu, "sep2");
    tenmenu = addEntry(optionmenu, "tenmenu", QStringLiteral("10 Questions per test"), {}, true);
    twentymenu = addEntry(optionmenu, "twentymenu", QStringLiteral("20 Questions per test"), {}, true);
    thirtymenu = addEntry(optionmenu, "thirtymenu", QStringLiteral("30 Questions per test"), {}, true);

    Aboutmenu = menuBar()->addMenu(QStringLiteral("&About"));
    Aboutmenu->setObjectName(QStringLiteral("Aboutmenu"));
    Aboutwinmenu = addEntry(Aboutmenu, "Aboutwinmenu", QStringLiteral("&About Quellorn"), QKeySequence(Qt::CTRL | Qt::Key_A));

    // Entries that change engine state go through onTrigger, while the entries that only open a
    // dialog connect to open() directly.
    onTrigger(loadmenu, LoadChosenBank);
    connect(startmenu, &QAction::triggered, this, [this] { open(Dialog::Start); });
    // Restart opens the same Start dialog as Start does.
    connect(restartmenu, &QAction::triggered, this, [this] { open(Dialog::Start); });
    connect(endmenu, &QAction::triggered, this, [this] { open(Dialog::EndTest); });
    connect(ResetScoremenu, &QAction::triggered, this, [this] { open(Dialog::Reset); });
    // Not through onTrigger: it works with no quiz attached and, through the ended flag, skips the
    // settings save in closeEvent.
    connect(exitmenu, &QAction::triggered, this, &Form1::exitAtOnce);
    onTrigger(soundmenu, ToggleSound);
    onTrigger(tenmenu, [](Quiz &q) { ChooseTestLength(q, 10); });
    onTrigger(twentymenu, [](Quiz &q) { ChooseTestLength(q, 20); });
    onTrigger(thirtymenu, [](Quiz &q) { ChooseTestLength(q, 30); });
    connect(Aboutwinmenu, &QAction::triggered, this, [this] { open(Dialog::About); });
}

// work is captured by value and entry as a pointer; the entry belongs to its menu, which this
// window owns.
void Form1::onTrigger(QAction *entry, std::function<void(Quiz &)> work)
{
    connect(entry, &QAction::triggered, this, [this, entry, work] {
        // A click flips a tick mark by itself; only the engine decides them,
        // so the flip is undone first (toggling sound may change nothing).
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());
        if (quiz)
            work(*quiz);
    });
}

// The engine helper makes a slot that runs an engine function only when a quiz is attached. The
// close helper makes a slot that hides the dialog and enables the main window again. Nothing here
// hides a dialog after its OK-style engine button.
void Form1::wire(Dialog which, ProtocolDialog *box)
{
    auto engine = [this](void (*work)(Quiz &)) {
        return [this, work] {
            if (quiz)
                work(*quiz);
        };
    };
    auto close = [this, which] { return [this, which] { closeDialog(which); }; };
    switch (which) {
    case Dialog::Welcome:
        // The static_casts rely on dialog() having built the matching class for each Dialog value,
        // such as Form6 for Welcome.
        connect(static_cast<Form6 *>(box)->Command1, &QPushButton::clicked, this, engine(LoadDefaultBank));
        break;
    case Dialog::Start:
        connect(static_cast<Form3 *>(box)->Command1, &QPushButton::clicked, this, [this] {
            if (quiz)
                StartTest(*quiz);
            // After StartTest the keyboard goes to the answer box, if the engine has left the box
            // and the window enabled.
            focusAnswerBox();
        });
        connect(static_cast<Form3 *>(box)->Command2, &QPushButton::clicked, this, close());
        break;
    case Dialog::EndTest:
        connect(static_cast<Form4 *>(box)->Command1, &QPushButton::clicked, this, engine(EndTest));
        connect(static_cast<Form4 *>(box)->Command2, &QPushButton::clicked, this, close());
        break;
    case Dialog::Reset:
        connect(static_cast<Form7 *>(box)->Command1, &QPushButton::clicked, this, engine(ResetScores));
        connect(static_cast<Form7 *>(box)->Command2, &QPushButton::clicked, this, close());
        break;
    case Dialog::Results:
        connect(static_cast<Form5 *>(box)->Command1, &QPushButton::clicked, this, close());
        break;
    case Dialog::About:
        connect(static_cast<Form2 *>(box)->Command1, &QPushButton::clicked, this, close());
        break;
    }
}

void Form1::showCentred()
{
    // adjustSize first, so the size being centred includes the menu bar; with no screen, the
    // window is shown where it already is.
    adjustSize();
    if (const QScreen *where = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

// dialogs is indexed by the enum's value. wire() runs only when the box is built, so each button
// is connected once, however often the dialog is shown.
ProtocolDialog *Form1::dialog(Dialog which)
{
    std::unique_ptr<ProtocolDialog> &box = dialogs[static_cast<size_t>(which)];
    if (!box) {
        switch (which) {
        case Dialog::About: box = std::make_unique<Form2>(); break;
        case Dialog::Start: box = std::make_unique<Form3>(); break;
        case Dialog::EndTest: box = std::make_unique<Form4>(); break;
        case Dialog::Results: box = std::make_unique<Form5>(); break;
        case Dialog::Welcome: box = std::make_unique<Form6>(); break;
        case Dialog::Reset: box = std::make_unique<Form7>(); break;
        }
        wire(which, box.get());
    }
    return box.get();
}

Form5 &Form1::results()
{
    // Builds and wires the Results dialog if the engine reaches its labels or pictures before it
    // was ever shown.
    return *static_cast<Form5 *>(dialog(Dialog::Results));
}

void Form1::open(Dialog which)
{
    // The dialog is shown before the window is disabled, so showDialog can still find the focused
    // control to restore later.
    showDialog(which);
    setMainWindowEnabled(false);
}

void Form1::closeDialog(Dialog which)
{
    // The window is enabled before hideDialog, whose focus restore checks isEnabled().
    setMainWindowEnabled(true);
    hideDialog(which);
}

void Form1::activated()
{
    if (quiz)
        MainWindowActivated(*quiz);
}

void Form1::exitAtOnce()
{
    // Set before the program is told to end, so a later closeEvent neither refuses to close nor
    // saves settings.
    ended = true;
    endProgram();
}

void Form1::focusAnswerBox()
{
    if (!Text2->isEnabled() || !isEnabled())
        return;
    activateWindow();
    Text2->setFocus(Qt::OtherFocusReason);
}

// The three result elements build the Results dialog on demand; menu elements and unknown values
// give nullptr.
QWidget *Form1::controlFor(Element element)
{
    switch (element) {
    case Element::TitleLine: return Label2;
    case Element::QuestionBox: return Text1;
    case Element::AnswerBox: return Text2;
    case Element::AnswerButton: return Command1;
    case Element::NextButton: return Command2;
    case Element::Heading: return Label5;
    case Element::ProgressLine: return Label4;
    case Element::SessionLine: return Label7;
    case Element::AllTimeLine: return Label8;
    case Element::ResultHeadline: return results().Label1;
    case Element::ResultMessage: return results().Label2;
    case Element::ResultComment: return results().Label3;
    default: return nullptr;
    }
}

QAction *Form1::entryFor(Element element) const
{
    switch (element) {
    case Element::StartMenu: return startmenu;
    case Element::RestartMenu: return restartmenu;
    case Element::EndMenu: return endmenu;
    case Element::ResetScoreMenu: return ResetScoremenu;
    case Element::TenMenu: return tenmenu;
    case Element::TwentyMenu: return twentymenu;
    case Element::ThirtyMenu: return thirtymenu;
    case Element::SoundMenu: return soundmenu;
    default: return nullptr;
    }
}

// Menu entries are tried first, then the two text boxes and the FitLabels; anything else, such as
// a button or a null control, keeps its text.
void Form1::setText(Element element, const QString &text)
{
    if (QAction *entry = entryFor(element)) {
        entry->setText(text);
        return;
    }
    QWidget *control = controlFor(element);
    if (control == Text1)
        Text1->setPlainText(text);
    else if (control == Text2)
        Text2->setText(text);
    else if (auto *label = dynamic_cast<FitLabel *>(control))
        label->setFittedText(text);
}

// With `using QMainWindow::setEnabled` in the class, this overload does not hide the plain bool
// version.
void Form1::setEnabled(Element element, bool enabled)
{
    if (QAction *entry = entryFor(element))
        entry->setEnabled(enabled);
    else if (QWidget *control = controlFor(element))
        control->setEnabled(enabled);
}

// Only menu entries carry a tick, so any other element is ignored.
void Form1::setTicked(Element menuEntry, bool ticked)
{
    if (QAction *entry = entryFor(menuEntry))
        entry->setChecked(ticked);
}

// Picture1 is changed by copying; the hidden sources are never shown themselves.
void Form1::setFace(Face face)
{
    switch (face) {
    case Face::Neutral: Picture1->copyFrom(*Picture3); break;
    case Face::Right: Picture1->copyFrom(*Picture2); break;
    case Face::Wrong: Picture1->copyFrom(*Picture4); break;
    }
}

// Reaches the Results dialog's pictures through results(), which builds the dialog if needed.
void Form1::setVerdictFace(VerdictFace face)
{
    PictureBox *from = nullptr;
    switch (face) {
    case VerdictFace::Grinning: from = results().Picture2; break;
    case VerdictFace::Smiling: from = results().Picture3; break;
    case VerdictFace::Plain: from = results().Picture4; break;
    case VerdictFace::Sad: from = results().Picture5; break;
    case VerdictFace::Angry: from = results().Picture6; break;
    }
    results().Picture1->copyFrom(*from);
}

QString Form1::answerText()
{
    return Text2->text();
}

void Form1::setMainWindowEnabled(bool enabled)
{
    // Calls the base class directly, so the call cannot resolve to the Element overloads declared
    // here.
    QMainWindow::setEnabled(enabled);
}

void Form1::showDialog(Dialog which)
{
    // Disabling the window behind the dialog takes the focus from its
    // controls; it is given back when the dialog goes.
    if (QWidget *focused = focusWidget())
        focusBeforeDialog = focused;
    ProtocolDialog *box = dialog(which);
    // A dialog is positioned only the first time it is shown; later showings keep wherever it was
    // moved.
    if (!box->placed) {
        // It is centred over the main window only when that window is visible; otherwise it is
        // centred on the screen, or left in place if there is no screen.
        const bool overMe = box->placement == ProtocolDialog::Placement::OverMainWindow && isVisible();
        const QScreen *where = screen();
        QRect frame(QPoint(), box->size());
        if (overMe)
            frame.moveCenter(frameGeometry().center());
        else if (where)
            frame.moveCenter(where->availableGeometry().center());
        box->move(frame.topLeft());
        if (!box->inTaskBar && windowHandle()) {
            // Tied to the main window, a window manager keeps it out of the
            // task bar and above the main window.
            box->winId();
            box->windowHandle()->setTransientParent(windowHandle());
        }
        box->placed = true;
    }
    box->show();
    box->raise();
    box->activateWindow();
}

void Form1::hideDialog(Dialog which)
{
    dialog(which)->hide();
    // The keyboard goes back to the main window, whichever window manager
    // (or none) decides what is active next.
    if (isVisible())
        activateWindow();
    // focusBeforeDialog is a QPointer, so it reads as null if that control has since been deleted.
    if (focusBeforeDialog && focusBeforeDialog->isEnabled() && isEnabled())
        focusBeforeDialog->setFocus(Qt::OtherFocusReason);
}

void Form1::messageBox(const QString &message)
{
    showMessage(message);
}

QString Form1::openFileDialog(const QString &filter)
{
    // The dialog starts in the last chosen file's folder, or else in the program folder.
    QString startFolder = quiz ? quiz->programFolder : QString();
    if (!lastChosenFile.isEmpty())
        startFolder = QFileInfo(lastChosenFile).absolutePath();
    const QString chosen = chooseFile(filter, startFolder);
    if (!chosen.isEmpty())
        lastChosenFile = chosen;
    // Returns the last chosen file, not the new result, so a cancelled dialog gives back the
    // previous choice, or an empty text if nothing was ever chosen.
    return lastChosenFile;
}

void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a change that leaves this window active counts, not the loss of activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Some platforms (and window managers) never report the first
    // activation; the first showing stands in for it. Queued, so the window
    // is on the screen before the welcome dialog comes up over it.
    if (!shownOnce) {
        shownOnce = true;
        // shownOnce ensures this happens once per window, on the first showing only.
        QMetaObject::invokeMethod(this, [this] { activated(); }, Qt::QueuedConnection);
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A window manager can still ask a disabled window to close; while a
    // dialog is up, only the dialog's own buttons lead anywhere.
    if (!ended && !isEnabled()) {
        event->ignore();
        for (const auto &box : dialogs)
            if (box && box->isVisible())
                box->activateWindow();
        return;
    }
    // The settings are saved at most once, and not after exitAtOnce has set ended.
    if (!ended) {
        ended = true;
        if (quiz)
            SaveSettings(*quiz);
    }
    // Every dialog built so far is hidden, so none is left open after the main window closes.
    for (const auto &box : dialogs)
        if (box)
            box->hide();
    event->accept();
    endProgram();
}

bool Form1::isMenuShortcut(const QKeyEvent *key) const
{
    // The keypad flag is stripped, so a key pressed on the keypad can still match a shortcut that
    // lacks that flag.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    // Only these six entries have shortcuts; for example, Ctrl+X typed in the answer box matches
    // the Exit entry.
    for (const QAction *entry : {loadmenu, startmenu, restartmenu, endmenu, exitmenu, Aboutwinmenu})
        if (entry->shortcut() == pressed)
            return true;
    return false;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Other watched objects get the base behaviour unchanged.
    if (watched != Text1 && watched != Text2)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent *>(event))) {
        // The boxes would take Ctrl+X, Ctrl+A and the like as cut or select
        // all; the menu's shortcuts come first wherever the focus is.
        event->ignore();
        return true;
    }
    // Return and keypad Enter both become kEnterKey; any other key reaches the engine as the first
    // character of its text, and keys with no text, such as arrows, are not passed on.
    if (watched == Text2 && event->type() == QEvent::KeyPress && quiz) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            AnswerBoxKey(*quiz, kEnterKey);
        else if (!key->text().isEmpty())
            AnswerBoxKey(*quiz, key->text().at(0).unicode());
        // Not swallowed: the box still gets the key.
    }
    return QMainWindow::eventFilter(watched, event);
}
