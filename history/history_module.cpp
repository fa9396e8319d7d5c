// SPDX-License-Identifier: MIT
// The plugin module LazyHistory loads on first use: the SQLite history, with
// Qt SQL behind it.
#include "engine/memory/history.h"
#include "history/sqlite_history.h"

class HistoryModule : public QObject, public HistoryFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuellOrnHistoryFactory_iid)
    Q_INTERFACES(HistoryFactory)

public:
    HistoryStore *openHistory(const QString &databasePath) override { return new SqliteHistory(databasePath); }
};

#include "history_module.moc"
