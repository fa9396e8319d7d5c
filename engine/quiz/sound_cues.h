// SPDX-License-Identifier: MIT
// The sound setting and its Option-menu entry, which wave file plays when, and
// the two requests made of playback. Every cue plays only while soundSetting
// is exactly 1; any other value than 1 or 2 (possible through a hand-edited
// settings file) leaves the entry "Sound on", ticked and inert.
#pragma once

#include "engine/quiz/quiz.h"

#include <QStringList>

inline const QString kStartTune = QStringLiteral("Qtune.wav");
inline const QStringList kRightCues = {QStringLiteral("Qcool.wav"), QStringLiteral("Qgood.wav"),
                                       QStringLiteral("Qgroov.wav")};
inline const QStringList kWrongCues = {QStringLiteral("Qwrong.wav"), QStringLiteral("Qwrong2.wav"),
                                       QStringLiteral("Qgrumbl.wav")};

// Start-up: the entry follows soundSetting; the start tune plays when it is on.
void SetupSoundEntry(Quiz &quiz);
void ToggleSound(Quiz &quiz);
// One of three cheers or groans, chosen at random.
void PlayAnswerCue(Quiz &quiz, bool right);
void PlayFile(Quiz &quiz, const QString &path);
void StopSound(Quiz &quiz);
