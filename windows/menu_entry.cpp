// SPDX-License-Identifier: MIT
#include "windows/menu_entry.h"

#include <QAction>
#include <QMenu>

QAction *AddMenuEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                      bool checkable)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    entry->setShortcut(shortcut);
    entry->setCheckable(checkable);
    return entry;
}
