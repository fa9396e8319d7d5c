// SPDX-License-Identifier: MIT
#include "engine/lists/imported_table.h"

#include <QHash>
#include <QLocale>

namespace {

// The names of languages a header row may give, with the language each
// names: each language's name in English and in itself, and the Dutch names
// of the languages Dutch learners keep lists of. Folded to lower case.
const QHash<QString, QLocale::Language> &LanguagesByName()
{
    // The table is built once, on first use. The Dutch names go in first, and add never replaces a
    // key, so they win over a clashing QLocale name.
    static const QHash<QString, QLocale::Language> names = [] {
        QHash<QString, QLocale::Language> all{
            {QStringLiteral("engels"), QLocale::English}, {QStringLiteral("duits"), QLocale::German},
            {QStringLiteral("frans"), QLocale::French}, {QStringLiteral("spaans"), QLocale::Spanish},
            {QStringLiteral("italiaans"), QLocale::Italian}, {QStringLiteral("portugees"), QLocale::Portuguese},
            {QStringLiteral("zweeds"), QLocale::Swedish}, {QStringLiteral("noors"), QLocale::NorwegianBokmal},
            {QStringLiteral("deens"), QLocale::Danish}, {QStringLiteral("fins"), QLocale::Finnish},
            {QStringLiteral("fries"), QLocale::WesternFrisian}, {QStringLiteral("pools"), QLocale::Polish},
            {QStringLiteral("russisch"), QLocale::Russian}, {QStringLiteral("grieks"), QLocale::Greek},
            {QStringLiteral("latijn"), QLocale::Latin}, {QStringLiteral("turks"), QLocale::Turkish},
            {QStringLiteral("arabisch"), QLocale::Arabic}, {QStringLiteral("chinees"), QLocale::Chinese},
            {QStringLiteral("japans"), QLocale::Japanese}, {QStringLiteral("hongaars"), QLocale::Hungarian},
            {QStringLiteral("tsjechisch"), QLocale::Czech}, {QStringLiteral("oekraïens"), QLocale::Ukrainian},
            {QStringLiteral("indonesisch"), QLocale::Indonesian}};
        // Keys are lower case and empty names are skipped, so an empty string names no language.
        auto add = [&all](const QString &name, QLocale::Language language) {
            if (!name.isEmpty() && !all.contains(name.toLower()))
                all.insert(name.toLower(), language);
        };
        // Each QLocale language after AnyLanguage, up to LastLanguage, adds its English name.
        for (int language = QLocale::AnyLanguage + 1; language <= QLocale::LastLanguage; ++language) {
            const auto known = QLocale::Language(language);
            add(QLocale::languageToString(known), known);
            // The native name is added only when QLocale has data for that very language;
            // otherwise the locale falls back to another one, whose native name would belong to a
            // different language.
            const QLocale locale(known);
            if (locale.language() == known)
                add(locale.nativeLanguageName(), known);
        }
        return all;
    }();
    return names;
}

// CleanField, on a string the caller gives up: cleaned where it is, without
// a copy when no one else holds it.
void Clean(QString &field)
{
    field = std::move(field).simplified();
}

} // namespace

bool IsLanguageName(QStringView name)
{
    // The lookup folds to lower case, so "ENGELS" and "engels" both name English.
    return LanguagesByName().contains(name.toString().toLower());
}

QString CleanField(QStringView field)
{
    QString cleaned = field.toString();
    Clean(cleaned);
    return cleaned;
}

bool IsHeaderRow(QStringView question, QStringView answer)
{
    const QString first = question.toString().toLower();
    const QString second = answer.toString().toLower();
    // Each pair must come in this order: "answer", "question" is not a header.
    static const std::pair<QStringView, QStringView> kHeadings[] = {
        {u"question", u"answer"}, {u"front", u"back"}, {u"vraag", u"antwoord"},
    };
    for (const auto &[asked, answered] : kHeadings) {
        if (first == asked && second == answered)
            return true;
    }
    // Two equal names, such as "Engels" and "engels", are not a header, since a list asking a
    // language for itself may begin with such a row.
    return first != second && IsLanguageName(first) && IsLanguageName(second);
}

QString LanguageCode(QStringView name)
{
    const auto found = LanguagesByName().constFind(name.toString().toLower());
    return found == LanguagesByName().cend() ? QString() : QLocale::languageToCode(*found);
}

bool AddRow(ImportedTable &table, QStringList row)
{
    // Fields beyond kMostColumns are dropped before cleaning, so they cost no work.
    if (row.size() > kMostColumns)
        row.resize(kMostColumns);
    // Each field is cleaned in place, and a row whose fields are all blank after cleaning, such as
    // ",  ,", is dropped without widening the table.
    bool words = false;
    for (QString &field : row) {
        Clean(field);
        words = words || !field.isEmpty();
    }
    if (words) {
        // columnCount grows to the widest row kept, the bound that ColumnHasWords relies on.
        table.columnCount = qMax(table.columnCount, int(row.size()));
        table.rows.append(std::move(row));
    }
    // The check comes after the append, so the row that brings the count to kMaxPairsRead is kept
    // and false is returned; a reader that stops then keeps at most kMaxPairsRead rows.
    return table.rows.size() < kMaxPairsRead;
}

ImportedTable FailedTable(WordListFormat format)
{
    ImportedTable failed;
    failed.format = format;
    // The title, rows and column count keep their empty defaults; only format and ok are set.
    failed.ok = false;
    return failed;
}
