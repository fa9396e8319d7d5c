// SPDX-License-Identifier: MIT
// The windows in Dutch, with the translations loaded as main() loads them
// (CTest runs this with LANGUAGE=nl): the menus, a message, a whole test up to
// the results dialog, and Qt's own buttons. Every Dutch caption and line fits
// its box, and the access letters stay unique where they meet.
#include "tests/gui/gui_quiz.h"

#include "windows/fit_button.h"
#include "windows/translations.h"
#include "windows/word_list_editor.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

class DutchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void menus_data();
    void menus();
    void accessLettersUnique();
    void messageInDutch();
    void wholeTestInDutch();
    void textsFitTheirBoxes();
    void qtButtonsInDutch();
    void aboutInDutch();
    void pluralsInDutch_data();
    void pluralsInDutch();
};

void DutchTest::initTestCase()
{
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("nl")),
             "run with LANGUAGE=nl");
    QVERIFY(InstallTranslations());
}

void DutchTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    const std::pair<const char *, const char *> entries[] = {
        {"fileMenu", "&Bestand"},
        {"optionMenu", "&Opties"},
        {"practiceMenu", "Oe&fenen"},
        {"listsMenu", "&Lijsten"},
        {"aboutMenu", "&Info"},
        {"loadAction", "Vragenbestand laden"},
        {"startTestAction", "Toets &starten"},
        {"exitAction", "&Afsluiten"},
        {"tenQuestionsAction", "10 vragen per toets"},
        {"reviewAction", "&Laatste toets bekijken…"},
        {"otherWayRoundAction", "&Andersom vragen"},
        {"newListAction", "&Nieuwe woordenlijst…"},
        {"aboutAction", "&Over Quellorn"},
    };
    for (const auto &[name, caption] : entries)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
}

void DutchTest::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    GuiQuiz g;
    if (const auto *menu = g.form.findChild<QMenu *>(name))
        QCOMPARE(menu->title(), caption);
    else
        QCOMPARE(g.entry(qPrintable(name))->text(), caption);
}

// Alt and a letter: no two menus of the bar, and no two entries of one menu,
// share their letter.
void DutchTest::accessLettersUnique()
{
    auto letters = [](const QList<QAction *> &actions, const QString &where) {
        QSet<QChar> seen;
        for (const QAction *action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size())
                continue;
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!seen.contains(letter), qPrintable(where + QLatin1String(": ") + text));
            seen.insert(letter);
        }
    };
    GuiQuiz g;
    STEP(letters(g.form.menuBar()->actions(), QStringLiteral("menu bar")));
    const QList<QMenu *> menus = g.form.menuBar()->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 5);
    for (const QMenu *menu : menus)
        STEP(letters(menu->actions(), menu->title()));
}

void DutchTest::messageInDutch()
{
    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    QCOMPARE(g.text("headingLabel"), QStringLiteral("QUELLORN"));
    QCOMPARE(g.text("progressLabel"), QStringLiteral("Je hebt nu 0 van de 0 vragen goed."));
    g.entry("thirtyQuestionsAction")->trigger();
    QCOMPARE(g.messages, QStringList{QStringLiteral("Niet genoeg vragen")});
    STEP(g.press(Qt::Key_T, Qt::ControlModifier));
    QTRY_VERIFY(g.dialog(Dialog::Start)->isActiveWindow());
    QCOMPARE(g.text(Dialog::Start, "questionLabel"), QStringLiteral("Wil je een nieuwe toets beginnen?"));
    QCOMPARE(g.control<QPushButton>(Dialog::Start, "yesButton")->text(), QStringLiteral("Ja"));
}

