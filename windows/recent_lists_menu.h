// SPDX-License-Identifier: MIT
// Lists ▸ Recent Lists: the lists the learner loaded last, most recent first
// (engine/lists/recent_lists.h keeps them), each with its title and file
// name, read afresh each time the submenu opens. An entry's access digit
// picks it in the open submenu, and Alt+1 to Alt+8 pick it anywhere in the
// main window. A chosen list loads as the Load menu loads a chosen file; one
// whose file is gone, or that no longer reads as a list, is said and taken
// off. The entries are offered only between tests and practice rounds, as
// Start Test is. The main window makes one as it builds its menus.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
struct Quiz;

class RecentListsMenu : public QObject {
    Q_OBJECT

public:
    // The submenu goes at the end of `listsMenu`, and is offered when
    // `startEntry` (Start Test) is. All must outlive the menu, which `window`
    // owns.
    RecentListsMenu(QWidget &window, QMenu &listsMenu, const QAction &startEntry, Quiz &quiz);

signals:
    // A recent list was chosen and loaded, or its load was tried.
    void opened();

private:
    void listEntries();
    void open(int digit);
    bool offered() const;

    QWidget &window;
    const QAction &startEntry;
    Quiz &quiz;
    QMenu *recentMenu;
};
