// SPDX-License-Identifier: MIT
// The main window driven as a user drives it: start-up, a whole test taken
// with the keyboard, the menus and their shortcuts, and the two ways out.
#include "tests/gui/gui_quiz.h"

#include "engine/quiz/bank.h"
#include "engine/lists/list_messages.h"

#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>

// Qt Test fixture: QTEST_MAIN runs each private slot as one test, and a slot ending in _data
// supplies the rows for the slot of the same name without that suffix. Each test builds its own
// GuiQuiz, so windows, files and messages are not carried from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpWithoutAnyFile();
    void welcomeOpensOnce();
    void welcomeOpensWithoutActivation();
    void welcomeComesOverAPaintedWindow();
    void wholeTestByKeyboard();
    void confirmations_data();
    void confirmations();
    void resetAllScores();
    void controlStates_data();
    void controlStates();
    void tabOrder();
    void ticksFollowTheEngine_data();
    void ticksFollowTheEngine();
    void shortcutsActInTheAnswerBox_data();
    void shortcutsActInTheAnswerBox();
    void endingTheProgram_data();
    void endingTheProgram();
    void noCloseBehindADialog();
    void cancelledFileDialogGivesLastPath();
    void realMessageBoxWaitsForOk();
    void realFileDialogIgnoresLetterCase();
    void importPreviewByKeyboard_data();
    void importPreviewByKeyboard();
};

void MainWindowTest::startUpWithoutAnyFile()
{
    GuiQuiz g;
    // No files are written here, so start-up reports the settings failure at once and keeps the
    // main window disabled while the welcome dialog is up.
    STEP(g.startUp());
    QCOMPARE(g.messages, QStringList{"CFG Malfunction. Using default settings"});
    QVERIFY(!g.form.isEnabled());

    // OK on the welcome dialog reads the default bank, and its failure is appended to the same
    // message list. The window then comes back enabled with Start Test on, while the answer box
    // stays off.
    STEP(g.press(Qt::Key_Return));
    QCOMPARE(g.messages,
             (QStringList{"CFG Malfunction. Using default settings", "Error in question file"}));
    QVERIFY(!g.dialog(Dialog::Welcome)->isVisible());
    QVERIFY(g.form.isEnabled());
    QVERIFY(g.entry("startTestAction")->isEnabled());
    QVERIFY(!g.answerBox()->isEnabled());
}

void MainWindowTest::welcomeOpensOnce()
{
    GuiQuiz g;
    // Only the settings are written, so no settings message appears and the single message after
    // OK comes from the missing bank.
    g.write(QStringLiteral("quellorn.cfg"), kSettings); // and no default bank
    STEP(g.startUp());
    QWidget elsewhere;
    elsewhere.show();
    // Hands activation to another top-level window and back, as a user switching windows does. The
    // waits are needed because the window system grants activation asynchronously.
    auto reactivate = [&] {
        elsewhere.activateWindow();
        QTRY_VERIFY(elsewhere.isActiveWindow());
        g.form.activateWindow();
        QTRY_VERIFY(!elsewhere.isActiveWindow());
    };

    // Activated again behind the welcome dialog: still the one dialog.
    STEP(reactivate());
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isActiveWindow());
    QVERIFY(!g.form.isEnabled());

    STEP(g.press(Qt::Key_Return));
    QCOMPARE(g.messages, QStringList{"Error in question file"});
    // Three more round trips after OK must neither reopen the welcome dialog nor read the bank
    // again; the single message at the end shows the bank was read once.
    for (int i = 0; i < 3; ++i) {
        STEP(reactivate());
        QTRY_VERIFY(g.form.isActiveWindow());
    }
    QVERIFY(!g.dialog(Dialog::Welcome)->isVisible());
    QVERIFY(g.form.isEnabled());
    QCOMPARE(g.messages, QStringList{"Error in question file"}); // the default bank was read once
}

