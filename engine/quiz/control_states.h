// SPDX-License-Identifier: MIT
// The three recurring combinations of enabled controls and File entries.
// Applying a set only enables and disables: it never changes a text.
#pragma once

#include "engine/quiz/window_ops.h"

enum class ControlState { Idle, TestStarted, Answered };

void ApplyControlState(WindowOps &windows, ControlState set);
