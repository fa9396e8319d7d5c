// SPDX-License-Identifier: MIT
#include "windows/recent_lists_menu.h"

#include "engine/lists/recent_lists.h"
#include "engine/quiz/bank.h"
#include "engine/quiz/quiz.h"

#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace {

QKeySequence RecentListKey(int digit)
{
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + digit));
}

bool IsKept(const QString &path)
{
    const QList<RecentList> kept = KeptRecentLists();
    return std::any_of(kept.cbegin(), kept.cend(), [&path](const RecentList &list) { return list.path == path; });
}

} // namespace

RecentListsMenu::RecentListsMenu(QWidget &window, QMenu &listsMenu, const QAction &startEntry, Quiz &quiz)
    : QObject(&window), window(window), startEntry(startEntry), quiz(quiz)
{
    setObjectName(QStringLiteral("recentListsMenu"));
    listsMenu.addSeparator();
    //: Submenu of the word lists loaded last, most recent first.
    recentMenu = listsMenu.addMenu(tr("&Recent Lists"));
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    recentMenu->menuAction()->setEnabled(startEntry.isEnabled());
    connect(&startEntry, &QAction::enabledChanged, recentMenu->menuAction(), &QAction::setEnabled);
    connect(recentMenu, &QMenu::aboutToShow, this, &RecentListsMenu::listEntries);
    for (int digit = 1; digit <= kMaxRecentLists; ++digit)
        connect(new QShortcut(RecentListKey(digit), &window), &QShortcut::activated, this,
                [this, digit] { open(digit); });
}

void RecentListsMenu::listEntries()
{
    recentMenu->clear();
    const QList<RecentList> lists = KeptRecentLists();
    //: The Recent Lists submenu when no list has been loaded yet.
    if (lists.isEmpty())
        recentMenu->addAction(tr("(none)"))->setEnabled(false);
    // The key goes after a tab, where a menu shows an entry's shortcut: as a
    // shortcut of its own it would clash with the window's.
    for (int digit = 1; digit <= lists.size(); ++digit) {
        QAction *entry = recentMenu->addAction(RecentListCaption(digit, lists[digit - 1]) + u'\t'
                                                   + RecentListKey(digit).toString(QKeySequence::NativeText),
                                               this, [this, digit] { open(digit); });
        entry->setObjectName(QStringLiteral("recentList%1").arg(digit));
    }
}

bool RecentListsMenu::offered() const
{
    return startEntry.isEnabled() && window.isEnabled() && quiz.state.welcomeDone != 0 && !quiz.run.underWay;
}

void RecentListsMenu::open(int digit)
{
    const QList<RecentList> lists = KeptRecentLists();
    if (!offered() || digit > lists.size())
        return;
    const QString path = lists[digit - 1].path;
    if (const QString gone = GoneListMessage(path); !gone.isEmpty()) {
        ForgetRecentList(path);
        quiz.windows.messageBox(gone);
        return;
    }
    LoadBankFile(quiz, path);
    // The load takes off a file that gave no words, after its own message.
    if (quiz.keepsRecentLists && !IsKept(path))
        quiz.windows.messageBox(NotAListMessage(path));
    emit opened();
}
