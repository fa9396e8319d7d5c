// SPDX-License-Identifier: MIT
// The direction questions are asked in: the bank's question side (the usual
// way) or its answer side (Ask the Other Way Round). The test run turns a
// drawn test round here; the choice itself is kept by engine/preferences.
#pragma once

#include "engine/quiz/quiz.h"

// The answer of bank slot `slot` as the bank file writes it.
QString AnswerAsWritten(const Quiz &quiz, int slot);

// Bank slot `slot` as it is asked in the usual direction or the other way
// round: the side shown and the side expected, both as the bank file writes
// them.
AskedWord BankWordAsked(const Quiz &quiz, int slot, bool otherWayRound);

// Turns the drawn test round when questions are asked the other way round,
// and notes each question's right answer as written; the test run calls it
// after the draw.
void PrepareDrawnTest(Quiz &quiz, int length);

// Ask the Other Way Round: the answer side becomes the question from the next
// test on. The menu entry's tick follows.
void SetOtherWayRound(Quiz &quiz, bool on);
