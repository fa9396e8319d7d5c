// SPDX-License-Identifier: MIT
// The interface in the user's language. The program's own texts are compiled
// in as Qt resources (translations/, under :/i18n); Qt's texts for its standard
// dialogs and buttons come from the Qt installation. main() calls
// InstallTranslations once, before any window is built; the GUI tests call it
// the same way to see the windows in another language.
#pragma once

#include <QLocale>

// Installs the program's and Qt's translations for the first of the user's
// interface languages that the program has, up to the first English one.
// English is the language of the sources: when it is shown, only its plural
// forms ("1 pair", "2 pairs") are installed. Returns whether a translation
// of the program was installed.
bool InstallTranslations(const QLocale &locale = QLocale::system());
