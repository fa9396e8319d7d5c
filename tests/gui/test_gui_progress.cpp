// SPDX-License-Identifier: MIT
// The Progress window over a small history, both loaded as the program loads
// them (the real modules from the build folder): the figures as text, the
// hardest words, the choice of bank, the questions handed back for practice,
// the explanation of an empty history, and the keyboard's way through; the
// chart's tests, dates and labels at the usual and a large font, the window
// within its screen, and the rules behind them. The loaded bank's due words
// over the coming week beside those of every bank, from a history of memories.
#include "engine/memory/due_words.h"
#include "history/lazy_history.h"
#include "progress/chart_rules.h"
#include "progress/lazy_progress.h"
#include "tests/memory_history.h"

#include <QAccessible>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QString kAnimals = QStringLiteral("/banks/animals.txt");
const QString kColours = QStringLiteral("/banks/colours.txt");

struct Asked {
    const char *question;
    const char *rightAnswer;
    const char *typed;
};

// A finished test or practice round; an answer is right when typed as the
// right answer.
TestLog Log(const QString &bank, double daysAgo, bool practice, const QList<Asked> &asked)
{
    TestLog log;
    log.bankPath = bank;
    log.bankTitle = bank == kAnimals ? QStringLiteral("Animals") : QStringLiteral("Colours");
    log.practice = practice;
    log.finished = true;
    log.finishedUtc = QDateTime::currentDateTimeUtc().addSecs(qint64(-daysAgo * 86400));
    for (const Asked &a : asked) {
        const bool right = qstrcmp(a.typed, a.rightAnswer) == 0;
        log.answers << LoggedAnswer{QString::fromUtf8(a.question), QString::fromUtf8(a.rightAnswer),
                                    QString::fromUtf8(a.typed), right};
        log.rightCount += right;
    }
    log.length = int(asked.size());
    log.percent = log.rightCount * 100 / log.length;
    return log;
}

// Animals: three tests (50, 75, 100 percent; two in the last week) and a
// practice round; "hond" and "vis" were each wrong twice in four. Colours:
// one test of 25 percent three weeks ago.
void WriteHistory(HistoryStore &history)
{
    const QList<TestLog> logs = {
        Log(kColours, 20, false, {{"rood", "red", "read"}, {"blauw", "blue", "blew"}, {"groen", "green", "green"},
                                  {"geel", "yellow", "jello"}}),
        Log(kAnimals, 10, false, {{"hond", "dog", "hound"}, {"kat", "cat", "cat"}, {"vis", "fish", "fisj"},
                                  {"paard", "horse", "horse"}}),
        Log(kAnimals, 3, false, {{"hond", "dog", "hund"}, {"kat", "cat", "cat"}, {"vis", "fish", "fish"},
                                 {"paard", "horse", "horse"}}),
        Log(kAnimals, 1, false, {{"hond", "dog", "dog"}, {"kat", "cat", "cat"}, {"vis", "fish", "fish"},
                                 {"paard", "horse", "horse"}}),
        Log(kAnimals, 0.1, true, {{"hond", "dog", "dog"}, {"vis", "fish", "vish"}}),
    };
    for (const TestLog &log : logs)
        QVERIFY(history.record(log).recorded);
}

struct Progress {
    QTemporaryDir folder;
    LazyHistory history{kProgramFolder, folder.filePath("history.sqlite")};
    QList<QStringList> practised;
    LazyProgress progress{kProgramFolder, history, [this](const QStringList &questions) { practised << questions; }};
    // The window the progress opened; LazyProgress deletes it.
    QWidget *window = nullptr;

