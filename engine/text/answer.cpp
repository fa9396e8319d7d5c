// SPDX-License-Identifier: MIT
#include "engine/text/answer.h"

// Lowercases, then composes to NFC, so precomposed and combining-accent spellings compare equal.
QString AnswerForm(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}
