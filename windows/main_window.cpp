// SPDX-License-Identifier: MIT
#include "windows/main_window.h"

#include "engine/journal/journal_share.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/bank.h"
#include "engine/quiz/due_practice.h"
#include "engine/quiz/learner_choices.h"
#include "engine/quiz/practice.h"
#include "engine/quiz/scores.h"
#include "engine/quiz/settings.h"
#include "engine/quiz/sound_cues.h"
#include "engine/quiz/start_up.h"
#include "engine/quiz/test_run.h"
#include "windows/accent_keys.h"
#include "windows/dialog_flow.h"
#include "windows/first_frame.h"
#include "windows/framed_text_box.h"
#include "windows/handed_files.h"
#include "windows/import_preview.h"
#include "windows/layout.h"
#include "windows/menu_entry.h"
#include "windows/recent_lists_menu.h"
#include "windows/share_dialog.h"
#include "windows/shown_text.h"
#include "windows/side_windows.h"
#include "windows/word_headings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;

} // namespace

MainWindow::MainWindow(QuizState &state, Player &player, Random &random, const QString &programFolder,
                       ProgramHost &host, HistoryStore *history, JournalShare *share)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      quizContext{state, *this, player, random, programFolder},
      host(host),
      dialogs(new DialogFlow(*this, quizContext)),
      sideWindows(new SideWindows(*this, quizContext)),
      handedFiles(new HandedFiles(*this, quizContext))
{
    quizContext.history = history;
    quizContext.share = share;
    setObjectName(QStringLiteral("mainWindow"));
    //: The main window's title: the program's name.
    setWindowTitle(tr("Quellorn"));
    connect(dialogs, &DialogFlow::listChanged, this, &MainWindow::afterListChange);
    connect(dialogs, &DialogFlow::testStarted, this, &MainWindow::focusAnswerBox);
    connect(sideWindows, &SideWindows::listLoaded, this, &MainWindow::afterListChange);
    connect(sideWindows, &SideWindows::practiceStarted, this, &MainWindow::focusAnswerBox);
    connect(handedFiles, &HandedFiles::opened, this, &MainWindow::afterListChange);
    buildControls();
    buildMenus();
    connectMenus();
    connectShare();
    // The welcome dialog comes up over a window that is on the screen. The
    // kept direction (a settings read) only ticks a menu entry and a test
    // can start no sooner than the welcome dialog's OK: it waits for the frame.
    firstFrame = new FirstFrame(*this, [this] { MainWindowActivated(quizContext); }, [this] {
        RestoreOtherWayRound(quizContext);
        countDueWords();
    });
    // The client area is fixed; the window takes whatever the menu bar adds.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow()
{
    shareDialog.reset();
    // Before the quiz they refer to.
    delete sideWindows;
    delete dialogs;
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(TwipSize(7485, 4530));
    setCentralWidget(client);

    QGroupBox *titleFrame = MakeFrame(client, "titleFrame", QString(), TwipRect(120, 0, 7215, 615));
    titleLabel = new FitLabel(titleFrame, "titleLabel", TwipRect(240, 240, 6735, 255), QString(), kCentred);

    QGroupBox *questionFrame = MakeFrame(client, "questionFrame", QString(), TwipRect(120, 720, 7215, 2055));
    //: Short label before the question box: Q for Question.
    new FitLabel(questionFrame, "questionPrompt", TwipRect(120, 360, 375, 375), tr("Q:"), Qt::AlignLeft,
                 {.family = QStringLiteral("Arial"), .points = 14.25, .bold = true});
    //: Short label before the answer box: A for Answer.
    new FitLabel(questionFrame, "answerPrompt", TwipRect(120, 1320, 375, 375), tr("A:"), Qt::AlignLeft,
                 {.family = QStringLiteral("Arial"), .points = 14.25, .bold = true});
    //: Button: go on to the next question.
    nextButton = MakeButton(questionFrame, "nextButton", tr("Next >"), TwipRect(6120, 240, 975, 735));

    buildBoxes(client);
    buildResults(client);

    setTabOrder(questionBox, answerBox);
    setTabOrder(answerBox, answerButton);
    setTabOrder(answerButton, nextButton);

    questionBox->installEventFilter(this);
    answerBox->installEventFilter(this);
    connect(answerButton, &QPushButton::clicked, this, [this] { CheckAnswer(quizContext); });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        NextQuestion(quizContext);
        focusAnswerBox();
    });
}

