// SPDX-License-Identifier: MIT
// Keeping the log of the test or practice round under way (engine/memory/test_log.h
// says what a log holds) and of the last one that ended, and recording a
// finished one in the history. The test run and practice rounds call in here;
// Review and Practise Mistakes read the last log.
#pragma once

#include "engine/memory/history.h"
#include "engine/quiz/quiz.h"

// A new log for the test or round that starts now.
void BeginLog(Quiz &quiz, bool practice);
// Notes the answer just checked, with the list its word came from where the
// run keeps one.
void LogAnswer(Quiz &quiz, const QString &typed, bool right);
// The test or round under way has ended, run to its end or not; its log
// becomes the last one.
void EndLog(Quiz &quiz, bool finished, int percent);

// Records the last log in the history, when there is one; called where a test
// or round has just run to its end.
void RecordLastInHistory(Quiz &quiz);

// The wrong answers of the last test or round, as they were asked.
QList<AskedWord> LastMistakes(const Quiz &quiz);

// The questions of the test under way: the practice round's or the test length.
int RunLength(const Quiz &quiz);

// Records a finished test or practice round in the history and shows its
// message through quiz.windows, once a run (see HistoryMessage).
void RecordInHistory(Quiz &quiz, HistoryStore &history, const TestLog &log, bool &toldThisRun);
