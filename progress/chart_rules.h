// SPDX-License-Identifier: MIT
// The rules behind the Progress window's chart and size, apart from any
// widget so they can be tested with tables: tests stand side by side in the
// order they were taken, grouped by day; a day gets at most one label, and
// only where it has room; the window never outgrows its screen.
#pragma once

#include <QDate>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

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

// Which days get their date under the axis, from the left: a label is
// centred under its day's tests (`centres`, pixels from the plot's left),
// must lie within the plot's `width`, and keeps `labelWidth` (the widest
// label with its spacing) from the one before, so none overlaps another.
inline QList<int> LabelledDays(const QList<double> &centres, double width, double labelWidth)
{
    QList<int> labelled;
    double lastCentre = 0;
    for (int i = 0; i < centres.size(); ++i) {
        const double centre = centres[i];
        if (centre - labelWidth / 2 < 0 || centre + labelWidth / 2 > width)
            continue;
        if (!labelled.isEmpty() && centre - lastCentre < labelWidth)
            continue;
        labelled << i;
        lastCentre = centre;
    }
    return labelled;
}

// The window's size: the size it would like, made no larger than the
// screen's available area less the frame the window system adds, and no
// smaller than the layout needs unless the screen is smaller still.
inline QSize FittedWindowSize(QSize wanted, QSize needed, const QRect &available, const QMargins &frame)
{
    const QSize room = available.size().shrunkBy(frame);
    return wanted.expandedTo(needed).boundedTo(room);
}