// Some platforms and window managers never report the first activation.
void MainWindowTest::welcomeOpensWithoutActivation()
{
    // Returning true swallows both activation events, so the main window never learns it was
    // activated. The dialog must still appear, so its opening cannot depend on that event.
    struct ActivationEater : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            return event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
        }
    } eater;
    GuiQuiz g;
    g.writeFiles(12);
    g.form.installEventFilter(&eater);
    // Start-up is driven directly here, and the window is shown by the test, so the filter is
    // already in place before the first activation could arrive.
    StartUp(g.quiz, 0);
    g.form.show();
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isVisible());
    QVERIFY(!g.form.isEnabled());
}

// The main window's first frame is not held back by the dialog over it.
void MainWindowTest::welcomeComesOverAPaintedWindow()
{
    // Counts the main window's paint events and records that count when the welcome dialog is
    // first shown; -1 means it has not been shown yet. The filter returns false, so it only
    // watches and every event still reaches its target.
    struct Watch : QObject {
        QObject *main = nullptr;
        int mainPaints = 0;
        int paintsBeforeWelcome = -1;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == main && event->type() == QEvent::Paint)
                ++mainPaints;
            // The dialog is recognised by its object name. The < 0 check keeps only the first
            // Show, so later shows cannot overwrite the count.
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("welcomeDialog")
                && paintsBeforeWelcome < 0)
                paintsBeforeWelcome = mainPaints;
            return false;
        }
    } watch;
    GuiQuiz g;
    g.writeFiles(12);
    watch.main = &g.form;
    // Installed on the application rather than on one widget, so it sees events for both the main
    // window and the dialog.
    qApp->installEventFilter(&watch);
    StartUp(g.quiz, 0);
    g.form.show();
    g.form.activateWindow();
    QTRY_VERIFY(g.dialog(Dialog::Welcome)->isVisible());
    // Removed before the function ends, because the application would otherwise keep pointing at a
    // local object once it is destroyed.
    qApp->removeEventFilter(&watch);
    // A count above zero means the main window painted at least once before the dialog over it was
    // shown.
    QVERIFY(watch.paintsBeforeWelcome > 0);
}

void MainWindowTest::wholeTestByKeyboard()
{
    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    QCOMPARE(g.text("titleLabel"), QStringLiteral("Test words"));

    // Seven right, then three wrong: 70 percent.
    for (int question = 1; question <= 10; ++question) {
        // Before question n, n-1 answers have been given and only the first seven are right.
        // Question 9, for example, expects qMin(8, 7) = 7.
        QCOMPARE(g.text("headingLabel"), QStringLiteral("Question %1").arg(question));
        QCOMPARE(g.text("progressLabel"),
                 QStringLiteral("You currently have %1 out of 10 questions right.").arg(qMin(question - 1, 7)));
        QCOMPARE(g.face(), QStringLiteral("Waiting"));
        const QString right = g.rightAnswer();
        const bool answerRight = question <= 7;
        // Upper-casing the right answer checks that a right answer is accepted in any letter case.
        // "nee" is taken as a wrong answer for every question.
        STEP(g.answer(answerRight ? right.toUpper() : QStringLiteral("nee")));
        QCOMPARE(g.text("headingLabel"), answerRight ? QStringLiteral("RIGHT!") : QStringLiteral("WRONG. It is ") + right);
        QCOMPARE(g.face(), answerRight ? QStringLiteral("Right") : QStringLiteral("Wrong"));
        // Focus must stay in the answer box after answering, so the Return pressed next acts as
        // Next.
        QCOMPARE(QApplication::focusWidget(), g.answerBox());
        STEP(g.press(Qt::Key_Return));
    }

    // The tenth Return ends the test. Seven of ten right gives the 70 percent below, and the
    // results dialog disables the main window while it shows.
    ProtocolDialog *results = g.dialog(Dialog::Results);
    QVERIFY(results->isVisible());
    QVERIFY(!g.form.isEnabled());
    QCOMPARE(g.text(Dialog::Results, "headlineLabel"), QStringLiteral("RESULT"));
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("You got 70 percent right!"));
    QCOMPARE(g.text(Dialog::Results, "commentLabel"), QStringLiteral("Good Work! keep at it!"));
    QCOMPARE(g.described(g.control(Dialog::Results, "verdictBox")), QStringLiteral("Smiling face"));
    QCOMPARE(g.player.played.last(), QStringLiteral("Qmost.wav"));
    QCOMPARE(g.text("headingLabel"), QStringLiteral("QUELLORN"));

    // The wait is needed because activation is asynchronous; without it, Return could reach the
    // main window instead of the dialog.
    QTRY_VERIFY(results->isActiveWindow());
    STEP(g.press(Qt::Key_Return));
    QVERIFY(!results->isVisible());
    QVERIFY(g.form.isEnabled());
    // Closing the results feeds the 70 percent into both averages shown on the main window.
    QCOMPARE(g.text("sessionLabel"), QStringLiteral("This session's average pass rate is 70 percent."));
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("All time average is 70"));
    QVERIFY(g.entry("startTestAction")->isEnabled());
}

