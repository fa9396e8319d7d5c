// SPDX-License-Identifier: MIT
#include "engine/lists/import_table.h"

#include "engine/lists/flashcard_export_reader.h"
#include "engine/lists/kvtml_document.h"
#include "engine/lists/kvtml_reader.h"
#include "engine/lists/question_file.h"
#include "engine/lists/separated_text_reader.h"

#include <QXmlStreamReader>
#include <tuple>
#include <utility>

namespace {

// The name after the last folder separator, either kind.
QStringView FileNamePart(const QString &path)
{
    // When neither separator occurs both searches give -1, so slash + 1 is 0 and the whole path is
    // kept; "a\b/c.txt" gives slash 3 and the name "c.txt".
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return QStringView(path).sliced(slash + 1);
}

QStringView Extension(const QString &fileName)
{
    const QStringView name = FileNamePart(fileName);
    // A name without a dot gives a null view, which equals no known extension; "words.tar.kvtml"
    // gives "kvtml", and ".kvtml" gives "kvtml" too.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : name.sliced(dot + 1);
}

} // namespace

WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes)
{
    const QStringView extension = Extension(fileName);
    // Extensions compare case-insensitively, so "LIST.KVTML" is KVTML.
    auto is = [&](QStringView known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(u"kvtml"))
        return WordListFormat::Kvtml;
    // The cheap byte checks run before any XML reader is built; a file failing them is judged by
    // its extension alone.
    if (MayStartXml(firstBytes) && !HasCrowdedTag(firstBytes)) {
        const std::optional<QByteArray> lenient = WithoutProlog(firstBytes);
        // When WithoutProlog leaves something out, its lenient copy is parsed; otherwise the given
        // bytes are wrapped with fromRawData, without a copy.
        QXmlStreamReader xml(lenient ? *lenient : QByteArray::fromRawData(firstBytes.data(), firstBytes.size()));
        xml.setNamespaceProcessing(false);
        bool declared = false;
        // Only the first element decides: it is KVTML only when an XML declaration with a version
        // came before it, and any other first element ends the search. When no element is found in
        // the bytes, the extension decides.
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartDocument) {
                declared = !xml.documentVersion().isEmpty();
            } else if (token == QXmlStreamReader::StartElement) {
                if (declared && xml.qualifiedName() == u"kvtml")
                    return WordListFormat::Kvtml;
                break;
            }
        }
    }
    if (is(u"txt")) {
        QByteArrayView start = firstBytes;
        // A UTF-8 byte-order mark is skipped so that the header can still stand at the first
        // character.
        if (start.startsWith("\xef\xbb\xbf"))
            start = start.sliced(3);
        constexpr QByteArrayView kSeparatorHeader("#separator:");
        // Exactly the header's length is compared as Latin-1, case-insensitively: "#SEPARATOR:tab"
        // counts, "# separator:" does not.
        if (start.size() >= kSeparatorHeader.size()
            && QLatin1String(start.data(), kSeparatorHeader.size())
                       .compare(QLatin1String(kSeparatorHeader.data(), kSeparatorHeader.size()),
                                Qt::CaseInsensitive) == 0)
            return WordListFormat::FlashcardExport;
        // A .txt without the header is the program's own format, even when it holds separated
        // words.
        return WordListFormat::ProgramText;
    }
    if (is(u"tsv"))
        return WordListFormat::Tsv;
    if (is(u"csv"))
        return WordListFormat::Csv;
    // Any other extension, and none at all, is also the program's own format.
    return WordListFormat::ProgramText;
}

ImportedTable ReadWordTable(WordListFormat format, QByteArrayView bytes)
{
    switch (format) {
    case WordListFormat::Kvtml:
        return ReadKvtmlTable(bytes);
    case WordListFormat::FlashcardExport:
        return ReadFlashcardExportTable(bytes);
    case WordListFormat::Tsv:
        return ReadTsvTable(bytes);
    case WordListFormat::Csv:
        return ReadCsvTable(bytes);
    case WordListFormat::ProgramText:
        // The program's own format falls out of the switch to a failed table with no rows.
        break;
    }
    return FailedTable(format);
}

namespace {

// For each column, whether any row has words in it.
QList<bool> ColumnHasWords(const ImportedTable &table)
{
    // Indexing by column relies on no row being longer than columnCount, which AddRow keeps by
    // raising columnCount to every row it adds.
    QList<bool> words(table.columnCount, false);
    for (const QStringList &row : table.rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            words[column] = words[column] || !row[column].isEmpty();
    }
    return words;
}

} // namespace

int ColumnsWithWords(const ImportedTable &table)
{
    return int(ColumnHasWords(table).count(true));
}

