// SPDX-License-Identifier: MIT
#include "engine/history.h"

#include <QDir>
#include <QStandardPaths>

QString DefaultHistoryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

// One average is appended per percent, so averages.size() + 1 is the count so far: percents 80,
// 60, 100 give 80, 70, 80.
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

HistoryFigures FiguresOf(const QList<HistoryEntry> &entries, const QDateTime &nowUtc)
{
    HistoryFigures figures;
    const QDateTime weekAgo = nowUtc.addDays(-7);
    qint64 total = 0;
    for (const HistoryEntry &entry : entries) {
        // Practice rounds are only counted; they stay out of the average, the best and the
        // seven-day count.
        if (entry.practice) {
            ++figures.practiceRounds;
            continue;
        }
        total += entry.percent;
        // The first test sets best outright, so the starting value of best never takes part.
        figures.best = figures.testsTaken ? qMax(figures.best, entry.percent) : entry.percent;
        ++figures.testsTaken;
        // An entry finished exactly seven days before nowUtc still counts.
        if (entry.finishedUtc >= weekAgo)
            ++figures.lastSevenDays;
    }
    if (figures.testsTaken)
        figures.average = double(total) / double(figures.testsTaken);
    return figures;
}

// Only the first message of a run reaches the user; later ones go to the warning log, so the
// caller must keep toldThisRun across calls.
QString HistoryMessage(const HistoryOutcome &outcome, bool &toldThisRun)
{
    if (outcome.message.isEmpty())
        return {};
    if (toldThisRun) {
        qWarning("QuellOrn history: %s", qPrintable(outcome.message));
        return {};
    }
    toldThisRun = true;
    return outcome.message;
}

void RecordInHistory(Quiz &quiz, HistoryStore &history, const TestLog &log, bool &toldThisRun)
{
    const QString message = HistoryMessage(history.record(log), toldThisRun);
    if (!message.isEmpty())
        quiz.windows.messageBox(message);
}
