// SPDX-License-Identifier: MIT
// The readers of separated text as spreadsheets write it: tab-separated
// (.tsv) and comma- or semicolon-separated (.csv) values.
#pragma once

#include "engine/lists/imported_table.h"

// Tab-separated text with CSV's quoting, as spreadsheets write it.
ImportedTable ReadTsvTable(QByteArrayView bytes);
// How many rows ReadTsvTable reads of these bytes and how many of those hold
// more than one field, counted without building the table.
struct TsvRowCounts {
    qsizetype rows = 0;
    qsizetype tabbed = 0;
};
TsvRowCounts CountTsvRows(QByteArrayView bytes);

// Comma-separated text after RFC 4180 (quotes doubled inside quoted fields,
// line breaks kept inside quotes). The separator is a comma or a semicolon,
// whichever the first record has first outside quotes.
ImportedTable ReadCsvTable(QByteArrayView bytes);
