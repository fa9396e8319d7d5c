// SPDX-License-Identifier: MIT
// The learner's choices the program keeps beyond its six-line settings file,
// in the preferences file (files/preferences.h): Ask the Other Way Round (the
// main window's menu entry calls in here) and the import preview's choices
// for a file (the Load menu). A choice that cannot be kept is said, and still
// holds for this run.
#pragma once

#include "engine/lists/imported_table.h"
#include "engine/quiz/quiz.h"

// Sets the direction the user chose last time (the usual way when never).
void RestoreOtherWayRound(Quiz &quiz);
// Turns the direction round and keeps the choice; a choice that cannot be
// kept is said, and still holds for this run.
void ToggleOtherWayRound(Quiz &quiz);

// Kept for the next import of the file. Choices that cannot be kept are
// said, still hold for this import, and are simply made again next time.
// Returns whether they were kept.
bool RememberImportChoices(Quiz &quiz, const QString &path, const ImportChoices &choices);
