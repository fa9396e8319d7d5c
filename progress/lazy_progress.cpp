// SPDX-License-Identifier: MIT
#include "progress/lazy_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {
const QString kModuleName = QStringLiteral("quellorn_progress");
} // namespace

LazyProgress::LazyProgress(QString programFolder, HistoryStore &history, PractiseWords practise)
    : folder(std::move(programFolder)), history(history), practise(std::move(practise))
{
}

QWidget *LazyProgress::open(const QString &bankPath, const QString &bankTitle, QWidget *parent)
{
    if (!factory) {
        // Never unloaded: the window's code must outlive it.
        QPluginLoader module(QDir(folder).filePath(kModuleName));
        factory = qobject_cast<ProgressFactory *>(module.instance());
        if (!factory) {
            loadProblem = QCoreApplication::translate("History", "The Progress window could not be loaded: %1")
                              .arg(module.errorString());
            return nullptr;
        }
    }
    if (!progressWindow)
        progressWindow = factory->createProgressWindow(history, practise, parent);
    factory->showBank(progressWindow, bankPath, bankTitle);
    progressWindow->show();
    progressWindow->raise();
    progressWindow->activateWindow();
    return progressWindow;
}

void LazyProgress::refresh(const QString &bankPath, const QString &bankTitle)
{
    if (factory && progressWindow && progressWindow->isVisible())
        factory->showBank(progressWindow, bankPath, bankTitle);
}
