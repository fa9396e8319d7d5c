// SPDX-License-Identifier: MIT
#include "progress/progress_window.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/scores.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScatterSeries>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QValueAxis>

namespace {

enum Column { QuestionColumn, WrongColumn, AskedColumn, TypedColumn, ColumnCount };

QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

// The least width that holds `text` on two lines, broken between words.
int TwoLineWidth(const QString &text, const QFontMetrics &metrics)
{
    const QStringList words = text.split(u' ');
    int width = metrics.horizontalAdvance(text);
    for (qsizetype split = 1; split < words.size(); ++split)
        width = std::min(width, std::max(metrics.horizontalAdvance(words.first(split).join(u' ')),
                                         metrics.horizontalAdvance(words.sliced(split).join(u' '))));
    return width;
}

// The width of each column of a table of texts in `font`, the first row in
// bold: a number column as wide as its widest number or word of its heading
// (a heading of two words takes two lines), the first column as wide as its
// longest text needs on two lines, so the table leaves the chart beside it
// its room.
QList<int> ColumnWidths(const QList<QStringList> &rows, const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics plain(font), heading(bold);
    QList<int> widths;
    for (qsizetype column = 0; !rows.isEmpty() && column < rows.first().size(); ++column) {
        int width = 0;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const QString text = rows[row].value(column);
            if (column == 0) {
                width = std::max(width, TwoLineWidth(text, plain) + 2);
                continue;
            }
            for (const QString &word : text.split(u' '))
                width = std::max(width, (row == 0 ? heading : plain).horizontalAdvance(word) + 2);
        }
        widths << width;
    }
    return widths;
}

// Rows of texts as a table without lines, as rich text, its columns
// `widths` pixels wide plus a gap: the first row in bold (the headings), the
// first column to the left and the others, the numbers, to the right. Made
// as a document, so the texts go in as text.
QString TableHtml(const QList<QStringList> &rows, const QList<int> &widths, int gap)
{
    QTextDocument document;
    QTextTableFormat tableFormat;
    tableFormat.setBorder(0);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(0);
    QList<QTextLength> lengths;
    for (qsizetype column = 0; column < widths.size(); ++column)
        lengths << QTextLength(QTextLength::FixedLength, widths[column] + (column == 0 ? 0 : gap));
    tableFormat.setColumnWidthConstraints(lengths);
    const int columns = int(widths.size());
    QTextTable *table = QTextCursor(&document).insertTable(int(rows.size()), std::max(columns, 1), tableFormat);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
            QTextBlockFormat place;
            place.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
            cursor.setBlockFormat(place);
            QTextCharFormat letters;
            if (row == 0)
                letters.setFontWeight(QFont::Bold);
            cursor.insertText(rows[row].value(column), letters);
        }
    }
    // A fragment's markup leaves the font to the label, so it follows the
    // window's font.
    return QTextDocumentFragment(&document).toHtml();
}

} // namespace

