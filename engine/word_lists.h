// SPDX-License-Identifier: MIT
// Readers for the word lists learners already keep in other programs: KDE's
// KVTML files, the text export of flashcard programs, tab- and comma-separated
// spreadsheet files. Pure functions, bytes in and a word list out; the
// question-file load picks the format with DetectWordListFormat, reads the
// file with the matching reader and leaves the program's own format to the
// bank reader.
//
// What every reader shares:
// - Text formats decode as the program's own files (DecodeText: UTF-8 with or
//   without byte-order mark, else Windows-1252); a record ends at CR, CR LF or
//   LF. KVTML decodes by its XML declaration.
// - Fields are kept exactly as written, blanks included, since answers are
//   compared as typed; a record whose question or answer is empty or only
//   blanks is skipped, and so are further columns.
// - Reading stops after kMaxPairsRead pairs, one more than the bank holds,
//   so the caller can tell a full bank from an overfull one.
// - A NUL character means the bytes are not text (a spreadsheet's binary file,
//   UTF-16): reading stops there, as a failure.
// - Time and memory grow linearly with the input, whatever it holds.
#pragma once

#include "engine/word_list.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

enum class WordListFormat { ProgramText, FlashcardExport, Tsv, Csv, Kvtml };

// The most pairs a reader takes before it stops.
inline constexpr int kMaxPairsRead = 1001;

// How much of a file's start DetectWordListFormat needs to see; less only
// risks missing a KVTML file behind a long document type declaration.
inline constexpr qsizetype kWordListDetectBytes = 4096;

// ok is false when the bytes stop being readable as the format (an unclosed
// quote, broken XML, not a KVTML document, an unknown separator, a NUL): list
// then holds the pairs read before that point. Stopping at kMaxPairsRead
// is not a failure. An empty title means the file names none; the caller then
// uses TitleFromFileName.
struct WordListRead {
    WordList list;
    bool ok = true;
};

// By name and content, in this order: a .kvtml name or an XML declaration
// followed by a kvtml root element is KVTML; a .txt whose first line starts
// with "#separator:" is a flashcard export; .tsv and .csv are what they say;
// anything else, .txt included, is the program's own format.
WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes);

// KVTML 2 (<kvtml version="2.0">): information/title, and per entries/entry
// translation 0 as question and translation 1 as answer; deactivated entries
// are skipped. KVTML 1 (any other version): the root's title attribute, and
// per <e> the first <o> and first <t>; entries marked inactive (i="1") are
// skipped. Refused as unreadable, so that nothing can multiply the input or
// the reader's work: a document type declaration with anything inside it (an
// outside DTD is named, never fetched), a tag with more than 64 attributes,
// nesting deeper than 100 elements.
WordListRead ReadKvtml(QByteArrayView bytes);

// A flashcard program's text export: leading "#key:value" header lines
// (separator tab, comma, semicolon, space, pipe or colon, by name in any case
// or as the character, tab when none is given; html:false for plain fields;
// deck as the title; guid, notetype, deck and tags columns set aside), then
// records with CSV-style quotes. The question and answer are the first two
// columns left (the last header of each kind counts). Unless the header says
// html:false their HTML becomes text: <br> a blank, other tags dropped,
// &amp; &lt; &gt; &quot; &apos; and numeric references decoded, &nbsp; a
// plain blank (the learner types a space, never a no-break space).
WordListRead ReadFlashcardExport(QByteArrayView bytes);

// A tab-separated file: question TAB answer on each line, no quoting.
WordListRead ReadTsv(QByteArrayView bytes);

// A comma-separated file after RFC 4180 (quotes doubled inside quoted fields,
// line breaks kept inside quotes). The separator is a comma or a semicolon,
// whichever the first record has first outside quotes; a first record
// "question,answer" (any case) is a header.
WordListRead ReadCsv(QByteArrayView bytes);

// The reader for format; the program's own format is not read here and gives
// a failed, empty read.
WordListRead ReadWordList(WordListFormat format, QByteArrayView bytes);

// The file's name without folder and without its last extension: the title
// of a list whose file names none. Both / and \ separate folders.
QString TitleFromFileName(const QString &path);

// A file of another format than the program's own, read as a word list whose
// title falls back to the file's name; nothing for the program's own format.
std::optional<WordListRead> ImportWordList(const QString &path, QByteArrayView bytes);