void MainWindowTest::confirmations_data()
{
    // Each row gives the Ctrl shortcut, the confirmation dialog it opens, which button is clicked
    // and the heading expected afterwards.
    QTest::addColumn<Qt::Key>("shortcut");
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("heading");

    // After No, the heading is still "RIGHT!" because a right answer is given before the shortcut
    // is pressed.
    QTest::newRow("Restart Test, No") << Qt::Key_R << Dialog::Start << false << "RIGHT!";
    QTest::newRow("Restart Test, Yes") << Qt::Key_R << Dialog::Start << true << "Question 1";
    QTest::newRow("End Test, No") << Qt::Key_E << Dialog::EndTest << false << "RIGHT!";
    QTest::newRow("End Test, Yes") << Qt::Key_E << Dialog::EndTest << true << "QUELLORN";
}

void MainWindowTest::confirmations()
{
    QFETCH(Qt::Key, shortcut);
    QFETCH(Dialog, dialog);
    QFETCH(bool, yes);
    QFETCH(QString, heading);

    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    // Answering first leaves Next enabled and the heading on "RIGHT!", so a No can be seen to
    // leave that state untouched.
    STEP(g.answer(g.rightAnswer()));
    const QString question = g.questionBox()->toPlainText();

    STEP(g.press(shortcut, Qt::ControlModifier));
    QTRY_VERIFY(g.dialog(dialog)->isActiveWindow());
    QVERIFY(!g.form.isEnabled());
    g.control<QPushButton>(dialog, yes ? "yesButton" : "noButton")->click();

    QVERIFY(!g.dialog(dialog)->isVisible());
    QVERIFY(g.form.isEnabled());
    QCOMPARE(g.text("headingLabel"), heading);
    // Worked rows: End Test with Yes gives ended, so the answer box and Next are off and Start
    // Test is on. Restart with Yes gives restarted, so Next is off on a fresh Question 1 while the
    // answer box stays on.
    const bool ended = dialog == Dialog::EndTest && yes;
    const bool restarted = dialog == Dialog::Start && yes;
    QCOMPARE(g.answerBox()->isEnabled(), !ended);
    QCOMPARE(g.entry("startTestAction")->isEnabled(), ended);
    QCOMPARE(g.control("nextButton")->isEnabled(), !ended && !restarted); // Next, as answered
    if (!yes)
        QCOMPARE(g.questionBox()->toPlainText(), question);
    if (ended)
        QCOMPARE(g.questionBox()->toPlainText(), QString());
    // After Yes to a restart, and after No (the test goes on), the keyboard
    // is back in the answer box: Enter goes on with the test.
    if (!ended)
        QTRY_COMPARE(QApplication::focusWidget(), g.answerBox());
    // In all four rows the session average stays at 0 percent, so a test that is ended early or
    // restarted adds no pass rate.
    QCOMPARE(g.text("sessionLabel"), QStringLiteral("This session's average pass rate is 0 percent."));
}

