// SPDX-License-Identifier: MIT
// The history main() hands to the windows. Qt SQL and SQLite are loaded with
// the plugin module quellorn_history from the program folder on the first
// recording or query, never during start-up. Without the module nothing is
// recorded: recording says why (once on standard error, and in the outcome's
// message each time), queries return nothing and problem() says why.
#pragma once

#include "engine/memory/history.h"
#include "engine/platform/plugin_module.h"

#include <memory>

class LazyHistory : public HistoryStore {
public:
    // An empty databasePath means DefaultHistoryPath().
    explicit LazyHistory(QString programFolder, QString databasePath = {});
    ~LazyHistory() override;

    HistoryOutcome record(const TestLog &log) override;
    QList<HistoryEntry> tests(const QString &bankPath) override;
    QList<HardWord> hardestWords(const QString &bankPath, int limit) override;
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &cards) override;
    int dueCount(qint64 today) override;
    QList<KeptCard> dueCards(qint64 today, int most) override;
    DueForecast forecastOfAll(qint64 today) override;
    QString problem() const override;
    MergeOutcome merge(const QList<TestLog> &records) override;
    QList<TestLog> unjournaled() override;
    bool setJournaled(const QStringList &recordIds, bool inJournal, const QString &computerId) override;
    QSet<QString> ownRecordIds() override;

private:
    HistoryStore *store();

    PluginModule<HistoryFactory> module;
    QString databasePath;
    std::unique_ptr<HistoryStore> real;
    QString loadProblem;
};
