// SPDX-License-Identifier: MIT
// The history: every finished test and practice round, with its answers, kept
// in a database beside the user's other program data. HistoryStore is what
// the program records into and the Progress window reads from; the real
// store (SQLite through Qt SQL) lives in the plugin module of history/,
// which makes stores through HistoryFactory and is loaded on first use by
// LazyHistory. This header also holds the rules that need no database: the
// running average, the figures of a list of tests, and which problem with
// the history file the user is told about.
#pragma once

#include "engine/memory/cards.h"
#include "engine/memory/due_words.h"
#include "engine/memory/fsrs.h"
#include "engine/memory/test_log.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// One recorded test or practice round.
struct HistoryEntry {
    QDateTime finishedUtc;
    int percent = 0; // as shown
    bool practice = false;
    QString bankTitle;
    QString bankPath;
    int length = 0;
    int rightCount = 0;

    bool operator==(const HistoryEntry &) const = default;
};

// Scored tests only: practice rounds are counted apart.
struct HistoryFigures {
    int testsTaken = 0;
    double average = 0; // of the percentages; 0 without tests
    int best = 0;
    int lastSevenDays = 0; // tests finished in the 7 days before now
    int practiceRounds = 0;

    bool operator==(const HistoryFigures &) const = default;
};

// A word as asked (the question and the right answer it was asked with), over
// every test and practice round of one bank.
struct HardWord {
    QString question;
    QString rightAnswer;
    int wrongCount = 0;
    int askedCount = 0;
    QString lastTyped; // the most recent answer typed to it, right or wrong

    bool operator==(const HardWord &) const = default;
};

// A card of any list, as it was last asked, and the list it was last asked
// from: the history knows every card by its texts, so a round of the words
// due in every list needs no list file (one deleted since still counts).
struct KeptCard {
    AskedWord word;    // the texts as last asked, as the list had them
    QString listTitle; // the list it was last asked from
    QString listPath;
    CardMemory memory;

    bool operator==(const KeptCard &) const = default;
};

// What recording did. `message` is for the user: why nothing was recorded,
// or that a damaged history file was set aside and a new one started (the
// test is then recorded in the new one). A test that could not be recorded
// is kept by the store and recorded before the next one: `caughtUp` counts
// those recorded now.
struct HistoryOutcome {
    bool recorded = false;
    QString message;
    int caughtUp = 0;
};

// What merging records from the learner's other computers did.
struct MergeOutcome {
    bool merged = false; // false: nothing was written, problem() says why
    int added = 0;       // records new to this history
    // Records whose id the history already holds with other content: never
    // applied (a journal damaged in a way its checks cannot see, or forged).
    int clashes = 0;

    bool operator==(const MergeOutcome &) const = default;
};

class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    // Records a test or practice round with all its answers, whole or not at
    // all, and each answer as a review of its card (wrong: Again, right:
    // Good) on the local calendar day the log finished.
    virtual HistoryOutcome record(const TestLog &log) = 0;

    // A query that fails returns nothing and leaves the reason in problem().

    // Tests and practice rounds of a bank file (its full path; empty: every
    // bank), oldest first. The Progress window works out the figures from
    // these (FiguresOf).
    virtual QList<HistoryEntry> tests(const QString &bankPath) = 0;
    // The words of a bank file answered wrong at least once, at most `limit`
    // of them, hardest first: the larger share of wrong answers first, then
    // the more wrong answers, then by question and right answer.
    virtual QList<HardWord> hardestWords(const QString &bankPath, int limit) = 0;

    // The memory of each of `cards` that was ever answered; cards never
    // answered are left out.
    virtual QHash<CardKey, CardMemory> memories(const QList<CardKey> &cards) = 0;

    // Every card ever answered, of every list: how many are due on `today`
    // (overdue ones included), the most overdue of them (MoreOverdue, at
    // most `most`), and the forecast over all of them (its newCards is 0:
    // the history knows no word that was never answered).
    virtual int dueCount(qint64 today) = 0;
    virtual QList<KeptCard> dueCards(qint64 today, int most) = 0;
    virtual DueForecast forecastOfAll(qint64 today) = 0;

    // Why the last query or recording failed, for the user; empty when it
    // worked.
    virtual QString problem() const = 0;

    // Sharing with the learner's other computers (engine/journal). Every
    // test recorded is a record with an id that never repeats and the local
    // day it finished on; the cards' memories are those of every answer of
    // every record, replayed in one order the same on every computer: the
    // finish time (UTC), then the record id, then the answer's place.

    // Adds every record not held yet (by recordId; each with its computerId
    // and day), and replays the cards they touch from their first answer.
    // Records held already change nothing.
    virtual MergeOutcome merge(const QList<TestLog> &records)
    {
        Q_UNUSED(records);
        return {};
    }
    // The records made on this computer that its journal does not have yet,
    // oldest first, with their ids, days and computer ids (empty for a record
    // never in a journal).
    virtual QList<TestLog> unjournaled() { return {}; }
    // Marks records made here as in this computer's journal, or not (to be
    // written again: a new journal, or one that lost them). A record first
    // marked takes `computerId` as its computer for good.
    virtual bool setJournaled(const QStringList &recordIds, bool inJournal, const QString &computerId)
    {
        Q_UNUSED(recordIds);
        Q_UNUSED(inJournal);
        Q_UNUSED(computerId);
        return false;
    }
    // The ids of every record made on this computer.
    virtual QSet<QString> ownRecordIds() { return {}; }
};

// What the history plugin module offers: stores over a database file, which
// is created on first use. Loaded with QPluginLoader.
class HistoryFactory {
public:
    virtual ~HistoryFactory() = default;
    virtual HistoryStore *openHistory(const QString &databasePath) = 0;
};

#define QuellOrnHistoryFactory_iid "io.github.quellorn.HistoryFactory/1.0"
Q_DECLARE_INTERFACE(HistoryFactory, QuellOrnHistoryFactory_iid)

// history.sqlite in the platform's folder for the program's data
// (~/.local/share/QuellOrn on Linux).
QString DefaultHistoryPath();

// After each test, the average of it and every test before it.
QList<double> RunningAverages(const QList<int> &percents);

// The figures of a list of tests. "The last 7 days" starts exactly 7 × 24
// hours before now.
HistoryFigures FiguresOf(const QList<HistoryEntry> &entries, const QDateTime &nowUtc);

// What to show the user after recording: the outcome's message, the first
// time in the run there is one (toldThisRun is then set); later messages go
// to standard error only. Earlier tests recorded at last are said each time.
QString HistoryMessage(const HistoryOutcome &outcome, bool &toldThisRun);
