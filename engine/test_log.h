// SPDX-License-Identifier: MIT
// The log of the last test or practice round: every question asked, in
// order, with the right answer as the bank has it, what was typed, and
// whether it counted right. Kept beside QuizState; a new test or round
// replaces it. Review, practice and the history read it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct LoggedAnswer {
    QString question;
    QString rightAnswer; // as the bank file has it
    QString typed;       // as typed
    bool right = false;
};

struct TestLog {
    QList<LoggedAnswer> answers;
    bool practice = false;      // a practice round, not a scored test
    bool otherWayRound = false; // answers were asked, questions expected
    bool finished = false;      // ran to its end (not ended with End Test)
    int length = 0;             // questions the test had
    int rightCount = 0;
    int percent = 0;            // as shown
    QString bankTitle;
    QString bankPath;           // full path of the bank file
    QDateTime finishedUtc;
};
