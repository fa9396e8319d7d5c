// SPDX-License-Identifier: MIT
// The six dialogs: every way out (Enter, Escape, a close request from the
// window system) leaves the main window enabled and the dialog hidden, and
// runs the action of the button it stands for. Also what every window shows:
// texts inside their boxes and controls inside their windows.
#include "tests/gui/gui_quiz.h"

#include "windows/fit_button.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void waysOut_data();
    void waysOut();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void controlsLieInsideTheirWindows();
    void aboutShowsTheVersion_data();
    void aboutShowsTheVersion();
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
    QTest::addColumn<qreal>("pointSize"); // of the application's font; 0 keeps the platform's
    QTest::addColumn<Element>("element");
    QTest::addColumn<QString>("text");

    const std::pair<Element, const char *> texts[] = {
        {Element::Heading, "WRONG. It is de gemeentelijke ondernemingsraadsvergadering"},
        {Element::ProgressLine, "You currently have 30 out of 30 questions right."},
        {Element::SessionLine, "This session's average pass rate is 100 percent."},
        {Element::AllTimeLine, "All time average is 100"},
        {Element::ResultMessage, "You got all the questions right!"},
        {Element::ResultComment, "I would study a lot if I were you!"},
    };
    const char *names[] = {"heading with a long answer", "progress line", "session line", "all-time line",
                           "results message", "results comment"};
    for (qreal pointSize : {0.0, 14.0})
        for (size_t i = 0; i < std::size(texts); ++i)
            QTest::addRow("%s, %s", names[i], pointSize > 0 ? "14 pt" : "platform font")
                << pointSize << texts[i].first << QString::fromUtf8(texts[i].second);
}

// Whatever the desktop's fonts, a line or a caption is never cut off: the
// longest texts the program writes, and every text the windows start with,
// in the platform's font and in a large desktop font.
void DialogsTest::textsFitTheirBoxes()
{
    QFETCH(qreal, pointSize);
    QFETCH(Element, element);
    QFETCH(QString, text);

    const QFont platformFont = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(platformFont); });
    if (pointSize > 0) {
        QFont large = platformFont;
        large.setPointSizeF(pointSize);
        QApplication::setFont(large);
    }

    GuiQuiz g;
    g.form.setText(element, text);
    const auto [labels, buttons] = g.paintedTexts();
    QCOMPARE(buttons.size(), 11);
    // Drawn centred in its room: not wider, and its letters inside the room
    // from top to bottom.
    auto whole = [](const QFontMetrics &metrics, const QString &text, const QSize &room) {
        const int baseline = (room.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(text);
        return metrics.horizontalAdvance(text) <= room.width()
               && (ink.isEmpty() || (baseline + ink.top() >= 0 && baseline + ink.bottom() < room.height()));
    };
    for (const QLabel *label : labels)
        QVERIFY2(whole(label->fontMetrics(), label->text(), label->contentsRect().size()),
                 qPrintable(QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text())));
    for (const QPushButton *button : buttons) {
        const auto *fitted = dynamic_cast<const FitButton *>(button);
        QVERIFY2(fitted, qPrintable(button->objectName()));
        const QRect room = fitted->captionRect();
        QVERIFY2(whole(button->fontMetrics(), button->text(), room.size()),
                 qPrintable(QStringLiteral("%1 \"%2\" in %3x%4")
                                .arg(button->objectName(), button->text())
                                .arg(room.width())
                                .arg(room.height())));
    }
    if (pointSize > 0) // the windows were built in the large font, not in a fallback
        QCOMPARE(g.form.centralWidget()->font().pointSizeF(), pointSize);
}

// Every control lies inside the window or frame that holds it. Some boxes were
// designed a few pixels past an edge (the welcome text), so most of it is
// enough; a mistyped position puts all or most of a control outside.
void DialogsTest::controlsLieInsideTheirWindows()
{
    GuiQuiz g;
    QList<QWidget *> windows = {g.form.centralWidget()};
    for (Dialog which : kDialogs)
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

void DialogsTest::aboutShowsTheVersion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("frame title") << "frame" << "QUELLORN 1.0";
    QTest::newRow("version line") << "versionLabel" << "QuellOrn version 1.0";
}

// The project's version, as the About dialog has always shown it.
void DialogsTest::aboutShowsTheVersion()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    GuiQuiz g;
    QWidget *control = g.control(Dialog::About, qPrintable(name));
    QVERIFY(control);
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), text);
    else
        QCOMPARE(g.text(Dialog::About, qPrintable(name)), text);
}

QTEST_MAIN(DialogsTest)
#include "test_gui_dialogs.moc"
