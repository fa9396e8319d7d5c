// SPDX-License-Identifier: MIT
// Running a test: the draw and the first question (start dialog's Yes),
// checking an answer (Answer button, or Enter while answerMode is -1), moving
// on (Next button, or Enter while answerMode is 0), the answer box's key
// handler, the end of a test or practice round after its last question
// (scored, shown and recorded in the history), and ending a test early
// (end-test dialog's Yes). A practice round may ask a word again until it is
// typed right.
#pragma once

#include "engine/quiz/quiz.h"

void StartTest(Quiz &quiz);
void CheckAnswer(Quiz &quiz);
void NextQuestion(Quiz &quiz);
void AnswerBoxKey(Quiz &quiz, int key);
void EndTest(Quiz &quiz);
// After the last question: a test is scored into the averages, a practice
// round only shown; either is then recorded in the history.
void FinishTest(Quiz &quiz);
void FinishPracticeRound(Quiz &quiz);
// The main window between tests: empty boxes, the program's name as the
// heading, no progress, and the idle set of controls.
void ShowIdle(Quiz &quiz);
// The first question of a test or practice round whose questions are in the
// test slots: the controls and menus of a running test.
void BeginRun(Quiz &quiz);

// Picks T distinct bank slots into testOrder/testQuestions/testAnswers 1..T.
// The caller makes sure that 1 <= T <= 30 (the test slots) and T <= bankSize
// (otherwise no T distinct slots exist and the draw would never end).
void DrawTest(Quiz &quiz, int length);

// A practice round that asks wrong words again (engine/quiz/practice.h)
// keeps the slots of its words still to be typed right, the one on screen
// first. After an answer to it: a word typed right is done; a wrong one goes
// back behind the next kWordsBeforeAgain words, behind all that are left when
// fewer are, and is asked again at once when it is the only one left.
inline constexpr int kWordsBeforeAgain = 2;
QList<int> QueueAfterAnswer(const QList<int> &toAsk, bool right);

inline constexpr int kEnterKey = 13;
