// SPDX-License-Identifier: MIT
#include "engine/lists/convert.h"

#include "engine/lists/list_messages.h"
#include "engine/base/quiz_texts.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/word_list_source.h"

std::optional<QByteArray> ConvertedWordList(const QString &path, QString *reason)
{
    QString problem;
    const std::optional<WordList> list = ReadWordListFile(path, nullptr, &problem);
    if (list && !list->pairs.isEmpty())
        return BankFileBytes(*list);
    if (list)
        problem = NoPairsReason(path);
    else if (problem.isEmpty())
        problem = BankError();
    // A file name may hold a line break; the reason stays one line.
    *reason = OneLine(problem);
    return std::nullopt;
}
