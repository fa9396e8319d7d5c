// SPDX-License-Identifier: MIT
// The program's one pseudo-random generator, giving values r with 0 <= r < 1.
// Seeded once at start-up from the seconds since midnight; the draw and the
// answer cues take their values from it. Tests can feed it a fixed sequence.
#pragma once

#include <QList>
#include <random>

class Random {
public:
    void seed(quint32 value) { generator.seed(value); }

    double next()
    {
        ++taken;
        if (!sequence.isEmpty())
            return sequence.at(position++ % sequence.size());
        // 32 random bits over 2^32: never reaches 1, unlike some
        // std::generate_canonical implementations.
        return generator() / 4294967296.0;
    }

    // For tests: from now on next() returns these values, over and over.
    void useSequence(QList<double> values)
    {
        sequence = std::move(values);
        position = 0;
    }

    int taken = 0; // how many values have been drawn

private:
    std::mt19937 generator;
    QList<double> sequence;
    qsizetype position = 0;
};
