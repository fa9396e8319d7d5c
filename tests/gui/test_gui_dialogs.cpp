// SPDX-License-Identifier: MIT
// The six dialogs: every way out (Enter, Escape, a close request from the
// window system) leaves the main window enabled and the dialog hidden, and
// runs the action of the button it stands for. Also what every window shows:
// texts inside their boxes and controls inside their windows. The import
// preview: Enter loads whatever was changed by keyboard, and a field of
// megabytes is shown cut.
#include "tests/gui/gui_quiz.h"

#include "engine/quiz/bank.h"

#include "windows/fit_button.h"
#include "windows/shown_text.h"
#include "windows/word_list_editor.h"
#include "windows/word_list_model.h"

#include <QGroupBox>
#include <QPushButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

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
    void importPreviewEnter_data();
    void importPreviewEnter();
    void importPreviewCutsLongFields();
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

namespace {

// The button Enter presses in each dialog.
const char *EnterButton(Dialog dialog)
{
    switch (dialog) {
    case Dialog::About: return "continueButton";
    case Dialog::Welcome:
    case Dialog::Results: return "okButton";
    case Dialog::Start:
    case Dialog::EndTest:
    case Dialog::Reset: return "yesButton";
    }
    return "";
}

} // namespace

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
    QCOMPARE(QApplication::focusWidget(), g.control<QPushButton>(dialog, EnterButton(dialog)));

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

namespace {

// Keys as the keyboard sends them, one at a time: to the list of a combo
// box while it is open, else to what has the focus. A button pressed by its
// Alt key acts a moment later, as it comes up; the next key waits for that.
void PressAll(QDialog &dialog, const QList<int> &keys)
{
    for (int combined : keys) {
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QWidget *target = QApplication::activePopupWidget();
        if (target && target->focusWidget())
            target = target->focusWidget();
        if (!target)
            target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard");
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        const QList<QAbstractButton *> buttons = dialog.findChildren<QAbstractButton *>();
        QTRY_VERIFY(std::none_of(buttons.cbegin(), buttons.cend(), [](QAbstractButton *b) { return b->isDown(); }));
    }
}

QList<int> Keys(std::initializer_list<QKeyCombination> keys)
{
    QList<int> combined;
    for (QKeyCombination key : keys)
        combined << key.toCombined();
    return combined;
}

} // namespace

void DialogsTest::importPreviewEnter_data()
{
    QTest::addColumn<QList<int>>("keys");    // before the last Enter
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("headerRow");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    const auto alt = Qt::AltModifier;
    QTest::newRow("nothing changed") << Keys({}) << true << true << 0 << 1;
    QTest::newRow("header box twice") << Keys({alt | Qt::Key_F, alt | Qt::Key_F}) << true << true << 0 << 1;
    QTest::newRow("header box once") << Keys({alt | Qt::Key_F}) << true << false << 0 << 1;
    QTest::newRow("answer from its list")
        << Keys({alt | Qt::Key_A, alt | Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) << true << true << 0 << 2;
    QTest::newRow("question by arrow") << Keys({alt | Qt::Key_Q, Qt::Key_End}) << true << true << 2 << 1;
    // Alt+S leaves the focus on Swap: Enter loads, it does not swap back.
    QTest::newRow("swapped") << Keys({alt | Qt::Key_S}) << true << true << 1 << 0;
    QTest::newRow("swapped twice") << Keys({alt | Qt::Key_S, alt | Qt::Key_S}) << true << true << 0 << 1;
    // Tab to Swap and Space: Swap keeps the focus, Enter still loads.
    QTest::newRow("swapped with Space") << Keys({alt | Qt::Key_A, Qt::Key_Tab, Qt::Key_Space}) << true << true << 1 << 0;
    // The focus on Cancel shows Cancel as the default: Enter cancels, as in
    // any dialog; once the focus moves on, Enter loads again.
    QTest::newRow("on Cancel") << Keys({Qt::Key_Tab}) << false << true << 0 << 1;
    QTest::newRow("past Cancel") << Keys({Qt::Key_Tab, alt | Qt::Key_F}) << true << false << 0 << 1;
    // One column for both: Load is off and Enter does nothing until they differ.
    QTest::newRow("one column for both")
        << Keys({alt | Qt::Key_Q, Qt::Key_Down, Qt::Key_Return, alt | Qt::Key_Q, Qt::Key_Up}) << true << true << 0 << 1;
}

// Ctrl+L, a semicolon list with a header row, changes made in the preview
// by keyboard, then Enter.
void DialogsTest::importPreviewEnter()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, loaded);
    QFETCH(bool, headerRow);
    QFETCH(int, question);
    QFETCH(int, answer);
    QStandardPaths::setTestModeEnabled(true);
    GuiQuiz g;
    g.writeFiles(25);
    QByteArray csv = "Dutch;English;German\r\n";
    for (int i = 1; i <= 25; ++i)
        csv += "huis " + QByteArray::number(i) + ";house;Haus\r\n";
    g.write(QStringLiteral("words.csv"), csv);
    STEP(g.toIdle());

    ImportChoices chosen;
    g.host.answerImport = [&](ImportPreviewDialog &preview) {
        QTimer::singleShot(0, &preview, [&] {
            // A failed check leaves the preview for Escape to close.
            const auto closing = qScopeGuard([&] {
                if (preview.isVisible())
                    preview.reject();
            });
            QTRY_VERIFY(preview.isActiveWindow());
            PressAll(preview, keys);
            chosen = preview.choices();
            PressAll(preview, Keys({Qt::Key_Return}));
            QTRY_VERIFY(!preview.isVisible());
        });
        return preview.exec() == QDialog::Accepted;
    };
    g.fileAnswers = {g.path(QStringLiteral("words.csv"))};
    STEP(g.press(Qt::Key_L, Qt::ControlModifier));
    QTRY_COMPARE(g.host.importPreviews, 1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(chosen, (ImportChoices{headerRow, question, answer}));
    QCOMPARE(LoadedBankPath(g.quiz), g.path(loaded ? QStringLiteral("words.csv") : QStringLiteral("dutch.txt")));
    QVERIFY(g.messages.isEmpty());
}

