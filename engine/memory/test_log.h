// SPDX-License-Identifier: MIT
// The log of the last test or practice round: every question asked, in
// order, with the right answer as the bank has it, what was typed, and
// whether it counted right. Kept beside QuizState; a new test or round
// replaces it. Review, practice and the history read it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// A word as it is put to the learner: the side shown and the side expected.
struct AskedWord {
    QString question;
    QString rightAnswer;        // as the bank file has it
    bool otherWayRound = false; // the bank's answer side was shown
    // The list the word came from, where it is not the loaded one (a word of
    // a round of every list's due words, practised again); empty otherwise.
    QString listTitle = {};
    QString listPath = {};

    bool operator==(const AskedWord &) const = default;
};

struct LoggedAnswer {
    QString question;
    QString rightAnswer; // as the bank file has it
    QString typed;       // as typed
    bool right = false;
    bool otherWayRound = false; // asked from the bank's answer side
    // The list the word came from, where it is not the test's own (a round
    // of the words due in every list); empty otherwise.
    QString listTitle = {};
    QString listPath = {};
};

struct TestLog {
    QList<LoggedAnswer> answers;
    bool practice = false;      // a practice round, not a scored test
    bool otherWayRound = false; // every question was asked from the answer side
    bool finished = false;      // ran to its end (not ended with End Test)
    int length = 0;             // questions the test had
    int rightCount = 0;
    int percent = 0;            // as shown
    QString bankTitle;
    QString bankPath;           // full path of the bank file
    QDateTime finishedUtc;
    // As a journal keeps it (engine/journal): the record's id (32 hex
    // digits; the history makes one for a test of this computer), the
    // computer whose journal it came from (empty: this one, until its journal
    // has it), and the local calendar day it finished on (Julian day; 0: the
    // history works it out from finishedUtc and this computer's clock).
    QString recordId = {};
    QString computerId = {};
    qint64 day = 0;
};
