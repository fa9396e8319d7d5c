// SPDX-License-Identifier: MIT
// Learning from mistakes: the log of the test or practice round under way and
// of the last one that ended, practice rounds (a round of given questions in
// the main window, scored apart from tests), and the direction in which
// questions are asked. The state lives in Quiz::learning, beside QuizState;
// the test run (test_run.cpp) and scoring (scores.cpp) call in here.
#pragma once

#include "engine/quiz.h"
#include "engine/word_list.h"

// The answer of bank slot `slot` as the bank file writes it.
QString AnswerAsWritten(const Quiz &quiz, int slot);

// Turns the drawn test round when questions are asked the other way round,
// and notes each question's right answer as written; the test run calls it
// after the draw.
void PrepareDrawnTest(Quiz &quiz, int length);

// A new log for the test or round that starts now.
void BeginLog(Quiz &quiz, bool practice);
// Notes the answer just checked.
void LogAnswer(Quiz &quiz, const QString &typed, bool right);
// The test or round under way has ended, run to its end or not; its log
// becomes the last one.
void EndLog(Quiz &quiz, bool finished, int percent);

// Records the last test or round in the history, when there is one; called
// once its results are shown.
void RecordLastInHistory(Quiz &quiz);

// The full path of the file the bank in memory was read from. The settings
// file's question file is only what the next menu load starts from: at
// start-up the default bank is loaded whatever it names.
QString LoadedBankPath(const Quiz &quiz);

// The wrong answers of the last test or round, as they were asked.
QList<AskedWord> LastMistakes(const Quiz &quiz);

// Practise Mistakes: a practice round of the last test's wrong answers in a
// random order, or a message when there are none.
void PractiseMistakes(Quiz &quiz);
// A practice round of the given words (at most the 30 test slots), in a
// random order, each asked the way it says.
void StartPracticeRound(Quiz &quiz, const QList<AskedWord> &items);
// Practise Hardest Words: a practice round of those of the given questions
// (as they were asked, either way round) that are in the loaded bank, at most
// the test length of them; a message when none is. Nothing while a test runs.
void PractiseQuestions(Quiz &quiz, const QStringList &questions);
// The end of a practice round: a short result, nothing scored.
void FinishPracticeRound(Quiz &quiz);

// The questions of the test under way: the practice round's or the test length.
int RunLength(const Quiz &quiz);

// Ask the Other Way Round: the answer side becomes the question from the next
// test on. The menu entry's tick follows.
void SetOtherWayRound(Quiz &quiz, bool on);