    void open(const QString &bank, const QString &title)
    {
        window = progress.open(bank, title, nullptr);
        QVERIFY2(window, qPrintable(progress.problem()));
        QTRY_VERIFY(window->isActiveWindow());
    }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    QString figures() const { return control<QLabel>("figuresLabel")->text(); }
    QStringList rows() const
    {
        auto *table = control<QTableWidget>("hardestTable");
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    int points() const
    {
        return int(static_cast<QXYSeries *>(control<QChartView>("progressChart")->chart()->series().at(0))->count());
    }
    bool showsChart() const
    {
        return window->findChild<QStackedWidget *>()->currentWidget() == control("progressChart");
    }
};

// The cells of the table in a rich-text label, a row a line, joined by '|'.
QStringList TableRows(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    auto *table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
    if (!table)
        return {QStringLiteral("(no table)")};
    QStringList rows;
    for (int row = 0; row < table->rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column)
            cells << table->cellAt(row, column).firstCursorPosition().block().text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The texts the chart shows whole and inside its view: axis labels and
// titles and the legend. Qt hides a label it has no room for and cuts a
// title short with "...".
QStringList ShownTexts(QChartView *view)
{
    const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
    QStringList texts;
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty()
            && seen.contains(text->sceneBoundingRect()))
            texts << text->toPlainText();
    }
    return texts;
}

// A font of `points` for the whole program while it lives (0: the usual).
struct ProgramFont {
    QFont usual = QApplication::font();
    explicit ProgramFont(int points)
    {
        if (points) {
            QFont font = usual;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
    }
    ~ProgramFont() { QApplication::setFont(usual); }
};

const QString kAnimalFigures = QStringLiteral("Tests taken: 3\nAverage: 75 percent\nBest: 100 percent\n"
                                              "Tests in the last 7 days: 2\nPractice rounds: 1");
const QString kAllFigures = QStringLiteral("Tests taken: 4\nAverage: 62 percent\nBest: 100 percent\n"
                                           "Tests in the last 7 days: 2\nPractice rounds: 1");

} // namespace

class TestGuiProgress : public QObject {
    Q_OBJECT
private slots:
    void testDays_data()
    {
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<QList<TestDay>>("grouped");
        const QDate may1(2026, 5, 1), may2(2026, 5, 2), may9(2026, 5, 9);
        QTest::newRow("none") << QList<QDate>{} << QList<TestDay>{};
        QTest::newRow("one") << QList<QDate>{may1} << QList<TestDay>{{may1, 0, 1}};
        QTest::newRow("three on one day") << QList<QDate>{may1, may1, may1} << QList<TestDay>{{may1, 0, 3}};
        QTest::newRow("days apart") << QList<QDate>{may1, may2, may2, may9}
                                    << QList<TestDay>{{may1, 0, 1}, {may2, 1, 2}, {may9, 3, 1}};
        // Bank after bank, "All banks" lists them by time; a day stays one.
        QTest::newRow("a day again later") << QList<QDate>{may1, may2, may1}
                                           << QList<TestDay>{{may1, 0, 1}, {may2, 1, 1}, {may1, 2, 1}};
    }
    void testDays()
    {
        QFETCH(QList<QDate>, days);
        QFETCH(QList<TestDay>, grouped);
        QCOMPARE(TestDays(days), grouped);
    }

