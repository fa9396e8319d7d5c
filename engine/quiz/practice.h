// SPDX-License-Identifier: MIT
// Practice rounds: a round of given words in the main window, scored apart
// from tests (it changes no averages, test length or settings file): the
// mistakes of the last test or round, or the hardest words from Progress.
// The test run finishes a round as it finishes a test (engine/quiz/test_run.h).
#pragma once

#include "engine/quiz/quiz.h"

// Practise Mistakes: a practice round of the words the last test or round
// had wrong, each once, in a random order; a message when there are none.
void PractiseMistakes(Quiz &quiz);
// Shuffled for mistakes and hard words; due words come the most overdue first.
enum class RoundOrder { Shuffled, AsGiven };
// A word answered wrong is asked once (the hardest words), or asked again
// later in the round until it is typed right (mistakes and due words); see
// QueueAfterAnswer() in engine/quiz/test_run.h.
enum class WrongWords { Once, AgainUntilRight };
// A practice round of the given words (at most the 30 test slots), in a
// random order or as given, each asked the way it says.
void StartPracticeRound(Quiz &quiz, const QList<AskedWord> &items, RoundOrder order = RoundOrder::Shuffled,
                        WrongWords wrong = WrongWords::AgainUntilRight);
// The words in their order, each card (engine/memory/cards.h) once: where a
// word was answered wrong more than once, its first.
QList<AskedWord> EachCardOnce(const QList<AskedWord> &words);
// Practise Hardest Words: a practice round of those of the given questions
// (as they were asked, either way round) that are in the loaded bank, at most
// the test length of them; a message when none is. Nothing while a test runs.
void PractiseQuestions(Quiz &quiz, const QStringList &questions);
