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
// BankFileFromBytes walks a file's records as they are written; the loads and
// the word-list editor's reader (word_list_source.h) read through it. AddToBank
// then puts a walked file, or a word list imported from another format, into
// the bank under the bank's limits.
#pragma once

#include "engine/quiz/quiz.h"
#include "engine/lists/word_list.h"

enum class BankRead { Complete, Exhausted, Failed };

inline constexpr int kMaxMarkerReads = 1000;
// The most pairs a bank file holds and still reads whole: the end line after
// the last record takes one marker read. The word-list editor saves no longer
// list.
inline constexpr int kMaxBankFilePairs = kMaxMarkerReads - 1;
// The line that ends a bank file where a record's marker would stand.
inline constexpr QLatin1String kBankEndLine("END OF FILE");

// Where the walk of a bank file stopped.
enum class BankFileEnd {
    EndLine,     // at the end line
    NoEndLine,   // the lines ran out where a marker stands
    HalfRecord,  // a marker without its question and answer
    ShortHeader, // fewer than the five header lines
};

// A bank file as written: the title, and the whole records before the walk
// stopped, answers as written.
struct BankFile {
    WordList list;
    bool hasTitle = false; // the file reaches line four; an empty title otherwise
    BankFileEnd end = BankFileEnd::EndLine;
};

// Every record up to the end line, however many there are.
BankFile BankFileFromBytes(QByteArrayView bytes);

// What a file is that no other format claims by its name or first bytes
// (DetectWordListFormat gives ProgramText), judged by all its bytes. The one
// decision between the program's own format and the others: ImportTable asks
// it for the Load menu, the word-list editor and --convert alike.
enum class OwnFormatCheck {
    BankFile,     // read by the bank reader, as always
    TabSeparated, // rows of a spreadsheet or the clipboard: read as a .tsv is
    NotText,      // binary bytes (CanBeText): no list can be read from it
};
// A file whose walk reaches the end line is a bank file, whatever else it
// holds. Of the others, bytes that cannot be text are not text, and a file
// is tab-separated when more than two in three of its rows, as ReadTsvTable
// reads them, hold a tab: a bank file's marker lines never let it come so
// far. Anything else stays a bank file, read as far as it goes.
OwnFormatCheck CheckOwnFormat(QByteArrayView bytes);
// Adds the file's records to the state after those already there, taking at
// most kMaxMarkerReads markers (the end line is one) and kBankSlots slots.
// `written`, when given, receives each record's answer as the file writes it,
// slot by slot.
BankRead AddToBank(QuizState &state, const BankFile &file,
                   std::array<QString, kBankSlots + 1> *written = nullptr);
void LoadDefaultBank(Quiz &quiz);
void LoadChosenBank(Quiz &quiz);
// The open-file dialog's filters: the program's question files first, then
// the word lists it imports, then any file.
QString BankFilters();
// What a file that cannot be read as a word list gives.
QString BankError();
// Why a word list whose words are all in one column (one language) is refused.
QString OneLanguageReason();
// Why the list at `path` gives no word pairs: said for a list of another
// format, whose file may hold anything, never for the program's own.
QString NoPairsReason(const QString &path);
// Why a list of another format at `path` cannot be used at all: no words
// (NoPairsReason) or words in one column only (OneLanguageReason); empty when
// it can. The Load menu and the word-list editor both ask here.
QString ImportRefusal(const ImportedTable &table, const QString &path);
// What a list of more pairs than a bank holds is told: only the first
// kMaxBankFilePairs are used.
QString TooManyPairsMessage(int pairs);
// Why a chosen file could not be read, when that says more than BankError():
// something is there that is no file to read (a folder, a pipe, a file the
// user may not read). Empty for a file that is simply not there. `problem`
// is the reader's reason.
QString UnreadableFileReason(const QString &path, const QString &problem);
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

inline const QString kDefaultBankName = QStringLiteral("dutch.txt");
// The name the settings file keeps when no question file was chosen.
inline const QString kDefaultQuestionFile = QLatin1Char('\\') + kDefaultBankName;
// The open-file dialog's first filter; translated where it is shown.
inline constexpr char kBankFilter[] = QT_TRANSLATE_NOOP("Quiz", "Questions (*.Txt)");
// The last filter of the open-file dialog and of the word-list editor's save
// dialog; translated where it is shown.
inline constexpr char kAnyFileFilter[] = QT_TRANSLATE_NOOP("Quiz", "All files (*)");
