// SPDX-License-Identifier: MIT
// The Review Last Test window over logs built in memory: what each row shows
// and tells a screen reader, the marks on wrong answers, when each word is
// due again and the list it came from, copying, the ways out, and texts that
// are long or look like markup.
#include "windows/review_window.h"
#include "windows/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

TestLog Log(const QList<LoggedAnswer> &answers)
{
    TestLog log;
    log.answers = answers;
    log.finished = true;
    log.length = int(answers.size());
    for (const LoggedAnswer &answer : answers)
        log.rightCount += answer.right ? 1 : 0;
    log.bankTitle = u"Test words"_s;
    return log;
}

// A small test: right, one letter wrong, accents only, an extra blank.
TestLog SmallLog()
{
    return Log({{u"house"_s, u"huis"_s, u"Huis"_s, true},
                {u"tree"_s, u"boom"_s, u"bom"_s, false},
                {u"coffee"_s, u"café"_s, u"cafe"_s, false},
                {u"cat"_s, u"kat"_s, u"kat "_s, false}});
}

// A marked cell as the table paints it, written out: plain letters as they
// are, struck-through ones as [-x], underlined ones as [+x]. A mark that is
// colour alone, or a wrong mix of marks, is written out as such.
QString Marks(const QModelIndex &cell)
{
    const QVariant marked = cell.data(ReviewWindow::MarkedTextRole);
    if (!marked.isValid())
        return u"(no marks)"_s;
    QTextDocument document;
    WriteMarkedText(document, marked.value<MarkedText>());
    QString written;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush);
            if (format.fontStrikeOut() && !format.fontUnderline() && coloured)
                written += u"[-"_s + fragment.text() + u']';
            else if (format.fontUnderline() && format.fontWeight() == QFont::Bold && !format.fontStrikeOut() && coloured)
                written += u"[+"_s + fragment.text() + u']';
            else if (!format.fontStrikeOut() && !format.fontUnderline() && !coloured)
                written += fragment.text();
            else
                written += u"(odd mark on "_s + fragment.text() + u')';
        }
    }
    return written;
}

QString Said(QTableView *table, int row)
{
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(table);
    if (!seen || !seen->tableInterface())
        return u"(no table for screen readers)"_s;
    QAccessibleInterface *cell = seen->tableInterface()->cellAt(row, ReviewWindow::NumberColumn);
    return cell ? cell->text(QAccessible::Name) : u"(no cell)"_s;
}

// The window's controls, found by name as the tests of the other windows
// find theirs.
template <typename Control>
Control *Find(const ReviewWindow &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("The review window has no %s", name);
    return control;
}

QLabel *Label(const ReviewWindow &window, const char *name)
{
    return Find<QLabel>(window, name);
}

QPushButton *Button(const ReviewWindow &window, const char *name)
{
    return Find<QPushButton>(window, name);
}

QTableView *Table(const ReviewWindow &window)
{
    return Find<QTableView>(window, "answerTable");
}

const QAbstractItemModel *Rows(const ReviewWindow &window)
{
    return Table(window)->model();
}

// The rows as the table shows them: the cells of the columns not hidden,
// joined by '|'.
QStringList ShownRows(const ReviewWindow &window)
{
    const QTableView *table = Table(window);
    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            if (!table->isColumnHidden(column))
                cells << table->model()->index(row, column).data().toString();
        shown << cells.join(u'|');
    }
    return shown;
}

QStringList ShownHeaders(const ReviewWindow &window)
{
    const QTableView *table = Table(window);
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        if (!table->isColumnHidden(column))
            headers << table->model()->headerData(column, Qt::Horizontal).toString();
    return headers;
}

// Shown and active, with the keyboard on the table.
bool ShowActive(ReviewWindow &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window)
        && QTest::qWaitFor([&window] { return QApplication::focusWidget() == Table(window); });
}

} // namespace

class ReviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // English plural forms, as the program shows them.
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }
    void rows();
    void verdicts_data();
    void verdicts();
    void marks_data();
    void marks();
    void copy();
    void nextDates_data();
    void nextDates();
    void listTitles();
    void waysOut_data();
    void waysOut();
    void emptyLogAndNewLog();
    void longAnswersKeepTheLayout();
    void markupShownAsText();
};

