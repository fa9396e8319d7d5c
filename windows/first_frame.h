// SPDX-License-Identifier: MIT
// Work that can wait until the program is on screen: AfterFirstFrame runs it
// once every window shown at the time has been painted for the first time
// and that paint has gone to the display server, so loading a heavy module
// (the sound player) does not hold the first frame back.
#pragma once

#include <functional>

void AfterFirstFrame(std::function<void()> work);
