// SPDX-License-Identifier: MIT
#include "engine/memory/history.h"

#include "engine/base/quiz_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString DefaultHistoryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

// Each average covers the percents up to and including its own: 80, 60, 100 give 80, 70, 80.
QList<double> RunningAverages(const QList<int> &percents)
{
    QList<double> averages;
    averages.reserve(percents.size());
    qint64 total = 0;
    for (int percent : percents) {
        total += percent;
        averages << double(total) / double(averages.size() + 1);
    }
    return averages;
}

// Practice rounds are only counted; best, average and the week's count cover tests alone, and the
// week reaches seven days back from nowUtc.
HistoryFigures FiguresOf(const QList<HistoryEntry> &entries, const QDateTime &nowUtc)
{
    HistoryFigures figures;
    const QDateTime weekAgo = nowUtc.addDays(-7);
    qint64 total = 0;
    for (const HistoryEntry &entry : entries) {
        if (entry.practice) {
            ++figures.practiceRounds;
            continue;
        }
        total += entry.percent;
        // The first test sets best outright, so the default value never enters the comparison.
        figures.best = figures.testsTaken ? qMax(figures.best, entry.percent) : entry.percent;
        ++figures.testsTaken;
        if (entry.finishedUtc >= weekAgo)
            ++figures.lastSevenDays;
    }
    // With no tests the average keeps its default instead of dividing by zero.
    if (figures.testsTaken)
        figures.average = double(total) / double(figures.testsTaken);
    return figures;
}

// Only the first message of a run is shown; later ones go to the warning log, and the result is
// empty when there is nothing to say.
QString HistoryMessage(const HistoryOutcome &outcome, bool &toldThisRun)
{
    QStringList said;
    if (!outcome.message.isEmpty()) {
        if (toldThisRun) {
            qWarning("QuellOrn history: %s", qPrintable(outcome.message));
        } else {
            toldThisRun = true;
            said << outcome.message;
        }
    }
    if (outcome.caughtUp > 0)
        said << QCoreApplication::translate("History",
                                            "%n earlier test(s) that could not be recorded then are recorded now.",
                                            nullptr, outcome.caughtUp);
    return said.join(QLatin1Char('\n'));
}
