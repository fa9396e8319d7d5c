// SPDX-License-Identifier: MIT
// The menu entries of the main window and the word-list editor: each an
// action with an object name (tests and the keyboard walks find it by that),
// a caption and, if it has one, a shortcut, added at the end of its menu,
// which owns it.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// A ticked entry shows a tick mark that is on or off (Sound, the test length).
enum class EntryKind { Command, Ticked };

QAction *AddMenuEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {},
                      EntryKind kind = EntryKind::Command);
