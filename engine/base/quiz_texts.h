// SPDX-License-Identifier: MIT
// The translation context of every text the engine shows, "Quiz". Quiz::tr()
// (quiz/quiz.h) and QuizTexts::tr() look texts up under it alike; the rooms
// below the quiz (reading files, the word lists, the running copy) translate
// through QuizTexts without knowing the quiz.
#pragma once

#include <QCoreApplication>

struct QuizTexts {
    Q_DECLARE_TR_FUNCTIONS(Quiz)
};
