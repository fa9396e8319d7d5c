// SPDX-License-Identifier: MIT
// The rules behind the Progress window's chart and size, apart from any
// widget so they can be tested with tables: tests stand side by side in the
// order they were taken, grouped by day; a day gets at most one label, the
// newest day always, and where the dates crowd they go without the year; the
// window never outgrows its screen.
#pragma once

#include <QDate>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>

#include <algorithm>

// The tests taken on one day: `count` of them from the `first`-th on.
struct TestDay {
    QDate day;
    int first = 0;
    int count = 0;

    bool operator==(const TestDay &) const = default;
};

// Tests given in the order they were taken, each by its (local) day.
inline QList<TestDay> TestDays(const QList<QDate> &days)
{
    QList<TestDay> grouped;
    for (int i = 0; i < days.size(); ++i) {
        if (grouped.isEmpty() || grouped.last().day != days[i])
            grouped << TestDay{days[i], i, 0};
        ++grouped.last().count;
    }
    return grouped;
}

// A day's label: the `day`-th day's date, centred `centre` pixels from the
// plot's left.
struct DayLabel {
    int day = 0;
    double centre = 0;

    bool operator==(const DayLabel &) const = default;
};

// Which days get their date under the axis, from the newest (the right) on:
// a label is centred under its day's tests (`centres`, pixels from the
// plot's left), moved inward where it would stick out of the plot's `width`,
// and keeps `labelWidth` (the widest label with its spacing) from the one
// after it, so none overlaps another. Left to right.
inline QList<DayLabel> LabelledDays(const QList<double> &centres, double width, double labelWidth)
{
    QList<DayLabel> labelled;
    if (labelWidth > width)
        return labelled;
    for (int i = int(centres.size()) - 1; i >= 0; --i) {
        const double centre = std::clamp(centres[i], labelWidth / 2, width - labelWidth / 2);
        if (!labelled.isEmpty() && labelled.first().centre - centre < labelWidth)
            continue;
        labelled.prepend(DayLabel{i, centre});
    }
    return labelled;
}

// A date format without the year, from a locale's short one ("M/d/yy" gives
// "M/d", "dd-MM-yyyy" "dd-MM", "yyyy-MM-dd" "MM-dd"): the year goes with the
// separator between it and the rest.
inline QString DayAndMonthFormat(QString format)
{
    static const QRegularExpression leading(QStringLiteral("^y+[^dM]*"));
    static const QRegularExpression other(QStringLiteral("[^dM]*y+"));
    if (format.contains(leading))
        return format.remove(leading);
    return format.remove(other);
}

// The window's size: the size it would like, made no larger than the
// screen's available area less the frame the window system adds, and no
// smaller than the layout needs unless the screen is smaller still.
inline QSize FittedWindowSize(QSize wanted, QSize needed, const QRect &available, const QMargins &frame)
{
    const QSize room = available.size().shrunkBy(frame);
    return wanted.expandedTo(needed).boundedTo(room);
}