void MainWindowTest::resetAllScores()
{
    GuiQuiz g;
    // The settings text given here makes the all-time label start at 75, so that both a kept value
    // and a reset value can be seen.
    g.writeFiles(12, "10\r\n1\r\n\\dutch.txt\r\n150\r\n3\r\n75\r\n");
    STEP(g.toIdle());
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("All time average is 75"));

    g.entry("resetScoresAction")->trigger();
    QTRY_VERIFY(g.dialog(Dialog::Reset)->isActiveWindow());
    // Escape cancels the reset, so the average must be unchanged.
    STEP(g.press(Qt::Key_Escape));
    QVERIFY(!g.dialog(Dialog::Reset)->isVisible());
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("All time average is 75"));

    g.entry("resetScoresAction")->trigger();
    QTRY_VERIFY(g.dialog(Dialog::Reset)->isActiveWindow());
    // Return confirms the reset. Both averages drop to 0 and the engine's allTimeCount reads 1
    // afterwards.
    STEP(g.press(Qt::Key_Return));
    QVERIFY(!g.dialog(Dialog::Reset)->isVisible());
    QVERIFY(g.form.isEnabled());
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("All time average is 0"));
    QCOMPARE(g.text("sessionLabel"), QStringLiteral("This session's average pass rate is 0 percent."));
    QCOMPARE(g.state.allTimeCount, 1);
}

void MainWindowTest::controlStates_data()
{
    QTest::addColumn<int>("steps"); // 0 idle, 1 test started, 2 answered, 3 next question
    QTest::addColumn<QList<bool>>("enabled"); // answer box, question box, Answer, Next, start, reset, restart, end

    // The rows differ mainly in Answer and Next, which swap between "test started" and "answered".
    // Start and reset are available only when idle; restart and end are available only during a
    // test.
    QTest::newRow("idle") << 0 << QList<bool>{false, false, false, false, true, true, false, false};
    QTest::newRow("test started") << 1 << QList<bool>{true, true, true, false, false, false, true, true};
    QTest::newRow("answered") << 2 << QList<bool>{true, true, false, true, false, false, true, true};
    QTest::newRow("next question") << 3 << QList<bool>{true, true, true, false, false, false, true, true};
}

void MainWindowTest::controlStates()
{
    QFETCH(int, steps);
    QFETCH(QList<bool>, enabled);

    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    if (steps >= 1)
        STEP(g.startTest());
    if (steps >= 2)
        STEP(g.answer(QStringLiteral("x")));
    if (steps >= 3)
        STEP(g.press(Qt::Key_Return));

    const QList<bool> seen = {g.control("answerBox")->isEnabled(),   g.control("questionBox")->isEnabled(),
                              g.control("answerButton")->isEnabled(), g.control("nextButton")->isEnabled(),
                              g.entry("startTestAction")->isEnabled(),  g.entry("resetScoresAction")->isEnabled(),
                              g.entry("restartTestAction")->isEnabled(), g.entry("endTestAction")->isEnabled()};
    QCOMPARE(seen, enabled);
    // These seven menu entries must be enabled in every one of the four states.
    for (const char *always : {"loadAction", "exitAction", "soundAction", "tenQuestionsAction", "twentyQuestionsAction", "thirtyQuestionsAction",
                               "aboutAction"})
        QVERIFY2(g.entry(always)->isEnabled(), always);
}

void MainWindowTest::tabOrder()
{
    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    g.questionBox()->setFocus();
    STEP(g.press(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), g.answerBox());
    STEP(g.press(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), g.control("answerButton"));
    STEP(g.press(Qt::Key_Space)); // Answer
    g.answerBox()->setFocus();
    // With Answer disabled after answering, Tab from the answer box skips it and lands on Next.
    STEP(g.press(Qt::Key_Tab)); // past the disabled Answer button
    QCOMPARE(QApplication::focusWidget(), g.control("nextButton"));
    STEP(g.press(Qt::Key_Space)); // Next
    QCOMPARE(g.text("headingLabel"), QStringLiteral("Question 2"));
    // Pressing Next moves on to the following question and puts the keyboard back in the answer
    // box.
    QCOMPARE(QApplication::focusWidget(), g.answerBox());
}

