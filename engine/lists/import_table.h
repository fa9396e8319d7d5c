// SPDX-License-Identifier: MIT
// A word list of another format, from its file to the pairs asked: the format
// told by name and first bytes (DetectWordListFormat), the file read by the
// reader of that format into a table of every column (kvtml_reader.h,
// flashcard_export_reader.h, separated_text_reader.h), the program's own
// format left to the question-file reader (question_file.h), and the
// learner's choice of columns (ImportChoices) making the list.
#pragma once

#include "engine/lists/imported_table.h"

#include <optional>

// How much of a file's start DetectWordListFormat needs to see; less only
// risks missing a KVTML file behind a long document type declaration.
inline constexpr qsizetype kWordListDetectBytes = 4096;

// By name and content, in this order: a .kvtml name or an XML declaration
// followed by a kvtml root element is KVTML; a .txt whose first line starts
// with "#separator:" is a flashcard export; .tsv and .csv are what they say;
// anything else, .txt included, is the program's own format.
WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes);

// The reader for format; the program's own format is not read here and gives
// a failed, empty table.
ImportedTable ReadWordTable(WordListFormat format, QByteArrayView bytes);

// The columns the table's words stand in: those with at least one field that
// is not blank.
int ColumnsWithWords(const ImportedTable &table);
// The first two columns with words, and a header row when the first row reads
// as one (IsHeaderRow) in a file of separated text.
ImportChoices ProposedChoices(const ImportedTable &table);
// Whether the choices name two different columns of the table.
bool ChoicesFit(const ImportedTable &table, const ImportChoices &choices);
// The pairs the choices make, in the file's order: rows with a blank
// question or answer are left out and counted in *leftOut (when given). The
// list's languages are the chosen columns' names in a KVTML file; in another
// format, its column names or the header row's when both name languages.
WordList ListFromTable(const ImportedTable &table, const ImportChoices &choices,
                       int *leftOut = nullptr);

// The file's name without folder and without its last extension: the title
// of a list whose file names none. Both / and \ separate folders.
QString TitleFromFileName(const QString &path);

// A file of another format than the program's own, read as a table whose
// title falls back to the file's name; nothing for the program's own format.
// A file DetectWordListFormat leaves to the program's own format is judged
// by all its bytes (CheckOwnFormat): tab-separated rows are read as a .tsv,
// and bytes that are no text give a failed table without rows.
std::optional<ImportedTable> ImportTable(const QString &path, QByteArrayView bytes);
