// SPDX-License-Identifier: MIT
// Saving a whole file so that it is either written in full or not at all:
// the settings file and the word lists go through here.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file beside it that replaces the
// old file only once every byte is on disk. On failure the old file is left
// exactly as it was and *reason (when given) says why, in the system's words
// ("No space left on device"). A path that is a symbolic link saves to the
// file it leads to; a file that was there keeps its permissions.
//
// The temporary file is named "<file name>.quellorn-XXXXXX" and locked while
// it is written. One a save could not remove (the program was killed during
// it) is removed at the next save of the same file: only names of exactly
// that form, ordinary files of this user's, that nobody holds locked.
bool SaveWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

// Whether `name` is a temporary file name SaveWholeFile uses for `target`
// (both file names without a folder).
bool IsSaveTemporaryName(const QString &name, const QString &target);

// Past a file-size limit the system ends the process (SIGXFSZ) unless the
// signal is ignored; ignored, the write fails with EFBIG and is reported as
// a full disk is. main() calls this first.
void IgnoreFileSizeSignal();
