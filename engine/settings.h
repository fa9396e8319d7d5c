// The settings file "quellorn.cfg" (in the program folder, or in the user's
// configuration folder when the program folder is not writable; see
// engine/settings_place.h): six lines holding the
// test length, the sound setting, the last chosen question file and the three
// all-time figures. Read once when the main window loads, written once when it
// is closed through its frame.
#pragma once

#include "engine/quiz.h"

#include <optional>

inline const QString kSettingsName = QStringLiteral("quellorn.cfg");

// A number line: decimal, optional sign, blanks around it allowed, a fraction
// rounded half to even. Nothing when the text is no such number or the value
// does not fit between low and high.
std::optional<qint64> ParseSettingsNumber(const QString &line, qint64 low, qint64 high);

void LoadSettings(Quiz &quiz);
// Writes the file whole or not at all; says so when it cannot be written.
// Returns whether it was written. The caller ends the program either way.
bool SaveSettings(Quiz &quiz);
