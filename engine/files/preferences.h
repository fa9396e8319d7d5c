// SPDX-License-Identifier: MIT
// The choices the program keeps beyond its six-line settings file (Ask the
// Other Way Round, and the import preview's choices for each file), in the user's configuration folder under the
// program's own name: ~/.config/QuellOrn/QuellOrn.conf on Linux. The main
// window's menu entry calls in here.
#pragma once

#include "engine/quiz/quiz.h"

#include "engine/lists/word_lists.h"

// The import preview's choices last made for the file at path, when they
// still fit its table.
std::optional<ImportChoices> RememberedImportChoices(const QString &path, const ImportedTable &table);
// Kept for the next import of the file. Choices that cannot be kept are
// said, still hold for this import, and are simply made again next time.
// Returns whether they were kept.
bool RememberImportChoices(Quiz &quiz, const QString &path, const ImportChoices &choices);
// The remembered choices, else the proposed ones.
ImportChoices ImportChoicesFor(const QString &path, const ImportedTable &table);

// Sets the direction the user chose last time (the usual way when never).
void RestoreOtherWayRound(Quiz &quiz);
// Turns the direction round and keeps the choice; a choice that cannot be
// kept is said, and still holds for this run.
void ToggleOtherWayRound(Quiz &quiz);
