// The question bank: reading bank files into QuizState, the start-up load of
// the default bank (welcome dialog's OK), the menu load of a chosen file with
// its top-up from the default bank, and the rules tying the test length to the
// bank's size (test-length menu entries).
//
// A bank file: lines 1-5 are a header whose fourth line is the title; then
// records of three lines (marker, question, answer); "END OF FILE" where a
// marker is expected ends it.
#pragma once

#include "quiz.h"

enum class BankRead { Complete, Exhausted, Failed };

inline constexpr int kMaxMarkerReads = 1000;

BankRead ReadBankFile(QuizState &state, const QString &path);
void LoadDefaultBank(Quiz &quiz);
void LoadChosenBank(Quiz &quiz);
void ApplyTestLengthRule(Quiz &quiz);
void ChooseTestLength(Quiz &quiz, int n);

inline const QString kDefaultBankName = QStringLiteral("dutch.txt");
inline const QString kBankFilter = QStringLiteral("Questions (*.Txt)");
