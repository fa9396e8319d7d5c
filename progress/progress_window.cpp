// SPDX-License-Identifier: MIT
#include "progress/progress_window.h"
#include "engine/scores.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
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

} // namespace

ProgressWindow::ProgressWindow(HistoryStore &history, PractiseWords practise, QWidget *parent)
    : QWidget(parent, Qt::Window), history(history), practise(std::move(practise))
{
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Progress"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    bankChoice = new QComboBox;
    bankChoice->setObjectName(QStringLiteral("bankChoice"));
    bankChoice->setAccessibleName(tr("Show the tests of"));
    buildChart();
    buildFigures();
    buildHardestWords();
    practiseButton = new QPushButton(tr("&Practise Hardest Words"));
    practiseButton->setObjectName(QStringLiteral("practiseButton"));
    practiseButton->setToolTip(tr("Practise the chosen words, or all of the list when none is chosen"));
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layOut();

    connect(bankChoice, &QComboBox::activated, this, &ProgressWindow::showTests);
    connect(practiseButton, &QPushButton::clicked, this, &ProgressWindow::practiseChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    resize(720, 720);
}

// The tests as points and their running average as a line, over time and
// percent axes; or, while there are none, the explanation in its place.
void ProgressWindow::buildChart()
{
    chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    testSeries = new QScatterSeries;
    testSeries->setName(tr("Test"));
    testSeries->setMarkerSize(7);
    averageSeries = new QLineSeries;
    averageSeries->setName(tr("Running average"));
    chart->addSeries(testSeries);
    chart->addSeries(averageSeries);
    timeAxis = new QDateTimeAxis;
    timeAxis->setTitleText(tr("Finished"));
    // The date as the user's language writes it.
    timeAxis->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    timeAxis->setTickCount(5);
    percentAxis = new QValueAxis;
    percentAxis->setTitleText(tr("Percent right"));
    // A little room beyond 0 and 100, so points there are not cut in half;
    // the ticks stay at 0, 20, … 100.
    percentAxis->setRange(-4, 104);
    percentAxis->setTickType(QValueAxis::TicksDynamic);
    percentAxis->setTickAnchor(0);
    percentAxis->setTickInterval(20);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(timeAxis);
        series->attachAxis(percentAxis);
    }
    chartView = new QChartView(chart);
    chartView->setObjectName(QStringLiteral("progressChart"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setAccessibleName(tr("Chart of percent right over time"));
    chartView->setMinimumSize(420, 240);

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
    figuresLabel->setAccessibleName(tr("Figures"));
    // Reachable with Tab, so a screen reader reads the figures out.
    figuresLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    figuresLabel->setFocusPolicy(Qt::StrongFocus);
}

void ProgressWindow::buildHardestWords()
{
    hardestTable = new QTableWidget(0, ColumnCount);
    hardestTable->setObjectName(QStringLiteral("hardestTable"));
    hardestTable->setHorizontalHeaderLabels({tr("Question"), tr("Wrong"), tr("Asked"), tr("Last typed")});
    hardestTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    hardestTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    hardestTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hardestTable->setTabKeyNavigation(false);
    hardestTable->verticalHeader()->hide();
    hardestTable->verticalHeader()->setDefaultSectionSize(hardestTable->fontMetrics().height() + 8);
    hardestTable->horizontalHeader()->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    hardestTable->horizontalHeader()->setSectionResizeMode(WrongColumn, QHeaderView::ResizeToContents);
    hardestTable->horizontalHeader()->setSectionResizeMode(AskedColumn, QHeaderView::ResizeToContents);
    hardestTable->horizontalHeader()->setSectionResizeMode(TypedColumn, QHeaderView::Stretch);
    hardestTable->setMinimumHeight(150);
    hardestHeading = new QLabel;
    hardestHeading->setObjectName(QStringLiteral("hardestHeading"));
    hardestHeading->setBuddy(hardestTable);
}

// Top to bottom, as Tab goes: the bank choice, the chart (or the
// explanation), the figures, the hardest words and the buttons.
void ProgressWindow::layOut()
{
    auto *showLabel = new QLabel(tr("&Show:"));
    showLabel->setBuddy(bankChoice);
    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(showLabel);
    choiceRow->addWidget(bankChoice, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(practiseButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addWidget(chartPlace, 3);
    layout->addWidget(figuresLabel);
    layout->addSpacing(6);
    layout->addWidget(hardestHeading);
    layout->addWidget(hardestTable, 2);
    layout->addLayout(buttonRow);

    setTabOrder(bankChoice, chartView);
    setTabOrder(chartView, emptyLabel);
    setTabOrder(emptyLabel, figuresLabel);
    setTabOrder(figuresLabel, hardestTable);
    setTabOrder(hardestTable, practiseButton);
    setTabOrder(practiseButton, closeButton);
}

void ProgressWindow::showBank(const QString &path, const QString &title)
{
    const bool sameBank = path == bankPath && bankChoice->count() > 0;
    const bool allBanks = sameBank && bankChoice->currentData().toString().isEmpty();
    bankPath = path;
    bankTitle = title;
    bankChoice->clear();
    if (!bankPath.isEmpty())
        bankChoice->addItem(tr("This bank: %1").arg(bankTitle.isEmpty() ? bankPath : bankTitle), bankPath);
    bankChoice->addItem(tr("All banks"), QString());
    // Another bank starts on its own tests; the same one keeps the choice.
    bankChoice->setCurrentIndex(allBanks ? bankChoice->count() - 1 : 0);
    reload();
}

void ProgressWindow::reload()
{
    showTests();
    showHardestWords();
}

void ProgressWindow::showTests()
{
    const QString shownPath = bankChoice->currentData().toString();
    const QList<HistoryEntry> entries = history.tests(shownPath);

    QList<QPointF> points;
    QList<int> percents;
    for (const HistoryEntry &entry : entries) {
        if (entry.practice)
            continue;
        points << QPointF(double(entry.finishedUtc.toMSecsSinceEpoch()), entry.percent);
        percents << entry.percent;
    }
    const QList<double> averages = RunningAverages(percents);
    QList<QPointF> averagePoints;
    averagePoints.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        averagePoints << QPointF(points[i].x(), averages[i]);
    testSeries->replace(points);
    averageSeries->replace(averagePoints);

    if (points.isEmpty())
        explainNoTests(shownPath);
    else
        showChart(points, percents, averages);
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

// The chart, its time axis fitted to the tests, and what a screen reader
// says of it.
void ProgressWindow::showChart(const QList<QPointF> &points, const QList<int> &percents,
                                   const QList<double> &averages)
{
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(qint64(points.first().x()));
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(points.last().x()));
    // A day either side keeps single points and same-day tests off the
    // chart's edges.
    timeAxis->setRange(first.addDays(-1), last.addDays(1));
    const QLocale locale;
    const QString firstDay = locale.toString(first.date(), QLocale::LongFormat);
    const QString lastDay = locale.toString(last.date(), QLocale::LongFormat);
    const int tests = int(points.size());
    chartView->setAccessibleDescription(
        tests == 1 ? tr("1 test on %1: %2 percent.").arg(firstDay).arg(percents.last())
                   : tr("%n tests from %1 to %2; the latest %3 percent, the running average %4 percent.", nullptr,
                        tests)
                         .arg(firstDay, lastDay)
                         .arg(percents.last())
                         .arg(RoundHalfEven(averages.last())));
    chartPlace->setCurrentWidget(chartView);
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