void MainWindowTest::ticksFollowTheEngine_data()
{
    QTest::addColumn<QByteArray>("soundLine");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages");

    // The first column becomes the second line of the settings file. These rows trigger the sound
    // entry from each of its three states and expect the tick and caption the window shows
    // afterwards.
    QTest::newRow("sound on") << QByteArray("1") << QByteArray("soundAction") << false << "Sound Off" << QStringList{};
    QTest::newRow("sound off") << QByteArray("2") << QByteArray("soundAction") << true << "Sound On" << QStringList{};
    QTest::newRow("sound inert") << QByteArray("0") << QByteArray("soundAction") << true << "Sound on" << QStringList{};
    // The count rows use a bank of 20 questions. Whatever entry is triggered, the 10 entry must
    // still be ticked afterwards, and only 30 produces the "Not enough questions" message.
    QTest::newRow("10 when ticked") << QByteArray("1") << QByteArray("tenQuestionsAction") << true << "10 Questions per test"
                                    << QStringList{};
    QTest::newRow("20 of exactly 20") << QByteArray("1") << QByteArray("twentyQuestionsAction") << false
                                      << "20 Questions per test" << QStringList{};
    QTest::newRow("30 of 20") << QByteArray("1") << QByteArray("thirtyQuestionsAction") << false << "30 Questions per test"
                              << QStringList{"Not enough questions"};
}

void MainWindowTest::ticksFollowTheEngine()
{
    QFETCH(QByteArray, soundLine);
    QFETCH(QByteArray, entry);
    QFETCH(bool, ticked);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);

    GuiQuiz g;
    // The settings text is the same in every row except for its second line.
    g.writeFiles(20, "10\r\n" + soundLine + "\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n");
    STEP(g.toIdle());
    QVERIFY(g.entry("tenQuestionsAction")->isChecked());

    // QAction::trigger flips a checkable action's tick before its handler runs, as a mouse click
    // would. The checks that follow show whether the window set the tick back to match the engine.
    g.entry(entry.constData())->trigger(); // as a click does it
    QCOMPARE(g.entry(entry.constData())->isChecked(), ticked);
    QCOMPARE(g.entry(entry.constData())->text(), caption);
    QCOMPARE(g.messages, messages);
    if (entry != "soundAction")
        QVERIFY(g.entry("tenQuestionsAction")->isChecked());
}

void MainWindowTest::shortcutsActInTheAnswerBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    // An int rather than Dialog, so that -1 can stand for the open-file dialog, which has no
    // Dialog value.
    QTest::addColumn<int>("dialog"); // -1: the open-file dialog

    QTest::newRow("Ctrl+A: About") << Qt::Key_A << int(Dialog::About);
    QTest::newRow("Ctrl+R: Restart Test") << Qt::Key_R << int(Dialog::Start);
    QTest::newRow("Ctrl+E: End Test") << Qt::Key_E << int(Dialog::EndTest);
    QTest::newRow("Ctrl+L: Load question file") << Qt::Key_L << -1;
}

void MainWindowTest::shortcutsActInTheAnswerBox()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, dialog);

    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    // Typed and selected text gives the answer box something its own Ctrl editing keys would
    // change. The final check shows that the shortcut went to the window and the text was left
    // alone.
    QTest::keyClicks(g.answerBox(), QStringLiteral("abc"));
    g.answerBox()->selectAll();

    STEP(g.press(key, Qt::ControlModifier));
    if (dialog >= 0) {
        QTRY_VERIFY(g.dialog(Dialog(dialog))->isActiveWindow());
        QVERIFY(!g.form.isEnabled());
    } else {
        // Load shows the file dialog, which records the folder it starts in; here that is the test
        // folder.
        QCOMPARE(g.fileStartFolders, QStringList{g.folder.path()});
    }
    QCOMPARE(g.answerBox()->text(), QStringLiteral("abc"));
}

void MainWindowTest::endingTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saved");

    // Only a close through the window frame saves the settings. Exit and Ctrl+X end the program
    // without writing them.
    QTest::newRow("closed through the frame") << "close" << true;
    QTest::newRow("Exit") << "Exit" << false;
    QTest::newRow("Ctrl+X in the answer box") << "Ctrl+X" << false;
}

