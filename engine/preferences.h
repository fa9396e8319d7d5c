// SPDX-License-Identifier: MIT
// The choices the program keeps beyond its six-line settings file (today:
// Ask the Other Way Round), in the user's configuration folder under the
// program's own name: ~/.config/QuellOrn/QuellOrn.conf on Linux. The main
// window's menu entry calls in here.
#pragma once

#include "engine/quiz.h"

// Sets the direction the user chose last time (the usual way when never).
void RestoreOtherWayRound(Quiz &quiz);
// Turns the direction round and keeps the choice; a choice that cannot be
// kept is said, and still holds for this run.
void ToggleOtherWayRound(Quiz &quiz);
