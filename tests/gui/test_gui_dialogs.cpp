// The six dialogs: every way out (Enter, Escape, a close request from the
// window system) leaves the main window enabled and the dialog hidden, and
// runs the action of the button it stands for. Also what every window shows:
// texts inside their boxes and controls inside their windows.
#include "tests/gui/gui_quiz.h"

#include <QGroupBox>
#include <QPushButton>

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void waysOut_data();
    void waysOut();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void controlsLieInsideTheirWindows();
};

enum class Way { Enter, Escape, Close };

void DialogsTest::waysOut_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("worked"); // the Yes (or OK) action ran

    const std::pair<const char *, Dialog> dialogs[] = {
        {"About", Dialog::About},     {"start", Dialog::Start},     {"end test", Dialog::EndTest},
        {"results", Dialog::Results}, {"welcome", Dialog::Welcome}, {"reset", Dialog::Reset},
    };
    const std::pair<const char *, Way> ways[] = {{"Enter", Way::Enter}, {"Escape", Way::Escape}, {"close", Way::Close}};
    for (const auto &[dialogName, dialog] : dialogs)
        for (const auto &[wayName, way] : ways)
            QTest::addRow("%s, %s", dialogName, wayName)
                << dialog << way << (way == Way::Enter || dialog == Dialog::Welcome);
}

void DialogsTest::waysOut()
{
    QFETCH(Dialog, dialog);
    QFETCH(Way, way);
    QFETCH(bool, worked);

    GuiQuiz g;
    g.writeFiles(12, "10\r\n1\r\n\\dutch.txt\r\n150\r\n3\r\n75\r\n");
    if (dialog == Dialog::Welcome) {
        STEP(g.startUp());
    } else {
        STEP(g.toIdle());
        STEP(g.startTest());
        STEP(g.answer(g.rightAnswer()));
        // Opened as the menus and the end of a test open them.
        g.form.showDialog(dialog);
        g.form.setMainWindowEnabled(false);
    }
    ProtocolDialog *shown = g.dialog(dialog);
    QTRY_VERIFY(shown->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), shown->defaultButton());

    if (way == Way::Close)
        shown->close();
    else
        STEP(g.press(way == Way::Enter ? Qt::Key_Return : Qt::Key_Escape));

    QVERIFY(!shown->isVisible());
    QVERIFY(g.form.isEnabled());
    const QString heading = g.text("headingLabel");
    switch (dialog) {
    case Dialog::Welcome:
        QCOMPARE(g.state.welcomeDone, 1);
        QCOMPARE(g.state.bankSize, 12);
        break;
    case Dialog::Start:
        QCOMPARE(heading, worked ? QStringLiteral("Question 1") : QStringLiteral("RIGHT!"));
        QCOMPARE(g.state.rightCount, worked ? 0 : 1);
        break;
    case Dialog::EndTest:
        QCOMPARE(heading, worked ? QStringLiteral("QUELLORN") : QStringLiteral("RIGHT!"));
        QCOMPARE(g.answerBox()->isEnabled(), !worked);
        break;
    case Dialog::Reset:
        QCOMPARE(g.text("allTimeLabel"), worked ? QStringLiteral("All time average is 0")
                                          : QStringLiteral("All time average is 75"));
        break;
    case Dialog::About:
    case Dialog::Results:
        QCOMPARE(heading, QStringLiteral("RIGHT!")); // the test goes on untouched
        break;
    }
    QTRY_VERIFY(g.form.isActiveWindow());
}

void DialogsTest::textsFitTheirBoxes_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QString>("text");

    QTest::newRow("heading with a long answer")
        << Element::Heading << "WRONG. It is de gemeentelijke ondernemingsraadsvergadering";
    QTest::newRow("progress line") << Element::ProgressLine << "You currently have 30 out of 30 questions right.";
    QTest::newRow("session line") << Element::SessionLine << "This session's average pass rate is 100 percent.";
    QTest::newRow("all-time line") << Element::AllTimeLine << "All time average is 100";
    QTest::newRow("results message") << Element::ResultMessage << "You got all the questions right!";
    QTest::newRow("results comment") << Element::ResultComment << "I would study a lot if I were you!";
}

// Whatever the desktop's fonts, a line is never cut off: the longest texts
// the program writes, and every text the windows start with.
void DialogsTest::textsFitTheirBoxes()
{
    QFETCH(Element, element);
    QFETCH(QString, text);

    GuiQuiz g;
    g.form.setText(element, text);
    // Painted first: labels fit their text as they are drawn.
    g.form.grab();
    QList<QLabel *> labels = g.form.findChildren<QLabel *>();
    for (Dialog which : {Dialog::About, Dialog::Start, Dialog::EndTest, Dialog::Results, Dialog::Welcome,
                         Dialog::Reset}) {
        g.dialog(which)->grab();
        labels += g.dialog(which)->findChildren<QLabel *>();
    }
    for (const QLabel *label : std::as_const(labels)) {
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text())));
    }
}

// Every control lies inside the window or frame that holds it. Some boxes were
// designed a few pixels past an edge (the welcome text), so most of it is
// enough; a mistyped position puts all or most of a control outside.
void DialogsTest::controlsLieInsideTheirWindows()
{
    GuiQuiz g;
    QList<QWidget *> windows = {g.form.centralWidget()};
    for (Dialog which : {Dialog::About, Dialog::Start, Dialog::EndTest, Dialog::Results, Dialog::Welcome,
                         Dialog::Reset})
        windows << g.dialog(which);
    for (QWidget *window : std::as_const(windows)) {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (const QWidget *control : controls) {
            const QWidget *holder = control->parentWidget();
            if (holder != window && !qobject_cast<const QGroupBox *>(holder))
                continue; // the parts of a text box or a button
            const QRect inside = holder->rect().intersected(control->geometry());
            QVERIFY2(inside.width() * inside.height() >= 0.9 * control->width() * control->height(),
                     qPrintable(window->objectName() + QLatin1Char('/') + control->objectName()));
        }
    }
    QCOMPARE(g.form.centralWidget()->size(), QSize(499, 302));
    g.form.show();
    QCOMPARE(g.form.minimumSize(), g.form.maximumSize());
}

QTEST_MAIN(DialogsTest)
#include "test_gui_dialogs.moc"