// The boxes and the Answer button lie over the question frame but belong to
// the window; made after the frame, they are drawn above it.
void MainWindow::buildBoxes(QWidget *client)
{
    questionBox = new FramedTextBox(client);
    questionBox->setObjectName(QStringLiteral("questionBox"));
    questionBox->setGeometry(TwipRect(720, 960, 5415, 735));
    questionBox->setReadOnly(true);
    questionBox->setTabChangesFocus(true);
    questionBox->setAccessibleName(QuestionHeading());
    QPalette menuColoured = questionBox->palette();
    menuColoured.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    questionBox->setPalette(menuColoured);

    answerBox = new QLineEdit(client);
    answerBox->setObjectName(QStringLiteral("answerBox"));
    answerBox->setGeometry(TwipRect(720, 1920, 5415, 735));
    answerBox->setAccessibleName(AnswerHeading());

    //: Button: check the typed answer.
    answerButton = MakeButton(client, "answerButton", tr("Answer >"), TwipRect(6240, 1920, 975, 735));
}

// The results frame: the face, the heading and the score lines.
void MainWindow::buildResults(QWidget *client)
{
    //: Caption of the frame with the face and the scores.
    QGroupBox *resultsFrame = MakeFrame(client, "resultsFrame", tr("Results"), TwipRect(120, 2880, 7215, 1575));
    const QRect face = TwipRect(120, 360, 1035, 1035);
    faceBox = new PictureBox(resultsFrame, "faceBox", face, PictureBox::Border::Sunken);
    rightFace = HiddenPicture(resultsFrame, "rightFace", face, QStringLiteral("face-right.svg"));
    neutralFace = HiddenPicture(resultsFrame, "neutralFace", face, QStringLiteral("face-neutral.svg"));
    wrongFace = HiddenPicture(resultsFrame, "wrongFace", face, QStringLiteral("face-wrong.svg"));
    faceBox->copyFrom(*neutralFace);
    headingLabel = new FitLabel(resultsFrame, "headingLabel", TwipRect(1440, 360, 5415, 375), Quiz::tr("QUELLORN"),
                                kCentred, {.family = QStringLiteral("Arial"), .points = 15.75});
    // Before the first test: "Questions" with a capital, unlike the engine's line.
    progressLabel = new FitLabel(resultsFrame, "progressLabel", TwipRect(1440, 840, 5415, 255),
                                 tr("You currently have 0 out of 0 Questions right."), kCentred);
    sessionLabel = new FitLabel(resultsFrame, "sessionLabel", TwipRect(1320, 1200, 3855, 255),
                                Quiz::tr("This session's average pass rate is %1 percent.").arg(0), kCentred);
    allTimeLabel = new FitLabel(resultsFrame, "allTimeLabel", TwipRect(5040, 1200, 2055, 255),
                                Quiz::tr("All time average is %1").arg(0), kCentred);
    // The session line's box runs a few pixels into the all-time line's; its
    // text keeps clear of them.
    sessionLabel->setContentsMargins(0, 0, qMax(0, sessionLabel->geometry().right() + 1 - allTimeLabel->x()), 0);
}

