// SPDX-License-Identifier: MIT
// The settings file "quellorn.cfg" (in the program folder, or in the user's
// configuration folder when the program folder is not writable; see
// engine/files/settings_place.h): six lines holding the
// test length, the sound setting, the last chosen question file and the three
// all-time figures. Read once when the main window loads, written once when it
// is closed through its frame.
//
// ReadSettings and SettingsBytes are the file's rules on bytes in memory;
// LoadSettings and SaveSettings are the file layer over them.
#pragma once

#include "engine/quiz/quiz.h"

#include <QByteArrayView>
#include <optional>

inline const QString kSettingsName = QStringLiteral("quellorn.cfg");

// A number line: decimal, optional sign, blanks around it allowed, a fraction
// rounded half to even. Nothing when the text is no such number or the value
// does not fit between low and high.
std::optional<qint64> ParseSettingsNumber(const QString &line, qint64 low, qint64 high);

// The six values, in the widths QuizState keeps them.
struct SettingsValues {
    qint16 questionsPerTest = 0;
    qint16 soundSetting = 0;
    QString questionFile;
    qint32 allTimeTotal = 0;
    qint32 allTimeCount = 0;
    qint16 allTimeAverage = 0;

    bool operator==(const SettingsValues &) const = default;
};

SettingsValues SettingsOf(const QuizState &state);
// The values a settings file's bytes hold; nothing when a line is missing or
// a number line is no number of its field's width (the "CFG Malfunction").
std::optional<SettingsValues> ReadSettings(QByteArrayView bytes);
// The file's bytes for these values, exactly as SaveSettings writes them.
QByteArray SettingsBytes(const SettingsValues &values);

void LoadSettings(Quiz &quiz);
// Writes the file whole or not at all; says so when it cannot be written.
// Returns whether it was written. The caller ends the program either way.
bool SaveSettings(Quiz &quiz);
