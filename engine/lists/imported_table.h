// SPDX-License-Identifier: MIT
// The table every reader of another program's word list gives (KDE's KVTML
// files, the text export of flashcard programs, tab- and comma-separated
// spreadsheet files), and the rules the readers share. The readers are pure
// functions, bytes in and a table of every column out, one a file
// (kvtml_reader.h, flashcard_export_reader.h, separated_text_reader.h);
// import_table.h picks the reader and makes the list of the learner's choice
// of columns (ImportChoices).
//
// What every reader shares:
// - Text formats decode as the program's own files (DecodeText: UTF-8 with or
//   without byte-order mark, else Windows-1252); a record ends at CR, CR LF or
//   LF. KVTML decodes by its XML declaration.
// - Each field is cleaned as the learner would type it (CleanField): no blank
//   at either end, one blank for a line break or a run of blanks, since
//   answers are compared as typed; a pair whose question or answer is empty
//   is left out.
// - Reading stops after kMaxPairsRead rows.
// - A NUL character means the bytes are not text (a spreadsheet's binary file,
//   UTF-16): reading stops there, as a failure.
// - Time and memory grow linearly with the input, whatever it holds.
#pragma once

#include "engine/lists/word_list.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

enum class WordListFormat { ProgramText, FlashcardExport, Tsv, Csv, Kvtml };

// The most rows a reader keeps; a list stops there, which is not a failure.
// Far more than a bank holds (the word-list editor keeps every row of a long
// list), and few enough that a 16 MiB file of tiny rows stays small in memory.
inline constexpr int kMaxPairsRead = 100000;
// The most columns (or languages) a row keeps; further ones are left out.
inline constexpr int kMostColumns = 16;

// A list of another format as its file holds it, before the learner says
// which columns are the question and the answer: every row with every column
// (up to kMostColumns), each field as the learner would type it (CleanField).
// ok is false when the bytes stop being readable as the format (an unclosed
// quote, broken XML, not a KVTML document, an unknown separator, a NUL): rows
// then holds those read before that point.
struct ImportedTable {
    QString title;             // empty when the file names none
    WordListFormat format = WordListFormat::Csv;
    QChar separator;           // of separated text; null for KVTML
    QStringList columnNames;   // what the file calls its columns (KVTML's languages,
                               // a flashcard export's #columns), else empty
    QList<QStringList> rows;   // a row may be shorter than columnCount
    int columnCount = 0;
    bool ok = true;
};

// Which columns are asked and answered, and whether the first row only names
// the columns.
struct ImportChoices {
    bool headerRow = false;
    int questionColumn = 0;
    int answerColumn = 1;
    friend bool operator==(const ImportChoices &, const ImportChoices &) = default;
};

// A field as the learner reads and types it: line breaks and runs of blanks
// (tabs and no-break spaces included) made one blank, none at either end.
QString CleanField(QStringView field);

// Whether a first row of question and answer only names its columns: both
// name languages (in English or in the language itself, as QLocale names
// them, or in Dutch: "Engels"), or they read question / answer, front / back,
// vraag / antwoord; letter case aside.
bool IsHeaderRow(QStringView question, QStringView answer);
// The code of the language a header row's name names, as KVTML keeps it
// ("nl" for "Nederlands", "Dutch" or "nederlands"); empty for a name that
// names no language.
QString LanguageCode(QStringView name);
// Whether a name names a language as a header row may (IsHeaderRow).
bool IsLanguageName(QStringView name);

// For the readers: adds a row of cleaned fields (CleanField, at most
// kMostColumns) unless every one is empty; false once the table holds
// kMaxPairsRead rows.
bool AddRow(ImportedTable &table, QStringList row);
// A file that stops being readable as its format before anything of it is
// kept.
ImportedTable FailedTable(WordListFormat format);
