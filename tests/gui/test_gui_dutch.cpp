// SPDX-License-Identifier: MIT
// The windows in Dutch, with the translations loaded as main() loads them
// (CTest runs this with LANGUAGE=nl): the menus, a message, a whole test up to
// the results dialog, and a walk through every window (the main window, its
// six dialogs, the word-list editor with its questions, the Review and
// Progress windows, the open-file dialog) in which no text the program looks
// up is left in English. Qt's own buttons in the program's dialogs are Dutch
// too. Every Dutch caption and line fits its box, and the access letters stay
// unique where they meet.
#include "tests/gui/gui_quiz.h"

#include "engine/quiz/bank.h"
#include "history/lazy_history.h"
#include "windows/fit_button.h"
#include "windows/review_window.h"
#include "windows/translations.h"
#include "windows/word_list_editor.h"
#include "windows/word_list_model.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextTable>
#include <QTranslator>
#include <QUndoStack>

#include <functional>

namespace {

// The texts looked up in the program's own contexts that no installed
// translation has. Installed before the program's and Qt's translations, it
// is asked last, only when neither knows a text, and never answers. Qt's own
// contexts (Q and a capital) are left out: Qt's Dutch need not be complete.
class UntranslatedTexts : public QTranslator {
public:
    // Reports itself non-empty even though it loads no file, so that Qt treats it as a translator
    // with texts and asks it like the loaded ones.
    bool isEmpty() const override { return false; }
    // Files each lookup it is asked about as "context: source", for example "WordListEditor:
    // Save", and answers nothing, so Qt falls back to the English source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Matches Qt's own contexts such as "QDialogButtonBox" or "QFileDialog", but not a program
        // context like "Quiz", whose second letter is lowercase, so those lookups are still filed.
        static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
        const QString where = QString::fromUtf8(context);
        // Lookups with a null or empty source are ignored, and so is any Qt context.
        if (source && *source && !qtContext.match(where).hasMatch()) {
            // The list is shared by every caller of translate, which is const, so changes to it
            // happen under the lock.
            const QMutexLocker lock(&mutex);
            // Each missing text is filed once, however often a window looks it up while it paints.
            if (!seen.contains(where + QLatin1String(": ") + QString::fromUtf8(source)))
                seen << where + QLatin1String(": ") + QString::fromUtf8(source);
        }
        // An empty QString is the translator's way of saying it has no translation for the text.
        return {};
    }
    // What was seen since the last call.
    QStringList take()
    {
        const QMutexLocker lock(&mutex);
        // Hands back the list and leaves it empty, so the next take sees only lookups made after
        // this one.
        return std::exchange(seen, {});
    }

private:
    // Mutable because translate is const but must lock and append.
    mutable QMutex mutex;
    mutable QStringList seen;
};

// Installed in initTestCase before the program's translations and emptied around each walk in
// everyWindowInDutch; it must outlive every lookup because the application keeps a pointer to it.
UntranslatedTexts untranslated;

// Answers the next modal dialog the program shows: once it is up, `answer`
// reads it and closes it. The dialog runs its own event loop, so the answer
// comes from there.
class ModalAnswer : public QObject {
public:
    // The filter goes on the whole application at construction, so the object has to exist before
    // the call that opens the dialog.
    explicit ModalAnswer(std::function<void(QDialog *)> answer) : answer(std::move(answer))
    {
        qApp->installEventFilter(this);
    }
    // Leaving the scope stops the watching even when no dialog came up.
    ~ModalAnswer() override { qApp->removeEventFilter(this); }
    // True once the callback has been handed to a shown dialog, which happens on its Show event,
    // not once the callback has run.
    bool answered() const { return !answer; }

protected:
    // Catches the Show of the first modal QDialog while an answer is still pending and queues the
    // callback on that dialog; std::exchange empties `answer`, so later dialogs are left alone.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Queued rather than called here, so the callback runs after the dialog has finished
        // showing, inside the event loop its exec() runs.
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && answer)
            QMetaObject::invokeMethod(dialog, [dialog, answer = std::exchange(answer, {})] { answer(dialog); },
                                      Qt::QueuedConnection);
        // Returns false so the Show event still reaches the dialog.
        return false;
    }

private:
    // Empty once handed off; answered() reads exactly that.
    std::function<void(QDialog *)> answer;
};

