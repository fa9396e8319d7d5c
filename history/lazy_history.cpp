// SPDX-License-Identifier: MIT
#include "history/lazy_history.h"

#include <QCoreApplication>

namespace {
const QString kModuleName = QStringLiteral("quellorn_history");
} // namespace

LazyHistory::LazyHistory(QString programFolder, QString databasePath)
    : module(std::move(programFolder), kModuleName), databasePath(std::move(databasePath))
{
}

LazyHistory::~LazyHistory() = default;

// Loading is attempted only in a call where module.isTried() is false. After that, the call just
// returns what real holds, which stays null if no factory came back, so every caller below must
// handle a null store.
HistoryStore *LazyHistory::store()
{
    if (!module.isTried()) {
        // An empty path is resolved here, on first use, rather than in the constructor.
        if (databasePath.isEmpty())
            databasePath = DefaultHistoryPath();
        if (HistoryFactory *factory = module.factory()) {
            // real takes ownership of the store the factory creates.
            real.reset(factory->openHistory(databasePath));
        } else {
            //: %1 is the reason the module could not be loaded.
            loadProblem = QCoreApplication::translate("History", "The history could not be loaded: %1")
                              .arg(module.errorString());
            qWarning("QuellOrn keeps no history: %s", qPrintable(module.errorString()));
        }
    }
    return real.get();
}

HistoryOutcome LazyHistory::record(const TestLog &log)
{
    if (HistoryStore *s = store())
        return s->record(log);
    // With no store, recording fails and carries the message saved when loading failed;
    // HistoryOutcome's remaining field keeps its default.
    return {false, loadProblem};
}

QList<HistoryEntry> LazyHistory::tests(const QString &bankPath)
{
    HistoryStore *s = store();
    // Queries fall back to an empty result, so only problem() tells a missing module apart from an
    // empty history.
    return s ? s->tests(bankPath) : QList<HistoryEntry>();
}

QList<HardWord> LazyHistory::hardestWords(const QString &bankPath, int limit)
{
    HistoryStore *s = store();
    return s ? s->hardestWords(bankPath, limit) : QList<HardWord>();
}

QHash<CardKey, CardMemory> LazyHistory::memories(const QList<CardKey> &cards)
{
    HistoryStore *s = store();
    return s ? s->memories(cards) : QHash<CardKey, CardMemory>();
}

int LazyHistory::dueCount(qint64 today)
{
    HistoryStore *s = store();
    return s ? s->dueCount(today) : 0;
}

QList<KeptCard> LazyHistory::dueCards(qint64 today, int most)
{
    HistoryStore *s = store();
    return s ? s->dueCards(today, most) : QList<KeptCard>();
}

DueForecast LazyHistory::forecastOfAll(qint64 today)
{
    HistoryStore *s = store();
    return s ? s->forecastOfAll(today) : DueForecast();
}

QString LazyHistory::problem() const
{
    // Once a store exists, its own problem is reported. Otherwise loadProblem is reported, which
    // is empty until a load has failed.
    return real ? real->problem() : loadProblem;
}

MergeOutcome LazyHistory::merge(const QList<TestLog> &records)
{
    HistoryStore *s = store();
    return s ? s->merge(records) : MergeOutcome();
}

QList<TestLog> LazyHistory::unjournaled()
{
    HistoryStore *s = store();
    return s ? s->unjournaled() : QList<TestLog>();
}

bool LazyHistory::setJournaled(const QStringList &recordIds, bool inJournal, const QString &computerId)
{
    HistoryStore *s = store();
    // This short-circuits: with no store, nothing is marked and false is returned.
    return s && s->setJournaled(recordIds, inJournal, computerId);
}

QSet<QString> LazyHistory::ownRecordIds()
{
    HistoryStore *s = store();
    return s ? s->ownRecordIds() : QSet<QString>();
}
