// SPDX-License-Identifier: MIT
// Writing a word list in the formats other programs read, and the one save
// the word-list editor's Save As goes through: it picks the format from the
// save dialog's filter or the file's name, writes the bytes atomically and
// names the path and the reason when that fails.
//
// A list is written with its languages (WordList::questionLanguage and
// answerLanguage); one that names none is the program's own, English
// questions and Dutch answers ("English", "Nederlands").
//
// - KVTML 2, as KDE's KWordQuiz and Parley read it: the title, two
//   identifiers named after the languages, each with its locale ("en", "nl")
//   when the name is a language's, and per pair an entry with translation 0
//   the question and 1 the answer; all entries in one lesson named after the
//   title, so every version of those programs shows them.
// - Comma-separated values after RFC 4180 and tab-separated values with the
//   same quotes (as spreadsheets write them): a header row naming the two
//   languages first (Question / Answer when the readers would not take the
//   names for a header), so the readers never take a first pair for a
//   header, CR LF line ends. Neither names a title; the readers then take
//   the file's name.
//
// Every format is UTF-8 without a byte-order mark, and every field one line
// of plain text: a line break is a blank (OneLine), and so is a control
// character that XML cannot hold, so the bytes always read back.
#pragma once

#include "engine/lists/word_list.h"
#include "engine/lists/imported_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file's bytes in format: KVTML, CSV or TSV; any other format is written
// as the program's own (BankFileBytes).
QByteArray WordListFileBytes(const WordList &list, WordListFormat format);

// The save dialog's filters, translated, in the order it shows them: the
// program's own format, KVTML, CSV, TSV, and all files last.
QStringList SaveFilters();
// The extension a filter of SaveFilters adds to a name that has none
// ("kvtml"); empty for all files and for a filter it does not know.
QString SaveSuffix(const QString &filter);

struct SaveTarget {
    QString path;
    WordListFormat format;
    friend bool operator==(const SaveTarget &, const SaveTarget &) = default;
};
// Where and in which format a name chosen under a filter is saved: a name
// with an extension as it is, in the format that extension says (.kvtml,
// .csv, .tsv; anything else the program's own), since the file is read back
// by it; a name without one gets the filter's extension and format (under
// all files, or a filter not known, it stays as it is, in the program's own).
SaveTarget SaveTargetFor(const QString &chosenPath, const QString &filter);

// Writes the list to path in format, atomically (SaveWordListBytes).
bool SaveWordListAs(const WordList &list, const QString &path, WordListFormat format, QString *error);
