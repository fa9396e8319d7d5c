// SPDX-License-Identifier: MIT
#include "windows/main_window.h"

#include "engine/quiz/accents.h"
#include "engine/quiz/bank.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/due_practice.h"
#include "engine/quiz/practice.h"
#include "engine/quiz/learner_choices.h"
#include "engine/lists/word_list_source.h"
#include "engine/quiz/scores.h"
#include "engine/quiz/settings.h"
#include "engine/quiz/sound_cues.h"
#include "engine/quiz/start_up.h"
#include "engine/quiz/test_run.h"
#include "engine/lists/list_messages.h"
#include "windows/first_frame.h"
#include "windows/import_preview.h"
#include "windows/framed_text_box.h"
#include "progress/lazy_progress.h"
#include "windows/layout.h"
#include "windows/menu_entry.h"
#include "windows/review_window.h"
#include "windows/shown_text.h"
#include "windows/word_list_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;

} // namespace

MainWindow::MainWindow(QuizState &state, Player &player, Random &random, const QString &programFolder,
                       ProgramHost &host, HistoryStore *history)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      quizContext{state, *this, player, random, programFolder},
      host(host)
{
    quizContext.history = history;
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Quellorn"));
    buildControls();
    buildMenus();
    connectMenus();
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
    // Windows of its own that may be open go with it.
    for (const QPointer<WordListEditor> &editor : std::as_const(editors))
        delete editor.data();
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(TwipSize(7485, 4530));
    setCentralWidget(client);

    QGroupBox *titleFrame = MakeFrame(client, "titleFrame", QString(), TwipRect(120, 0, 7215, 615));
    titleLabel = new FitLabel(titleFrame, "titleLabel", TwipRect(240, 240, 6735, 255), QString(), kCentred);

    QGroupBox *questionFrame = MakeFrame(client, "questionFrame", QString(), TwipRect(120, 720, 7215, 2055));
    new FitLabel(questionFrame, "questionPrompt", TwipRect(120, 360, 375, 375), tr("Q:"), Qt::AlignLeft,
                 QStringLiteral("Arial"), 14.25, true);
    new FitLabel(questionFrame, "answerPrompt", TwipRect(120, 1320, 375, 375), tr("A:"), Qt::AlignLeft,
                 QStringLiteral("Arial"), 14.25, true);
    nextButton = MakeButton(questionFrame, "nextButton", tr("Next >"), TwipRect(6120, 240, 975, 735));

    // The boxes and the Answer button lie over the frame but belong to the
    // window; made after the frame, they are drawn above it.
    questionBox = new FramedTextBox(client);
    questionBox->setObjectName(QStringLiteral("questionBox"));
    questionBox->setGeometry(TwipRect(720, 960, 5415, 735));
    questionBox->setReadOnly(true);
    questionBox->setTabChangesFocus(true);
    questionBox->setAccessibleName(tr("Question"));
    QPalette menuColoured = questionBox->palette();
    menuColoured.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    questionBox->setPalette(menuColoured);

    answerBox = new QLineEdit(client);
    answerBox->setObjectName(QStringLiteral("answerBox"));
    answerBox->setGeometry(TwipRect(720, 1920, 5415, 735));
    answerBox->setAccessibleName(tr("Answer"));

    answerButton = MakeButton(client, "answerButton", tr("Answer >"), TwipRect(6240, 1920, 975, 735));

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

// The results frame: the face, the heading and the score lines.
void MainWindow::buildResults(QWidget *client)
{
    QGroupBox *resultsFrame = MakeFrame(client, "resultsFrame", tr("Results"), TwipRect(120, 2880, 7215, 1575));
    const QRect face = TwipRect(120, 360, 1035, 1035);
    faceBox = new PictureBox(resultsFrame, "faceBox", face, true);
    rightFace = HiddenPicture(resultsFrame, "rightFace", face, QStringLiteral("face-right.svg"));
    neutralFace = HiddenPicture(resultsFrame, "neutralFace", face, QStringLiteral("face-neutral.svg"));
    wrongFace = HiddenPicture(resultsFrame, "wrongFace", face, QStringLiteral("face-wrong.svg"));
    faceBox->copyFrom(*neutralFace);
    headingLabel = new FitLabel(resultsFrame, "headingLabel", TwipRect(1440, 360, 5415, 375), Quiz::tr("QUELLORN"),
                                kCentred, QStringLiteral("Arial"), 15.75);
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

    QMenu *optionMenu = menuBar()->addMenu(tr("&Option"));
    optionMenu->setObjectName(QStringLiteral("optionMenu"));
    // Until the settings are read; the engine then writes "Sound On" or "Sound Off".
    soundAction = AddMenuEntry(optionMenu, "soundAction", tr("Sound on"), {}, true);
    soundAction->setChecked(true);
    optionMenu->addSeparator();
    tenQuestionsAction = AddMenuEntry(optionMenu, "tenQuestionsAction", tr("10 Questions per test"), {}, true);
    twentyQuestionsAction = AddMenuEntry(optionMenu, "twentyQuestionsAction", tr("20 Questions per test"), {}, true);
    thirtyQuestionsAction = AddMenuEntry(optionMenu, "thirtyQuestionsAction", tr("30 Questions per test"), {}, true);

    QMenu *practiceMenu = menuBar()->addMenu(tr("&Practice"));
    practiceMenu->setObjectName(QStringLiteral("practiceMenu"));
    reviewAction = AddMenuEntry(practiceMenu, "reviewAction", tr("&Review Last Test…"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    reviewAction->setEnabled(false); // until a test has ended
    practiseMistakesAction = AddMenuEntry(practiceMenu, "practiseMistakesAction", tr("&Practise Mistakes"),
                                          QKeySequence(Qt::CTRL | Qt::Key_M));
    // Counted once the window is on screen (countDueWords).
    practiseDueAction = AddMenuEntry(practiceMenu, "practiseDueAction", tr("Practise &Due Words"));
    connect(practiceMenu, &QMenu::aboutToShow, this, &MainWindow::countDueWords);
    progressAction = AddMenuEntry(practiceMenu, "progressAction", tr("Pro&gress…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    practiceMenu->addSeparator();
    otherWayRoundAction = AddMenuEntry(practiceMenu, "otherWayRoundAction", tr("Ask the &Other Way Round"), {}, true);
    buildAccentKeys(practiceMenu);

    QMenu *listsMenu = menuBar()->addMenu(tr("&Lists"));
    listsMenu->setObjectName(QStringLiteral("listsMenu"));
    newListAction = AddMenuEntry(listsMenu, "newListAction", tr("&New Word List…"));
    editListAction = AddMenuEntry(listsMenu, "editListAction", tr("&Edit Word List…"));

    QMenu *aboutMenu = menuBar()->addMenu(tr("&About"));
    aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    aboutAction = AddMenuEntry(aboutMenu, "aboutAction", tr("&About Quellorn"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

// What each menu entry does.
void MainWindow::connectMenus()
{
    connect(loadAction, &QAction::triggered, this, [this] {
        LoadChosenBank(quizContext);
        afterListChange();
    });
    connect(startTestAction, &QAction::triggered, this, [this] { open(Dialog::Start); });
    connect(restartTestAction, &QAction::triggered, this, [this] { open(Dialog::Start); });
    connect(endTestAction, &QAction::triggered, this, [this] { open(Dialog::EndTest); });
    connect(resetScoresAction, &QAction::triggered, this, [this] { open(Dialog::Reset); });
    connect(exitAction, &QAction::triggered, this, &MainWindow::exitAtOnce);
    onTrigger(soundAction, ToggleSound);
    onTrigger(tenQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 10); });
    onTrigger(twentyQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 20); });
    onTrigger(thirtyQuestionsAction, [](Quiz &q) { ChooseTestLength(q, 30); });
    connect(aboutAction, &QAction::triggered, this, [this] { open(Dialog::About); });

    connect(practiseMistakesAction, &QAction::triggered, this, [this] {
        PractiseMistakes(quizContext);
        focusAnswerBox();
    });
    connect(practiseDueAction, &QAction::triggered, this, [this] {
        PractiseDueWords(quizContext, LocalToday());
        focusAnswerBox();
    });
    connect(reviewAction, &QAction::triggered, this, &MainWindow::openReview);
    connect(progressAction, &QAction::triggered, this, &MainWindow::openProgress);
    onTrigger(otherWayRoundAction, ToggleOtherWayRound);
    connect(newListAction, &QAction::triggered, this, [this] { openEditor(WordListEditor::openNew()); });
    connect(editListAction, &QAction::triggered, this, &MainWindow::editLoadedList);
}

namespace {

QKeySequence AccentKey(int key)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + key));
}

} // namespace

void MainWindow::buildAccentKeys(QMenu *practiceMenu)
{
    practiceMenu->addSeparator();
    accentsMenu = practiceMenu->addMenu(tr("&Accented Letters"));
    accentsMenu->setObjectName(QStringLiteral("accentsMenu"));
    // Built as it opens: the letters follow the loaded list and the direction.
    connect(accentsMenu, &QMenu::aboutToShow, this, &MainWindow::listAccentedLetters);
    for (int key = 1; key <= kAccentKeys; ++key)
        connect(new QShortcut(AccentKey(key), this), &QShortcut::activated, this,
                [this, key] { typeAccentedLetter(key); });
}

void MainWindow::listAccentedLetters()
{
    accentsMenu->clear();
    const QStringList letters = AccentedLettersToType(quizContext);
    if (letters.isEmpty())
        accentsMenu->addAction(tr("No accented letters"))->setEnabled(false);
    // The key goes after a tab, where a menu shows an entry's shortcut: as a
    // shortcut of its own it would clash with the window's.
    for (int key = 1; key <= letters.size(); ++key)
        accentsMenu->addAction(letters[key - 1] + u'\t' + AccentKey(key).toString(QKeySequence::NativeText), this,
                               [this, key] { typeAccentedLetter(key); });
}

void MainWindow::typeAccentedLetter(int key)
{
    const QString letter = AccentKeyLetter(quizContext, key);
    if (letter.isEmpty() || !answerBox->isEnabled())
        return;
    // As typed: at the cursor, over a selection.
    answerBox->insert(letter);
    focusAnswerBox();
}

void MainWindow::openEditor(WordListEditor *editor)
{
    editors.append(editor);
    connect(editor, &WordListEditor::savedAndLoaded, this, [this](const QString &path) {
        LoadBankFile(quizContext, path);
        afterListChange();
    });
}

void MainWindow::openReview()
{
    const TestLog log = quizContext.lastTest.value_or(TestLog());
    // Without a parent: it stays usable while the main window is disabled
    // behind one of its dialogs.
    if (!reviewWindow) {
        reviewWindow = std::make_unique<ReviewWindow>(log);
        // Closed, it hands the keyboard back to the main window.
        connect(reviewWindow.get(), &QDialog::finished, this, [this] {
            if (isVisible())
                activateWindow();
        });
    } else
        reviewWindow->setLog(log);
    reviewWindow->show();
    reviewWindow->raise();
    reviewWindow->activateWindow();
}

void MainWindow::openProgress()
{
    if (!quizContext.history)
        return;
    if (!progress)
        progress = std::make_unique<LazyProgress>(quizContext.programFolder, *quizContext.history,
                                                  [this](const QStringList &questions) {
                                                      PractiseQuestions(quizContext, questions);
                                                      focusAnswerBox();
                                                  });
    if (!progress->open(LoadedBankPath(quizContext), quizContext.state.bankTitle, nullptr, KeysOf(CardsOfBank(quizContext))))
        messageBox(progress->problem());
}

QWidget *MainWindow::progressWindow() const
{
    return progress ? progress->window() : nullptr;
}

void MainWindow::editLoadedList()
{
    const QString path = LoadedBankPath(quizContext);
    bool imported = false;
    QString problem;
    const std::optional<WordList> list = ReadWordListFile(path, &imported, &problem, true);
    if (!list) {
        const QString why = UnreadableFileReason(path, problem);
        messageBox(why.isEmpty() ? BankError() : why);
        return;
    }
    const bool asCopy = EditedAsCopy(path, quizContext.programFile(kDefaultBankName), imported);
    openEditor(WordListEditor::open(*list, path, asCopy));
}

bool MainWindow::closeEditors()
{
    for (const QPointer<WordListEditor> &editor : std::as_const(editors))
        if (editor && !editor->close())
            return false; // the user kept an editor with unsaved changes
    editors.clear();
    return true;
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

void MainWindow::wire(Dialog which, ProtocolDialog *box)
{
    auto engine = [this](void (*work)(Quiz &)) { return [this, work] { work(quizContext); }; };
    auto close = [this, which] { return [this, which] { closeDialog(which); }; };
    switch (which) {
    case Dialog::Welcome:
        connect(static_cast<WelcomeDialog *>(box)->okButton, &QPushButton::clicked, this, [this] {
            LoadDefaultBank(quizContext);
            afterListChange();
        });
        break;
    case Dialog::Start:
        connect(static_cast<StartTestDialog *>(box)->yesButton, &QPushButton::clicked, this, [this] {
            StartTest(quizContext);
            focusAnswerBox();
        });
        connect(static_cast<StartTestDialog *>(box)->noButton, &QPushButton::clicked, this, close());
        break;
    case Dialog::EndTest:
        connect(static_cast<EndTestDialog *>(box)->yesButton, &QPushButton::clicked, this, engine(EndTest));
        connect(static_cast<EndTestDialog *>(box)->noButton, &QPushButton::clicked, this, close());
        break;
    case Dialog::Reset:
        connect(static_cast<ResetScoresDialog *>(box)->yesButton, &QPushButton::clicked, this, engine(ResetScores));
        connect(static_cast<ResetScoresDialog *>(box)->noButton, &QPushButton::clicked, this, close());
        break;
    case Dialog::Results:
        connect(static_cast<ResultsDialog *>(box)->okButton, &QPushButton::clicked, this, close());
        break;
    case Dialog::About:
        connect(static_cast<AboutDialog *>(box)->continueButton, &QPushButton::clicked, this, close());
        break;
    }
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

ProtocolDialog *MainWindow::dialog(Dialog which)
{
    std::unique_ptr<ProtocolDialog> &box = dialogs[static_cast<size_t>(which)];
    if (!box) {
        switch (which) {
        case Dialog::About: box = std::make_unique<AboutDialog>(); break;
        case Dialog::Start: box = std::make_unique<StartTestDialog>(); break;
        case Dialog::EndTest: box = std::make_unique<EndTestDialog>(); break;
        case Dialog::Results: box = std::make_unique<ResultsDialog>(); break;
        case Dialog::Welcome: box = std::make_unique<WelcomeDialog>(); break;
        case Dialog::Reset: box = std::make_unique<ResetScoresDialog>(); break;
        }
        wire(which, box.get());
    }
    return box.get();
}

ResultsDialog &MainWindow::results()
{
    return *static_cast<ResultsDialog *>(dialog(Dialog::Results));
}

void MainWindow::open(Dialog which)
{
    showDialog(which);
    setMainWindowEnabled(false);
}

void MainWindow::closeDialog(Dialog which)
{
    setMainWindowEnabled(true);
    hideDialog(which);
    // A test or round has just been recorded.
    if (which == Dialog::Results)
        afterListChange();
}

void MainWindow::countDueWords()
{
    practiseDueAction->setText(tr("Practise &Due Words (%1)").arg(DueWordCount(quizContext, LocalToday())));
}

void MainWindow::afterListChange()
{
    // Before the first frame the count waits for it.
    if (firstFrame->isOnScreen())
        countDueWords();
    if (progress)
        progress->refresh(LoadedBankPath(quizContext), quizContext.state.bankTitle, KeysOf(CardsOfBank(quizContext)));
}

void MainWindow::exitAtOnce()
{
    if (!closeEditors())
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
    case Element::ResultHeadline: return results().headlineLabel;
    case Element::ResultMessage: return results().messageLabel;
    case Element::ResultComment: return results().commentLabel;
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
    PictureBox *from = nullptr;
    switch (face) {
    case VerdictFace::Grinning: from = results().grinningFace; break;
    case VerdictFace::Smiling: from = results().smilingFace; break;
    case VerdictFace::Plain: from = results().plainFace; break;
    case VerdictFace::Sad: from = results().sadFace; break;
    case VerdictFace::Angry: from = results().angryFace; break;
    }
    results().verdictBox->copyFrom(*from);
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
    // Disabling the window behind the dialog takes the focus from its
    // controls; it is given back when the dialog goes.
    if (QWidget *focused = focusWidget())
        focusBeforeDialog = focused;
    ProtocolDialog *box = dialog(which);
    if (!box->placed) {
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

void MainWindow::hideDialog(Dialog which)
{
    dialog(which)->hide();
    // The keyboard goes back to the main window, whichever window manager
    // (or none) decides what is active next.
    if (isVisible())
        activateWindow();
    if (focusBeforeDialog && focusBeforeDialog->isEnabled() && isEnabled())
        focusBeforeDialog->setFocus(Qt::OtherFocusReason);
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
        for (const auto &box : dialogs)
            if (box && box->isVisible())
                box->activateWindow();
        return;
    }
    // Word lists with unsaved changes are asked about first; Cancel keeps the
    // program running.
    if (!ended && !closeEditors()) {
        event->ignore();
        return;
    }
    if (!ended) {
        ended = true;
        SaveSettings(quizContext);
    }
    for (const auto &box : dialogs)
        if (box)
            box->hide();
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

namespace {

// Calls back on the event loop each time the watched window is enabled again,
// so after the engine operation that enabled it has finished.
class EnabledWatch : public QObject {
public:
    EnabledWatch(QWidget *window, std::function<void()> enabled) : QObject(window), enabled(std::move(enabled))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget *>(watched)->isEnabled())
            QTimer::singleShot(0, this, enabled);
        return false;
    }

private:
    std::function<void()> enabled;
};

} // namespace

void MainWindow::openHandedFile(const QString &path)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // The keyboard goes to the dialog over the window, if one is up.
    QWidget *active = this;
    for (const auto &box : dialogs)
        if (box && box->isVisible()) {
            box->raise();
            active = box.get();
        }
    active->activateWindow();
    if (path.isEmpty())
        return;
    waitingFiles.append(path);
    // The window is enabled again when the welcome dialog's OK has run and
    // when a dialog goes, and a test ends behind the results dialog.
    if (!enabledWatch)
        enabledWatch = new EnabledWatch(this, [this] { openWaitingFile(); });
    openWaitingFile();
}

void MainWindow::openWaitingFile()
{
    if (waitingFiles.isEmpty() || openingWaitingFile || quizContext.state.welcomeDone == 0 || !isEnabled()
        || quizContext.run.underWay)
        return;
    // A load can show messages, and a file handed over behind one of them is
    // loaded after this one rather than inside it.
    openingWaitingFile = true;
    while (!waitingFiles.isEmpty())
        LoadBankFile(quizContext, waitingFiles.takeFirst());
    afterListChange();
    openingWaitingFile = false;
}