void MainWindowTest::endingTheProgram()
{
    QFETCH(QString, how);
    QFETCH(bool, saved);

    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    // Switching sound off makes any save visible as a changed second line in quellorn.cfg.
    g.entry("soundAction")->trigger(); // sound off: the settings now differ from the file
    QTest::keyClicks(g.answerBox(), QStringLiteral("abc"));
    g.answerBox()->selectAll();

    if (how == QLatin1String("close"))
        g.form.close();
    else if (how == QLatin1String("Exit"))
        g.entry("exitAction")->trigger();
    else
        QTest::keyClick(g.answerBox(), Qt::Key_X, Qt::ControlModifier);

    QCOMPARE(g.programEnds, 1);
    QCOMPARE(g.answerBox()->text(), QStringLiteral("abc")); // not cut
    // When saved, the file holds the sound-off value 2 in its second line; otherwise the original
    // kSettings stays on disk.
    const QByteArray after = saved ? "10\r\n2\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n" : kSettings;
    QCOMPARE(g.read(QStringLiteral("quellorn.cfg")), after);
    // Windows still closing as the program ends write nothing more.
    g.form.close();
    QCOMPARE(g.read(QStringLiteral("quellorn.cfg")), after);
}

// While a dialog is up the main window takes no input, a close request from
// the window system included: nothing is saved and the dialog stays.
void MainWindowTest::noCloseBehindADialog()
{
    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.press(Qt::Key_A, Qt::ControlModifier));
    QTRY_VERIFY(g.dialog(Dialog::About)->isVisible());
    // The close request arrives while About is modal. It must be refused: nothing ends, both
    // windows stay up and the file keeps kSettings.
    g.form.close();
    QCOMPARE(g.programEnds, 0);
    QVERIFY(g.form.isVisible());
    QVERIFY(g.dialog(Dialog::About)->isVisible());
    QCOMPARE(g.read(QStringLiteral("quellorn.cfg")), kSettings);
    // Once About is dismissed, the same close request ends the program.
    g.control<QPushButton>(Dialog::About, "continueButton")->click();
    g.form.close();
    QCOMPARE(g.programEnds, 1);
}

void MainWindowTest::cancelledFileDialogGivesLastPath()
{
    GuiQuiz g;
    g.writeFiles(12);
    const QString chosen = g.path(QStringLiteral("more.txt"));
    g.write(QStringLiteral("more.txt"), BankText(QStringLiteral("More words"), Records(25, QStringLiteral("m"))));
    STEP(g.toIdle());

    // Queued answers for three file dialogs, where an empty string stands for Cancel. The first
    // load is cancelled, the second chooses more.txt and the third is cancelled again.
    g.fileAnswers = {QString(), chosen, QString()};
    g.entry("loadAction")->trigger();
    // A cancel before any file has been chosen leaves questionFile empty; the later cancel keeps
    // the path chosen before it.
    QCOMPARE(g.state.questionFile, QString());
    g.entry("loadAction")->trigger();
    QCOMPARE(g.state.questionFile, chosen);
    g.entry("loadAction")->trigger();
    QCOMPARE(g.state.questionFile, chosen);
    QCOMPARE(g.state.bankTitle, QStringLiteral("More words"));
    // All three dialogs start in the test folder, including the one after more.txt was chosen.
    QCOMPARE(g.fileStartFolders, QStringList(3, g.folder.path()));
}

void MainWindowTest::realMessageBoxWaitsForOk()
{
    GuiQuiz g;
    g.writeFiles(20);
    STEP(g.toIdle());
    // Switches the host to a real message box. Its modal loop blocks inside trigger(), so the
    // timer below has to press OK from within that loop.
    g.host.realMessages = true;

    QString title, text;
    QList<QAbstractButton *> buttons;
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The timer keeps firing every 10 ms; the answered flag makes sure only the first box seen
        // is read and clicked.
        if (!box || answered)
            return;
        answered = true;
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    g.entry("thirtyQuestionsAction")->trigger(); // returns once OK is pressed
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("QuellOrn"));
    QCOMPARE(text, QStringLiteral("Not enough questions"));
    // Exactly one button: the box offers only OK.
    QCOMPARE(buttons.size(), 1);
    QVERIFY(g.form.isEnabled());
}

