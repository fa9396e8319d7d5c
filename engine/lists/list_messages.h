// SPDX-License-Identifier: MIT
// What the learner is told about a list that cannot be used as it is, and
// the open-file dialog's filters: the same words from the Load menu, the
// word-list editor and --convert.
#pragma once

#include "engine/lists/imported_table.h"
#include "engine/base/quiz_texts.h"

#include <QString>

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

// The open-file dialog's first filter; translated where it is shown.
//: A file filter of the open and save dialogs: the program's own question files. Keep "(*.Txt)".
inline constexpr char kBankFilter[] = QT_TRANSLATE_NOOP("Quiz", "Questions (*.Txt)");
// The last filter of the open-file dialog and of the word-list editor's save
// dialog; translated where it is shown.
//: A file filter of the open and save dialogs. Keep "(*)".
inline constexpr char kAnyFileFilter[] = QT_TRANSLATE_NOOP("Quiz", "All files (*)");