// Answers the ten questions of a test by keyboard, the first three wrong,
// and closes the results with Enter.
void TakeTest(GuiQuiz &g)
{
    // Seven right answers and three wrong ones give the 70 percent checked in wholeTestInDutch,
    // and they give the three wrong words the Progress rows count as due tomorrow.
    STEP(g.startTest());
    for (int k = 1; k <= 10; ++k) {
        // "nee" stands for a wrong answer; the right one is read from the quiz each time, before
        // the question is answered.
        STEP(g.answer(k <= 3 ? QStringLiteral("nee") : g.rightAnswer()));
        // Return moves on from the verdict to the next question, and after the tenth it moves on
        // to the results.
        GuiQuiz::press(Qt::Key_Return);
    }
    // QTRY_VERIFY polls until the Results dialog has focus, because it appears through the event
    // loop.
    QTRY_VERIFY(g.dialog(Dialog::Results)->isActiveWindow());
    GuiQuiz::press(Qt::Key_Return);
    // Closing the results with Enter gives focus back to the main form; later steps press keys
    // there.
    QTRY_VERIFY(g.form.isActiveWindow());
}

// Finds the first visible word-list editor among the top-level windows, or null while none is
// shown, so QTRY_VERIFY can wait on it.
WordListEditor *OpenEditor()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<WordListEditor *>(window); editor && editor->isVisible())
            return editor;
    return nullptr;
}

QString HeaderText(const QAbstractItemModel *model, int column)
{
    // The horizontal header's display text for the column, for example "Antwoord" for column 1 of
    // the editor's model.
    return model->headerData(column, Qt::Horizontal).toString();
}

// The first `columns` cells of each row of the table in a rich-text label,
// joined by '|', a row a line.
QString TableText(const QString &richText, int columns)
{
    // The label's HTML is parsed into a document, and only its first frame is used, when that
    // frame is a table.
    QTextDocument document;
    document.setHtml(richText);
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    auto *table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
    // A marker string instead of a crash, so a label without a table fails the comparison with a
    // readable value.
    if (!table)
        return QStringLiteral("(no table)");
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        // std::min keeps the loop inside the table, so asking for three columns of a two-column
        // table yields two; an empty heading cell gives a leading '|', as in "|Deze lijst".
        for (int column = 0; column < std::min(columns, table->columns()); ++column)
            cells << table->cellAt(row, column).firstCursorPosition().block().text();
        rows << cells.join(u'|');
    }
    return rows.join(u'\n');
}

// The column headers of a table shown cut: narrower than their text with
// the style's margins, or partly outside the header's view.
QString ClippedHeaders(const QTableView *table)
{
    const QHeaderView *header = table->horizontalHeader();
    // PM_HeaderMargin is the padding on one side of a header's text, so both sides are added.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList clipped;
    for (int column = 0; column < header->count(); ++column) {
        const QString text = HeaderText(table->model(), column);
        const int left = header->sectionViewportPosition(column);
        const int width = header->sectionSize(column);
        // With text 90 pixels wide, margins of 8 and a section 96 pixels wide, the header counts
        // as clipped; the same happens when the section starts left of the viewport or ends past
        // its right edge.
        if (width < header->fontMetrics().horizontalAdvance(text) + margins || left < 0
            || left + width > header->viewport()->width())
            clipped << QStringLiteral("%1 (%2 pixels)").arg(text).arg(width);
    }
    // Empty when no header is cut, which is what the "progress columns whole" row expects.
    return clipped.join(QLatin1String(", "));
}

} // namespace

// QtTest runs the private slots in declaration order, with initTestCase first; each *_data slot
// supplies the rows of the slot named after it.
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
    void qtTranslationInstalled();
    void everyWindowInDutch_data();
    void everyWindowInDutch();
    void aboutInDutch();
    void pluralsInDutch_data();
    void pluralsInDutch();

private:
    // Opens and paints `window` as a user gets to it, and notes what it shows
    // under the names the rows ask for.
    void walk(GuiQuiz &g, const QString &window, QMap<QString, QString> &seen);
};

void DutchTest::initTestCase()
{
    // The first UI language comes from the environment, so the Dutch expectations only hold when
    // the test is started with LANGUAGE=nl.
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("nl")),
             "run with LANGUAGE=nl");
    // Test mode sends QStandardPaths locations to test folders, so settings and histories written
    // here do not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Qt asks installed translators from the last installed to the first, so installing this one
    // first makes it the last resort, reached only when the program's and Qt's translations both
    // miss.
    QCoreApplication::installTranslator(&untranslated);
    // Has to succeed, or every Dutch comparison below would see English.
    QVERIFY(InstallTranslations());
}

void DutchTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    // Each name is the object name of a menu or an action, and each caption carries the '&' of its
    // access letter; the captions are UTF-8 because of characters like the ellipsis.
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
        {"practiseDueAction", "Te &herhalen woorden oefenen"},
        {"otherWayRoundAction", "&Andersom vragen"},
        {"accentsMenu", "Letters &met accenten"},
        {"newListAction", "&Nieuwe woordenlijst…"},
        {"recentMenu", "&Recente lijsten"},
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
    // A menu's caption is its title; when no menu has that name, the name is looked up as an
    // action and its text is compared.
    if (const auto *menu = g.form.findChild<QMenu *>(name))
        QCOMPARE(menu->title(), caption);
    else
        QCOMPARE(g.entry(qPrintable(name))->text(), caption);
}

// Alt and a letter: no two menus of the bar, and no two entries of one menu,
// share their letter.
void DutchTest::accessLettersUnique()
{
    // Takes the letter after the first '&' of each text, lowercased, so "&Opties" gives 'o' and
    // "Oe&fenen" gives 'f'. Texts with no '&', or with '&' as the last character, are skipped.
    auto letters = [](const QList<QAction *> &actions, const QString &where) {
        QSet<QChar> seen;
        for (const QAction *action : actions) {
            const QString text = action->text();
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size())
                continue;
            const QChar letter = text.at(at + 1).toLower();
            // A failed check returns from the lambda, so checking stops at the first repeated
            // letter of that list.
            QVERIFY2(!seen.contains(letter), qPrintable(where + QLatin1String(": ") + text));
            seen.insert(letter);
        }
    };
    GuiQuiz g;
    // The bar's actions are its menus, so this checks the menu titles against each other.
    STEP(letters(g.form.menuBar()->actions(), QStringLiteral("menu bar")));
    // findChildren searches the whole tree, so submenus are found as well as the menus on the bar.
    const QList<QMenu *> menus = g.form.menuBar()->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 7); // the bar's five, Accented Letters and Recent Lists
    for (const QMenu *menu : menus)
        STEP(letters(menu->actions(), menu->title()));
}

void DutchTest::messageInDutch()
{
    GuiQuiz g;
    // Twelve questions are written, which makes the thirty-question setting fail below.
    g.writeFiles(12);
    STEP(g.toIdle());
    QCOMPARE(g.text("headingLabel"), QStringLiteral("QUELLORN"));
    // At idle nothing has been asked yet, so both counts are 0.
    QCOMPARE(g.text("progressLabel"), QStringLiteral("Je hebt nu 0 van de 0 vragen goed."));
    g.entry("thirtyQuestionsAction")->trigger();
    // The whole list is compared, so exactly one message appeared, and in Dutch.
    QCOMPARE(g.messages, QStringList{QStringLiteral("Niet genoeg vragen")});
    // Ctrl+T asks whether to start a test, in the modal Start dialog.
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
        // The right answer is read before answering, because a wrong verdict repeats it in the
        // heading: "FOUT. Het is " followed by that answer.
        const QString right = g.rightAnswer();
        // Questions 1 to 7 are answered right and 8 to 10 wrong, so the score is 70 percent.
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
    // After one test, the session average and the all-time average are both that test's 70.
    QCOMPARE(g.text("sessionLabel"), QStringLiteral("Gemiddelde score deze sessie: 70 procent."));
    QCOMPARE(g.text("allTimeLabel"), QStringLiteral("Totaalgemiddelde: 70"));
}

