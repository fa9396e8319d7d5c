// SPDX-License-Identifier: MIT
// Saving a whole file so that it is either written in full or not at all:
// the settings file and the word lists go through here.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file beside it that replaces the
// old file only once every byte is on disk. On failure the old file is left
// exactly as it was and *reason (when given) says why, in the system's words
// ("No space left on device").
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason);
