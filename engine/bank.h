// SPDX-License-Identifier: MIT
// The question bank: reading bank files into QuizState, the start-up load of
// the default bank (welcome dialog's OK), the menu load of a chosen file with
// its top-up from the default bank, and the rules tying the test length to the
// bank's size (test-length menu entries).
//
// A bank file: lines 1-5 are a header whose fourth line is the title; then
// records of three lines (marker, question, answer); "END OF FILE" where a
// marker is expected ends it.
//
// ReadBank applies these rules to bytes in memory; ReadBankFile and the loads
// (through Quiz::readBankBytes) fetch the bytes first.
#pragma once

#include "engine/quiz.h"

enum class BankRead { Complete, Exhausted, Failed };

inline constexpr int kMaxMarkerReads = 1000;
// The most pairs a bank file holds and still reads whole: the end line after
// the last record takes one marker read. The word-list editor saves no longer
// list.
inline constexpr int kMaxBankFilePairs = kMaxMarkerReads - 1;
// The line that ends a bank file where a record's marker would stand.
inline constexpr QLatin1String kBankEndLine("END OF FILE");

// Reads a bank file's bytes into the state, after the records already there.
BankRead ReadBank(QuizState &state, QByteArrayView bytes);
// The same for a file; Failed when it cannot be read, the state untouched.
BankRead ReadBankFile(QuizState &state, const QString &path);
// The same from the file's lines; `written`, when given, receives each
// record's answer as the file writes it, slot by slot.
BankRead ReadBankLines(QuizState &state, const QStringList &lines,
                       std::array<QString, kBankSlots + 1> *written = nullptr);
void LoadDefaultBank(Quiz &quiz);
void LoadChosenBank(Quiz &quiz);
// The open-file dialog's filters: the program's question files first, then
// the word lists it imports, then any file.
QString BankFilters();
// What a file that cannot be read as a word list gives.
QString BankError();
// The menu load without the open-file dialog: the file at path, topped up
// from the default bank when it has fewer than 20 questions.
void LoadBankFile(Quiz &quiz, const QString &path);
void ApplyTestLengthRule(Quiz &quiz);
void ChooseTestLength(Quiz &quiz, int n);
// Ticks the entry for n questions a test and clears the other two.
void TickTestLength(WindowOps &windows, int n);

inline const QString kDefaultBankName = QStringLiteral("dutch.txt");
// The name the settings file keeps when no question file was chosen.
inline const QString kDefaultQuestionFile = QLatin1Char('\\') + kDefaultBankName;
// The open-file dialog's first filter; translated where it is shown.
inline constexpr char kBankFilter[] = QT_TRANSLATE_NOOP("Quiz", "Questions (*.Txt)");
