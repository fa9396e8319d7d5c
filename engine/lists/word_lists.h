// SPDX-License-Identifier: MIT
// Readers for the word lists learners already keep in other programs: KDE's
// KVTML files, the text export of flashcard programs, tab- and comma-separated
// spreadsheet files. Pure functions, bytes in and a word list out; the
// question-file load picks the format with DetectWordListFormat, reads the
// file with the matching reader and leaves the program's own format to the
// bank reader. Each reader gives a table of every column; the learner's
// choice of columns (ImportChoices) makes the list.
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

#include <optional>

enum class WordListFormat { ProgramText, FlashcardExport, Tsv, Csv, Kvtml };

// The most rows a reader keeps; a list stops there, which is not a failure.
// Far more than a bank holds (the word-list editor keeps every row of a long
// list), and few enough that a 16 MiB file of tiny rows stays small in memory.
inline constexpr int kMaxPairsRead = 100000;
// The most columns (or languages) a row keeps; further ones are left out.
inline constexpr int kMostColumns = 16;

// How much of a file's start DetectWordListFormat needs to see; less only
// risks missing a KVTML file behind a long document type declaration.
inline constexpr qsizetype kWordListDetectBytes = 4096;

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

// ok as in ImportedTable. An empty title means the file names none; the caller
// then uses TitleFromFileName.
struct WordListRead {
    WordList list;
    bool ok = true;
};

// By name and content, in this order: a .kvtml name or an XML declaration
// followed by a kvtml root element is KVTML; a .txt whose first line starts
// with "#separator:" is a flashcard export; .tsv and .csv are what they say;
// anything else, .txt included, is the program's own format.
WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes);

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

// KVTML 2 (<kvtml version="2.0">): information/title, and per entries/entry
// one column per language the file declares (identifiers/identifier), in the
// order of their ids (its name names each, else its locale); deactivated
// entries are skipped. A translation under an id the file does not declare is
// no column: KDE's one-language lists repeat each word's comment under one. A
// file that declares no language has a column per translation id in use. KVTML 1 (any other version): the root's title
// attribute, and per <e> the <o> and then each <t> as columns, named by the
// first entry's "l" attributes; entries marked inactive (i="1") are skipped.
// A word is its element's own text: what elements inside it hold
// (conjugations, comparisons) is not part of it. KVocTrain's prolog is taken
// as it wrote it: "<!doctype" in any case, a comment closed by "--" and ">"
// apart. Refused as unreadable, so that nothing can multiply the input or
// the reader's work: a document type declaration with anything inside it (an
// outside DTD is named, never fetched), a tag with more than 64 attributes,
// nesting deeper than 100 elements.
ImportedTable ReadKvtmlTable(QByteArrayView bytes);

// A flashcard program's text export: leading "#key:value" header lines
// (separator tab, comma, semicolon, space, pipe or colon, by name in any case
// or as the character, tab when none is given; html:false for plain fields;
// deck as the title; columns naming the columns; guid, notetype, deck and
// tags columns set aside), then records with CSV-style quotes. Unless the
// header says html:false the fields are HTML reduced to text (TextFromHtml).
ImportedTable ReadFlashcardExportTable(QByteArrayView bytes);

// Tab-separated text with CSV's quoting, as spreadsheets write it.
ImportedTable ReadTsvTable(QByteArrayView bytes);

// Comma-separated text after RFC 4180 (quotes doubled inside quoted fields,
// line breaks kept inside quotes). The separator is a comma or a semicolon,
// whichever the first record has first outside quotes.
ImportedTable ReadCsvTable(QByteArrayView bytes);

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

// ReadWordTable with the proposed choices.
WordListRead ReadWordList(WordListFormat format, QByteArrayView bytes);
WordListRead ReadKvtml(QByteArrayView bytes);
WordListRead ReadFlashcardExport(QByteArrayView bytes);
WordListRead ReadTsv(QByteArrayView bytes);
WordListRead ReadCsv(QByteArrayView bytes);

// The file's name without folder and without its last extension: the title
// of a list whose file names none. Both / and \ separate folders.
QString TitleFromFileName(const QString &path);

// A file of another format than the program's own, read as a table whose
// title falls back to the file's name; nothing for the program's own format.
// A file DetectWordListFormat leaves to the program's own format is judged
// by all its bytes (CheckOwnFormat): tab-separated rows are read as a .tsv,
// and bytes that are no text give a failed table without rows.
std::optional<ImportedTable> ImportTable(const QString &path, QByteArrayView bytes);
// ImportTable with the proposed choices.
std::optional<WordListRead> ImportWordList(const QString &path, QByteArrayView bytes);
