// SPDX-License-Identifier: MIT
// The words of the bank in memory as cards of the learner's memory
// (memory/due_words.h): how many are due today (the Practise Due Words menu
// entry shows it) and the practice round of those due; and the same over
// every card the history knows, of whatever list.
#pragma once

#include "engine/memory/due_words.h"
#include "engine/quiz/quiz.h"

// The bank's words as the next test would ask them (in the direction chosen
// for it), each card once: a pair the bank holds twice is one card.
QList<AskedWord> CardsOfBank(const Quiz &quiz);
// How many words of the loaded bank are due today, after asking the history;
// 0 without one.
int DueWordCount(Quiz &quiz, qint64 today);
// Practise Due Words: a practice round of the due words of the loaded bank,
// the most overdue first and asked in that order, at most the test length of
// them; a message when none is due. Nothing while a test runs.
void PractiseDueWords(Quiz &quiz, qint64 today);

// How many words of every list the history knows are due today; 0 without
// a history.
int DueWordCountOfAllLists(Quiz &quiz, qint64 today);
// Practise Due Words of All Lists: a practice round of the due words of every
// list the history knows (a list file deleted since included: the history
// keeps the texts), the most overdue first and asked in that order, at most
// the test length of them, each answer filed under the list its word came
// from. The round's own log names no list file, so it stays out of every
// list's tests. A message when none is due, or when the history cannot be
// read. Nothing while a test runs.
void PractiseDueWordsOfAllLists(Quiz &quiz, qint64 today);
