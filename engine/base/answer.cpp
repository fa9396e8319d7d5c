// SPDX-License-Identifier: MIT
#include "engine/base/answer.h"

QString AnswerForm(const QString &text)
{
    // Returns a new string; the text passed in stays unchanged.
    return text.toLower().normalized(QString::NormalizationForm_C);
}
