// SPDX-License-Identifier: MIT
#include "engine/base/rounding.h"

#include <cmath>

qint64 RoundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value)); // default rounding mode: to even
}
