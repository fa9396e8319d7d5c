// SPDX-License-Identifier: MIT
// The formulas are those the FSRS authors publish in "The Algorithm", the
// wiki of open-spaced-repetition/fsrs4anki on GitHub
// (github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm): FSRS-6's
// same-day stability and trainable forgetting-curve decay, FSRS-5's initial
// difficulty, linear damping and mean reversion toward D0(4), and FSRS-4.5's
// recall and forget stability. The cap on the stability after a lapse is the
// one the ts-fsrs scheduler documents (open-spaced-repetition.github.io/ts-fsrs)
// for schedulers that use the same-day rule.
#include "engine/memory/fsrs.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// FSRS-6's default parameters w0..w20 as the program ships them; the wiki has
// since published a newer default set.
constexpr double w[21] = {0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57,   2.0966, 0.0069, 1.5261, 0.112, 1.0178,
                          1.849,  0.1133, 0.3127, 2.2934,  0.2191, 3.0004, 0.7536, 0.3332, 0.1437, 0.2};
constexpr double desiredRetention = 0.9;
// The bounds FSRS schedulers keep stability in; the upper one, a hundred
// years, also bounds the interval, so a due day never overflows.
constexpr double minStability = 0.001;
constexpr double maxStability = 36500;

// R(S, S) = 90% for every decay.
const double factor = std::pow(0.9, -1 / w[20]) - 1;

// A stored state may hold anything: a value out of range, or not a number at
// all, becomes the nearest bound.
double ClampStability(double s)
{
    return s >= minStability ? std::min(s, maxStability) : minStability;
}

double ClampDifficulty(double d)
{
    return d >= 1 ? std::min(d, 10.0) : 1;
}

double ForgettingCurve(double elapsedDays, double stability)
{
    return std::pow(1 + factor * elapsedDays / stability, -w[20]);
}

double InitialDifficulty(int g)
{
    return w[4] - std::exp(w[5] * (g - 1)) + 1;
}

// Each step is scaled by (10 - D) / 9, so the difficulty slows as it nears 10
// (linear damping); then a little of the easiest first difficulty is mixed
// back in (mean reversion), so that a run of lapses cannot pin a card at 10.
double NextDifficulty(double d, int g)
{
    const double damped = d - w[6] * (g - 3) * (10 - d) / 9;
    return ClampDifficulty(w[7] * InitialDifficulty(4) + (1 - w[7]) * damped);
}

double RecallStability(double d, double s, double r, int g)
{
    const double hardPenalty = g == 2 ? w[15] : 1;
    const double easyBonus = g == 4 ? w[16] : 1;
    const double increase = std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1);
    return s * (increase * hardPenalty * easyBonus + 1);
}

// A lapse never leaves the card more stable than it was.
double ForgetStability(double d, double s, double r)
{
    const double longTerm = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
    return std::min(longTerm, s / std::exp(w[17] * w[18]));
}

// A second look on the same day: small stabilities grow faster than large
// ones, and a pass (Hard or better) never lowers it.
double SameDayStability(double s, int g)
{
    const double increase = std::exp(w[17] * (g - 3 + w[18])) * std::pow(s, -w[19]);
    return s * (g >= 2 ? std::max(increase, 1.0) : increase);
}

} // namespace

CardMemory Review(const CardMemory &card, Grade grade, qint64 day)
{
    const int g = std::clamp(int(grade), 1, 4); // a grade cast from a stored number may be anything
    CardMemory next;
    if (card.reviews <= 0) {
        next.stability = w[g - 1];
        next.difficulty = ClampDifficulty(InitialDifficulty(g));
    } else {
        const double s = ClampStability(card.stability);
        const double d = ClampDifficulty(card.difficulty);
        // In floating point: a stored last day may be anything.
        const double elapsed = std::max(0.0, double(day) - double(card.lastDay));
        if (elapsed == 0) {
            next.stability = SameDayStability(s, g);
        } else {
            const double r = ForgettingCurve(elapsed, s);
            next.stability = g == 1 ? ForgetStability(d, s, r) : RecallStability(d, s, r, g);
        }
        next.difficulty = NextDifficulty(d, g);
    }
    next.stability = ClampStability(next.stability);
    next.lastDay = day;
    next.dueDay = day + NextInterval(next.stability);
    next.reviews = int(std::min<qint64>(qint64(std::max(card.reviews, 0)) + 1, INT_MAX));
    return next;
}

CardMemory Review(const CardMemory &card, bool right, qint64 day)
{
    return Review(card, right ? Grade::Good : Grade::Again, day);
}

int NextInterval(double stability)
{
    const double days = ClampStability(stability) / factor * (std::pow(desiredRetention, -1 / w[20]) - 1);
    return std::max(1, int(std::lround(days)));
}

double Retrievability(const CardMemory &card, qint64 day)
{
    if (card.reviews <= 0)
        return 0;
    return ForgettingCurve(std::max(0.0, double(day) - double(card.lastDay)), ClampStability(card.stability));
}

// 21 days is the usual line between a card still being learnt and one that is
// known ("mature" in Anki's words).
CardStage CardStageOf(const CardMemory &card)
{
    if (card.reviews <= 0)
        return CardStage::New;
    return ClampStability(card.stability) >= 21 ? CardStage::Known : CardStage::Learning;
}

bool DueOn(const CardMemory &card, qint64 day)
{
    return card.reviews > 0 && card.dueDay <= day;
}

bool MoreOverdue(const CardMemory &a, const CardMemory &b, qint64 day)
{
    if (a.dueDay != b.dueDay)
        return a.dueDay < b.dueDay;
    return Retrievability(a, day) < Retrievability(b, day);
}
