// SPDX-License-Identifier: MIT
#include "engine/files/preferences.h"

#include "engine/quiz/direction.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

namespace {

const QString kOtherWayRoundKey = QStringLiteral("practice/otherWayRound");

// One key a file, its path percent-encoded, since a slash would open a group.
QString ImportKey(const QString &path)
{
    return QStringLiteral("imports/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

// The program's own file, ~/.config/QuellOrn/QuellOrn.conf on Linux.
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QuellOrn"),
                     QStringLiteral("QuellOrn"));
}

// Writes one value at once; false when the file could not be written, which
// leaves it as it was.
bool KeepValue(const QString &key, const QVariant &value, QString *file)
{
    QSettings settings = ProgramSettings();
    settings.setValue(key, value);
    settings.sync();
    *file = QDir::toNativeSeparators(settings.fileName());
    return settings.status() == QSettings::NoError;
}

} // namespace

void RestoreOtherWayRound(Quiz &quiz)
{
    QVariant chosen = ProgramSettings().value(kOtherWayRoundKey);
    // Earlier versions kept it under Qt's stand-in for an unnamed organisation.
    if (!chosen.isValid())
        chosen = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"),
                           QStringLiteral("QuellOrn"))
                     .value(kOtherWayRoundKey);
    SetOtherWayRound(quiz, chosen.toBool());
}

void ToggleOtherWayRound(Quiz &quiz)
{
    SetOtherWayRound(quiz, !quiz.learning.otherWayRound);
    QString file;
    if (!KeepValue(kOtherWayRoundKey, quiz.learning.otherWayRound, &file))
        quiz.windows.messageBox(Quiz::tr("The choice to ask the other way round could not be saved to %1.").arg(file));
}

std::optional<ImportChoices> RememberedImportChoices(const QString &path, const ImportedTable &table)
{
    // "header question answer", as RememberImportChoices writes it.
    const QStringList kept = ProgramSettings().value(ImportKey(path)).toString().split(u' ');
    if (kept.size() != 3)
        return std::nullopt;
    ImportChoices choices;
    choices.headerRow = kept[0] == u"1";
    choices.questionColumn = kept[1].toInt();
    choices.answerColumn = kept[2].toInt();
    if (!ChoicesFit(table, choices))
        return std::nullopt;
    return choices;
}

bool RememberImportChoices(Quiz &quiz, const QString &path, const ImportChoices &choices)
{
    const QString kept =
        QStringLiteral("%1 %2 %3").arg(int(choices.headerRow)).arg(choices.questionColumn).arg(choices.answerColumn);
    QString file;
    if (KeepValue(ImportKey(path), kept, &file))
        return true;
    quiz.windows.messageBox(Quiz::tr("The import choices for %1 could not be saved to %2.")
                                .arg(QDir::toNativeSeparators(path), file));
    return false;
}

ImportChoices ImportChoicesFor(const QString &path, const ImportedTable &table)
{
    return RememberedImportChoices(path, table).value_or(ProposedChoices(table));
}