void MainWindow::buildMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    loadAction = AddMenuEntry(fileMenu, "loadAction", tr("Load question file"), QKeySequence(Qt::CTRL | Qt::Key_L));
    fileMenu->addSeparator();
    startTestAction = AddMenuEntry(fileMenu, "startTestAction", tr("&Start Test"), QKeySequence(Qt::CTRL | Qt::Key_T));
    restartTestAction =
        AddMenuEntry(fileMenu, "restartTestAction", tr("&Restart Test"), QKeySequence(Qt::CTRL | Qt::Key_R));
    endTestAction = AddMenuEntry(fileMenu, "endTestAction", tr("&End Test"), QKeySequence(Qt::CTRL | Qt::Key_E));
    fileMenu->addSeparator();
    resetScoresAction = AddMenuEntry(fileMenu, "resetScoresAction", tr("Reset all Scores"));
    fileMenu->addSeparator();
    exitAction = AddMenuEntry(fileMenu, "exitAction", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    //: Menu of options: sound and questions per test.
    QMenu *optionMenu = menuBar()->addMenu(tr("&Option"));
    optionMenu->setObjectName(QStringLiteral("optionMenu"));
    // Until the settings are read; the engine then writes "Sound On" or "Sound Off".
    //: Menu entry with a tick: whether the program plays sounds.
    soundAction = AddMenuEntry(optionMenu, "soundAction", tr("Sound on"), {}, EntryKind::Ticked);
    soundAction->setChecked(true);
    optionMenu->addSeparator();
    tenQuestionsAction =
        AddMenuEntry(optionMenu, "tenQuestionsAction", tr("10 Questions per test"), {}, EntryKind::Ticked);
    twentyQuestionsAction =
        AddMenuEntry(optionMenu, "twentyQuestionsAction", tr("20 Questions per test"), {}, EntryKind::Ticked);
    thirtyQuestionsAction =
        AddMenuEntry(optionMenu, "thirtyQuestionsAction", tr("30 Questions per test"), {}, EntryKind::Ticked);

    buildPracticeMenu();

    //: Menu of word lists: make a new one or edit the loaded one.
    QMenu *listsMenu = menuBar()->addMenu(tr("&Lists"));
    listsMenu->setObjectName(QStringLiteral("listsMenu"));
    newListAction = AddMenuEntry(listsMenu, "newListAction", tr("&New Word List…"));
    editListAction = AddMenuEntry(listsMenu, "editListAction", tr("&Edit Word List…"));
    connect(new RecentListsMenu(*this, *listsMenu, *startTestAction, quizContext), &RecentListsMenu::opened, this,
            &MainWindow::afterListChange);

    //: Menu with the About box.
    QMenu *aboutMenu = menuBar()->addMenu(tr("&About"));
    aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    aboutAction = AddMenuEntry(aboutMenu, "aboutAction", tr("&About Quellorn"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Practice rounds, the review and progress windows, and the accented letters.
void MainWindow::buildPracticeMenu()
{
    //: Menu: review, practice rounds, progress and the direction of the questions.
    QMenu *practiceMenu = menuBar()->addMenu(tr("&Practice"));
    practiceMenu->setObjectName(QStringLiteral("practiceMenu"));
    reviewAction = AddMenuEntry(practiceMenu, "reviewAction", tr("&Review Last Test…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    reviewAction->setEnabled(false); // until a test has ended
    practiseMistakesAction = AddMenuEntry(practiceMenu, "practiseMistakesAction", tr("&Practise Mistakes"),
                                          QKeySequence(Qt::CTRL | Qt::Key_M));
    // Counted once the window is on screen (countDueWords).
    practiseDueAction = AddMenuEntry(practiceMenu, "practiseDueAction", tr("Practise &Due Words"));
    //: The due words of every list the history knows, not only the loaded one's.
    practiseAllDueAction = AddMenuEntry(practiceMenu, "practiseAllDueAction", tr("Practise Due Words of A&ll Lists"));
    // Usable when the loaded list's round is: not while a test runs.
    connect(practiseDueAction, &QAction::enabledChanged, practiseAllDueAction, &QAction::setEnabled);
    connect(practiceMenu, &QMenu::aboutToShow, this, &MainWindow::countDueWords);
    //: Opens the window with the results over time.
    progressAction = AddMenuEntry(practiceMenu, "progressAction", tr("Pro&gress…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    //: Opens the window that shares the progress with the learner's other computers through a synced folder.
    shareAction = AddMenuEntry(practiceMenu, "shareAction", tr("&Share Progress Between Computers…"));
    practiceMenu->addSeparator();
    otherWayRoundAction =
        AddMenuEntry(practiceMenu, "otherWayRoundAction", tr("Ask the &Other Way Round"), {}, EntryKind::Ticked);
    connect(new AccentKeys(*this, *practiceMenu, *answerBox, quizContext), &AccentKeys::typed, this,
            &MainWindow::focusAnswerBox);
}

// What each menu entry does.
void MainWindow::connectMenus()
{
    connect(loadAction, &QAction::triggered, this, [this] {
        LoadChosenBank(quizContext);
        afterListChange();
    });
    connect(startTestAction, &QAction::triggered, this, [this] { dialogs->open(Dialog::Start); });
    connect(restartTestAction, &QAction::triggered, this, [this] { dialogs->open(Dialog::Start); });
    connect(endTestAction, &QAction::triggered, this, [this] { dialogs->open(Dialog::EndTest); });
    connect(resetScoresAction, &QAction::triggered, this, [this] { dialogs->open(Dialog::Reset); });
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitAtOnce);
    onTrigger(soundAction, ToggleSound);
    onTrigger(tenQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 10); });
    onTrigger(twentyQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 20); });
    onTrigger(thirtyQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 30); });
    connect(aboutAction, &QAction::triggered, this, [this] { dialogs->open(Dialog::About); });

    connect(practiseMistakesAction, &QAction::triggered, this, [this] {
        PractiseMistakes(quizContext);
        focusAnswerBox();
    });
    connect(practiseDueAction, &QAction::triggered, this, [this] {
        PractiseDueWords(quizContext, quizContext.today());
        focusAnswerBox();
    });
    connect(practiseAllDueAction, &QAction::triggered, this, [this] {
        PractiseDueWordsOfAllLists(quizContext, quizContext.today());
        focusAnswerBox();
    });
    connect(reviewAction, &QAction::triggered, sideWindows, &SideWindows::openReview);
    connect(progressAction, &QAction::triggered, sideWindows, &SideWindows::openProgress);
    onTrigger(otherWayRoundAction, ToggleOtherWayRound);
    connect(newListAction, &QAction::triggered, sideWindows, &SideWindows::openNewList);
    connect(editListAction, &QAction::triggered, sideWindows, &SideWindows::editLoadedList);
}

