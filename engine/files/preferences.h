// SPDX-License-Identifier: MIT
// The file of the choices the program keeps beyond its six-line settings file
// (Ask the Other Way Round, the import preview's choices for each file): in
// the user's configuration folder under the program's own name,
// ~/.config/QuellOrn/QuellOrn.conf on Linux. The choices themselves are kept
// by quiz/learner_choices.h and lists/remembered_choices.h.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The program's own file, ~/.config/QuellOrn/QuellOrn.conf on Linux.
QSettings ProgramSettings();

// Writes one value at once; false when the file could not be written, which
// leaves it as it was. `file` receives the file's path as the user reads it.
bool KeepValue(const QString &key, const QVariant &value, QString *file);
