// SPDX-License-Identifier: MIT
// The one rounding rule of the program's figures: the percentages and
// averages it shows and the numbers of the settings file.
#pragma once

#include <QtGlobal>

// Fractions become whole numbers by rounding to nearest, halves to even
// (52.5 -> 52, 37.5 -> 38).
qint64 RoundHalfEven(double value);