void ReviewWindowTest::rows()
{
    TestLog log = SmallLog();
    log.otherWayRound = true;
    ReviewWindow window(log);
    QCOMPARE(window.windowTitle(), u"Review Last Test"_s);
    QVERIFY(!window.isModal());
    QCOMPARE(Label(window, "titleLabel")->text(), u"Test words"_s);
    QCOMPARE(Label(window, "summaryLabel")->text(), u"Test, asked the other way round: 1 of 4 right"_s);

    QCOMPARE(Rows(window)->columnCount(), int(ReviewWindow::ColumnCount));
    // Without a history and from one list: no due days, no lists.
    QCOMPARE(ShownHeaders(window),
             (QStringList{u"No."_s, u"Question"_s, u"Your answer"_s, u"Right answer"_s, u"Verdict"_s}));
    QCOMPARE(ShownRows(window), (QStringList{u"1|house|Huis|huis|Right"_s, u"2|tree|bom|boom|Wrong"_s,
                                 u"3|coffee|cafe|café|Wrong (accents only)"_s,
                                 u"4|cat|kat |kat|Wrong (extra blank)"_s}));

    log.practice = true;
    log.otherWayRound = false;
    log.finished = false;
    window.setLog(log);
    QCOMPARE(Label(window, "summaryLabel")->text(), u"Practice round: 1 of 4 right (ended early)"_s);

    // A round of the hardest words asks each word the way it was asked before.
    log.answers[1].otherWayRound = log.answers[3].otherWayRound = true;
    log.finished = true;
    window.setLog(log);
    QCOMPARE(Label(window, "summaryLabel")->text(), u"Practice round, 2 of 4 asked the other way round: 1 of 4 right"_s);

    QVERIFY(ShowActive(window));
    QVERIFY(!QApplication::activeModalWidget());
}

void ReviewWindowTest::verdicts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("said");

    QTest::newRow("right, other case")
        << u"Huis"_s << u"huis"_s << true << u"Right"_s << u"Question 1, right: you typed Huis"_s;
    QTest::newRow("wrong") << u"huys"_s << u"huis"_s << false << u"Wrong"_s
                           << u"Question 1, wrong: you typed huys, the right answer is huis"_s;
    QTest::newRow("accents only") << u"huïs"_s << u"huis"_s << false << u"Wrong (accents only)"_s
                                  << u"Question 1, wrong, accents only: you typed huïs, the right answer is huis"_s;
    QTest::newRow("extra blank") << u"huis "_s << u"huis"_s << false << u"Wrong (extra blank)"_s
                                 << u"Question 1, wrong, extra blank: you typed huis , the right answer is huis"_s;
    QTest::newRow("nothing typed") << QString() << u"huis"_s << false << u"Wrong"_s
                                   << u"Question 1, wrong: you typed nothing, the right answer is huis"_s;
    QTest::newRow("place markers typed") << u"%3%2"_s << u"huis"_s << false << u"Wrong"_s
                                         << u"Question 1, wrong: you typed %3%2, the right answer is huis"_s;
}

void ReviewWindowTest::verdicts()
{
    QFETCH(QString, typed);
    QFETCH(QString, right);
    QFETCH(bool, counted);
    QFETCH(QString, verdict);
    QFETCH(QString, said);

    ReviewWindow window(Log({{u"house"_s, right, typed, counted}}));
    QCOMPARE(Rows(window)->index(0, ReviewWindow::VerdictColumn).data().toString(), verdict);
    QCOMPARE(Said(Table(window), 0), said);
}

