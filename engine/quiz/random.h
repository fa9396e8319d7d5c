// SPDX-License-Identifier: MIT
// The program's one pseudo-random generator, giving values r with 0 <= r < 1.
// Seeded once at start-up from the seconds since midnight; the draw, practice
// rounds and the answer cues take their values from it. Tests replace next()
// to feed it values of their own.
#pragma once

#include <random>

class Random {
public:
    virtual ~Random() = default;

    void seed(quint32 value) { generator.seed(value); }

    virtual double next()
    {
        // 32 random bits over 2^32: never reaches 1, unlike some
        // std::generate_canonical implementations.
        return generator() / 4294967296.0;
    }

private:
    std::mt19937 generator;
};
