// SPDX-License-Identifier: MIT
// Scoring: the percentage of a test, the session and all-time averages, the
// verdict and its results dialog with its sound (the test run calls these
// when a test or practice round ends); and "Reset all Scores" (reset
// dialog's Yes).
#pragma once

#include "engine/base/rounding.h"
#include "engine/quiz/quiz.h"
#include "engine/quiz/window_ops.h"

struct Verdict {
    int lowest; // the band covers lowest..the next band's lowest - 1
    VerdictFace face;
    const char *headline; // untranslated; shown through Quiz::tr()
    const char *message;  // %1 is the percentage
    const char *comment;
    const char *sound;
};


int PercentRight(int right, int length);
const Verdict &VerdictFor(int percent);

// The verdict's message with the percentage in it.
QString VerdictMessage(const Verdict &verdict, int percent);
// Adds a scored test to the session and all-time averages and shows them.
void AddToAverages(Quiz &quiz, int percent);
// The results dialog for a test or practice round that has ended: the
// verdict's face, headline and comment around `message`, the window behind
// disabled, then the verdict's sound.
void ShowResults(Quiz &quiz, const Verdict &verdict, const QString &message);
// The session and all-time lines under the face, from the averages.
void ShowAverages(Quiz &quiz);
void ResetScores(Quiz &quiz);
