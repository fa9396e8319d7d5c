// SPDX-License-Identifier: MIT
#include "windows/menu_entry.h"

#include <QAction>
#include <QMenu>

// Only a Ticked entry is checkable and so shows a tick; an empty shortcut, the default, leaves the
// entry with no key.
QAction *AddMenuEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                      EntryKind kind)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setShortcut(shortcut);
    entry->setCheckable(kind == EntryKind::Ticked);
    return entry;
}
