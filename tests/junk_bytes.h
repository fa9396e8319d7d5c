// SPDX-License-Identifier: MIT
// Bytes that are no text, as a picture or an archive holds them: the same
// every run (a fixed linear congruential sequence), so no test depends on luck.
#pragma once

#include <QByteArray>

#include <cstdint>

// `size` bytes of every value; without NULs when `nuls` is false.
inline QByteArray JunkBytes(qsizetype size, bool nuls = true)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::uint32_t state = 20261214;
    for (char &c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
        if (!nuls && c == 0)
            c = 1;
    }
    return bytes;
}
