// SPDX-License-Identifier: MIT
// The settings file "quellorn.cfg" (in the program folder, or in the user's
// configuration folder when the program folder is not writable; see
// engine/files/settings_place.h): six lines holding the
// test length, the sound setting, the last chosen question file and the three
// all-time figures. Read once when the main window loads, written once when it
// is closed through its frame.
//
// The file's rules on bytes live in files/settings_file.h and the rule of
// its place in files/settings_place.h; here are the load and the save of the
// quiz's settings, and the places for this run's folders.
#pragma once

#include "engine/files/settings_file.h"
#include "engine/files/settings_place.h"
#include "engine/quiz/quiz.h"

SettingsValues SettingsOf(const QuizState &state);

void LoadSettings(Quiz &quiz);
// Writes the file whole or not at all; says so when it cannot be written.
// Returns whether it was written. The caller ends the program either way.
bool SaveSettings(Quiz &quiz);

// The folder the user's own settings file goes into when the program folder
// cannot take it: quiz.configFolder, or the platform's configuration folder for
// this application (~/.config/QuellOrn).
QString UserSettingsFolder(const Quiz &quiz);

// Whether the user can write into the program folder, as quiz.files says.
bool ProgramFolderWritable(const Quiz &quiz);

QString SettingsReadPath(const Quiz &quiz);
// Creates the user's configuration folder when the file goes there; a folder
// that cannot be made shows up as a failed save.
QString SettingsWritePath(const Quiz &quiz);
