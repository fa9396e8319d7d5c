// Scoring a finished test (called by NextQuestion after the last question):
// the percentage, the session and all-time averages, the verdict shown in the
// results dialog with its sound; and "Reset all Scores" (reset dialog's Yes).
#pragma once

#include "quiz.h"
#include "window_ops.h"

struct Verdict {
    int lowest; // the band covers lowest..the next band's lowest - 1
    VerdictFace face;
    QString headline;
    QString message; // %1 is the percentage
    QString comment;
    QString sound;
};

// Fractions become whole numbers by rounding to nearest, halves to even
// (52.5 -> 52, 37.5 -> 38).
qint64 RoundHalfEven(double value);

int PercentRight(int right, int length);
const Verdict &VerdictFor(int percent);

void FinishTest(Quiz &quiz);
void ResetScores(Quiz &quiz);