// The share's problems are said in a message box, each once until sharing
// works again; records merged from other computers change what the Progress
// window shows.
void MainWindow::connectShare()
{
    JournalShare *share = quizContext.share;
    shareAction->setEnabled(share != nullptr);
    if (!share)
        return;
    connect(shareAction, &QAction::triggered, this, &MainWindow::openShare);
    connect(share, &JournalShare::problem, this, &MainWindow::sayShareProblem);
    connect(share, &JournalShare::statusChanged, this, [this, share] {
        if (share->status().problem.isEmpty())
            shownShareProblem.clear();
    });
    connect(share, &JournalShare::merged, sideWindows, &SideWindows::refreshProgress);
}

void MainWindow::sayShareProblem(const QString &message)
{
    if (message.isEmpty() || message == shownShareProblem)
        return;
    shownShareProblem = message;
    // The share may be in the middle of a test's recording or a merge: the
    // box, which runs its own event loop, waits until that is done.
    QMetaObject::invokeMethod(this, [this, message] { messageBox(message); }, Qt::QueuedConnection);
}

void MainWindow::openShare()
{
    if (!shareDialog) {
        shareDialog = std::make_unique<ShareDialog>(*quizContext.share, host);
        // Closed, it hands the keyboard back, as the Review window does.
        connect(shareDialog.get(), &QDialog::finished, this, [this] {
            if (isVisible())
                activateWindow();
        });
        // Over the main window the first time; where the learner puts it after that.
        shareDialog->adjustSize();
        QRect place(QPoint(), shareDialog->size());
        place.moveCenter(frameGeometry().center());
        shareDialog->move(place.topLeft());
    }
    shareDialog->show();
    shareDialog->raise();
    shareDialog->activateWindow();
}

