// SPDX-License-Identifier: MIT
#include "windows/accent_keys.h"

#include "engine/quiz/accents.h"
#include "engine/quiz/quiz.h"

#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace {

QKeySequence AccentKey(int key)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + key));
}

} // namespace

AccentKeys::AccentKeys(QWidget &window, QMenu &practiceMenu, QLineEdit &answerBox, const Quiz &quiz)
    : QObject(&window), answerBox(answerBox), quiz(quiz)
{
    setObjectName(QStringLiteral("accentKeys"));
    practiceMenu.addSeparator();
    //: Submenu listing the accented letters of the loaded list, each with its key.
    lettersMenu = practiceMenu.addMenu(tr("&Accented Letters"));
    lettersMenu->setObjectName(QStringLiteral("accentsMenu"));
    connect(lettersMenu, &QMenu::aboutToShow, this, &AccentKeys::listLetters);
    for (int key = 1; key <= kAccentKeys; ++key)
        connect(new QShortcut(AccentKey(key), &window), &QShortcut::activated, this, [this, key] { type(key); });
}

void AccentKeys::listLetters()
{
    lettersMenu->clear();
    const QStringList letters = AccentedLettersToType(quiz);
    if (letters.isEmpty())
        lettersMenu->addAction(tr("No accented letters"))->setEnabled(false);
    // The key goes after a tab, where a menu shows an entry's shortcut: as a
    // shortcut of its own it would clash with the window's.
    for (int key = 1; key <= letters.size(); ++key)
        lettersMenu->addAction(letters[key - 1] + u'\t' + AccentKey(key).toString(QKeySequence::NativeText), this,
                               [this, key] { type(key); });
}

void AccentKeys::type(int key)
{
    const QString letter = AccentKeyLetter(quiz, key);
    if (letter.isEmpty() || !answerBox.isEnabled())
        return;
    // As typed: at the cursor, over a selection.
    answerBox.insert(letter);
    emit typed();
}
