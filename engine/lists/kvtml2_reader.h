// SPDX-License-Identifier: MIT
// The KVTML 2 reader: the files KWordQuiz and Parley write today.
#pragma once

#include "engine/lists/kvtml_document.h"

// The entries after the root element of a KVTML 2 document.
ImportedTable ReadKvtml2Entries(KvtmlTokens &tokens);
