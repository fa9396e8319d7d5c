// SPDX-License-Identifier: MIT
// The accented letters a word list uses, for the keys that type them
// (Ctrl+1 to Ctrl+9) and the Practice menu's Accented Letters list, which
// the main window builds from here.
#pragma once

#include "engine/quiz/quiz.h"

inline constexpr int kAccentKeys = 9;

// The letters outside ASCII in `texts`, most frequent first, ties in the
// order of the letters' code points; lower and upper case count apart. At
// most kAccentKeys of them, each one code point.
QStringList AccentedLetters(const QStringList &texts);

// AccentedLetters of what the learner types: the loaded bank's answers as
// written, or its questions when asked the other way round. A test or round
// under way keeps the direction it started with.
QStringList AccentedLettersToType(const Quiz &quiz);

// The letter Ctrl+`key` (1 to kAccentKeys) types: the key-th of
// AccentedLettersToType, while a question of a test or practice round waits
// for its answer. Empty otherwise (between runs, after Answer, or when the
// list has fewer letters): the key then does nothing.
QString AccentKeyLetter(const Quiz &quiz, int key);
