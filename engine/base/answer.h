// SPDX-License-Identifier: MIT
// How answers are compared: both the stored and the typed answer are lower-cased
// with Unicode rules (Huis -> huis, ÉÉN -> één) and put in normal form C, so an
// é typed with a dead key matches an é stored as e plus an accent. Nothing else
// is folded: no trimming, no accent stripping.
#pragma once

#include <QString>

QString AnswerForm(const QString &text);