ProgressWindow::ProgressWindow(HistoryStore &history, PractiseWords practise, QWidget *parent)
    : QWidget(parent, Qt::Window), history(history), practise(std::move(practise))
{
    setObjectName(QStringLiteral("progressWindow"));
    //: Title of the window with the results over time.
    setWindowTitle(tr("Progress"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    bankChoice = new QComboBox;
    bankChoice->setObjectName(QStringLiteral("bankChoice"));
    bankChoice->setAccessibleName(tr("Show the tests of"));
    buildChart();
    buildFigures();
    buildHardestWords();
    buildForecast();
    practiseButton = new QPushButton(tr("&Practise Hardest Words"));
    practiseButton->setObjectName(QStringLiteral("practiseButton"));
    practiseButton->setToolTip(tr("Practise the chosen words, or all of the list when none is chosen"));
    //: Closes the Progress window.
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layOut();

    connect(bankChoice, &QComboBox::activated, this, &ProgressWindow::showTests);
    connect(practiseButton, &QPushButton::clicked, this, &ProgressWindow::practiseChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    fitChartToFont();
    // About 780 x 670 pixels at the usual font, growing with the font; on
    // the screen the window opens on (its opener's), never beyond the room
    // left by the desktop's panels and the window's own frame.
    const int line = fontMetrics().height();
    resize(FittedWindowSize(QSize(56, 48) * line, minimumSizeHint(), screen()->availableGeometry(),
                            QMargins(line / 2, 2 * line, line / 2, line / 2)));
}

// The tests as points and their running average as a line, side by side in
// the order they were taken, over day and percent axes; or, while there are
// none, the explanation in its place.
void ProgressWindow::buildChart()
{
    chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    testSeries = new QScatterSeries;
    //: The chart's line of test results, in its legend.
    testSeries->setName(tr("Test"));
    averageSeries = new QLineSeries;
    averageSeries->setName(tr("Running average"));
    chart->addSeries(testSeries);
    chart->addSeries(averageSeries);
    // Each test takes one unit of the axis; a day's date stands under the
    // middle of its tests where there is room for it (fitChartToPlot).
    dayAxis = new QCategoryAxis;
    //: Title of the chart's time axis: the day a test was finished.
    dayAxis->setTitleText(tr("Finished"));
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The labels are spaced to fit whole; Qt would cut them to an even share
    // of the axis each.
    dayAxis->setTruncateLabels(false);
    percentAxis = new QValueAxis;
    percentAxis->setTitleText(tr("Percent right"));
    // A little room beyond 0 and 100, so points there are not cut in half;
    // the ticks stay at 0, 20, … 100.
    percentAxis->setRange(-4, 104);
    percentAxis->setTickType(QValueAxis::TicksDynamic);
    percentAxis->setTickAnchor(0);
    percentAxis->setTickInterval(20);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(dayAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(dayAxis);
        series->attachAxis(percentAxis);
    }
    chartView = new QChartView(chart);
    chartView->setObjectName(QStringLiteral("progressChart"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setAccessibleName(tr("Chart of percent right over time"));
    connect(chart, &QChart::plotAreaChanged, this, &ProgressWindow::fitChartToPlot);

    emptyLabel = new QLabel;
    emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    emptyLabel->setWordWrap(true);
    emptyLabel->setAlignment(Qt::AlignCenter);
    emptyLabel->setMargin(24);
    emptyLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    emptyLabel->setFocusPolicy(Qt::StrongFocus);

    chartPlace = new QStackedWidget;
    chartPlace->addWidget(chartView);
    chartPlace->addWidget(emptyLabel);
}

void ProgressWindow::buildFigures()
{
    figuresLabel = new QLabel;
    figuresLabel->setObjectName(QStringLiteral("figuresLabel"));
    //: Said by a screen reader: the label with the numbers of tests and their average.
    figuresLabel->setAccessibleName(tr("Figures"));
    // Reachable with Tab, so a screen reader reads the figures out.
    figuresLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    figuresLabel->setFocusPolicy(Qt::StrongFocus);
}

void ProgressWindow::buildHardestWords()
{
    hardestTable = new QTableWidget(0, ColumnCount);
    hardestTable->setObjectName(QStringLiteral("hardestTable"));
    hardestTable->setHorizontalHeaderLabels({
        //: Column heading: the word asked.
        tr("Question"),
        //: Column heading: how often the word was answered wrong.
        tr("Wrong"),
        //: Column heading: how often the word was asked.
        tr("Asked"),
        //: Column heading: the wrong answer typed last.
        tr("Last typed"),
    });
    hardestTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    hardestTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    hardestTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hardestTable->setTabKeyNavigation(false);
    hardestTable->verticalHeader()->hide();
    hardestTable->verticalHeader()->setDefaultSectionSize(hardestTable->fontMetrics().height() + 8);
    hardestTable->horizontalHeader()->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    hardestTable->horizontalHeader()->setSectionResizeMode(WrongColumn, QHeaderView::ResizeToContents);
    hardestTable->horizontalHeader()->setSectionResizeMode(AskedColumn, QHeaderView::ResizeToContents);
    hardestTable->horizontalHeader()->setSectionResizeMode(TypedColumn, QHeaderView::ResizeToContents);
    hardestTable->setMinimumHeight(150);
    hardestHeading = new QLabel;
    hardestHeading->setObjectName(QStringLiteral("hardestHeading"));
    hardestHeading->setBuddy(hardestTable);
}

// The loaded bank's due words as bars, today's first, each with its number on
// top (so the count axis is left out), and the same numbers with the words'
// stages as text, which Tab reaches and a screen reader reads.
void ProgressWindow::buildForecast()
{
    forecastChart = new QChart;
    forecastChart->legend()->hide();
    //: The bars of words due each day, in the chart's legend.
    dueBars = new QBarSet(tr("Due words"));
    auto *series = new QBarSeries;
    series->append(dueBars);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    forecastChart->addSeries(series);
    forecastDays = new QBarCategoryAxis;
    // The minimum width leaves each day's name room; Qt would cut it to an
    // even share of the axis less a little.
    forecastDays->setTruncateLabels(false);
    forecastCounts = new QValueAxis;
    forecastCounts->setVisible(false);
    forecastChart->addAxis(forecastDays, Qt::AlignBottom);
    forecastChart->addAxis(forecastCounts, Qt::AlignLeft);
    series->attachAxis(forecastDays);
    series->attachAxis(forecastCounts);
    // Over the bars, not in them: in the days' colour, not the theme's white.
    dueBars->setLabelColor(forecastDays->labelsBrush().color());
    forecastView = new QChartView(forecastChart);
    forecastView->setObjectName(QStringLiteral("forecastChart"));
    forecastView->setRenderHint(QPainter::Antialiasing);
    forecastView->setFocusPolicy(Qt::NoFocus);
    forecastView->setAccessibleName(tr("Chart of the words due this week"));

    forecastLabel = new QLabel;
    forecastLabel->setObjectName(QStringLiteral("forecastLabel"));
    forecastLabel->setTextFormat(Qt::RichText);
    // Wrapped, the table keeps the widths of its columns (ColumnWidths).
    forecastLabel->setWordWrap(true);
    //: Said by a screen reader: the label with the numbers of due words.
    forecastLabel->setAccessibleName(tr("Due words"));
    forecastLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    forecastLabel->setFocusPolicy(Qt::StrongFocus);
}

// Top to bottom, as Tab goes: the bank choice, the chart (or the
// explanation) with the figures and the due words beside it, the hardest
// words with the due words' bars beside them, and the buttons. The figures
// stand beside the chart and the bars beside the table, not under them, so
// the window fits a 720-pixel-high screen even at a large font.
void ProgressWindow::layOut()
{
    //: Label of the choice of list the window shows.
    auto *showLabel = new QLabel(tr("&Show:"));
    showLabel->setBuddy(bankChoice);
    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(showLabel);
    choiceRow->addWidget(bankChoice, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(practiseButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(figuresLabel);
    textColumn->addSpacing(fontMetrics().height());
    textColumn->addWidget(forecastLabel);
    textColumn->addStretch(1);
    auto *chartRow = new QHBoxLayout;
    chartRow->addWidget(chartPlace, 1);
    chartRow->addLayout(textColumn);
    auto *hardestColumn = new QVBoxLayout;
    hardestColumn->addWidget(hardestHeading);
    hardestColumn->addWidget(hardestTable, 1);
    auto *wordsRow = new QHBoxLayout;
    wordsRow->addLayout(hardestColumn, 3);
    wordsRow->addWidget(forecastView, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(chartRow, 3);
    layout->addSpacing(6);
    layout->addLayout(wordsRow, 2);
    layout->addLayout(buttonRow);

    setTabOrder(bankChoice, chartView);
    setTabOrder(chartView, emptyLabel);
    setTabOrder(emptyLabel, figuresLabel);
    setTabOrder(figuresLabel, forecastLabel);
    setTabOrder(forecastLabel, hardestTable);
    setTabOrder(hardestTable, practiseButton);
    setTabOrder(practiseButton, closeButton);
}

void ProgressWindow::showBank(const QString &path, const QString &title, const QList<CardKey> &cards, qint64 day)
{
    bankCards = cards;
    today = day;
    const bool sameBank = path == bankPath && bankChoice->count() > 0;
    const bool allBanks = sameBank && bankChoice->currentData().toString().isEmpty();
    bankPath = path;
    bankTitle = title;
    bankChoice->clear();
    if (!bankPath.isEmpty())
        //: %1 is the title (or the path) of the loaded list.
        bankChoice->addItem(tr("This bank: %1").arg(bankTitle.isEmpty() ? bankPath : bankTitle), bankPath);
    //: The choice of every list at once.
    bankChoice->addItem(tr("All banks"), QString());
    // Another bank starts on its own tests; the same one keeps the choice.
    bankChoice->setCurrentIndex(allBanks ? bankChoice->count() - 1 : 0);
    reload();
}

void ProgressWindow::reload()
{
    showTests();
    showHardestWords();
    showForecast();
}

void ProgressWindow::showTests()
{
    const QString shownPath = bankChoice->currentData().toString();
    const QList<HistoryEntry> entries = history.tests(shownPath);

    QList<int> percents;
    QList<QDate> days;
    for (const HistoryEntry &entry : entries) {
        if (entry.practice)
            continue;
        percents << entry.percent;
        days << entry.finishedUtc.toLocalTime().date();
    }
    testDays = TestDays(days);
    testsDrawn = int(percents.size());
    labelledWidth = 0;
    // The n-th test in the middle of the n-th unit of the day axis.
    const QList<double> averages = RunningAverages(percents);
    QList<QPointF> points;
    QList<QPointF> averagePoints;
    for (int i = 0; i < testsDrawn; ++i) {
        points << QPointF(i + 0.5, percents[i]);
        averagePoints << QPointF(i + 0.5, averages[i]);
    }
    testSeries->replace(points);
    averageSeries->replace(averagePoints);

    if (testsDrawn == 0)
        explainNoTests(shownPath);
    else
        showChart(percents, averages);
    // From the list already read: far quicker than asking the database again.
    showFigures(FiguresOf(entries, QDateTime::currentDateTimeUtc()));
}

void ProgressWindow::explainNoTests(const QString &shownPath)
{
    const QString problem = history.problem();
    if (!problem.isEmpty())
        emptyLabel->setText(problem);
    else if (shownPath.isEmpty())
        emptyLabel->setText(tr("No test has been finished yet.\n\nEvery test you finish is recorded here with "
                               "its score, so you can follow your progress over the weeks."));
    else
        emptyLabel->setText(tr("No test of this bank has been finished yet.\n\nEvery test you finish is "
                               "recorded here with its score, so you can follow your progress over the "
                               "weeks. Choose \"All banks\" to see the tests of other banks."));
    emptyLabel->setAccessibleName(emptyLabel->text());
    chartPlace->setCurrentWidget(emptyLabel);
}

// The chart, its day axis fitted to the tests, and what a screen reader
// says of it.
void ProgressWindow::showChart(const QList<int> &percents, const QList<double> &averages)
{
    dayAxis->setRange(0, testsDrawn);
    fitChartToPlot();
    const QLocale locale;
    const QString firstDay = locale.toString(testDays.first().day, QLocale::LongFormat);
    const QString lastDay = locale.toString(testDays.last().day, QLocale::LongFormat);
    const int tests = testsDrawn;
    chartView->setAccessibleDescription(
        //: Said by a screen reader of the chart: %1 is a day, %2 the result.
        tests == 1 ? tr("1 test on %1: %2 percent.").arg(firstDay).arg(percents.last())
                   : tr("%n tests from %1 to %2; the latest %3 percent, the running average %4 percent.", nullptr,
                        tests)
                         .arg(firstDay, lastDay)
                         .arg(percents.last())
                         .arg(RoundHalfEven(averages.last())));
    chartPlace->setCurrentWidget(chartView);
}

// The chart's texts in the window's font, so a larger desktop font makes
// the chart readable too, with room kept for them: half a line above the
// plot for the "100" that stands on its top line, and a plot tall enough for
// the vertical title and all six percent labels.
void ProgressWindow::fitChartToFont()
{
    const QFont text = font();
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(text);
        axis->setTitleFont(text);
    }
    chart->legend()->setFont(text);
    const QFontMetrics metrics(text);
    const int line = metrics.height();
    chart->setMargins(QMargins(line / 2, line, line, line / 2));
    const int plotHeight = std::max(metrics.horizontalAdvance(percentAxis->titleText()) + line, 7 * line);
    // Around the plot: the chart's own inset of some 24 pixels a side, the
    // margins, the dates, the axis titles and the legend, whose names must
    // fit side by side.
    const int legendWidth = metrics.horizontalAdvance(testSeries->name() + averageSeries->name());
    chartView->setMinimumSize(legendWidth + 6 * line + 48, plotHeight + 6 * line + 48);
    labelledWidth = 0;
    fitChartToPlot();

    // The bars: each day's name and number whole under and over its bar,
    // and no taller than the hardest words' table beside them.
    forecastDays->setLabelsFont(text);
    dueBars->setLabelFont(text);
    forecastChart->setMargins(QMargins(line / 2, line / 2, line / 2, 0));
    //: A day on the due words' axis.
    int widestDay = metrics.horizontalAdvance(tr("Today"));
    for (int day = 1; day <= 7; ++day)
        widestDay = std::max(widestDay, metrics.horizontalAdvance(QLocale().dayName(day, QLocale::ShortFormat)));
    // Around the plot, the chart's inset of some 24 pixels a side and its margins.
    forecastView->setMinimumSize(8 * (widestDay + line / 4) + 2 * line + 48,
                                 std::min(6 * line + 48, hardestTable->minimumHeight()));

    // Every column's header whole, and room for a question of ten
    // letters: the question takes what the others leave.
    const QHeaderView *header = hardestTable->horizontalHeader();
    const int headerMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + line / 2;
    auto headerWidth = [&](int column) {
        return header->fontMetrics().horizontalAdvance(hardestTable->horizontalHeaderItem(column)->text())
               + headerMargins;
    };
    const int questionWidth = std::max(headerWidth(QuestionColumn), 10 * metrics.averageCharWidth() + headerMargins);
    hardestTable->setMinimumWidth(questionWidth + headerWidth(WrongColumn) + headerWidth(AskedColumn)
                                  + headerWidth(TypedColumn)
                                  + 2 * hardestTable->frameWidth()
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, hardestTable));
}

// The day labels and marker size for the plot's width: markers never wider
// than a test's share, so tests of one day stand apart.
void ProgressWindow::fitChartToPlot()
{
    const double width = chart->plotArea().width();
    if (testsDrawn == 0 || width <= 0 || width == labelledWidth)
        return;
    labelledWidth = width;
    const double perTest = width / testsDrawn;
    const int line = QFontMetrics(font()).height();
    testSeries->setMarkerSize(std::clamp(perTest - 2, 3.0, line / 2.0));

    const QLocale locale;
    const QFontMetricsF metrics(dayAxis->labelsFont());
    QList<double> centres;
    for (const TestDay &day : testDays)
        centres << (day.first + day.count / 2.0) * perTest;
    // Every day with its year where they all have room; else without it,
    // which fits more.
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QStringList dates;
    QList<DayLabel> labels;
    for (const QString &format : {shortFormat, DayAndMonthFormat(shortFormat)}) {
        dates.clear();
        double widest = 0;
        for (const TestDay &day : testDays) {
            dates << locale.toString(day.day, format);
            widest = std::max(widest, metrics.horizontalAdvance(dates.last()));
        }
        labels = LabelledDays(centres, width, widest + 2 * metrics.averageCharWidth());
        if (labels.size() == testDays.size())
            break;
    }
    for (const QString &label : dayAxis->categoriesLabels())
        dayAxis->remove(label);
    for (const DayLabel &label : std::as_const(labels))
        dayAxis->append(dates[label.day], label.centre / perTest);
}

void ProgressWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitChartToFont();
        writeForecastTable();
    }
}

void ProgressWindow::showFigures(const HistoryFigures &figures)
{
    QStringList lines;
    lines << tr("Tests taken: %1").arg(figures.testsTaken);
    if (figures.testsTaken) {
        lines << tr("Average: %1 percent").arg(RoundHalfEven(figures.average))
              << tr("Best: %1 percent").arg(figures.best);
    }
    lines << tr("Tests in the last 7 days: %1").arg(figures.lastSevenDays)
          << tr("Practice rounds: %1").arg(figures.practiceRounds);
    figuresLabel->setText(lines.join(QLatin1Char('\n')));
    figuresLabel->setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

void ProgressWindow::showHardestWords()
{
    hardestTable->clearContents();
    hardestTable->setRowCount(0);
    if (bankPath.isEmpty()) {
        hardestHeading->setText(tr("&Hardest words: load a bank to see them"));
    } else {
        const QList<HardWord> words = history.hardestWords(bankPath, kHardestShown);
        hardestHeading->setText(words.isEmpty() ? tr("&Hardest words in %1: none answered wrong yet").arg(bankTitle)
                                                : tr("&Hardest words in %1").arg(bankTitle));
        hardestTable->setRowCount(int(words.size()));
        const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
        for (int row = 0; row < words.size(); ++row) {
            const HardWord &word = words[row];
            hardestTable->setItem(row, QuestionColumn, Cell(word.question));
            hardestTable->setItem(row, WrongColumn, Cell(QString::number(word.wrongCount), number));
            hardestTable->setItem(row, AskedColumn, Cell(QString::number(word.askedCount), number));
            hardestTable->setItem(row, TypedColumn, Cell(word.lastTyped));
        }
    }
    hardestTable->setAccessibleName(hardestHeading->text().remove(QLatin1Char('&')));
    practiseButton->setEnabled(hardestTable->rowCount() > 0);
}

void ProgressWindow::showForecast()
{
    const DueForecast forecast = ForecastOf(bankCards, history.memories(bankCards), today);
    const QLocale locale;
    //: A day on the due words' axis.
    QStringList days{tr("Today")};
    for (int ahead = 1; ahead < int(forecast.perDay.size()); ++ahead)
        days << locale.dayName(QDate::fromJulianDay(today + ahead).dayOfWeek(), QLocale::ShortFormat);
    forecastDays->clear();
    forecastDays->append(days);
    dueBars->remove(0, dueBars->count());
    int most = 0;
    for (int due : forecast.perDay) {
        dueBars->append(due);
        most = std::max(most, due);
    }
    // Room above the tallest bar for its number.
    forecastCounts->setRange(0, most * 1.3 + 1);
    showForecastFigures(forecast, history.forecastOfAll(today));
}

// A row a figure: its name, the loaded bank's number, every bank's number
// (a dash for the new words, which the history cannot know: it holds only
// words that were answered). Made as a document, so the texts go in as text.
void ProgressWindow::showForecastFigures(const DueForecast &bank, const DueForecast &all)
{
    struct Figure {
        QString name;
        int bank;
        int all; // -1: not known
    };
    const QList<Figure> figures = {
        {tr("Due today"), bank.today(), all.today()},
        {tr("Due tomorrow"), bank.tomorrow(), all.tomorrow()},
        {tr("Due in the 7 days after today"), bank.nextSevenDays(), all.nextSevenDays()},
        //: Words never asked yet.
        {tr("New words"), bank.newCards, -1},
        //: Words still being learnt.
        {tr("Learning"), bank.learning, all.learning},
        //: Words already known.
        {tr("Known"), bank.known, all.known}};
    //: Heading of the due words' figures of the loaded list.
    QList<QStringList> rows{{QString(), tr("This bank"), tr("All banks")}};
    QStringList said;
    for (const Figure &figure : figures) {
        //: Shown for a number the history cannot know: the new words of all lists.
        rows << QStringList{figure.name, QString::number(figure.bank),
                            figure.all < 0 ? tr("\u2013") : QString::number(figure.all)};
        if (figure.all < 0)
            //: Said by a screen reader: %1 is a figure's name ("New words"), %2 its number for the loaded list.
            said << tr("%1: %2 in this bank").arg(figure.name).arg(figure.bank);
        else
            //: Said by a screen reader: %1 is a figure's name ("Due today"), %2 its number for the loaded
            //: list, %3 for all lists.
            said << tr("%1: %2 in this bank, %3 in all banks").arg(figure.name).arg(figure.bank).arg(figure.all);
    }
    forecastRows = rows;
    writeForecastTable();
    forecastLabel->setAccessibleDescription(said.join(QStringLiteral(". ")));
    forecastView->setAccessibleDescription(forecastLabel->accessibleDescription());
}

// The due words' table fitted to the window's font, which the label shows.
void ProgressWindow::writeForecastTable()
{
    forecastLabel->setText(TableHtml(forecastRows, ColumnWidths(forecastRows, font()), fontMetrics().height() / 2));
}

void ProgressWindow::practiseChosen()
{
    QList<int> rows;
    for (const QModelIndex &index : hardestTable->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        for (int row = 0; row < hardestTable->rowCount(); ++row)
            rows << row;
    }
    std::sort(rows.begin(), rows.end());
    QStringList questions;
    for (int row : rows)
        questions << hardestTable->item(row, QuestionColumn)->text();
    if (!questions.isEmpty() && practise)
        practise(questions);
}
