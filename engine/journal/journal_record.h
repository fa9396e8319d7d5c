// SPDX-License-Identifier: MIT
// One finished test or practice round as a journal keeps it: a fact that
// never changes once written. Each computer writes its own rounds; every
// computer merges every record it does not have yet, so the record carries
// all a history needs: who, when, which list, and every answer.
#pragma once

#include "engine/memory/test_log.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// One answer of a round, as the history records it.
struct JournalAnswer {
    QString question;    // the side shown
    QString rightAnswer; // as the list had it
    QString typed;       // as typed; may be empty
    bool right = false;
    bool otherWayRound = false; // asked from the list's answer side
    // The word's own list, where it is not the round's; empty otherwise.
    QString listTitle;
    QString listPath;

    bool operator==(const JournalAnswer &) const = default;
};

struct JournalRecord {
    QString id;         // 32 lowercase hex digits (128 random bits), made by the caller
    QString computerId; // the computer that wrote it
    qint64 finishedMs = 0; // finish time, UTC, ms since the epoch
    qint64 day = 0;        // the local calendar day it finished on (Julian day)
    QString listTitle;
    QString listPath;
    bool practice = false;
    bool otherWayRound = false;
    bool finished = false; // ran to its end
    int length = 0;        // questions the round had
    int rightCount = 0;
    int percent = 0; // as shown
    QList<JournalAnswer> answers;

    bool operator==(const JournalRecord &) const = default;
};

// Whether `id` has the shape of a record id: 32 lowercase hex digits.
bool IsRecordId(const QString &id);
// A new id of that shape: 128 random bits from the system's generator, so
// no two computers make the same one. Computers take ids of the same shape.
QString NewRecordId();
// The calendar day, on this computer's clock, of a round finished at
// `finishedUtc`: the day its answers are reviews on (a Julian day).
qint64 LocalDayOf(const QDateTime &finishedUtc);

// The record of `log`, finished on the local calendar day `day`.
JournalRecord RecordOf(const TestLog &log, const QString &id, const QString &computerId, qint64 day);
// The record of a log that carries its id, computer and day (as the history
// hands them out).
JournalRecord RecordOf(const TestLog &log);
// The log a record stands for, its answers as the history records them,
// with the record's id, computer and day.
TestLog LogOf(const JournalRecord &record);

// A digest (SHA-256, 64 lowercase hex digits) of every fact of a record but
// its id and its computer: two records with one id and different digests
// are not the same record. A null text and an empty one count the same.
QString ContentDigest(const JournalRecord &record);
QString ContentDigest(const TestLog &log);