void ReviewWindowTest::marks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("typedMarks");
    QTest::addColumn<QString>("rightMarks");

    QTest::newRow("one letter wrong") << u"huys"_s << u"huis"_s << u"hu[-y]s"_s << u"hu[+i]s"_s;
    QTest::newRow("letter left out") << u"bom"_s << u"boom"_s << u"bom"_s << u"bo[+o]m"_s;
    QTest::newRow("case kept as typed") << u"HUYS"_s << u"huis"_s << u"HU[-Y]S"_s << u"hu[+i]s"_s;
    QTest::newRow("accents only") << u"cafe"_s << u"café"_s << u"caf[-e]"_s << u"caf[+é]"_s;
    QTest::newRow("extra blank shows") << u"kat "_s << u"kat"_s << u"kat[-\u2423]"_s << u"kat"_s;
    QTest::newRow("markup typed") << u"<b>vet</b>"_s << u"vet"_s << u"[-<b>]vet[-</b>]"_s << u"vet"_s;
    QTest::newRow("nothing typed") << QString() << u"huis"_s << u"(no marks)"_s << u"[+huis]"_s;
    // The cell starts shortly before a mistake far into a long answer.
    const QString start(1000, u'a');
    const QString lead(40, u'a');
    QTest::newRow("mistake far in")
        << start + u"x"_s << start + u"y"_s << u"…"_s + lead + u"[-x]"_s << u"…"_s + lead + u"[+y]"_s;
    QTest::newRow("long answer cut")
        << u"x"_s + start << u"y"_s + start << u"[-x]"_s + QString(299, u'a') + u"…"_s
        << u"[+y]"_s + QString(299, u'a') + u"…"_s;
}

void ReviewWindowTest::marks()
{
    QFETCH(QString, typed);
    QFETCH(QString, right);
    QFETCH(QString, typedMarks);
    QFETCH(QString, rightMarks);

    ReviewWindow window(Log({{u"house"_s, u"huis"_s, u"huis"_s, true}, {u"q"_s, right, typed, false}}));
    const QAbstractItemModel *model = Rows(window);
    QCOMPARE(Marks(model->index(1, ReviewWindow::TypedColumn)), typedMarks);
    QCOMPARE(Marks(model->index(1, ReviewWindow::RightColumn)), rightMarks);
    // A right answer is shown plain.
    QCOMPARE(Marks(model->index(0, ReviewWindow::TypedColumn)), u"(no marks)"_s);
    QCOMPARE(Marks(model->index(0, ReviewWindow::RightColumn)), u"(no marks)"_s);
}

void ReviewWindowTest::copy()
{
    TestLog log = SmallLog();
    log.answers[1].rightAnswer = u"bo\tom"_s; // a tab would split the line's fields
    ReviewWindow window(log);
    QVERIFY(ShowActive(window));
    const QString all = u"1\thouse\tHuis\thuis\tRight\n"
                        u"2\ttree\tbom\tbo om\tWrong\n"
                        u"3\tcoffee\tcafe\tcafé\tWrong (accents only)\n"
                        u"4\tcat\tkat \tkat\tWrong (extra blank)\n"_s;
    QApplication::clipboard()->clear();
    QTest::keyClick(Table(window), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), all);

    Table(window)->selectRow(2);
    QTest::keyClick(Table(window), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"3\tcoffee\tcafe\tcafé\tWrong (accents only)\n"_s);

    QTest::keyClick(Table(window), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Table(window)->selectionModel()->selectedRows().size(), 4);
    QApplication::clipboard()->clear();
    Button(window, "copyButton")->click();
    QCOMPARE(QApplication::clipboard()->text(), all);
}

// A memory of a word answered before and due on `dueDay`.
CardMemory DueOn(qint64 dueDay)
{
    return CardMemory{5, 5, dueDay - 4, dueDay, 2};
}

void ReviewWindowTest::nextDates_data()
{
    QTest::addColumn<QList<qint64>>("dueIn"); // days from today of rows 1, 2, 5; none: not in the history
    QTest::addColumn<QStringList>("shown");   // the "Due again" cells, rows 1 to 5
    QTest::addColumn<QString>("said");        // of row 2
    QTest::newRow("today, tomorrow, in days")
        << QList<qint64>{0, 1, 3} << QStringList{u"today"_s, u"tomorrow"_s, QString(), u"today"_s, u"in 3 days"_s}
        << u"Question 2, right: you typed kat; due again tomorrow"_s;
    QTest::newRow("overdue, a week, a day")
        << QList<qint64>{-2, 7, 1} << QStringList{u"today"_s, u"in 7 days"_s, QString(), u"today"_s, u"tomorrow"_s}
        << u"Question 2, right: you typed kat; due again in 7 days"_s;
    QTest::newRow("no history") << QList<qint64>{} << QStringList{} << u"Question 2, right: you typed kat"_s;
}

