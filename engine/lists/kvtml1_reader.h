// SPDX-License-Identifier: MIT
// The KVTML 1 reader: the files KVocTrain and early KWordQuiz wrote.
#pragma once

#include "engine/lists/kvtml_document.h"

// The entries after the root element of a KVTML 1 document, the list titled
// with the root's title attribute.
ImportedTable ReadKvtml1Entries(KvtmlTokens &tokens, QString title);
