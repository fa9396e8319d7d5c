// SPDX-License-Identifier: MIT
#include "engine/lists/remembered_choices.h"

#include "engine/files/preferences.h"
#include "engine/lists/import_table.h"

#include <QUrl>

namespace {

// One key a file, its path percent-encoded, since a slash would open a group.
QString ImportKey(const QString &path)
{
    // A path such as "/a b.csv" becomes the key "imports/%2Fa%20b.csv", since percent-encoding
    // escapes every slash and blank.
    return QStringLiteral("imports/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

} // namespace

std::optional<ImportChoices> RememberedImportChoices(const QString &path, const ImportedTable &table)
{
    // "header question answer", as KeepImportChoices writes it.
    const QStringList kept = ProgramSettings().value(ImportKey(path)).toString().split(u' ');
    // A key never written reads as an empty string, which splits into one part, so it is refused
    // here like any value not of three words.
    if (kept.size() != 3)
        return std::nullopt;
    ImportChoices choices;
    // Only "1" means a header row; any other word reads as none.
    choices.headerRow = kept[0] == u"1";
    choices.questionColumn = kept[1].toInt();
    choices.answerColumn = kept[2].toInt();
    if (!ChoicesFit(table, choices))
        return std::nullopt;
    return choices;
}

bool KeepImportChoices(const QString &path, const ImportChoices &choices, QString *file)
{
    // A header row with columns 0 and 2 gives "1 0 2", the form RememberedImportChoices splits
    // back.
    const QString kept =
        QStringLiteral("%1 %2 %3").arg(int(choices.headerRow)).arg(choices.questionColumn).arg(choices.answerColumn);
    return KeepValue(ImportKey(path), kept, file);
}

ImportChoices ImportChoicesFor(const QString &path, const ImportedTable &table)
{
    // value_or takes its argument already evaluated, so ProposedChoices runs even when remembered
    // choices are used.
    return RememberedImportChoices(path, table).value_or(ProposedChoices(table));
}