// Each word's next due day from the memories the window is given, counted
// from the day it is given; a word asked twice says the same on both rows,
// one asked the other way round is a card of its own, one the history does
// not have says nothing. Without any, there is no column.
void ReviewWindowTest::nextDates()
{
    QFETCH(QList<qint64>, dueIn);
    QFETCH(QStringList, shown);
    QFETCH(QString, said);
    const qint64 today = QDate(2026, 3, 2).toJulianDay();
    const TestLog log = Log({{u"dog"_s, u"hond"_s, u"hund"_s, false},
                             {u"cat"_s, u"kat"_s, u"kat"_s, true},
                             {u"fish"_s, u"vis"_s, u"vis"_s, true},
                             {u"Dog"_s, u"Hond"_s, u"hond"_s, true}, // the first card again
                             {u"kat"_s, u"cat"_s, u"cat"_s, true, true}});
    NextDates next{{}, today};
    for (int i = 0; i < dueIn.size(); ++i)
        next.memories.insert(CardKeyOf(log.answers[QList<int>{0, 1, 4}[i]]), DueOn(today + dueIn[i]));
    ReviewWindow window(log, next);

    QStringList cells;
    for (int row = 0; row < log.answers.size(); ++row)
        cells << Rows(window)->index(row, ReviewWindow::NextColumn).data().toString();
    QCOMPARE(Table(window)->isColumnHidden(ReviewWindow::NextColumn), shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(cells, shown);
        QCOMPARE(ShownHeaders(window).last(), u"Due again"_s);
    }
    QCOMPARE(Said(Table(window), 1), said);
    QCOMPARE(window.rowsAsText().split(u'\n').at(1),
             shown.isEmpty() ? u"2\tcat\tkat\tkat\tRight"_s : u"2\tcat\tkat\tkat\tRight\t"_s + shown[1]);

    // The column whole, as wide as its widest day.
    QVERIFY(ShowActive(window));
    if (!shown.isEmpty())
        for (const QString &day : shown)
            QVERIFY2(Table(window)->columnWidth(ReviewWindow::NextColumn)
                         > Table(window)->fontMetrics().horizontalAdvance(day),
                     qPrintable(day));
}

// In a round of the words of several lists, each word's list, in a column,
// its tooltip (the file) and the copy; a test of one list has no such column.
void ReviewWindowTest::listTitles()
{
    TestLog log = Log({{u"dog"_s, u"hond"_s, u"hond"_s, true},
                       {u"red"_s, u"rood"_s, u"root"_s, false},
                       {u"cat"_s, u"kat"_s, u"kat"_s, true}});
    log.practice = true;
    log.answers[0].listTitle = log.answers[2].listTitle = u"Animals"_s;
    log.answers[0].listPath = log.answers[2].listPath = u"/lists/animals.kvtml"_s;
    log.answers[1].listTitle = u"Colours\tand more"_s;
    ReviewWindow window(log);
    QCOMPARE(ShownHeaders(window),
             (QStringList{u"No."_s, u"Question"_s, u"Your answer"_s, u"Right answer"_s, u"Verdict"_s, u"List"_s}));
    QCOMPARE(ShownRows(window), (QStringList{u"1|dog|hond|hond|Right|Animals"_s,
                                             u"2|red|root|rood|Wrong|Colours\tand more"_s,
                                             u"3|cat|kat|kat|Right|Animals"_s}));
    QTextDocument tip;
    tip.setHtml(Rows(window)->index(0, ReviewWindow::ListColumn).data(Qt::ToolTipRole).toString());
    QCOMPARE(tip.toPlainText(), u"/lists/animals.kvtml"_s);
    QCOMPARE(Said(Table(window), 0), u"Question 1, right: you typed hond; from the list Animals"_s);
    QCOMPARE(window.rowsAsText(), u"1\tdog\thond\thond\tRight\tAnimals\n"
                                  u"2\tred\troot\trood\tWrong\tColours and more\n"
                                  u"3\tcat\tkat\tkat\tRight\tAnimals\n"_s);

    // The next round is of one list again.
    window.setLog(Log({{u"dog"_s, u"hond"_s, u"hond"_s, true}}));
    QCOMPARE(ShownRows(window), QStringList{u"1|dog|hond|hond|Right"_s});
    QCOMPARE(window.rowsAsText(), u"1\tdog\thond\thond\tRight\n"_s);
}

enum class Focus { Table, CopyButton };

