// SPDX-License-Identifier: MIT
// The main window's load: playback options, the settings file, the sound
// entry with the start tune, and the one seeding of the random generator.
// The welcome dialog follows on the window's first activation.
#pragma once

#include "engine/quiz/quiz.h"

void StartUp(Quiz &quiz, quint32 secondsSinceMidnight);

// The first activation opens the welcome dialog; later ones do nothing.
void MainWindowActivated(Quiz &quiz);