    void labelledDays_data()
    {
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<QList<DayLabel>>("labelled");
        using Labels = QList<DayLabel>;
        QTest::newRow("no days") << QList<double>{} << 500.0 << 80.0 << Labels{};
        QTest::newRow("one day in the middle") << QList<double>{250} << 500.0 << 80.0 << Labels{{0, 250}};
        QTest::newRow("room for each") << QList<double>{50, 150, 250, 350, 450} << 500.0 << 80.0
                                       << Labels{{0, 50}, {1, 150}, {2, 250}, {3, 350}, {4, 450}};
        QTest::newRow("just room") << QList<double>{40, 120} << 160.0 << 80.0 << Labels{{0, 40}, {1, 120}};
        QTest::newRow("too close: every other") << QList<double>{50, 100, 150, 200, 250} << 300.0 << 80.0
                                                << Labels{{0, 50}, {2, 150}, {4, 250}};
        // At an edge a label moves inward rather than go.
        QTest::newRow("first sticks out left") << QList<double>{10, 200} << 500.0 << 80.0
                                               << Labels{{0, 40}, {1, 200}};
        QTest::newRow("moved in, too close") << QList<double>{10, 100} << 500.0 << 80.0 << Labels{{1, 100}};
        QTest::newRow("last sticks out right") << QList<double>{100, 490} << 500.0 << 80.0
                                               << Labels{{0, 100}, {1, 460}};
        // Nine days, the newest half a test's width from the plot's edge.
        QTest::newRow("nine days, labels as wide as a day") << QList<double>{25, 75, 125, 175, 225, 275, 325, 375, 425}
                                                            << 450.0 << 50.0
                                                            << Labels{{0, 25}, {1, 75}, {2, 125}, {3, 175}, {4, 225},
                                                                      {5, 275}, {6, 325}, {7, 375}, {8, 425}};
        QTest::newRow("wider than the plot") << QList<double>{30} << 60.0 << 80.0 << Labels{};
        // The newest day is labelled first; the next counts from the last
        // one shown, not the next day.
        QTest::newRow("a crowd then room") << QList<double>{50, 80, 110, 140, 170} << 300.0 << 80.0
                                           << Labels{{1, 80}, {4, 170}};
    }
    void labelledDays()
    {
        QFETCH(QList<double>, centres);
        QFETCH(double, width);
        QFETCH(double, labelWidth);
        QFETCH(QList<DayLabel>, labelled);
        QCOMPARE(LabelledDays(centres, width, labelWidth), labelled);
    }

    void dayAndMonthFormat_data()
    {
        QTest::addColumn<QString>("shortFormat");
        QTest::addColumn<QString>("dayAndMonth");
        QTest::newRow("American") << "M/d/yy" << "M/d";
        QTest::newRow("Dutch") << "dd-MM-yyyy" << "dd-MM";
        QTest::newRow("German") << "dd.MM.yy" << "dd.MM";
        QTest::newRow("year first") << "yyyy-MM-dd" << "MM-dd";
        QTest::newRow("year first, spaced") << "yy. M. d." << "M. d.";
        QTest::newRow("month named") << "d MMM yyyy" << "d MMM";
        QTest::newRow("no year") << "d/M" << "d/M";
    }
    void dayAndMonthFormat()
    {
        QFETCH(QString, shortFormat);
        QFETCH(QString, dayAndMonth);
        QCOMPARE(DayAndMonthFormat(shortFormat), dayAndMonth);
    }