void MainWindow::onTrigger(QAction *entry, std::function<void(Quiz &)> work)
{
    connect(entry, &QAction::triggered, this, [this, entry, work] {
        // A click flips a tick mark by itself; only the engine decides them,
        // so the flip is undone first (toggling sound may change nothing).
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());
        work(quizContext);
    });
}

void MainWindow::showCentred()
{
    adjustSize();
    if (const QScreen *where = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void MainWindow::countDueWords()
{
    const qint64 today = quizContext.today();
    //: %1 is the number of words due for review today.
    practiseDueAction->setText(tr("Practise &Due Words (%1)").arg(DueWordCount(quizContext, today)));
    //: %1 is the number of words of every list due for review today.
    practiseAllDueAction->setText(
        tr("Practise Due Words of A&ll Lists (%1)").arg(DueWordCountOfAllLists(quizContext, today)));
}

void MainWindow::afterListChange()
{
    // Before the first frame the count waits for it.
    if (firstFrame->isOnScreen())
        countDueWords();
    sideWindows->refreshProgress();
}

void MainWindow::exitAtOnce()
{
    if (!sideWindows->closeEditors())
        return;
    ended = true;
    host.endProgram();
}

void MainWindow::focusAnswerBox()
{
    if (!answerBox->isEnabled() || !isEnabled())
        return;
    activateWindow();
    answerBox->setFocus(Qt::OtherFocusReason);
}

QWidget *MainWindow::controlFor(Element element)
{
    switch (element) {
    case Element::TitleLine: return titleLabel;
    case Element::QuestionBox: return questionBox;
    case Element::AnswerBox: return answerBox;
    case Element::AnswerButton: return answerButton;
    case Element::NextButton: return nextButton;
    case Element::Heading: return headingLabel;
    case Element::ProgressLine: return progressLabel;
    case Element::SessionLine: return sessionLabel;
    case Element::AllTimeLine: return allTimeLabel;
    case Element::ResultHeadline:
    case Element::ResultMessage:
    case Element::ResultComment: return dialogs->results().line(element);
    default: return nullptr;
    }
}

QAction *MainWindow::entryFor(Element element) const
{
    switch (element) {
    case Element::StartMenu: return startTestAction;
    case Element::RestartMenu: return restartTestAction;
    case Element::EndMenu: return endTestAction;
    case Element::ResetScoreMenu: return resetScoresAction;
    case Element::TenMenu: return tenQuestionsAction;
    case Element::TwentyMenu: return twentyQuestionsAction;
    case Element::ThirtyMenu: return thirtyQuestionsAction;
    case Element::SoundMenu: return soundAction;
    case Element::ReviewMenu: return reviewAction;
    case Element::PractiseMistakesMenu: return practiseMistakesAction;
    case Element::PractiseDueWordsMenu: return practiseDueAction;
    case Element::OtherWayRoundMenu: return otherWayRoundAction;
    default: return nullptr;
    }
}

void MainWindow::setText(Element element, const QString &text)
{
    if (QAction *entry = entryFor(element)) {
        entry->setText(text);
        return;
    }
    QWidget *control = controlFor(element);
    // A question or an answer in a heading may be a field of megabytes.
    if (control == questionBox)
        questionBox->setPlainText(ShownText(text));
    else if (control == answerBox)
        answerBox->setText(text);
    else if (auto *label = dynamic_cast<FitLabel *>(control))
        label->setFittedText(ShownText(text));
}

void MainWindow::setElementEnabled(Element element, bool enabled)
{
    if (QAction *entry = entryFor(element))
        entry->setEnabled(enabled);
    else if (QWidget *control = controlFor(element))
        control->setEnabled(enabled);
}

void MainWindow::setTicked(Element menuEntry, bool ticked)
{
    if (QAction *entry = entryFor(menuEntry))
        entry->setChecked(ticked);
}

void MainWindow::setFace(Face face)
{
    switch (face) {
    case Face::Neutral: faceBox->copyFrom(*neutralFace); break;
    case Face::Right: faceBox->copyFrom(*rightFace); break;
    case Face::Wrong: faceBox->copyFrom(*wrongFace); break;
    }
}

void MainWindow::setVerdictFace(VerdictFace face)
{
    dialogs->results().setVerdictFace(face);
}

QString MainWindow::answerText()
{
    return answerBox->text();
}

void MainWindow::setMainWindowEnabled(bool enabled)
{
    QMainWindow::setEnabled(enabled);
}

void MainWindow::showDialog(Dialog which)
{
    dialogs->show(which);
}

void MainWindow::hideDialog(Dialog which)
{
    dialogs->hide(which);
}

void MainWindow::messageBox(const QString &message)
{
    host.showMessage(message);
}

QString MainWindow::openFileDialog(const QString &filter)
{
    const QString startFolder =
        lastChosenFile.isEmpty() ? quizContext.programFolder : QFileInfo(lastChosenFile).absolutePath();
    const QString chosen = host.chooseFile(filter, startFolder);
    if (!chosen.isEmpty())
        lastChosenFile = chosen;
    return lastChosenFile;
}

bool MainWindow::previewImport(const QString &path, const ImportedTable &table, ImportChoices &choices)
{
    ImportPreviewDialog preview(path, table, choices, this);
    if (!host.confirmImport(preview))
        return false;
    choices = preview.choices();
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A window manager can still ask a disabled window to close; while a
    // dialog is up, only the dialog's own buttons lead anywhere.
    if (!ended && !isEnabled()) {
        event->ignore();
        for (ProtocolDialog *box : dialogs->shown())
            box->activateWindow();
        return;
    }
    // Word lists with unsaved changes are asked about first; Cancel keeps the
    // program running.
    if (!ended && !sideWindows->closeEditors()) {
        event->ignore();
        return;
    }
    if (!ended) {
        ended = true;
        SaveSettings(quizContext);
    }
    dialogs->hideAll();
    event->accept();
    host.endProgram();
}

bool MainWindow::isMenuShortcut(const QKeyEvent *key) const
{
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction *entry : {loadAction, startTestAction, restartTestAction, endTestAction, exitAction, aboutAction,
                                 reviewAction, practiseMistakesAction, progressAction})
        if (entry->shortcut() == pressed)
            return true;
    return false;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != questionBox && watched != answerBox)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent *>(event))) {
        // The boxes would take Ctrl+X, Ctrl+A and the like as cut or select
        // all; the menu's shortcuts come first wherever the focus is.
        event->ignore();
        return true;
    }
    if (watched == answerBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            AnswerBoxKey(quizContext, kEnterKey);
        else if (!key->text().isEmpty())
            AnswerBoxKey(quizContext, key->text().at(0).unicode());
        // Not swallowed: the box still gets the key.
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openHandedFile(const QString &path)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // The keyboard goes to the dialog over the window, if one is up.
    QWidget *active = this;
    for (ProtocolDialog *box : dialogs->shown()) {
        box->raise();
        active = box;
    }
    active->activateWindow();
    if (!path.isEmpty())
        handedFiles->add(path);
}
