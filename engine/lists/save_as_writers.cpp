// SPDX-License-Identifier: MIT
#include "engine/lists/save_as_writers.h"

#include "engine/lists/import_table.h"
#include "engine/lists/list_messages.h"
#include "engine/base/quiz_texts.h"
#include "engine/lists/word_list_checks.h"
#include "engine/lists/question_file_writer.h"

#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamWriter>

#include <array>

namespace {

// The formats Save As offers besides all files, in the dialog's order.
struct SaveFilter {
    const char *text;
    WordListFormat format;
    const char *suffix;
};
const SaveFilter kSaveFilters[] = {
    {kBankFilter, WordListFormat::ProgramText, "txt"},
    {QT_TRANSLATE_NOOP("Quiz", "KVTML word list (*.kvtml)"), WordListFormat::Kvtml, "kvtml"},
    {QT_TRANSLATE_NOOP("Quiz", "Comma-separated values (*.csv)"), WordListFormat::Csv, "csv"},
    {QT_TRANSLATE_NOOP("Quiz", "Tab-separated values (*.tsv)"), WordListFormat::Tsv, "tsv"},
};

const SaveFilter *FilterNamed(const QString &filter)
{
    for (const SaveFilter &known : kSaveFilters) {
        if (QuizTexts::tr(known.text) == filter)
            return &known;
    }
    return nullptr;
}

// Names an outside DTD, which no reader fetches; the KVTML readers refuse a
// declaration that holds anything itself.
constexpr char kKvtmlDoctype[] = "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">";

// A field as one line of text that every format can hold: XML 1.0 has no
// place for control characters other than tab, for U+FFFE and U+FFFF, or for
// half a surrogate pair (Qt's XML writer drops the first and stops writing
// at the last). Each becomes a blank, as a line break does.
QString PlainField(const QString &field)
{
    QString text = OneLine(field);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c.unicode() < 0x20 && c != u'\t') || c.isSurrogate() || c.unicode() >= 0xfffe)
            text[i] = u' ';
    }
    return text;
}

// A field quoted as spreadsheets quote it when it holds the separator or a
// quote, or when a blank at its ends would otherwise be lost; a quote
// inside is doubled.
QString SeparatedField(QStringView field, QChar separator)
{
    QString text = PlainField(field.toString());
    if (!text.contains(separator) && !text.contains(u'"') && !HasBlankAtEnds(text))
        return text;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// The names the list's questions and answers are written under: its own
// languages, or when it names none the program's own, English questions and
// Dutch answers as the default list has them. Each with its locale code when
// the name is a language's, as KVTML keeps it.
struct WrittenLanguage {
    QString name;
    QString locale;
};

std::array<WrittenLanguage, 2> WrittenLanguages(const WordList &list)
{
    std::array<QString, 2> names{PlainField(list.questionLanguage), PlainField(list.answerLanguage)};
    if (names[0].isEmpty() && names[1].isEmpty())
        names = {QLocale::languageToString(QLocale::English), QLocale(QLocale::Dutch).nativeLanguageName()};
    return {WrittenLanguage{names[0], LanguageCode(names[0])}, WrittenLanguage{names[1], LanguageCode(names[1])}};
}

QByteArray SeparatedBytes(const WordList &list, QChar separator)
{
    QString text;
    auto addRecord = [&](QStringView question, QStringView answer) {
        text += SeparatedField(question, separator) + separator + SeparatedField(answer, separator)
                + QStringLiteral("\r\n");
    };
    // The header row names the languages, which the readers know it by;
    // names they would take for a pair (the same language twice, a name of
    // no language) give way to the headings every reader knows.
    const std::array<WrittenLanguage, 2> languages = WrittenLanguages(list);
    if (IsHeaderRow(languages[0].name, languages[1].name))
        addRecord(languages[0].name, languages[1].name);
    else
        addRecord(u"Question", u"Answer");
    for (const WordPair &pair : list.pairs)
        addRecord(pair.question, pair.answer);
    return text.toUtf8();
}

// The two languages, the question's with id 0 and the answer's with id 1.
void WriteKvtmlIdentifiers(QXmlStreamWriter &xml, const WordList &list)
{
    xml.writeStartElement(QStringLiteral("identifiers"));
    const std::array<WrittenLanguage, 2> languages = WrittenLanguages(list);
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), languages[id].name);
        if (!languages[id].locale.isEmpty())
            xml.writeTextElement(QStringLiteral("locale"), languages[id].locale);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// One entry a pair, numbered from 0 in the list's order.
void WriteKvtmlEntries(QXmlStreamWriter &xml, const WordList &list)
{
    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype entry = 0; entry < list.pairs.size(); ++entry) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(entry));
        const QString texts[] = {list.pairs.at(entry).question, list.pairs.at(entry).answer};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeTextElement(QStringLiteral("text"), PlainField(texts[id]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray KvtmlBytes(const WordList &list)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QString::fromLatin1(kKvtmlDoctype));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    const QString title = PlainField(list.title);
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("QuellOrn"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();

    WriteKvtmlIdentifiers(xml, list);
    WriteKvtmlEntries(xml, list);

    // Older versions of KWordQuiz and Parley show only the entries of a lesson.
    xml.writeStartElement(QStringLiteral("lessons"));
    xml.writeStartElement(QStringLiteral("container"));
    xml.writeTextElement(QStringLiteral("name"), title);
    xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
    for (qsizetype entry = 0; entry < list.pairs.size(); ++entry) {
        xml.writeEmptyElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(entry));
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QByteArray WordListFileBytes(const WordList &list, WordListFormat format)
{
    switch (format) {
    case WordListFormat::Kvtml:
        return KvtmlBytes(list);
    case WordListFormat::Csv:
        return SeparatedBytes(list, u',');
    case WordListFormat::Tsv:
        return SeparatedBytes(list, u'\t');
    case WordListFormat::ProgramText:
    case WordListFormat::FlashcardExport:
        break;
    }
    return BankFileBytes(list);
}

QStringList SaveFilters()
{
    QStringList filters;
    for (const SaveFilter &filter : kSaveFilters)
        filters << QuizTexts::tr(filter.text);
    filters << QuizTexts::tr(kAnyFileFilter);
    return filters;
}

QString SaveSuffix(const QString &filter)
{
    const SaveFilter *known = FilterNamed(filter);
    return known ? QString::fromLatin1(known->suffix) : QString();
}

SaveTarget SaveTargetFor(const QString &chosenPath, const QString &filter)
{
    const SaveFilter *known = FilterNamed(filter);
    if (!known || !QFileInfo(chosenPath).suffix().isEmpty())
        return {chosenPath, DetectWordListFormat(chosenPath, {})};
    return {chosenPath + u'.' + QString::fromLatin1(known->suffix), known->format};
}

bool SaveWordListAs(const WordList &list, const QString &path, WordListFormat format, QString *error)
{
    return SaveWordListBytes(WordListFileBytes(list, format), path, error);
}
