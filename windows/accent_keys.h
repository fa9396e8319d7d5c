// SPDX-License-Identifier: MIT
// Accented letters at hand: Ctrl+1 to Ctrl+9 type the loaded list's accented
// letters into the answer box, and the Practice menu's Accented Letters
// submenu lists them with their keys, freshly each time it opens (the letters
// follow the loaded list and the direction; engine/accents.h chooses them).
// The main window makes one as it builds its menus.
#pragma once

#include <QObject>

class QLineEdit;
class QMenu;
class QWidget;
struct Quiz;

class AccentKeys : public QObject {
    Q_OBJECT

public:
    // The keys work anywhere in `window`; the letters go into `answerBox`.
    // All must outlive the keys, which `window` owns.
    AccentKeys(QWidget &window, QMenu &practiceMenu, QLineEdit &answerBox, const Quiz &quiz);

signals:
    // A letter went into the answer box, which should have the keyboard.
    void typed();

private:
    void listLetters();
    void type(int key);

    QLineEdit &answerBox;
    const Quiz &quiz;
    QMenu *lettersMenu;
};
