// SPDX-License-Identifier: MIT
// KDE's vocabulary files (.kvtml), both versions: the root element's version
// attribute picks the KVTML 1 or the KVTML 2 reader.
#pragma once

#include "engine/lists/imported_table.h"

#include <QByteArrayView>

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
