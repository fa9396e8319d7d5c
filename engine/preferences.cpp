// SPDX-License-Identifier: MIT
#include "engine/preferences.h"

#include "engine/direction.h"

#include <QDir>
#include <QSettings>

namespace {

// One key names the choice for both the read in RestoreOtherWayRound and the write in
// ToggleOtherWayRound, so the two always meet on the same entry.
const QString kOtherWayRoundKey = QStringLiteral("practice/otherWayRound");

// The program's own file, ~/.config/QuellOrn/QuellOrn.conf on Linux.
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QuellOrn"),
                     QStringLiteral("QuellOrn"));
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
    // A key missing from both files gives an invalid QVariant, whose toBool() is false, so a
    // learner who never chose gets the usual direction.
    SetOtherWayRound(quiz, chosen.toBool());
}

void ToggleOtherWayRound(Quiz &quiz)
{
    // The direction turns before the save is tried, so it holds for this run even when the write
    // below fails.
    SetOtherWayRound(quiz, !quiz.learning.otherWayRound);
    QSettings settings = ProgramSettings();
    settings.setValue(kOtherWayRoundKey, quiz.learning.otherWayRound);
    // sync() writes at once, so status() reports a failed write here rather than at some later
    // implicit save.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        quiz.windows.messageBox(Quiz::tr("The choice to ask the other way round could not be saved to %1.")
                                    .arg(QDir::toNativeSeparators(settings.fileName())));
}
