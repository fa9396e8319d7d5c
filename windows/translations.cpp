// SPDX-License-Identifier: MIT
#include "windows/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The plural forms of the sources' English: "1 pair", "2 pairs".
void InstallEnglishPlurals()
{
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral("quellorn_en"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}

} // namespace

bool InstallTranslations(const QLocale &locale)
{
    // The user's languages in order of preference (LANGUAGE, then LC_ALL,
    // LC_MESSAGES or LANG on Unix). Each miss is a lookup in the compiled-in
    // resources, which costs no disk access.
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        auto *program = new QTranslator(QCoreApplication::instance());
        if (!program->load(language, QStringLiteral("quellorn"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        // Missing when Qt's translations are not installed: Qt's own buttons
        // then stay English, the program's texts do not.
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return true;
    }
    InstallEnglishPlurals();
    return false;
}
