// SPDX-License-Identifier: MIT
#include "engine/quiz/learner_choices.h"

#include "engine/files/preferences.h"
#include "engine/lists/remembered_choices.h"
#include "engine/quiz/direction.h"

#include <QDir>

namespace {

const QString kOtherWayRoundKey = QStringLiteral("practice/otherWayRound");

} // namespace

// Read from the preferences file first; if the key is in neither place, toBool() on the invalid
// QVariant gives false, so the usual direction holds. SetOtherWayRound also sets the menu entry's
// tick.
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
    // The new direction takes effect before it is saved, so it stays in force for this run even
    // when KeepValue fails; the message names the file KeepValue reports through `file`.
    SetOtherWayRound(quiz, !quiz.preferences.otherWayRound);
    QString file;
    if (!KeepValue(kOtherWayRoundKey, quiz.preferences.otherWayRound, &file))
        quiz.windows.messageBox(Quiz::tr("The choice to ask the other way round could not be saved to %1.").arg(file));
}

bool RememberImportChoices(Quiz &quiz, const QString &path, const ImportChoices &choices)
{
    QString file;
    // On failure the message names the list path with the platform's separators and the
    // preferences file reported through `file`.
    if (KeepImportChoices(path, choices, &file))
        return true;
    quiz.windows.messageBox(Quiz::tr("The import choices for %1 could not be saved to %2.")
                                .arg(QDir::toNativeSeparators(path), file));
    return false;
}
