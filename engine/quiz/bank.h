// SPDX-License-Identifier: MIT
// The question bank: reading bank files into QuizState, the start-up load of
// the default bank (welcome dialog's OK), the menu load of a chosen file with
// its top-up from the default bank, and the rules tying the test length to the
// bank's size (test-length menu entries).
//
// The loads read the program's own files through BankFileFromBytes
// (lists/question_file.h) and other formats through ImportTable
// (lists/import_table.h); AddToBank then puts a walked file, or a word list
// imported from another format, into the bank under the bank's limits.
#pragma once

#include "engine/files/settings_file.h"
#include "engine/lists/question_file.h"
#include "engine/quiz/quiz.h"

enum class BankRead { Complete, Exhausted, Failed };

// Adds the file's records to the state after those already there, taking at
// most kMaxMarkerReads markers (the end line is one) and kBankSlots slots.
// `written`, when given, receives each record's answer as the file writes it,
// slot by slot.
BankRead AddToBank(QuizState &state, const BankFile &file,
                   std::array<QString, kBankSlots + 1> *written = nullptr);
void LoadDefaultBank(Quiz &quiz);
void LoadChosenBank(Quiz &quiz);
// The menu load without the open-file dialog: the file at path, topped up
// from the default bank when it has fewer than 20 questions.
void LoadBankFile(Quiz &quiz, const QString &path);
// The full path of the file the bank in memory was read from. The settings
// file's question file is only where the next menu load starts: at start-up
// the default bank is loaded whatever it names.
QString LoadedBankPath(const Quiz &quiz);
void ApplyTestLengthRule(Quiz &quiz);
void ChooseTestLength(Quiz &quiz, int n);
// Ticks the entry for n questions a test and clears the other two.
void TickTestLength(WindowOps &windows, int n);