void ReviewWindowTest::waysOut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Focus>("focus");
    QTest::newRow("Enter in the table") << int(Qt::Key_Return) << Focus::Table;
    QTest::newRow("keypad Enter in the table") << int(Qt::Key_Enter) << Focus::Table;
    QTest::newRow("Escape in the table") << int(Qt::Key_Escape) << Focus::Table;
    QTest::newRow("Enter on Copy") << int(Qt::Key_Return) << Focus::CopyButton;
    QTest::newRow("Escape on Copy") << int(Qt::Key_Escape) << Focus::CopyButton;
}

void ReviewWindowTest::waysOut()
{
    QFETCH(int, key);
    QFETCH(Focus, focus);
    ReviewWindow window(SmallLog());
    QVERIFY(ShowActive(window));
    if (focus == Focus::CopyButton) {
        Button(window, "copyButton")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Button(window, "copyButton"));
    }
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(QApplication::clipboard()->text().isEmpty());

    // Shown again, the focus starts on the table again.
    QVERIFY(ShowActive(window));
}

void ReviewWindowTest::emptyLogAndNewLog()
{
    ReviewWindow window{TestLog()};
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(Label(window, "summaryLabel")->text(), u"No test has been taken yet."_s);
    QVERIFY(!Table(window)->isVisible());
    QVERIFY(!Button(window, "copyButton")->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), Button(window, "closeButton"));

    window.setLog(SmallLog());
    QVERIFY(Table(window)->isVisible());
    QCOMPARE(Rows(window)->rowCount(), 4);
    window.setLog(Log({{u"dog"_s, u"hond"_s, u"hond"_s, true}}));
    QCOMPARE(Rows(window)->rowCount(), 1);
    QCOMPARE(window.rowsAsText(), u"1\tdog\thond\thond\tRight\n"_s);
}

void ReviewWindowTest::longAnswersKeepTheLayout()
{
    // Over a million letters in words, wrong at the start and at the end, so
    // every cell would wrap to thousands of lines.
    const QString words = u"woord "_s.repeated(200'000);
    TestLog log = SmallLog();
    log.answers << LoggedAnswer{words, words + u'b', u'x' + words, false};
    ReviewWindow window(log);
    QVERIFY(ShowActive(window));
    const QSize size = window.size();
    for (int column = 0; column < ReviewWindow::ColumnCount; ++column) {
        const QModelIndex cell = Rows(window)->index(4, column);
        QVERIFY(cell.data().toString().size() <= 301);
        QVERIFY(cell.data(Qt::ToolTipRole).toString().size() < 1200);
    }
    QVERIFY(Said(Table(window), 4).size() < 700);
    const int lines = Table(window)->rowHeight(4) / Table(window)->fontMetrics().lineSpacing();
    QVERIFY2(lines == 3, qPrintable(QString::number(lines)));
    QVERIFY(!Table(window)->grab().isNull()); // paints the cut cells
    QCOMPARE(window.size(), size);
    QCOMPARE(window.rowsAsText().split(u'\n').at(4),
             u"5\t"_s + words + u"\tx"_s + words + u'\t' + words + u"b\tWrong"_s);
}

void ReviewWindowTest::markupShownAsText()
{
    TestLog log = Log({{u"<i>dog</i>"_s, u"hond"_s, u"<b>hond</b>"_s, false}});
    log.bankTitle = u"<b>Words</b>"_s;
    ReviewWindow window(log);
    QCOMPARE(Label(window, "titleLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(Label(window, "titleLabel")->text(), u"<b>Words</b>"_s);
    const QModelIndex question = Rows(window)->index(0, ReviewWindow::QuestionColumn);
    QCOMPARE(question.data().toString(), u"<i>dog</i>"_s);
    // A tooltip that looks like markup is shown as markup: it is escaped.
    QTextDocument tip;
    tip.setHtml(question.data(Qt::ToolTipRole).toString());
    QCOMPARE(tip.toPlainText(), u"<i>dog</i>"_s);
    tip.setHtml(Rows(window)->index(0, ReviewWindow::TypedColumn).data(Qt::ToolTipRole).toString());
    QCOMPARE(tip.toPlainText(), u"<b>hond</b>"_s);
    QCOMPARE(Marks(Rows(window)->index(0, ReviewWindow::TypedColumn)), u"[-<b>]hond[-</b>]"_s);
}

QTEST_MAIN(ReviewWindowTest)
#include "test_review_window.moc"
