// SPDX-License-Identifier: MIT
// The settings file "quellorn.cfg": six lines holding the test length, the
// sound setting, the last chosen question file and the three all-time
// figures. The file's rules on bytes in memory; LoadSettings and
// SaveSettings (quiz/settings.h) read and write it, where settings_place.h
// says.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

inline const QString kSettingsName = QStringLiteral("quellorn.cfg");
// The default bank's file, in the program folder.
inline const QString kDefaultBankName = QStringLiteral("dutch.txt");
// The name the settings file keeps when no question file was chosen.
inline const QString kDefaultQuestionFile = QLatin1Char('\\') + kDefaultBankName;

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

// The values a settings file's bytes hold; nothing when a line is missing or
// a number line is no number of its field's width (the "CFG Malfunction").
std::optional<SettingsValues> ReadSettings(QByteArrayView bytes);
// The file's bytes for these values, exactly as SaveSettings writes them.
QByteArray SettingsBytes(const SettingsValues &values);
