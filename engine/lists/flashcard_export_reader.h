// SPDX-License-Identifier: MIT
// The reader of a flashcard program's text export (Anki's "Notes in Plain
// Text"): "#key:value" header lines, then separated records.
#pragma once

#include "engine/lists/imported_table.h"

// A flashcard program's text export: leading "#key:value" header lines
// (separator tab, comma, semicolon, space, pipe or colon, by name in any case
// or as the character, tab when none is given; html:false for plain fields;
// deck as the title; columns naming the columns; guid, notetype, deck and
// tags columns set aside), then records with CSV-style quotes. Unless the
// header says html:false the fields are HTML reduced to text (TextFromHtml).
ImportedTable ReadFlashcardExportTable(QByteArrayView bytes);
