// SPDX-License-Identifier: MIT
// The plugin module LazyProgress loads when the Progress window is first
// opened: the window, with Qt Charts behind it.
#include "progress/progress_factory.h"
#include "progress/progress_window.h"

class ProgressModule : public QObject, public ProgressFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuellOrnProgressFactory_iid)
    Q_INTERFACES(ProgressFactory)

public:
    QWidget *createProgressWindow(HistoryStore &history, PractiseWords practise, QWidget *parent) override
    {
        return new ProgressWindow(history, std::move(practise), parent);
    }
    void showBank(QWidget *window, const QString &bankPath, const QString &bankTitle, const QList<CardKey> &cards,
                  qint64 today) override
    {
        if (auto *progress = qobject_cast<ProgressWindow *>(window))
            progress->showBank(bankPath, bankTitle, cards, today);
    }
};

#include "progress_module.moc"