// The longest lines the engine writes in Dutch and every caption the windows
// start with are drawn whole, and never below a readable size.
void DutchTest::textsFitTheirBoxes()
{
    GuiQuiz g;
    // The widest values these lines take: thirty of thirty questions, and a score of 100.
    g.form.setText(Element::ProgressLine, QStringLiteral("Je hebt nu 30 van de 30 vragen goed."));
    g.form.setText(Element::SessionLine, QStringLiteral("Gemiddelde score deze sessie: 100 procent."));
    g.form.setText(Element::AllTimeLine, QStringLiteral("Totaalgemiddelde: 100"));
    g.form.setText(Element::ResultMessage, QStringLiteral("Je hebt alle vragen goed!"));
    g.form.setText(Element::ResultComment, QStringLiteral("Wat roestig, maar het komt er wel."));
    const auto [labels, buttons] = g.paintedTexts();
    // Readable is 1.5 points under the application font; for a 10 pt font, no text may be drawn
    // below 8.5 pt.
    const qreal readable = QApplication::font().pointSizeF() - 1.5;
    for (const QLabel *label : labels) {
        const QString seen = QStringLiteral("%1 \"%2\" at %3 pt")
                                 .arg(label->objectName(), label->text())
                                 .arg(label->font().pointSizeF());
        // A label fits when its text's advance is within its contents rectangle, the space inside
        // its frame and margins.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(seen));
        QVERIFY2(label->font().pointSizeF() >= readable, qPrintable(seen));
    }
    for (const QPushButton *button : buttons) {
        // Every painted button must be a FitButton, whose caption rectangle is the space the text
        // is measured against.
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

// Beside its own translation the program installs Qt's Dutch one (from
// qt6-translations-l10n), for the buttons and dialogs Qt makes; the rows of
// everyWindowInDutch read them in the program's dialogs.
void DutchTest::qtTranslationInstalled()
{
    QStringList installed;
    // Only translators that are children of the application are listed, so the global
    // `untranslated` does not appear here.
    for (const QTranslator *translator : qApp->findChildren<QTranslator *>())
        installed << QFileInfo(translator->filePath()).fileName();
    // On failure the message lists the file names that were found.
    QVERIFY2(installed.contains(QStringLiteral("qtbase_nl.qm")), qPrintable(installed.join(u' ')));
}

void DutchTest::everyWindowInDutch_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // Each row gives the test's name, the window to walk, the key walk() files a text under, and
    // the text expected there.
    const struct {
        const char *row, *window, *name, *shown;
    } rows[] = {
        {"main window", "main window", "headingLabel", "QUELLORN"},
        {"About dialog", "main window", "subtitleLabel", "Woordentoets Nederlands / Engels"},
        {"editor title", "word-list editor", "windowTitle", "naamloze lijst[*] – QuellOrn Woordenlijsteditor"},
        {"editor column", "word-list editor", "answer column", "Antwoord"},
        {"editor undo entry", "word-list editor", "undoAction", "Titel wijzigen &ongedaan maken"},
        {"editor redo entry", "word-list editor", "redoAction", "Titel wijzigen opnieuw &doen"},
        {"editor unsaved question", "word-list editor", "unsaved question",
         "Wil je de wijzigingen in ‘naamloze lijst’ opslaan voordat de lijst sluit?"},
        {"editor unsaved Qt button", "word-list editor", "unsaved Save", "Opslaan"},
        {"editor save dialog filters", "editor save dialog", "filters",
         "Vragen (*.Txt);;KVTML-woordenlijst (*.kvtml);;Door komma's gescheiden waarden (*.csv);;"
         "Door tabs gescheiden waarden (*.tsv);;Alle bestanden (*)"},
        {"editor save dialog Qt button", "editor save dialog", "Cancel", "Annuleren"},
        {"review title", "review window", "windowTitle", "Laatste toets bekijken"},
        {"review column", "review window", "right column", "Juiste antwoord"},
        {"review verdict", "review window", "first verdict", "Fout"},
        {"progress title", "progress window", "windowTitle", "Voortgang"},
        {"progress column", "progress window", "wrong column", "Fout"},
        {"progress last column", "progress window", "typed column", "Laatst getypt"},
        {"progress columns whole", "progress window", "clipped columns", ""},
        // After a test of three wrong answers and seven right ones: the
        // loaded list's column (the other's numbers are of every list).
        {"progress due words", "progress window", "forecastLabel",
         "|Deze lijst\nVandaag te herhalen|0\nMorgen te herhalen|3\nIn de 7 dagen na vandaag te herhalen|10\n"
         "Nieuwe woorden|30\nIn leerfase|10\nGekend|0"},
        {"progress due words headings", "progress window", "forecast headings", "|Deze lijst|Alle lijsten"},
        {"import preview title", "import preview", "windowTitle", "Woordenlijst importeren"},
        {"import preview format", "import preview", "format", "Door komma's gescheiden waarden, met puntkomma's als scheidingsteken uit woorden.csv"},
        {"import preview count", "import preview", "count", "1.200 paren"},
        {"import preview warnings", "import preview", "warnings",
         "1 rij met een lege vraag of een leeg antwoord wordt weggelaten.\n"
         "Deze lijst heeft 1.200 paren; een testbank bevat er 999: de eerste 999 worden gebruikt"},
        {"load dialog title", "load dialog", "windowTitle", "Vragenbestand laden"},
        {"load dialog filters", "load dialog", "filters",
         "Vragen (*.Txt);;Woordenlijsten (*.tsv *.csv *.kvtml);;Alle bestanden (*)"},
        {"load dialog Qt button", "load dialog", "Cancel", "Annuleren"},
    };
    // fromUtf8 keeps the curly quotes and dashes of the expected Dutch texts.
    for (const auto &row : rows)
        QTest::newRow(row.row) << QString::fromUtf8(row.window) << QString::fromUtf8(row.name)
                               << QString::fromUtf8(row.shown);
}

// Each window as a Dutch user meets it: what the row names reads in Dutch,
// and no text the window looked up on the way was missing from the
// translation (left in English, or filed under a context the program does
// not look it up in).
void DutchTest::everyWindowInDutch()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, shown);

    // Discards lookups left by earlier tests and rows, so only this walk is judged.
    untranslated.take();
    QMap<QString, QString> seen;
    {
        // The quiz lives in its own scope, so texts looked up while its windows are torn down are
        // caught by the next take as well.
        GuiQuiz g;
        STEP(walk(g, window, seen));
    }
    const QStringList english = untranslated.take();
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("left in English: ") + english.join(QLatin1String(" | "))));
    // When the name is missing, the message lists every name the walk noted.
    QVERIFY2(seen.contains(name), qPrintable(QStringList(seen.keys()).join(u' ')));
    QCOMPARE(seen.value(name), shown);
}

