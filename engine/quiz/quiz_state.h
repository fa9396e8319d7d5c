// SPDX-License-Identifier: MIT
// The one record of program-wide data. main() owns the single instance and
// hands it to every engine operation through a Quiz (quiz.h); nothing else
// keeps quiz data between events. Widths are exact: they limit what the
// program can count. Slot 0 of every array is never used.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kBankSlots = 1000; // bank records live in slots 1..1000
inline constexpr int kTestSlots = 30;   // test questions live in slots 1..30

struct QuizState {
    // Kept in the settings file.
    qint16 questionsPerTest = 0;
    qint16 soundSetting = 0; // 1 on, 2 off, anything else: silent and inert
    QString questionFile;
    qint32 allTimeTotal = 0;
    qint32 allTimeCount = 0; // tests finished since the last reset, plus 1
    qint16 allTimeAverage = 0;

    // This run only.
    qint16 sessionTotal = 0;
    qint16 sessionCount = 0; // tests finished this session, plus 1
    qint16 sessionAverage = 0;

    // The question bank.
    std::array<QString, kBankSlots + 1> bankQuestions{};
    std::array<QString, kBankSlots + 1> bankAnswers{}; // lower case, NFC
    qint16 bankSize = 0;
    qint16 recordCounter = 0; // the next record goes to slot recordCounter + 1
    QString bankTitle;

    // The running test. The three test arrays are not cleared between tests.
    std::array<qint16, kTestSlots + 1> testOrder{};
    std::array<QString, kTestSlots + 1> testQuestions{};
    std::array<QString, kTestSlots + 1> testAnswers{};
    qint16 currentQuestion = 0;
    qint16 rightCount = 0;
    qint16 answerMode = 0; // -1: Enter checks the answer, 0: Enter moves on
    QString typedAnswer;
    qint16 lastPercent = 0;
    QString resultSound;

    // Markers.
    qint16 welcomeDone = 0; // 0 until the welcome dialog's OK has run, then 1
    qint16 soundFlags = 0;  // playback options passed with every cue
};
