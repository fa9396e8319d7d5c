// SPDX-License-Identifier: MIT
// A journal's bytes. A journal is written by one computer only, appended to,
// and carried to the others by whatever syncs the learner's folder, so it
// may arrive half copied, damaged, edited by hand, or written by a later
// version of the program. Its first line names the computer for people:
//
//   QuellOrn journal 1 <computer id> <computer name>
//
// then one record a line:
//
//   R1 <payload length> <SHA-256 of the payload, 64 hex digits> <payload>
//
// The payload is the record as compact JSON (one line: JSON escapes every
// control character, so tabs and newlines in a word cannot break the line;
// any text survives, and a person can still read it). The length and the
// checksum make each line check itself: a line cut anywhere has the wrong
// length, a flipped byte or an edited line fails the checksum, and a record
// of another version starts differently ("R2") and is skipped. A line that
// passes must still hold a record whose every field is of its kind and
// within the limits.
#pragma once

#include "engine/journal/journal_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// How much of a journal is read: a hostile or enormous one costs at most
// this, and its work grows with its size, never faster.
struct JournalLimits {
    qsizetype fileBytes = 64 * 1024 * 1024; // bytes read; the rest is left for later
    qsizetype lineBytes = 1024 * 1024;      // a record's line, its line end aside
    qsizetype records = 200000;             // records read from one journal
    qsizetype answers = 1000;               // answers of one record
    qsizetype textChars = 4096;             // any one text of a record
};

struct JournalRead {
    QString computerId; // from the first line; empty when it has none
    QList<JournalRecord> records; // the good records, in the file's order
    int damaged = 0; // whole lines skipped: damaged, edited, of another version or over a limit
    bool unfinished = false; // ends in a line not yet whole (still being copied)
    bool overLimit = false;  // more than the limits read; the rest was left alone
};

// The first line of a computer's journal, its line end included. The name
// is for people: line ends in it become spaces.
QByteArray JournalHeader(const QString &computerId, const QString &computerName);

// A record as one line of a journal, its line end included.
QByteArray RecordLine(const JournalRecord &record);

// Every good record of a journal. Never fails: what is not a good record is
// counted or left for later.
JournalRead ReadJournal(QByteArrayView bytes, const JournalLimits &limits = {});
