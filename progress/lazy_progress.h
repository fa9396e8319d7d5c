// SPDX-License-Identifier: MIT
// The Progress window as the main window opens it: the window and Qt Charts
// live in the plugin module quellorn_progress in the program folder, loaded
// the first time the window is opened. Later opens bring the same window to
// the front; each open, and each refresh while it is shown, reads the history
// afresh.
#pragma once

#include "engine/platform/plugin_module.h"
#include "progress/progress_factory.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class LazyProgress {
public:
    // The window counts days from what `today` says at each open and refresh.
    LazyProgress(QString programFolder, HistoryStore &history, PractiseWords practise,
                 std::function<qint64()> today = LocalToday);
    // The window goes with its opener: it reads the history this was given.
    ~LazyProgress();
    LazyProgress(const LazyProgress &) = delete;
    LazyProgress &operator=(const LazyProgress &) = delete;

    // Shows the window for the bank (empty path: no bank loaded) and its
    // cards as the next test asks them, raised and active. Returns it, or
    // nullptr when the module could not be loaded, with the reason in
    // problem().
    QWidget *open(const QString &bankPath, const QString &bankTitle, QWidget *parent,
                  const QList<CardKey> &cards = {});
    // After a test was recorded or another bank loaded: a shown window reads
    // the history afresh for the bank.
    void refresh(const QString &bankPath, const QString &bankTitle, const QList<CardKey> &cards = {});

    QString problem() const { return loadProblem; }

private:
    PluginModule<ProgressFactory> module;
    HistoryStore &history;
    PractiseWords practise;
    std::function<qint64()> today;
    QPointer<QWidget> progressWindow;
    QString loadProblem;
};