void DutchTest::walk(GuiQuiz &g, const QString &window, QMap<QString, QString> &seen)
{
    // Forty questions are written; after one test of ten, that gives the Progress window's 30 new
    // words and 10 in learning.
    g.writeFiles(40);
    if (window == QLatin1String("main window")) {
        STEP(g.toIdle());
        // Every label and button the main window paints is noted under its object name, which
        // covers rows such as headingLabel and subtitleLabel.
        const auto [labels, buttons] = g.paintedTexts();
        for (const QLabel *label : labels)
            seen.insert(label->objectName(), label->text());
        for (const QPushButton *button : buttons)
            seen.insert(button->objectName(), button->text());
        return;
    }
    if (window == QLatin1String("word-list editor")) {
        STEP(g.toIdle());
        g.entry("newListAction")->trigger();
        // Waits until the editor has appeared, then fetches it again to use it.
        QTRY_VERIFY(OpenEditor());
        WordListEditor *editor = OpenEditor();
        QTRY_VERIFY(editor->isActiveWindow());
        // grab() paints the editor off screen, so texts looked up only while painting are looked
        // up too.
        editor->grab();
        seen.insert(QStringLiteral("windowTitle"), editor->windowTitle());
        seen.insert(QStringLiteral("answer column"), HeaderText(editor->findChild<WordListModel *>(QStringLiteral("wordListModel")), 1));
        auto *titleBox = editor->findChild<QLineEdit *>(QStringLiteral("titleBox"));
        titleBox->setFocus();
        // Typing a title pushes an undo step, which gives the undo entry its "Titel wijzigen"
        // text.
        QTest::keyClicks(titleBox, QStringLiteral("Dieren"));
        QTRY_VERIFY(editor->findChild<WordListModel *>(QStringLiteral("wordListModel"))->undoStack()->canUndo());
        auto *undo = editor->findChild<QAction *>(QStringLiteral("undoAction"));
        // The undo text is read before it is triggered; afterwards the same change is offered for
        // redo.
        seen.insert(undo->objectName(), undo->text());
        undo->trigger();
        auto *redo = editor->findChild<QAction *>(QStringLiteral("redoAction"));
        seen.insert(redo->objectName(), redo->text());
        // Redoing brings the change back, so the list is unsaved again and closing has to ask.
        redo->trigger();
        editor->grab();
        // Closing asks about the changes, in Qt's message box; Discard.
        ModalAnswer question([&seen](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box) {
                dialog->reject();
                return;
            }
            seen.insert(QStringLiteral("unsaved question"), box->text());
            seen.insert(QStringLiteral("unsaved Save"), box->button(QMessageBox::Save)->text());
            seen.insert(QStringLiteral("unsaved Cancel"), box->button(QMessageBox::Cancel)->text());
            // Discard lets the editor close without saving and without a second dialog.
            box->button(QMessageBox::Discard)->click();
        });
        // The QPointer turns null once the editor object is destroyed; QTRY_VERIFY waits for that.
        QPointer<WordListEditor> closing = editor;
        editor->close();
        QVERIFY(question.answered());
        QTRY_VERIFY(!closing);
        return;
    }
    if (window == QLatin1String("editor save dialog")) {
        // The editor is built on its own, with no main window, just so the save dialog has a
        // parent window.
        WordListEditor editor(WordList{}, QString(), WordListEditor::Saving::ToItsFile);
        ModalAnswer saveDialog([&seen](QDialog *dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                seen.insert(QStringLiteral("filters"), files->nameFilters().join(QLatin1String(";;")));
                if (auto *buttons = files->findChild<QDialogButtonBox *>())
                    seen.insert(QStringLiteral("Cancel"), buttons->button(QDialogButtonBox::Cancel)->text());
            }
            dialog->reject();
        });
        StandardEditorHost host;
        // The dialog is rejected, so no path comes back.
        QCOMPARE(host.chooseSavePath(&editor, g.path(QStringLiteral("dieren.txt"))).path, QString());
        QVERIFY(saveDialog.answered());
        return;
    }
    if (window == QLatin1String("import preview")) {
        // A header line, one row with an empty question, and then 1200 pairs: one row dropped, and
        // more pairs than a bank holds.
        QByteArray csv = "Nederlands;Engels\n;leeg\n";
        for (int i = 1; i <= 1200; ++i)
            csv += "woord " + QByteArray::number(i) + ";word\n";
        g.write(QStringLiteral("woorden.csv"), csv);
        STEP(g.toIdle());
        // The preview's texts are read inside the callback, while it is up; the format label is
        // the one naming the file.
        g.host.answerImport = [&seen](ImportPreviewDialog &preview) {
            preview.grab();
            seen.insert(QStringLiteral("windowTitle"), preview.windowTitle());
            for (const QLabel *label : preview.findChildren<QLabel *>()) {
                if (label->text().contains(QLatin1String("woorden.csv")))
                    seen.insert(QStringLiteral("format"), label->text());
            }
            seen.insert(QStringLiteral("count"), preview.findChild<QLabel *>(QStringLiteral("countLabel"))->text());
            seen.insert(QStringLiteral("warnings"), preview.findChild<QLabel *>(QStringLiteral("warningsLabel"))->text());
            return false;
        };
        // The load entry takes this path instead of showing a file dialog.
        g.fileAnswers = {g.path(QStringLiteral("woorden.csv"))};
        g.entry("loadAction")->trigger();
        // Exactly one preview was shown for the one file.
        QCOMPARE(g.host.importPreviews, 1);
        return;
    }
    if (window == QLatin1String("review window")) {
        STEP(g.toIdle());
        STEP(TakeTest(g));
        // Ctrl+Shift+R opens the review of the last test.
        GuiQuiz::press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        ReviewWindow *review = g.window<ReviewWindow>("reviewWindow");
        QVERIFY(review);
        QTRY_VERIFY(review->isActiveWindow());
        review->grab();
        seen.insert(QStringLiteral("windowTitle"), review->windowTitle());
        const QAbstractItemModel *rows = review->findChild<QTableView *>(QStringLiteral("answerTable"))->model();
        seen.insert(QStringLiteral("right column"), HeaderText(rows, ReviewWindow::RightColumn));
        // The first question was answered wrong, so the first row's verdict is "Fout".
        seen.insert(QStringLiteral("first verdict"), rows->index(0, ReviewWindow::VerdictColumn).data().toString());
        for (const QLabel *label : review->findChildren<QLabel *>())
            seen.insert(label->objectName(), label->text());
        review->close();
        return;
    }
    if (window == QLatin1String("progress window")) {
        // A history in the test folder; the quiz points at it only until the walk returns, when
        // this local goes away.
        LazyHistory history(QStringLiteral(PROGRAM_FOLDER), g.path(QStringLiteral("history.sqlite")));
        g.quiz.history = &history;
        // The Progress window's module, from the build, in the program folder.
        QVERIFY(QFile::copy(QStringLiteral(PROGRAM_FOLDER "/libquellorn_progress.so"),
                            g.path(QStringLiteral("libquellorn_progress.so"))));
        STEP(g.toIdle());
        STEP(TakeTest(g));
        GuiQuiz::press(Qt::Key_P, Qt::ControlModifier);
        // If the window never appears, the failure shows the messages the program gave instead.
        QTRY_VERIFY2(g.window("progressWindow") && g.window("progressWindow")->isVisible(),
                     qPrintable(g.messages.join(u'|')));
        QWidget *progress = g.window("progressWindow");
        progress->grab();
        seen.insert(QStringLiteral("windowTitle"), progress->windowTitle());
        auto *hardest = progress->findChild<QTableView *>(QStringLiteral("hardestTable"));
        // Columns 1 and 3 of the hardest-words table carry the wrong count and the last typed
        // answer.
        seen.insert(QStringLiteral("wrong column"), HeaderText(hardest->model(), 1));
        seen.insert(QStringLiteral("typed column"), HeaderText(hardest->model(), 3));
        seen.insert(QStringLiteral("clipped columns"), ClippedHeaders(hardest));
        for (const QLabel *label : progress->findChildren<QLabel *>())
            seen.insert(label->objectName(), label->text());
        // The forecast label holds a rich-text table; its first two columns become the row text,
        // for example "Morgen te herhalen|3".
        const QString forecast = seen.value(QStringLiteral("forecastLabel"));
        seen.insert(QStringLiteral("forecastLabel"), TableText(forecast, 2));
        // The first line of the three-column read is the headings row, whose first cell is empty.
        seen.insert(QStringLiteral("forecast headings"), TableText(forecast, 3).section(u'\n', 0, 0));
        progress->close();
        // Cleared so that nothing points at the history once it is gone.
        g.quiz.history = nullptr;
        return;
    }
    if (window == QLatin1String("load dialog")) {
        STEP(g.toIdle());
        // With real file dialogs the load entry shows a QFileDialog, which the ModalAnswer below
        // reads and rejects.
        g.host.realFileDialogs = true;
        ModalAnswer loadDialog([&seen](QDialog *dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                seen.insert(QStringLiteral("windowTitle"), files->windowTitle());
                seen.insert(QStringLiteral("filters"), files->nameFilters().join(QLatin1String(";;")));
                if (auto *buttons = files->findChild<QDialogButtonBox *>())
                    seen.insert(QStringLiteral("Cancel"), buttons->button(QDialogButtonBox::Cancel)->text());
            }
            dialog->reject();
        });
        g.entry("loadAction")->trigger();
        QVERIFY(loadDialog.answered());
        return;
    }
    // A window name no branch knows fails the row with that name.
    QFAIL(qPrintable(QStringLiteral("no walk to the ") + window));
}