void MainWindowTest::realFileDialogIgnoresLetterCase()
{
    GuiQuiz g;
    QTemporaryDir banks;
    // Empty files named with mixed letter cases, plus a .dat name that no question filter should
    // list.
    for (const char *name : {"upper.TXT", "lower.txt", "mixed.Txt", "other.dat"}) {
        QFile file(banks.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QStringList filters, listed;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped at once, so a later tick cannot handle the same dialog a second time while the
        // wait below spins the event loop.
        poll.stop();
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        // The folder is read in the background; a slow or busy machine gets
        // a minute for three entries.
        const auto rows = [&] { return view->model()->rowCount(view->rootIndex()); };
        // qWaitFor keeps processing events while the dialog's model fills, for up to 60000 ms. If
        // the rows never arrive, both lists stay empty and the comparisons below fail.
        if (QTest::qWaitFor([&] { return rows() >= 3; }, 60000)) {
            filters = dialog->nameFilters();
            for (int row = 0; row < rows(); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        // Rejected through the meta-object system, which is what makes chooseFile return an empty
        // string.
        QMetaObject::invokeMethod(dialog, "reject");
    });
    poll.start(10);
    const QString chosen = g.host.standard.chooseFile(BankFilters(), banks.path());

    QCOMPARE(filters, (QStringList{"Questions (*.Txt)", "Word lists (*.tsv *.csv *.kvtml)", "All files (*)"}));
    // Sorted because the order in which the model lists the files is not relied on.
    listed.sort();
    // All three text files are listed in spite of their letter case, and other.dat is left out.
    QCOMPARE(listed, (QStringList{"lower.txt", "mixed.Txt", "upper.TXT"}));
    QCOMPARE(chosen, QString()); // cancelled
}

// A spreadsheet's list with a header row: the preview proposes the header
// and shows the rows as they will be asked; Enter loads the list, Escape
// keeps the one loaded before.
void MainWindowTest::importPreviewByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("Enter loads") << int(Qt::Key_Return) << "words";
    QTest::newRow("Escape keeps the current list") << int(Qt::Key_Escape) << "Test words";
}

void MainWindowTest::importPreviewByKeyboard()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    // Qt's test mode sends standard locations to separate test folders, so that anything the
    // import keeps there stays out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    GuiQuiz g;
    g.writeFiles(25);
    QByteArray csv = "Dutch,English\r\n";
    for (int i = 1; i <= 25; ++i)
        csv += "\"het  huis " + QByteArray::number(i) + "\",\"the house\"\r\n";
    g.write(QStringLiteral("words.csv"), csv);
    STEP(g.toIdle());
    const QString before = g.state.bankTitle;
    QCOMPARE(before, QStringLiteral("Test words"));

    ImportChoices shown;
    QString firstQuestion, count;
    // Stands in for the host's import preview. It records what the preview proposes, then queues
    // the key with a zero-delay timer so the key arrives only once exec() has started its event
    // loop. The result tells the host whether to load the list.
    g.host.answerImport = [&](ImportPreviewDialog &preview) {
        shown = preview.choices();
        firstQuestion = preview.findChild<QTableWidget *>(QStringLiteral("rowsTable"))->item(0, 0)->text();
        count = preview.findChild<QLabel *>(QStringLiteral("countLabel"))->text();
        QTimer::singleShot(0, &preview, [&preview, key] { QTest::keyClick(&preview, Qt::Key(key)); });
        return preview.exec() == QDialog::Accepted;
    };
    g.fileAnswers = {g.path(QStringLiteral("words.csv"))};
    g.entry("loadAction")->trigger();
    QCOMPARE(g.host.importPreviews, 1);
    // The choices the preview proposes for this list with a header row, compared as a whole.
    QCOMPARE(shown, (ImportChoices{true, 0, 1}));
    QCOMPARE(firstQuestion, QStringLiteral("het huis 1"));
    // The count starts with 25, so only the 25 data rows are counted and the header row is not.
    QVERIFY2(count.startsWith(QStringLiteral("25 ")), qPrintable(count));
    // Enter loads the list under the title "words", its file's base name. Escape keeps "Test
    // words" from the bank loaded before.
    QCOMPARE(g.state.bankTitle, title);
    QVERIFY(g.messages.isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "test_gui_main_window.moc"