    // The screens are given as Qt sees them: in logical pixels, after the
    // scale (1920 x 1080 at 1.5 and 2560 x 1440 at 2 are both 1280 x 720),
    // less a panel.
    void fittedWindowSize_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        const QMargins frame(8, 32, 8, 8);
        const QSize usual(704, 704);
        QTest::newRow("1366 x 768") << usual << QSize(500, 560) << QRect(0, 0, 1366, 740) << QSize(704, 700);
        QTest::newRow("scaled to 1280 x 720") << usual << QSize(500, 560) << QRect(0, 0, 1280, 692) << QSize(704, 652);
        QTest::newRow("a panel on the left") << usual << QSize(500, 560) << QRect(64, 0, 1216, 720) << QSize(704, 680);
        QTest::newRow("big screen: as wanted") << usual << QSize(500, 560) << QRect(0, 0, 3840, 2160) << usual;
        QTest::newRow("large font") << QSize(968, 968) << QSize(640, 640) << QRect(0, 0, 1280, 692) << QSize(968, 652);
        QTest::newRow("needs more than wanted") << QSize(400, 400) << QSize(500, 560) << QRect(0, 0, 1366, 740)
                                                << QSize(500, 560);
        QTest::newRow("tiny screen") << usual << QSize(500, 560) << QRect(0, 0, 640, 480) << QSize(624, 440);
    }
    void fittedWindowSize()
    {
        QFETCH(QSize, wanted);
        QFETCH(QSize, needed);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(FittedWindowSize(wanted, needed, available, QMargins(8, 32, 8, 8)), size);
    }

    // The chart as drawn: tests of one day stand side by side, a date
    // appears at most once, and at the usual and a large font the axis
    // titles and all percent labels are shown whole; the window fits the
    // screen's available area.
    void chartAsDrawn_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("finished"); // local times
        QTest::addColumn<bool>("everyDay");        // every day has its date
        const QStringList oneDay = {"2026-03-02 09:00", "2026-03-02 09:20", "2026-03-02 21:00"};
        const QStringList twoDays = {"2026-03-02 09:00", "2026-03-02 10:00", "2026-03-03 09:00"};
        QStringList month;
        for (int day = 1; day <= 30; ++day)
            for (int hour : {8, 12, 19})
                month << QStringLiteral("2026-04-%1 %2:00").arg(day, 2, 10, QLatin1Char('0')).arg(hour, 2, 10, QLatin1Char('0'));
        for (int points : {0, 14}) {
            const char *font = points ? "14 pt" : "usual font";
            QTest::addRow("one test, %s", font) << points << QStringList{"2026-03-02 09:00"} << true;
            QTest::addRow("three on one day, %s", font) << points << oneDay << true;
            QTest::addRow("two days, %s", font) << points << twoDays << true;
            // Seven to nine days each have their date; twelve, every other.
            for (int days : {7, 8, 9, 12}) {
                QStringList daily;
                for (int day = 1; day <= days; ++day)
                    daily << QStringLiteral("2026-12-%1 18:00").arg(day, 2, 10, QLatin1Char('0'));
                QTest::addRow("a test a day for %d days, %s", days, font) << points << daily << (days < 12);
            }
            QTest::addRow("three a day for a month, %s", font) << points << month << false;
        }
    }
    void chartAsDrawn()
    {
        QFETCH(int, points);
        QFETCH(QStringList, finished);
        QFETCH(bool, everyDay);
        const ProgramFont font(points);
        Progress p;
        QSet<QString> dates, shortDates;
        QDate newestDay;
        const QString dayAndMonth = DayAndMonthFormat(QLocale().dateFormat(QLocale::ShortFormat));
        for (int i = 0; i < finished.size(); ++i) {
            TestLog log = Log(kAnimals, 0, false, {{"hond", "dog", i % 2 ? "dog" : "hound"}});
            const QDateTime local = QDateTime::fromString(finished[i], QStringLiteral("yyyy-MM-dd hh:mm"));
            QVERIFY(local.isValid());
            log.finishedUtc = local.toUTC();
            dates << QLocale().toString(local.date(), QLocale::ShortFormat);
            shortDates << QLocale().toString(local.date(), dayAndMonth);
            newestDay = std::max(newestDay, local.date());
            QVERIFY(p.history.record(log).recorded);
        }
        p.open(kAnimals, "Animals");
        QVERIFY(p.showsChart());
        auto *view = p.control<QChartView>("progressChart");
        QChart *chart = view->chart();
        auto *tests = static_cast<QScatterSeries *>(chart->series().at(0));
        QCOMPARE(tests->count(), finished.size());

        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QCOMPARE(p.window->screen()->availableGeometry(), QRect(0, 0, 1280, 690));
        const QSize available = p.window->screen()->availableGeometry().size();
        const QRect frame = p.window->frameGeometry();
        QVERIFY2(available.expandedTo(frame.size()) == available,
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));

        const QStringList fixed = {"Percent right", "Finished", "Test", "Running average",
                                   "0", "20", "40", "60", "80", "100"};
        QStringList shown;
        auto allShown = [&] {
            shown = ShownTexts(view);
            for (const QString &text : fixed)
                if (!shown.contains(text))
                    return false;
            return shown.size() > fixed.size();
        };
        // As opened, and made as small as the window lets itself be.
        for (const bool smallest : {false, true}) {
            if (smallest) {
                const QRectF plot = chart->plotArea();
                p.window->resize(p.window->minimumSizeHint());
                QTRY_VERIFY(chart->plotArea() != plot);
            }
            QTRY_VERIFY2(allShown(), qPrintable(shown.join(QLatin1Char('|'))));
            // A question of eleven letters stands whole among the hardest words.
            const auto *hardest = p.control<QTableWidget>("hardestTable");
            const int questionWidth = hardest->horizontalHeader()->sectionSize(0);
            QVERIFY2(questionWidth >= hardest->fontMetrics().horizontalAdvance(QStringLiteral("eekhoorntje")) + 8,
                     qPrintable(QString::number(questionWidth)));
            QStringList shownDates = shown;
            for (const QString &text : fixed)
                shownDates.removeOne(text);
            QCOMPARE(QSet<QString>(shownDates.begin(), shownDates.end()).size(), shownDates.size()); // none twice
            // With the year where every day has room for it, else all without.
            const QSet<QString> &days = dates.contains(shownDates.value(0)) ? dates : shortDates;
            for (const QString &date : shownDates)
                QVERIFY2(days.contains(date), qPrintable(date));
            // The newest day has its date, and at the size as opened every day has.
            QVERIFY2(shownDates.contains(QLocale().toString(newestDay, QLocale::ShortFormat))
                         || shownDates.contains(QLocale().toString(newestDay, dayAndMonth)),
                     qPrintable(shown.join(u'|')));
            if (everyDay && !smallest)
                QVERIFY2(shownDates.size() == days.size(), qPrintable(shown.join(u'|')));

            // Each test right of the one before: as opened, by a marker's
            // width or more; at the smallest, 90 tests share 170 pixels.
            for (int i = 1; i < tests->count(); ++i) {
                const double before = chart->mapToPosition(tests->at(i - 1), tests).x();
                const double after = chart->mapToPosition(tests->at(i), tests).x();
                QVERIFY2(after - before >= (smallest ? 1.0 : tests->markerSize()), qPrintable(QString::number(i)));
            }
            QVERIFY(chart->plotArea().contains(chart->mapToPosition(tests->at(0), tests)));
            QVERIFY(chart->plotArea().contains(chart->mapToPosition(tests->at(tests->count() - 1), tests)));
        }
    }

    void figuresAndHardestWords()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        QCOMPARE(p.figures(), kAnimalFigures);
        QVERIFY(p.showsChart());
        QCOMPARE(p.points(), 3); // the practice round is not drawn
        QCOMPARE(p.control<QLabel>("hardestHeading")->text(), QStringLiteral("&Hardest words in Animals"));
        QCOMPARE(p.rows(), (QStringList{"hond|2|4|dog", "vis|2|4|vish"}));
        // What a screen reader says of the chart.
        QVERIFY2(p.control("progressChart")->accessibleDescription().startsWith(QStringLiteral("3 tests from ")),
                 qPrintable(p.control("progressChart")->accessibleDescription()));
        QVERIFY(p.control("progressChart")->accessibleDescription().endsWith(
            QStringLiteral("the latest 100 percent, the running average 75 percent.")));
    }

    void bankChoice()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        auto *choice = p.control<QComboBox>("bankChoice");
        QCOMPARE(choice->currentText(), QStringLiteral("This bank: Animals"));
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(choice->currentText(), QStringLiteral("All banks"));
        QCOMPARE(p.figures(), kAllFigures);
        QCOMPARE(p.points(), 4);
        QCOMPARE(p.rows(), (QStringList{"hond|2|4|dog", "vis|2|4|vish"})); // still this bank's words

        // A new test is shown when the window is refreshed; the choice stays.
        QVERIFY(p.history.record(Log(kColours, 0, false, {{"rood", "red", "red"}})).recorded);
        p.progress.refresh(kAnimals, "Animals");
        QCOMPARE(choice->currentText(), QStringLiteral("All banks"));
        QCOMPARE(p.points(), 5);

        // Another bank starts on its own tests.
        p.progress.refresh(kColours, "Colours");
        QCOMPARE(choice->currentText(), QStringLiteral("This bank: Colours"));
        QCOMPARE(p.points(), 2);
        QVERIFY2(p.control("progressChart")->accessibleDescription().startsWith(QStringLiteral("2 tests from ")),
                 qPrintable(p.control("progressChart")->accessibleDescription()));
        QCOMPARE(p.rows(), (QStringList{"blauw|1|1|blew", "geel|1|1|jello", "rood|1|2|red"}));
    }

    void practiseHandsBackTheQuestions()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        auto *button = p.control<QPushButton>("practiseButton");
        QVERIFY(button->isEnabled());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space); // nothing chosen: the whole list
        p.control<QTableWidget>("hardestTable")->selectRow(1);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(p.practised, (QList<QStringList>{{"hond", "vis"}, {"vis"}}));
    }

    void emptyHistoryIsExplained()
    {
        Progress p;
        p.open(kAnimals, "Animals");
        QVERIFY(!p.showsChart());
        const QString explanation = p.control<QLabel>("emptyLabel")->text();
        QVERIFY2(explanation.startsWith(QStringLiteral("No test of this bank has been finished yet.")), qPrintable(explanation));
        QCOMPARE(p.figures(), QStringLiteral("Tests taken: 0\nTests in the last 7 days: 0\nPractice rounds: 0"));
        QCOMPARE(p.rows(), QStringList());
        QVERIFY(!p.control("practiseButton")->isEnabled());

        // Without a bank loaded: every bank, and no hardest words to practise.
        p.progress.refresh(QString(), QString());
        QCOMPARE(p.control<QComboBox>("bankChoice")->count(), 1);
        QVERIFY(p.control<QLabel>("emptyLabel")->text().startsWith(QStringLiteral("No test has been finished yet.")));
    }

    void forecast_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("usual font") << 0;
        QTest::newRow("14 pt") << 14;
    }
    // The due words of the cards the window is given, as bars for today and
    // each of the next seven days, and as text beside those of every bank,
    // counted from the day the window is given; whole at a large font too.
    // A refresh reads the memories afresh.
    void forecast()
    {
        QFETCH(int, points);
        const ProgramFont font(points);
        MemoryHistory history;
        QList<AskedWord> words;
        for (const char *question : {"hond", "kat", "vis", "paard", "koe", "eend"})
            words << AskedWord{QString::fromLatin1(question), QStringLiteral("-"), false};
        const QList<CardKey> cards = KeysOf(words);
        const QList<CardKey> otherLists = KeysOf({{"rood", "red"}, {"blauw", "blue"}, {"groen", "green"}});
        // Not the clock's day: the window counts from the day it is given.
        const qint64 today = QDate(2026, 3, 2).toJulianDay();
        history.known = {{cards[0], MemoryDueOn(today - 3)},      {cards[1], MemoryDueOn(today)},
                         {cards[2], MemoryDueOn(today + 1, 30)}, {cards[3], MemoryDueOn(today + 7)},
                         {cards[4], MemoryDueOn(today + 8, 300)}, {otherLists[0], MemoryDueOn(today - 1)},
                         {otherLists[1], MemoryDueOn(today + 1)},  {otherLists[2], MemoryDueOn(today + 2, 40)}};
        LazyProgress progress{kProgramFolder, history, {}, [today] { return today; }};
        QWidget *window = progress.open(kAnimals, "Animals", nullptr, cards);
        QVERIFY2(window, qPrintable(progress.problem()));
        const std::unique_ptr<QWidget> closing(window);
        auto *label = window->findChild<QLabel *>(QStringLiteral("forecastLabel"));
        // Every bank's new words are not known: the history holds only words answered.
        QCOMPARE(TableRows(label), (QStringList{"|This bank|All banks", "Due today|2|3", "Due tomorrow|1|2",
                                                "Due in the 7 days after today|2|4", "New words|1|\u2013",
                                                "Learning|3|5", "Known|2|3"}));
        QCOMPARE(label->accessibleDescription(),
                 QStringLiteral("Due today: 2 in this bank, 3 in all banks. Due tomorrow: 1 in this bank, 2 in all "
                                "banks. Due in the 7 days after today: 2 in this bank, 4 in all banks. New words: 1 "
                                "in this bank. Learning: 3 in this bank, 5 in all banks. Known: 2 in this bank, 3 "
                                "in all banks"));
        QVERIFY(label->width() >= label->sizeHint().width());
        auto *view = window->findChild<QChartView *>(QStringLiteral("forecastChart"));
        auto *bars = static_cast<QBarSeries *>(view->chart()->series().at(0))->barSets().at(0);
        QList<int> perDay;
        for (int day = 0; day < bars->count(); ++day)
            perDay << int(bars->at(day));
        QCOMPARE(perDay, (QList<int>{2, 1, 0, 0, 0, 0, 0, 1}));
        // The numbers stand over the bars on the chart's background.
        QCOMPARE(bars->labelColor(), view->chart()->axes(Qt::Horizontal).at(0)->labelsBrush().color());

        // Every day's name and each number whole, in a window within its screen.
        const QSize available = window->screen()->availableGeometry().size();
        QVERIFY(available.expandedTo(window->frameGeometry().size()) == available);
        QStringList days = {QStringLiteral("Today")};
        for (qint64 day = today + 1; day <= today + 7; ++day)
            days << QLocale().dayName(QDate::fromJulianDay(day).dayOfWeek(), QLocale::ShortFormat);
        QStringList shown;
        auto allShown = [&] {
            shown = ShownTexts(view);
            return std::all_of(days.begin(), days.end(), [&](const QString &day) { return shown.contains(day); })
                   && shown.count(QStringLiteral("2")) == 1 && shown.count(QStringLiteral("1")) == 2;
        };
        QTRY_VERIFY2(allShown(), qPrintable(shown.join(QLatin1Char('|'))));

        // The words of the morning's round are due later now.
        history.known[cards[0]] = MemoryDueOn(today + 2);
        progress.refresh(kAnimals, "Animals", cards);
        QCOMPARE(TableRows(label).mid(1, 3),
                 (QStringList{"Due today|1|2", "Due tomorrow|1|2", "Due in the 7 days after today|3|5"}));
    }

    // Tab reaches the choice, the chart, the figures, the table and both
    // buttons, each with a name a screen reader can say.
    void keyboardAndNames()
    {
        Progress p;
        WriteHistory(p.history);
        p.open(kAnimals, "Animals");
        p.control("bankChoice")->setFocus();
        QStringList reached;
        for (int i = 0; i < 8; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached << focus->objectName();
            QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(focus);
            QVERIFY2(seen && !seen->text(QAccessible::Name).isEmpty(), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"bankChoice", "progressChart", "figuresLabel", "forecastLabel", "hardestTable",
                                       "practiseButton", "closeButton", "bankChoice"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!p.window->isVisible());
        QCOMPARE(p.progress.open(kAnimals, "Animals", nullptr), p.window); // the same window again
    }
};

// On the offscreen platform, the screen is 1280 x 720 (as 1920 x 1080 at
// scale 1.5 or 2560 x 1440 at 2 give) less a panel of 30 pixels; run with
// QT_SCALE_FACTOR, the screen has that many more pixels, so it is the same.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        QFile screens(folder.filePath(QStringLiteral("screens.json")));
        if (!screens.open(QIODevice::WriteOnly)
            || screens.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                 .arg(qRound(1280 * scale))
                                 .arg(qRound(690 * scale))
                                 .toUtf8())
                   < 0)
            return 1;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestGuiProgress test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_progress.moc"