ImportChoices ProposedChoices(const ImportedTable &table)
{
    const QList<bool> words = ColumnHasWords(table);
    ImportChoices choices;
    // With words in columns [no, yes, no, yes], question is 1 and answer 3. With words only in
    // column 0, the answer becomes column 1 whether or not it exists, and ChoicesFit rejects that
    // when columnCount is 1. A table without words keeps the defaults 0 and 1.
    const qsizetype first = words.indexOf(true);
    if (first >= 0) {
        choices.questionColumn = int(first);
        const qsizetype second = words.indexOf(true, first + 1);
        choices.answerColumn = int(second >= 0 ? second : first + 1);
    }
    // A KVTML file never gets a header row: its names come from its own elements. A first row too
    // short for a chosen column reads an empty field there, and an empty field is never a header.
    if (table.format != WordListFormat::Kvtml && !table.rows.isEmpty()) {
        const QStringList &row = table.rows.first();
        choices.headerRow = IsHeaderRow(row.value(choices.questionColumn), row.value(choices.answerColumn));
    }
    return choices;
}

bool ChoicesFit(const ImportedTable &table, const ImportChoices &choices)
{
    // Both columns must lie in [0, columnCount), so a table with no columns fits no choice.
    auto fits = [&](int column) { return column >= 0 && column < table.columnCount; };
    return fits(choices.questionColumn) && fits(choices.answerColumn)
           && choices.questionColumn != choices.answerColumn;
}

namespace {

// The languages of the chosen columns: as a KVTML file names them, whatever
// it calls them; of another format, as its column names or its header row
// name them when both name languages (an export's "Front" names none).
std::pair<QString, QString> ChosenLanguages(const ImportedTable &table, const ImportChoices &choices)
{
    auto named = [&](const QStringList &names) {
        return std::pair{names.value(choices.questionColumn), names.value(choices.answerColumn)};
    };
    // KVTML names are taken as they are, even empty ones or ones that name no language.
    if (table.format == WordListFormat::Kvtml)
        return named(table.columnNames);
    // Column names are tried before the header row. An export whose columns are "Front" and "Back"
    // but whose header row reads "Engels", "Frans" takes the header's pair; the first pair of two
    // language names wins.
    for (const QStringList &names : {table.columnNames, choices.headerRow ? table.rows.value(0) : QStringList()}) {
        const auto [question, answer] = named(names);
        if (IsLanguageName(question) && IsLanguageName(answer))
            return {question, answer};
    }
    // When neither pair names two languages, the list has none.
    return {};
}

} // namespace

WordList ListFromTable(const ImportedTable &table, const ImportChoices &choices, int *leftOut)
{
    WordList list;
    list.title = table.title;
    std::tie(list.questionLanguage, list.answerLanguage) = ChosenLanguages(table, choices);
    int blank = 0;
    // A chosen header row is skipped by starting at row 1.
    for (qsizetype at = choices.headerRow ? 1 : 0; at < table.rows.size(); ++at) {
        const QStringList &row = table.rows[at];
        QString question = row.value(choices.questionColumn);
        QString answer = row.value(choices.answerColumn);
        // A row too short for a chosen column reads an empty field there, so it is counted as left
        // out.
        if (question.isEmpty() || answer.isEmpty())
            ++blank;
        else
            list.pairs.append({std::move(question), std::move(answer)});
    }
    if (leftOut)
        *leftOut = blank;
    return list;
}

QString TitleFromFileName(const QString &path)
{
    const QStringView name = FileNamePart(path);
    // The dot must be past the first character, so ".words" stays whole; "list.v2.csv" gives
    // "list.v2", and an empty name gives an empty title.
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.first(dot) : name).toString();
}

std::optional<ImportedTable> ImportTable(const QString &path, QByteArrayView bytes)
{
    // qMin keeps first() within the bytes when the file is shorter than kWordListDetectBytes.
    const WordListFormat format = DetectWordListFormat(path, bytes.first(qMin(bytes.size(), kWordListDetectBytes)));
    ImportedTable table;
    if (format == WordListFormat::ProgramText) {
        switch (CheckOwnFormat(bytes)) {
        // This is the only case in which no table is returned.
        case OwnFormatCheck::BankFile:
            return std::nullopt;
        case OwnFormatCheck::TabSeparated:
            table = ReadTsvTable(bytes);
            break;
        case OwnFormatCheck::NotText:
            // Nothing of it is read: its "rows" would be bytes.
            table = FailedTable(WordListFormat::Tsv);
            break;
        }
    } else {
        table = ReadWordTable(format, bytes);
    }
    // The fallback also applies to failed tables, so every returned table has a title unless the
    // path names no file.
    if (table.title.isEmpty())
        table.title = TitleFromFileName(path);
    return table;
}
