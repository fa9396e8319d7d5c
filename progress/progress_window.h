// SPDX-License-Identifier: MIT
// The Progress window: each scored test's percentage over time with the
// running average (practice rounds are counted, not drawn), the figures as
// text, and the hardest words of the loaded bank with a button that hands
// their questions back to the main window for a practice round; the loaded
// bank's due words over the coming week, beside those of every bank. Shows the
// loaded bank or every bank; an empty history gets a plain explanation
// instead of a chart. Made by the plugin module, read afresh by showBank().
#pragma once

#include "progress/chart_rules.h"
#include "progress/progress_factory.h"

#include <QPointF>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QStackedWidget;
class QTableWidget;
class QValueAxis;

class ProgressWindow : public QWidget {
    Q_OBJECT

public:
    // Rows of the "Hardest words" table.
    static constexpr int kHardestShown = 10;

    ProgressWindow(HistoryStore &history, PractiseWords practise, QWidget *parent = nullptr);

    // The due words are counted from `today` (memory/due_words.h).
    void showBank(const QString &bankPath, const QString &bankTitle, const QList<CardKey> &cards, qint64 today);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildChart();
    void buildFigures();
    void buildHardestWords();
    void buildForecast();
    void layOut();
    void reload();
    void showTests();
    void explainNoTests(const QString &shownPath);
    void showChart(const QList<int> &percents, const QList<double> &averages);
    void fitChartToFont();
    void fitChartToPlot();
    void showFigures(const HistoryFigures &figures);
    void showHardestWords();
    void showForecast();
    void showForecastFigures(const DueForecast &bank, const DueForecast &all);
    void writeForecastTable();
    void practiseChosen();

    HistoryStore &history;
    PractiseWords practise;
    QString bankPath;
    QString bankTitle;
    QList<CardKey> bankCards;
    qint64 today = 0;

    QComboBox *bankChoice;
    QStackedWidget *chartPlace;
    QChartView *chartView;
    QLabel *emptyLabel;
    QLabel *figuresLabel;
    QLabel *hardestHeading;
    QTableWidget *hardestTable;
    QPushButton *practiseButton;
    QPushButton *closeButton;
    QChart *chart;
    QScatterSeries *testSeries;
    QLineSeries *averageSeries;
    QCategoryAxis *dayAxis;
    QValueAxis *percentAxis;
    // The due words: a bar for today and each of the next seven days.
    QChartView *forecastView;
    QChart *forecastChart;
    QBarSet *dueBars;
    QBarCategoryAxis *forecastDays;
    QValueAxis *forecastCounts;
    // The due words and the words' stages as a table of text: the loaded
    // bank beside every bank.
    QLabel *forecastLabel;
    QList<QStringList> forecastRows;
    // The days of the tests drawn, and the plot width their labels were
    // chosen for.
    QList<TestDay> testDays;
    int testsDrawn = 0;
    double labelledWidth = 0;
};
