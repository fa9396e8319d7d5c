// SPDX-License-Identifier: MIT
// The real history store, inside the plugin module quellorn_history: one
// SQLite database through Qt SQL, opened on first use and kept open.
//
// Each test is one row of `tests` and its answers rows of `answers`, written
// in one transaction with the sums per word in `words`, from which the
// hardest words are read (counting them over every answer took a quarter
// of a second over 300,000 answers), and with each card's memory in `cards`
// (engine/memory/fsrs.h), reviewed by every answer, with the texts and list
// it was last asked with: the due words of every list are read from there.
// An answer of a round of many lists is filed under its own list. The
// journal is a write-ahead log: a process killed mid-write leaves every
// committed test whole and the one being written absent.
//
// Each test is also a record the learner's other computers share
// (engine/journal): it has an id that never repeats (made here when the test
// is recorded, and kept with a test waiting to be recorded), the local day it
// finished on, and the computer whose journal has it. Records of other
// computers are merged in by id: one held already is left as it is (one with
// other content under its id is counted, never applied). A card's memory is
// that of all its answers replayed in one order, the same on every computer:
// the finish time (UTC), the record id, the answer's place, each answer on its
// test's own day. A test recorded after every test held reviews its cards as
// they are, which is the same; any other replays each card it touches from
// its first answer, found by the card's key kept on each answer.
//
// PRAGMA user_version holds the schema's version. A file of an older version
// is brought up to date when opened, in one transaction under the write lock
// (so two copies of the program opening it at once both use the result):
// the second version's cards are made by reviewing every answer of the first
// again, in order, so a learner's schedule is there at once, and the same
// replay gives every card of an older file the texts and list it was last
// asked with (the third version's; a second- or third-version file keeps
// its cards' memories as they are; the fourth version gives each test a
// record id and the day it was reviewed on); if that fails, the file is left as it was and the
// reason told. A new file gets the first
// version's tables and is brought up to date the same way. A file of a newer
// version is left as it is and not used.
//
// A file that SQLite says is not a database (or is damaged), or that ends
// inside a page, is renamed aside with the date and a new history started;
// nothing is deleted. The renaming comes before the connection is closed:
// SQLite writes its log back into a database as the last connection to it
// closes, but not into one that has moved. Once a file is open, SQLite's
// quick_check reads all of it on a thread of its own, with a connection of
// its own (over a big history it takes about a tenth of a second, so the
// window is never kept waiting for it); the next recording waits for its
// verdict before writing, and a damaged file is set aside then.
//
// A write-ahead log that another database wrote (write_ahead_log.h) is
// renamed aside before SQLite can read it into the history.
//
// A write refused as read-only is tried once more on a connection opened
// afresh, so a file the user has made writable again is written at once. A
// test that cannot be recorded (a full disk, a file that cannot be written)
// is kept and recorded before the next one: in memory, and in a small file
// beside the history (history.sqlite.waiting, written whole or not at all)
// so that it outlives the run where the disk takes it.
#pragma once

#include "engine/memory/history.h"

#include <future>

class QSqlError;

class SqliteHistory : public HistoryStore {
public:
    explicit SqliteHistory(QString databasePath);
    ~SqliteHistory() override;

    HistoryOutcome record(const TestLog &log) override;
    QList<HistoryEntry> tests(const QString &bankPath) override;
    QList<HardWord> hardestWords(const QString &bankPath, int limit) override;
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &cards) override;
    int dueCount(qint64 today) override;
    QList<KeptCard> dueCards(qint64 today, int most) override;
    DueForecast forecastOfAll(qint64 today) override;
    QString problem() const override { return lastProblem; }
    MergeOutcome merge(const QList<TestLog> &records) override;
    QList<TestLog> unjournaled() override;
    bool setJournaled(const QStringList &recordIds, bool inJournal, const QString &computerId) override;
    QSet<QString> ownRecordIds() override;

    static constexpr int kSchemaVersion = 4;

private:
    bool open();
    // One attempt; `damaged` tells whether setting the file aside may help.
    bool tryOpen(QSqlError &error, bool &damaged);
    // The folder made, a foreign log set aside, the connection opened.
    bool openConnection(QSqlError &error);
    // The schema read, checked and brought up to date on the open connection.
    bool readySchema(QSqlError &error, bool &damaged);
    void close();
    bool setAside();
    bool setForeignLogAside(QSqlError &error);
    // When the check of the open file has found it damaged (waiting for its
    // verdict when `wait`): sets the file aside and closes it, so the next
    // use starts a new one. False when the file could not be set aside.
    bool setAsideIfCheckFails(bool wait);
    bool recordOne(const TestLog &log);
    // The tests waiting to be recorded, kept beside the history or, once
    // none is, removed from it.
    void keepWaiting();
    void readWaiting();
    bool write(const TestLog &log, QSqlError &error);
    // The records of `records` not held yet, written in one transaction with
    // their cards replayed.
    bool mergeIn(const QList<TestLog> &records, MergeOutcome &outcome, QSqlError &error);
    // A log of this computer with its record id, finish time and local day
    // made where it has none.
    static TestLog Stamped(const TestLog &log);
    QString failed(const char *text, const QSqlError &error) const;

    QString path;
    QString connection;
    bool isOpen = false;
    QString lastProblem;
    QString setAsideNotice; // told with the next recording
    std::future<QString> check; // what quick_check found wrong; empty: nothing
    QList<TestLog> waiting;     // not recorded yet, oldest first
    bool waitingRead = false;   // the file of an earlier run, once
};