void DutchTest::aboutInDutch()
{
    GuiQuiz g;
    // The About dialog's frame title and version line.
    QCOMPARE(g.control<QGroupBox>(Dialog::About, "frame")->title(), QStringLiteral("QUELLORN 1.0"));
    QCOMPARE(g.text(Dialog::About, "versionLabel"), QStringLiteral("QuellOrn versie 1.0"));
}

void DutchTest::pluralsInDutch_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasted");
    // Dutch has a singular for one and a plural from two: "paar" and "paren", "rij" and "rijen".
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
    // Pairs "q1"/"a1", "q2"/"a2" and so on, one per row asked for.
    for (int i = 1; i <= rows; ++i)
        list.pairs.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    WordListEditor editor(list, QString(), WordListEditor::Saving::ToItsFile);
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("countLabel"))->text(), count);
    auto *table = editor.findChild<QTableView *>(QStringLiteral("wordTable"));
    // A current index is set before selecting all, so the copy has a starting cell.
    table->setCurrentIndex(table->model()->index(0, 0));
    table->selectAll();
    editor.findChild<QAction *>(QStringLiteral("copyAction"))->trigger();
    QCOMPARE(editor.statusBar()->currentMessage(), copied);
    // The copied rows are pasted at the end of the list, as the status line says.
    editor.findChild<QAction *>(QStringLiteral("pasteAction"))->trigger();
    QCOMPARE(editor.statusBar()->currentMessage(), pasted);
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DutchTest)
#include "test_gui_dutch.moc"
