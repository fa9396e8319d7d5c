// SPDX-License-Identifier: MIT
#include "engine/lists/list_messages.h"

#include "engine/lists/import_table.h"
#include "engine/lists/question_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString BankError()
{
    //: A chosen file could not be read as a list of questions, in any format.
    return QuizTexts::tr("Error in question file");
}

QString OneLanguageReason()
{
    return QuizTexts::tr("This list has words in one language only: there are no answers to ask for.");
}

QString NoPairsReason(const QString &path)
{
    return QuizTexts::tr("No word pairs could be read from %1.").arg(QDir::toNativeSeparators(path));
}

QString ImportRefusal(const ImportedTable &table, const QString &path)
{
    switch (ColumnsWithWords(table)) {
    case 0:
        return NoPairsReason(path);
    case 1:
        return OneLanguageReason();
    default:
        return QString();
    }
}

QString TooManyPairsMessage(int pairs)
{
    return QuizTexts::tr("This list has %L1 pairs; a test bank holds %L2: the first %L2 are used")
        .arg(pairs)
        .arg(kMaxBankFilePairs);
}

QString UnreadableFileReason(const QString &path, const QString &problem)
{
    return QFileInfo::exists(path) ? problem : QString();
}

QString BankFilters()
{
    // Its own statement: lupdate files a text that follows QuizTexts::tr(variable)
    // in the same statement under the context "Quiz::Quiz", where no lookup
    // finds it.
    const QString wordLists = QuizTexts::tr("Word lists (*.tsv *.csv *.kvtml)");
    return QStringList{QuizTexts::tr(kBankFilter), wordLists, QuizTexts::tr(kAnyFileFilter)}.join(QStringLiteral(";;"));
}
