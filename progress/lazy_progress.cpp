// SPDX-License-Identifier: MIT
#include "progress/lazy_progress.h"

#include <QCoreApplication>

namespace {
// Name of the plugin module, which PluginModule takes with the program folder.
const QString kModuleName = QStringLiteral("quellorn_progress");
} // namespace

LazyProgress::LazyProgress(QString programFolder, HistoryStore &history, PractiseWords practise,
                           std::function<qint64()> today)
    : module(std::move(programFolder), kModuleName), history(history), practise(std::move(practise)),
      today(std::move(today))
{
}

LazyProgress::~LazyProgress()
{
    // Deleting the window here keeps it from outliving the history it reads; QPointer gives null
    // if it is already gone.
    delete progressWindow.data();
}

QWidget *LazyProgress::open(const QString &bankPath, const QString &bankTitle, QWidget *parent,
                           const QList<CardKey> &cards)
{
    ProgressFactory *factory = module.factory();
    // Without a factory no window is made, and the reason is kept for problem().
    if (!factory) {
        //: %1 is the reason the module could not be loaded.
        loadProblem = QCoreApplication::translate("History", "The Progress window could not be loaded: %1")
                          .arg(module.errorString());
        return nullptr;
    }
    // Only the first open makes the window; later opens reuse it, and a destroyed one reads as
    // null, so a new one is made.
    if (!progressWindow)
        progressWindow = factory->createProgressWindow(history, practise, parent);
    // Fill the window before showing it, with today read afresh at each open.
    factory->showBank(progressWindow, bankPath, bankTitle, cards, today());
    progressWindow->show();
    progressWindow->raise();
    progressWindow->activateWindow();
    return progressWindow;
}

void LazyProgress::refresh(const QString &bankPath, const QString &bankTitle, const QList<CardKey> &cards)
{
    // A hidden window is left alone; the next open reads the history anyway.
    if (progressWindow && progressWindow->isVisible())
        module.factory()->showBank(progressWindow, bankPath, bankTitle, cards, today());
}
