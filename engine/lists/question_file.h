// SPDX-License-Identifier: MIT
// The program's own question-file format, read. A question file: lines 1-5
// are a header whose fourth line is the title; then records of three lines
// (marker, question, answer); "END OF FILE" where a marker is expected ends
// it. question_file_writer.h writes it.
//
// BankFileFromBytes walks a file's records as they are written; the bank loads
// (quiz/bank.h) and the word-list editor's reader (word_list_source.h) read
// through it.
#pragma once

#include "engine/lists/word_list.h"

#include <QByteArrayView>
#include <QLatin1String>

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
