// SPDX-License-Identifier: MIT
// Whether the write-ahead log beside a history file (its -wal) belongs to
// it, asked before SQLite opens the file: SQLite reads any valid log beside
// a database into it, whichever database wrote the log. A log left by
// another history (restored from a backup beside this one) would replace
// pages of this history with that one's and, at the next checkpoint, cut the
// file to that history's size. SqliteHistory sets such a log aside.
#pragma once

#include <QString>

enum class LogBelonging {
    None,    // no log, or none SQLite would read
    Belongs, // what SQLite would read follows from this database's pages
    Foreign, // written for another database
};

// Reads the log's frames as SQLite's recovery does (its header, the salts
// and running checksums of each frame, up to its last whole transaction)
// and compares them with the database file: the log of this database has its
// page size and never makes it smaller (the history only grows). Past that,
// LogKeepsTheTests tells.
LogBelonging LogBelongingTo(const QString &databasePath);

// Whether the history, read with its log, still holds every test the file
// alone holds, as they are there: tests are only ever added, so the log of
// this history keeps them all, while another history's log (even one made
// the same way, whose pages look alike) replaces them. Reads both on
// read-only connections, which never write the log back into the file.
bool LogKeepsTheTests(const QString &databasePath);

// Whether another connection (another copy of the program) has the database
// open now, by the lock each connection holds on its -shm while it is open:
// a log in use is that connection's and left alone.
bool LogInUse(const QString &databasePath);
