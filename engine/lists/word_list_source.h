// SPDX-License-Identifier: MIT
// The word list behind a bank file, as the word-list editor opens it: the
// title and the pairs as written (the bank keeps answers only in their
// comparing form). Reads the program's own format and the word lists the
// program imports; what cannot be read ends the list there.
#pragma once

#include "engine/lists/word_list.h"

#include <optional>

// Nothing when the file cannot be opened or read at all (ReadTextFile: only
// an ordinary file is read), or is of another format and gives no pairs or
// words in one language only (ImportRefusal), and then `problem`, if given,
// receives why. `imported` tells whether the file was
// of another format than the program's own; its columns are those the import
// preview last chose for it when `rememberedChoices` is given, else those
// proposed (ProposedChoices). Every pair is kept, however many.
std::optional<WordList> ReadWordListFile(const QString &path, bool *imported = nullptr,
                                         QString *problem = nullptr, bool rememberedChoices = false);

// Whether the editor opens the list at `path` as a copy, saved under a new
// name only: the list that comes with the program (at defaultListPath) and a
// list of another format than the program's own are edited as a copy in the
// program's own format.
bool EditedAsCopy(const QString &path, const QString &defaultListPath, bool otherFormat);