// A CSV whose field holds megabytes (as a broken export writes): the preview
// shows the first few hundred letters of it, in the table, the title and the
// column's name, and so do the main window and the word-list editor; the
// list keeps it whole.
void DialogsTest::importPreviewCutsLongFields()
{
    QStandardPaths::setTestModeEnabled(true);
    GuiQuiz g;
    g.writeFiles(25);
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("long.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray huge(8 * 1024 * 1024, 'x');
        file.write("huis;" + huge + "\r\nboom;tree\r\n");
    }
    STEP(g.toIdle());
    QStringList cells, columns, labels;
    g.host.answerImport = [&](ImportPreviewDialog &preview) {
        for (int row = 0; row < preview.findChild<QTableWidget *>(QStringLiteral("rowsTable"))->rowCount(); ++row)
            for (int column = 0; column < 2; ++column)
                cells << preview.findChild<QTableWidget *>(QStringLiteral("rowsTable"))->item(row, column)->text();
        for (const QComboBox *box : preview.findChildren<QComboBox *>())
            for (int i = 0; i < box->count(); ++i)
                columns << box->itemText(i);
        for (const QLabel *label : preview.findChildren<QLabel *>())
            labels << label->text();
        return true;
    };
    g.fileAnswers = {path};
    g.entry("loadAction")->trigger();
    QCOMPARE(g.host.importPreviews, 1);
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells[0], QStringLiteral("huis"));
    QCOMPARE(cells[1].size(), kMostShownCharacters);
    QVERIFY(cells[1].endsWith(QChar(0x2026)));
    QCOMPARE(cells[3], QStringLiteral("tree"));
    for (const QString &column : std::as_const(columns))
        QVERIFY2(column.size() <= kMostShownCharacters, qPrintable(column.left(80)));
    // The title in bold: a little more than the cut text.
    for (const QString &label : std::as_const(labels))
        QVERIFY2(label.size() <= kMostShownCharacters + 20, qPrintable(label.left(80)));
    QCOMPARE(LoadedBankPath(g.quiz), path);
    QVERIFY(std::any_of(std::begin(g.state.bankAnswers), std::end(g.state.bankAnswers),
                        [](const QString &answer) { return answer.size() == 8 * 1024 * 1024; }));

    // Asked, or in a heading, the main window shows it cut too.
    const QString huge(8 * 1024 * 1024, u'x');
    for (Element element : {Element::QuestionBox, Element::Heading, Element::TitleLine})
        g.form.setText(element, huge);
    QCOMPARE(g.questionBox()->toPlainText().size(), kMostShownCharacters);
    QVERIFY(g.text("headingLabel").size() <= kMostShownCharacters);
    QVERIFY(g.text("titleLabel").size() <= kMostShownCharacters);

    // The word-list editor shows it cut and edits it whole.
    g.entry("editListAction")->trigger();
    WordListEditor *editor = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *open = qobject_cast<WordListEditor *>(window); open && open->isVisible())
            editor = open;
    QVERIFY(editor);
    const std::unique_ptr<WordListEditor> closing(editor);
    editor->grab();
    const QModelIndex field = editor->findChild<WordListModel *>(QStringLiteral("wordListModel"))->index(0, 1);
    QCOMPARE(field.data(Qt::DisplayRole).toString().size(), kMostShownCharacters);
    QCOMPARE(field.data(Qt::EditRole).toString().size(), 8 * 1024 * 1024);
}

QTEST_MAIN(DialogsTest)
#include "test_gui_dialogs.moc"
