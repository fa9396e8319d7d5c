// SPDX-License-Identifier: MIT
// The readers of separated text as spreadsheets write it: tab-separated
// (.tsv) and comma- or semicolon-separated (.csv) values.
#pragma once

#include "engine/lists/imported_table.h"

// Tab-separated text with CSV's quoting, as spreadsheets write it.
ImportedTable ReadTsvTable(QByteArrayView bytes);

// Comma-separated text after RFC 4180 (quotes doubled inside quoted fields,
// line breaks kept inside quotes). The separator is a comma or a semicolon,
// whichever the first record has first outside quotes.
ImportedTable ReadCsvTable(QByteArrayView bytes);
