// SPDX-License-Identifier: MIT
// What the Progress window's plugin module offers: Progress windows over a
// history. Loaded with QPluginLoader by LazyProgress when the window is first
// opened, so Qt Charts stays out of the program's start-up.
#pragma once

#include "engine/memory/history.h"

#include <QStringList>
#include <QtPlugin>

#include <functional>

class QWidget;

// Called with the questions chosen in the "Hardest words" table, as they were
// asked (for a test asked the other way round, the bank's answers).
using PractiseWords = std::function<void(const QStringList &questions)>;

class ProgressFactory {
public:
    virtual ~ProgressFactory() = default;
    // A new top-level window, not modal, hidden until shown; it reads from
    // `history` whenever it shows a bank. An empty bankPath means no bank is
    // loaded: the window then shows every bank.
    virtual QWidget *createProgressWindow(HistoryStore &history, PractiseWords practise, QWidget *parent) = 0;
    // Shows a bank in a window made above, reading the history afresh;
    // `cards` are the bank's cards as the next test asks them, whose due days
    // the window forecasts from `today` (memory/due_words.h), beside those of
    // every bank.
    virtual void showBank(QWidget *window, const QString &bankPath, const QString &bankTitle,
                          const QList<CardKey> &cards, qint64 today) = 0;
};

#define QuellOrnProgressFactory_iid "io.github.quellorn.ProgressFactory/1.2"
Q_DECLARE_INTERFACE(ProgressFactory, QuellOrnProgressFactory_iid)