void DutchTest::wholeTestInDutch()
{
    GuiQuiz g;
    g.writeFiles(12);
    STEP(g.toIdle());
    STEP(g.startTest());
    for (int question = 1; question <= 10; ++question) {
        QCOMPARE(g.text("headingLabel"), QStringLiteral("Vraag %1").arg(question));
        const QString right = g.rightAnswer();
        const bool answerRight = question <= 7;
        STEP(g.answer(answerRight ? right : QStringLiteral("nee")));
        QCOMPARE(g.text("headingLabel"), answerRight ? QStringLiteral("GOED!") : QStringLiteral("FOUT. Het is ") + right);
        QCOMPARE(g.face(), answerRight ? QStringLiteral("Goed") : QStringLiteral("Fout"));
        STEP(g.press(Qt::Key_Return));
    }
    ProtocolDialog *results = g.dialog(Dialog::Results);
    QTRY_VERIFY(results->isActiveWindow());
    QCOMPARE(results->windowTitle(), QStringLiteral("Resultaten"));
    QCOMPARE(g.text(Dialog::Results, "headlineLabel"), QStringLiteral("UITSLAG"));
    QCOMPARE(g.text(Dialog::Results, "messageLabel"), QStringLiteral("Je hebt 70 procent goed!"));
    QCOMPARE(g.text(Dialog::Results, "commentLabel"), QStringLiteral("Goed gedaan! Ga zo door!"));
    QCOMPARE(g.described(g.control(Dialog::Results, "verdictBox")), QStringLiteral("Glimlachend gezicht"));
    STEP(g.press(Qt::Key_Return));
    QCOMPARE(g.text("sessionLabel"), QStringLiteral("Gemiddelde score deze sessie: 70 procent."));
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("Totaalgemiddelde: 70"));
}

// The longest lines the engine writes in Dutch and every caption the windows
// start with are drawn whole, and never below a readable size.
void DutchTest::textsFitTheirBoxes()
{
    GuiQuiz g;
    g.form.setText(Element::ProgressLine, QStringLiteral("Je hebt nu 30 van de 30 vragen goed."));
    g.form.setText(Element::SessionLine, QStringLiteral("Gemiddelde score deze sessie: 100 procent."));
    g.form.setText(Element::AllTimeLine, QStringLiteral("Totaalgemiddelde: 100"));
    g.form.setText(Element::ResultMessage, QStringLiteral("Je hebt alle vragen goed!"));
    g.form.setText(Element::ResultComment, QStringLiteral("Wat roestig, maar het komt er wel."));
    const auto [labels, buttons] = g.paintedTexts();
    const qreal readable = QApplication::font().pointSizeF() - 1.5;
    for (const QLabel *label : labels) {
        const QString seen = QStringLiteral("%1 \"%2\" at %3 pt")
                                 .arg(label->objectName(), label->text())
                                 .arg(label->font().pointSizeF());
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(seen));
        QVERIFY2(label->font().pointSizeF() >= readable, qPrintable(seen));
    }
    for (const QPushButton *button : buttons) {
        const auto *fitted = dynamic_cast<const FitButton *>(button);
        QVERIFY2(fitted, qPrintable(button->objectName()));
        const QString seen = QStringLiteral("%1 \"%2\" at %3 pt")
                                 .arg(button->objectName(), button->text())
                                 .arg(button->font().pointSizeF());
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= fitted->captionRect().width(),
                 qPrintable(seen));
        QVERIFY2(button->font().pointSizeF() >= readable, qPrintable(seen));
    }
}

// Qt's own texts come from its Dutch translation (qt6-translations-l10n).
void DutchTest::qtButtonsInDutch()
{
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuleren"));
}

void DutchTest::aboutInDutch()
{
    GuiQuiz g;
    QCOMPARE(g.control<QGroupBox>(Dialog::About, "frame")->title(), QStringLiteral("QUELLORN 1.0"));
    QCOMPARE(g.text(Dialog::About, "versionLabel"), QStringLiteral("QuellOrn versie 1.0"));
}

void DutchTest::pluralsInDutch_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("one row") << 1 << "1 paar" << "1 rij gekopieerd" << "1 rij achteraan geplakt";
    QTest::newRow("two rows") << 2 << "2 paren" << "2 rijen gekopieerd" << "2 rijen achteraan geplakt";
}

// The word-list editor's counts in Dutch: one pair, or more.
void DutchTest::pluralsInDutch()
{
    QFETCH(int, rows);
    QFETCH(QString, count);
    QFETCH(QString, copied);
    QFETCH(QString, pasted);
    WordList list{QStringLiteral("Getallen"), {}};
    for (int i = 1; i <= rows; ++i)
        list.pairs.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    WordListEditor editor(list, QString(), false);
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("countLabel"))->text(), count);
    auto *table = editor.findChild<QTableView *>(QStringLiteral("wordTable"));
    table->setCurrentIndex(table->model()->index(0, 0));
    table->selectAll();
    editor.findChild<QAction *>(QStringLiteral("copyAction"))->trigger();
    QCOMPARE(editor.statusBar()->currentMessage(), copied);
    editor.findChild<QAction *>(QStringLiteral("pasteAction"))->trigger();
    QCOMPARE(editor.statusBar()->currentMessage(), pasted);
}

QTEST_MAIN(DutchTest)
#include "test_gui_dutch.moc"
