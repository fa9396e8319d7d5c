// SPDX-License-Identifier: MIT
#include "engine/lists/word_lists.h"

#include "engine/quiz/bank.h"
#include "engine/lists/html_text.h"
#include "engine/lists/separated_fields.h"
#include "engine/files/text_file.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The name after the last folder separator, either kind.
QStringView FileNamePart(const QString &path)
{
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return QStringView(path).sliced(slash + 1);
}

QStringView Extension(const QString &fileName)
{
    const QStringView name = FileNamePart(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : name.sliced(dot + 1);
}

// --- Separated records ----------------------------------------------------

enum class Step { Record, End, Broken };

// Reads records of separated fields from decoded text, keeping the first
// `keep` columns. Text cut short at a NUL ends in Broken rather than End.
class RecordReader {
public:
    RecordReader(QStringView whole, qsizetype start, QChar separatorChar, bool quoted, qsizetype kept)
        : text(whole), at(start), separator(separatorChar), quotes(quoted), keep(kept)
    {
        const qsizetype nul = whole.indexOf(QChar(0), start);
        if (nul >= 0) {
            text = whole.first(nul);
            cut = true;
        }
    }

    // emptyLine: a line end and nothing before it.
    Step next(QStringList &fields, bool &emptyLine)
    {
        fields.clear();
        if (at >= text.size())
            return cut ? Step::Broken : Step::End;
        emptyLine = IsLineEnd(text[at]);
        for (qsizetype column = 0;; ++column) {
            QString field;
            if (!ReadField(text, at, separator, quotes, column < keep ? &field : nullptr))
                return Step::Broken;
            if (column < keep)
                fields.append(field);
            if (at >= text.size())
                return cut ? Step::Broken : Step::Record;
            if (text[at] != separator) {
                at = SkipLineEnd(text, at);
                return Step::Record;
            }
            ++at;
        }
    }

private:
    QStringView text;
    qsizetype at;
    QChar separator;
    bool quotes;
    qsizetype keep;
    bool cut = false;
};

// Adds a row of cleaned fields unless every one is empty; false once the
// table is full.
bool AddRow(ImportedTable &table, QStringList row)
{
    if (row.size() > kMostColumns)
        row.resize(kMostColumns);
    bool words = false;
    for (QString &field : row) {
        field = CleanField(field);
        words = words || !field.isEmpty();
    }
    if (words) {
        table.columnCount = qMax(table.columnCount, int(row.size()));
        table.rows.append(std::move(row));
    }
    return table.rows.size() < kMaxPairsRead;
}

// A file that stops being readable as its format before anything of it is
// kept.
ImportedTable FailedTable(WordListFormat format)
{
    ImportedTable failed;
    failed.format = format;
    failed.ok = false;
    return failed;
}

// --- Flashcard export --------------------------------------------------------

std::optional<QChar> SeparatorByName(QStringView value)
{
    if (value.size() == 1 && QStringView(u"\t,; |:").contains(value[0]))
        return value[0];
    static const std::pair<QStringView, QChar> kNames[] = {
        {u"tab", u'\t'}, {u"comma", u','}, {u"semicolon", u';'},
        {u"space", u' '}, {u"pipe", u'|'}, {u"colon", u':'},
    };
    const QStringView name = value.trimmed();
    for (const auto &[known, separator] : kNames) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return separator;
    }
    return std::nullopt;
}

// Every record from `start` into table.rows, the set-aside columns (counted
// from 0) left out; with html, fields are HTML made text.
void ReadSeparated(ImportedTable &table, const QString &text, qsizetype start, bool quotes,
                   const QList<qsizetype> &setAside = {}, bool html = false)
{
    RecordReader reader(text, start, table.separator, quotes, kMostColumns + setAside.size());
    QStringList fields;
    bool emptyLine = false;
    for (;;) {
        const Step step = reader.next(fields, emptyLine);
        if (step != Step::Record) {
            table.ok = step == Step::End;
            return;
        }
        if (emptyLine)
            continue;
        QStringList row;
        row.reserve(fields.size());
        for (qsizetype column = 0; column < fields.size(); ++column) {
            if (!setAside.contains(column))
                row.append(html ? TextFromHtml(fields[column]) : fields[column]);
        }
        if (!AddRow(table, std::move(row)))
            return;
    }
}

// --- KVTML ---------------------------------------------------------------------

// Qt's XML reader checks an element's attributes against each other, so
// thousands in one tag cost millions of comparisons; no KVTML element has more
// than a handful. A byte scan finds such a tag before the reader sees it:
// '=' outside quoted values, counted from each '<' to its '>' (comments,
// CDATA sections and processing instructions skipped). Byte-wise it sees the
// ASCII marks of UTF-16 too.
constexpr int kMostAttributes = 64;
// Deep nesting gives nothing a word list needs and makes the reader's work
// per element grow with its depth.
constexpr int kMostDepth = 100;

bool HasCrowdedTag(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    auto skipPast = [&](QByteArrayView end) {
        const qsizetype at = bytes.indexOf(end, i);
        i = at < 0 ? size : at + end.size();
    };
    while (i < size) {
        i = bytes.indexOf('<', i);
        if (i < 0)
            return false;
        const QByteArrayView rest = bytes.sliced(i);
        if (rest.startsWith("<!--")) {
            i += 4;
            skipPast("-->");
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            i += 9;
            skipPast("]]>");
            continue;
        }
        if (rest.startsWith("<?")) {
            i += 2;
            skipPast("?>");
            continue;
        }
        int equals = 0;
        char quote = 0;
        for (++i; i < size; ++i) {
            const char c = bytes[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++equals > kMostAttributes)
                    return true;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
    }
    return false;
}

// A document type declaration may name an outside DTD, which is never
// fetched, but may declare nothing itself: an entity can multiply text (one
// short reference standing for thousands of characters), and default
// attributes add work to every element.
bool DeclaresAnything(const QXmlStreamReader &xml)
{
    // The token's text starts with the blanks before "<!DOCTYPE".
    const QStringView text = xml.text();
    return !xml.entityDeclarations().isEmpty() || text.indexOf(u'<', text.indexOf(u'<') + 1) >= 0;
}

// The tokens of a KVTML document one at a time, with what both versions
// refuse: a declaration inside the document type, nesting deeper than
// kMostDepth, a root element other than kvtml.
class KvtmlTokens {
public:
    enum class Token { Start, End, Other, Refused, Done };

    explicit KvtmlTokens(QXmlStreamReader &reader) : xml(reader) {}

    Token next()
    {
        if (xml.atEnd())
            return Token::Done;
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return DeclaresAnything(xml) ? Token::Refused : Token::Other;
        case QXmlStreamReader::StartElement:
            if (++depth > kMostDepth || (depth == 1 && xml.qualifiedName() != u"kvtml"))
                return Token::Refused;
            return Token::Start;
        case QXmlStreamReader::EndElement:
            ended = depth--;
            return Token::End;
        default:
            return Token::Other;
        }
    }

    // The element's own text: the words of the element just started, read
    // up to and with its end tag, without those of the elements inside it (a
    // KVocTrain word holds its conjugations and comparisons as such).
    // Read here rather than by QXmlStreamReader::readElementText, which calls
    // itself for every element inside and so would go as deep as the file
    // does: the depth limit holds inside a text too. False when the text
    // passes the limit; broken XML keeps the words before the fault and
    // leaves the error to the reading loop, which ends on it.
    bool readText(QString &into)
    {
        const int textDepth = depth;
        while (depth >= textDepth && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                if (depth == textDepth)
                    into += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                if (++depth > kMostDepth)
                    return false;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
            }
        }
        return true;
    }

    QXmlStreamReader &xml;
    int depth = 0; // the root is at 1
    int ended = 0; // the depth of the element whose end tag was read last
};

// A language's name as a column heading: KVTML names languages by locale
// ("de", "en_GB") where it names them at all.
QString LanguageName(const QString &code)
{
    const QLocale locale(code);
    if (code.isEmpty() || locale.language() == QLocale::C)
        return code;
    // English alone is named with its territory ("American English") even
    // where the file names none.
    if (locale.language() == QLocale::English && !code.contains(u'_') && !code.contains(u'-'))
        return QLocale::languageToString(QLocale::English);
    const QString native = locale.nativeLanguageName();
    return native.isEmpty() ? QLocale::languageToString(locale.language()) : native;
}

// The reading after the root element, which both versions share; each says
// what its elements mean. Translations are kept by their number; the table
// orders the columns by it.
class KvtmlReader {
public:
    explicit KvtmlReader(KvtmlTokens &documentTokens) : tokens(documentTokens) {}
    virtual ~KvtmlReader() = default;

    ImportedTable read()
    {
        for (;;) {
            switch (tokens.next()) {
            case KvtmlTokens::Token::Refused:
                return table(false);
            case KvtmlTokens::Token::Done:
                return table(!tokens.xml.hasError());
            case KvtmlTokens::Token::Start:
                if (!start(tokens.xml.qualifiedName()))
                    return table(false);
                break;
            case KvtmlTokens::Token::End:
                if (!end(tokens.ended))
                    return table(true);
                break;
            case KvtmlTokens::Token::Other:
                break;
            }
        }
    }

protected:
    using Translations = QList<std::pair<int, QString>>;

    // An element started at tokens.depth; false refuses the document.
    virtual bool start(QStringView name) = 0;
    // The element at `depth` ended; false once the list is full.
    virtual bool end(int depth) = 0;

    void beginEntry(bool skipped)
    {
        entryOpen = true;
        skipEntry = skipped;
        entry.clear();
    }

    // The text of translation `id` of the entry being read; its first text
    // counts.
    bool readTranslation(int id)
    {
        QString text;
        if (!tokens.readText(text))
            return false;
        const bool have = std::any_of(entry.cbegin(), entry.cend(),
                                      [id](const auto &translation) { return translation.first == id; });
        if (!have)
            entry.append({id, std::move(text)});
        return true;
    }

    bool finishEntry()
    {
        entryOpen = false;
        if (!skipEntry && !entry.isEmpty())
            entries.append(std::move(entry));
        entry.clear();
        return entries.size() < kMaxPairsRead;
    }

    KvtmlTokens &tokens;
    QString title;
    QMap<int, QString> names; // the columns' names by translation number
    // The translation numbers the file declares as its languages, up to
    // kMostColumns; empty when it declares none.
    QList<int> declared;
    bool entryOpen = false;

private:
    ImportedTable table(bool ok) const
    {
        // The numbers that are columns, in order: those declared, else every
        // one in use.
        QList<int> ids = declared;
        if (ids.isEmpty()) {
            ids = names.keys();
            for (const Translations &translations : entries) {
                for (const auto &[id, text] : translations)
                    ids.append(id);
            }
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        ImportedTable read;
        read.format = WordListFormat::Kvtml;
        read.title = title;
        read.ok = ok;
        if (!names.isEmpty()) {
            for (const int id : ids)
                read.columnNames.append(names.value(id));
        }
        for (const Translations &translations : entries) {
            QStringList row;
            for (const auto &[id, text] : translations) {
                const auto at = std::lower_bound(ids.cbegin(), ids.cend(), id);
                if (at == ids.cend() || *at != id)
                    continue;
                const qsizetype column = at - ids.cbegin();
                if (row.size() <= column)
                    row.resize(column + 1);
                row[column] = text;
            }
            AddRow(read, std::move(row));
        }
        if (read.columnNames.size() > kMostColumns)
            read.columnNames.resize(kMostColumns);
        read.columnCount = qMax(read.columnCount, int(read.columnNames.size()));
        return read;
    }

    bool skipEntry = false;
    Translations entry;
    QList<Translations> entries;
};

// KVTML 1: <kvtml title="..."> holding <e> entries (i="1" when inactive),
// each with the first language in <o> and the others in the <t> elements that
// follow it, the first entry's "l" attributes naming them.
class Kvtml1Reader : public KvtmlReader {
public:
    Kvtml1Reader(KvtmlTokens &documentTokens, QString listTitle) : KvtmlReader(documentTokens)
    {
        title = std::move(listTitle);
    }

protected:
    bool start(QStringView name) override
    {
        const int depth = tokens.depth;
        if (depth == 2 && name == u"e") {
            beginEntry(tokens.xml.attributes().value(QLatin1String("i")) == u"1");
            translations = 0;
        } else if (depth == 3 && entryOpen && (name == u"o" || name == u"t")) {
            const int id = name == u"o" ? 0 : ++translations;
            const QString language = CleanField(tokens.xml.attributes().value(QLatin1String("l")));
            if (!language.isEmpty() && !names.contains(id) && id <= kMostColumns)
                names.insert(id, LanguageName(language));
            return readTranslation(id);
        }
        return true;
    }

    bool end(int depth) override
    {
        return !(entryOpen && depth == 2) || finishEntry();
    }

private:
    int translations = 0; // the <t> elements of the entry so far
};

// KVTML 2: information/title; identifiers/identifier (by id, with a name and
// a locale); and entries/entry, each with translations by identifier whose
// <text> holds the words, and maybe <deactivated>true</deactivated>.
class Kvtml2Reader : public KvtmlReader {
public:
    using KvtmlReader::KvtmlReader;

protected:
    bool start(QStringView name) override
    {
        switch (tokens.depth) {
        case 2:
            inInformation = name == u"information";
            inEntries = name == u"entries";
            inIdentifiers = name == u"identifiers";
            return true;
        case 3:
            if (inInformation && name == u"title")
                return readTitle();
            if (inEntries && name == u"entry")
                beginEntry(false);
            if (inIdentifiers && name == u"identifier")
                declare(IdOf(tokens.xml.attributes()));
            return true;
        case 4:
            if (entryOpen && name == u"deactivated")
                return readDeactivated();
            if (entryOpen && name == u"translation")
                translation = IdOf(tokens.xml.attributes());
            if (inIdentifiers && translation >= 0 && (name == u"name" || name == u"locale"))
                return readIdentifierName(name == u"locale");
            return true;
        case 5:
            if (entryOpen && translation >= 0 && name == u"text")
                return readTranslation(translation);
            return true;
        default:
            return true;
        }
    }

    bool end(int depth) override
    {
        if (entryOpen && depth == 3)
            return finishEntry();
        if ((entryOpen && depth == 4) || (inIdentifiers && depth == 3))
            translation = -1;
        return true;
    }

private:
    static int IdOf(const QXmlStreamAttributes &attributes)
    {
        bool number = false;
        const int id = attributes.value(QLatin1String("id")).toInt(&number);
        return number && id >= 0 ? id : -1;
    }

    bool readTitle()
    {
        if (!tokens.readText(title))
            return false;
        title = CleanField(title);
        return true;
    }

    // An identifier starts: its number is a column, unless the columns are
    // full (then its name is not read either).
    void declare(int id)
    {
        translation = id;
        if (id < 0 || declared.contains(id))
            return;
        if (declared.size() < kMostColumns)
            declared.append(id);
        else
            translation = -1;
    }

    // An identifier's name wins over its locale, whichever comes first.
    bool readIdentifierName(bool locale)
    {
        QString text;
        if (!tokens.readText(text))
            return false;
        text = CleanField(text);
        if (text.isEmpty() || (locale && names.contains(translation)))
            return true;
        names.insert(translation, locale ? LanguageName(text) : text);
        return true;
    }

    bool readDeactivated()
    {
        QString text;
        if (!tokens.readText(text))
            return false;
        if (text.trimmed() == u"true")
            beginEntry(true);
        return true;
    }

    bool inInformation = false; // inside the element at depth 2 of that name
    bool inEntries = false;
    bool inIdentifiers = false;
    int translation = -1; // the id of the translation or identifier being read, else -1
};

// Up to the root element, whose version attribute picks the reader.
ImportedTable ReadKvtmlDocument(QXmlStreamReader &xml)
{
    KvtmlTokens tokens(xml);
    for (;;) {
        switch (tokens.next()) {
        case KvtmlTokens::Token::Refused:
        case KvtmlTokens::Token::Done:
            return FailedTable(WordListFormat::Kvtml); // no root element, or a refused one
        case KvtmlTokens::Token::Start: {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("version")).startsWith(u'2'))
                return Kvtml2Reader(tokens).read();
            return Kvtml1Reader(tokens, CleanField(attributes.value(QLatin1String("title")))).read();
        }
        case KvtmlTokens::Token::End:
        case KvtmlTokens::Token::Other:
            break;
        }
    }
}

// KVocTrain wrote a prolog that XML refuses: "<!doctype" in lower case, and a
// comment closed by "--", a line end and ">". Neither says anything a list
// needs, so the comments and a document type declaration without
// declarations inside are left out up to the root element; the rest of the
// file is read as it is. Nothing when there is nothing to leave out.
std::optional<QByteArray> WithoutProlog(QByteArrayView bytes)
{
    qsizetype at = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (bytes.sliced(at).startsWith("<?xml")) {
        const qsizetype end = bytes.indexOf("?>", at);
        if (end < 0)
            return std::nullopt;
        at = end + 2;
    }
    QByteArray kept = bytes.first(at).toByteArray();
    bool changed = false;
    for (;;) {
        while (at < bytes.size() && QChar::isSpace(uchar(bytes[at])))
            ++at;
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.startsWith("<!--")) {
            // Past the first "--" that only blanks part from ">".
            qsizetype close = at + 4;
            for (;;) {
                close = bytes.indexOf("--", close);
                if (close < 0)
                    return std::nullopt;
                qsizetype after = close + 2;
                while (after < bytes.size() && QChar::isSpace(uchar(bytes[after])))
                    ++after;
                if (after < bytes.size() && bytes[after] == '>') {
                    at = after + 1;
                    break;
                }
                close += 1;
            }
            changed = true;
            continue;
        }
        if (rest.size() >= 9 && QByteArrayView(rest.first(9)).compare("<!DOCTYPE", Qt::CaseInsensitive) == 0) {
            const qsizetype end = bytes.indexOf('>', at);
            const qsizetype bracket = bytes.indexOf('[', at);
            if (end < 0 || (bracket >= 0 && bracket < end))
                return std::nullopt;
            at = end + 1;
            changed = true;
            continue;
        }
        break;
    }
    if (!changed)
        return std::nullopt;
    kept += '\n';
    kept += bytes.sliced(at);
    return kept;
}

// An XML declaration stands first in its file: "<?xml" after an optional
// UTF-8 byte-order mark, or UTF-16 (a byte-order mark or a NUL beside the '<').
// Checking for it spares building an XML reader for every other file.
bool MayStartXml(QByteArrayView bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    return bytes.startsWith("<?xml") || bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe")
           || bytes.startsWith(QByteArrayView("\0<", 2)) || bytes.startsWith(QByteArrayView("<\0", 2));
}

// The names of languages a header row may give, with the language each
// names: each language's name in English and in itself, and the Dutch names
// of the languages Dutch learners keep lists of. Folded to lower case.
const QHash<QString, QLocale::Language> &LanguagesByName()
{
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
        auto add = [&all](const QString &name, QLocale::Language language) {
            if (!name.isEmpty() && !all.contains(name.toLower()))
                all.insert(name.toLower(), language);
        };
        for (int language = QLocale::AnyLanguage + 1; language <= QLocale::LastLanguage; ++language) {
            const auto known = QLocale::Language(language);
            add(QLocale::languageToString(known), known);
            const QLocale locale(known);
            if (locale.language() == known)
                add(locale.nativeLanguageName(), known);
        }
        return all;
    }();
    return names;
}

bool IsLanguageName(QStringView name)
{
    return LanguagesByName().contains(name.toString().toLower());
}

} // namespace

QString CleanField(QStringView field)
{
    return field.toString().simplified();
}

bool IsHeaderRow(QStringView question, QStringView answer)
{
    const QString first = question.toString().toLower();
    const QString second = answer.toString().toLower();
    static const std::pair<QStringView, QStringView> kHeadings[] = {
        {u"question", u"answer"}, {u"front", u"back"}, {u"vraag", u"antwoord"},
    };
    for (const auto &[asked, answered] : kHeadings) {
        if (first == asked && second == answered)
            return true;
    }
    return first != second && IsLanguageName(first) && IsLanguageName(second);
}

QString LanguageCode(QStringView name)
{
    const auto found = LanguagesByName().constFind(name.toString().toLower());
    return found == LanguagesByName().cend() ? QString() : QLocale::languageToCode(*found);
}

WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes)
{
    const QStringView extension = Extension(fileName);
    auto is = [&](QStringView known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(u"kvtml"))
        return WordListFormat::Kvtml;
    if (MayStartXml(firstBytes) && !HasCrowdedTag(firstBytes)) {
        const std::optional<QByteArray> lenient = WithoutProlog(firstBytes);
        QXmlStreamReader xml(lenient ? *lenient : QByteArray::fromRawData(firstBytes.data(), firstBytes.size()));
        xml.setNamespaceProcessing(false);
        bool declared = false;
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
        if (start.startsWith("\xef\xbb\xbf"))
            start = start.sliced(3);
        constexpr QByteArrayView kSeparatorHeader("#separator:");
        if (start.size() >= kSeparatorHeader.size()
            && QLatin1String(start.data(), kSeparatorHeader.size())
                       .compare(QLatin1String(kSeparatorHeader.data(), kSeparatorHeader.size()),
                                Qt::CaseInsensitive) == 0)
            return WordListFormat::FlashcardExport;
        return WordListFormat::ProgramText;
    }
    if (is(u"tsv"))
        return WordListFormat::Tsv;
    if (is(u"csv"))
        return WordListFormat::Csv;
    return WordListFormat::ProgramText;
}

ImportedTable ReadKvtmlTable(QByteArrayView bytes)
{
    if (HasCrowdedTag(bytes))
        return FailedTable(WordListFormat::Kvtml);
    const std::optional<QByteArray> lenient = WithoutProlog(bytes);
    QXmlStreamReader xml(lenient ? *lenient : QByteArray::fromRawData(bytes.data(), bytes.size()));
    // KVTML uses no namespaces; resolving them costs work per element that
    // grows with the declarations in scope.
    xml.setNamespaceProcessing(false);
    return ReadKvtmlDocument(xml);
}

ImportedTable ReadFlashcardExportTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    ImportedTable table;
    table.format = WordListFormat::FlashcardExport;
    table.separator = u'\t';
    bool html = true;
    QStringView columns; // the columns header's value, split once the separator is known
    // The metadata columns, counted from 0, one per key (the last header
    // wins): a header repeated a million times still sets aside four.
    static const QStringView kSetAsideKeys[] = {u"guid column", u"notetype column",
                                                u"deck column", u"tags column"};
    std::array<qsizetype, std::size(kSetAsideKeys)> setAside;
    setAside.fill(-1);
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'#') {
        qsizetype end = at;
        while (end < text.size() && !IsLineEnd(text[end]) && text[end] != QChar(0))
            ++end;
        const QStringView line = QStringView(text).sliced(at + 1, end - at - 1);
        at = SkipLineEnd(text, end);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = line.first(colon).trimmed().toString().toLower();
        const QStringView value = line.sliced(colon + 1);
        if (key == u"separator") {
            const auto named = SeparatorByName(value);
            // Nothing of a file read in a way it does not say, not even its title.
            if (!named)
                return FailedTable(WordListFormat::FlashcardExport);
            table.separator = *named;
        } else if (key == u"html") {
            html = value.trimmed().compare(u"false", Qt::CaseInsensitive) != 0;
        } else if (key == u"deck") {
            table.title = CleanField(value);
        } else if (key == u"columns") {
            columns = value;
        } else if (const auto known = std::find(std::begin(kSetAsideKeys), std::end(kSetAsideKeys), key);
                   known != std::end(kSetAsideKeys)) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                setAside[size_t(known - std::begin(kSetAsideKeys))] = column - 1;
        }
    }
    QList<qsizetype> aside;
    for (const qsizetype column : setAside) {
        if (column >= 0 && column < kMostColumns + qsizetype(setAside.size()) && !aside.contains(column))
            aside.append(column);
    }
    const QList<QStringView> names = columns.split(table.separator);
    for (qsizetype column = 0; column < names.size() && table.columnNames.size() < kMostColumns; ++column) {
        if (!aside.contains(column))
            table.columnNames.append(CleanField(names[column]));
    }
    ReadSeparated(table, text, at, true, aside, html);
    return table;
}

ImportedTable ReadTsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    ImportedTable table;
    table.format = WordListFormat::Tsv;
    table.separator = u'\t';
    ReadSeparated(table, text, 0, true);
    return table;
}

ImportedTable ReadCsvTable(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    // The first record's first separator outside quotes; only its first field
    // can be quoted before one is found.
    const qsizetype nul = text.indexOf(QChar(0));
    const QStringView readable = QStringView(text).first(nul < 0 ? text.size() : nul);
    ImportedTable table;
    table.format = WordListFormat::Csv;
    table.separator = u',';
    qsizetype at = 0;
    while (at < readable.size() && IsLineEnd(readable[at]))
        ++at;
    if (at < readable.size() && readable[at] == u'"')
        ReadQuoted(readable, at, nullptr);
    for (; at < readable.size() && !IsLineEnd(readable[at]); ++at) {
        if (readable[at] == u',' || readable[at] == u';') {
            table.separator = readable[at];
            break;
        }
    }
    ReadSeparated(table, text, 0, true);
    return table;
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
        break;
    }
    return FailedTable(format);
}

namespace {

// For each column, whether any row has words in it.
QList<bool> ColumnHasWords(const ImportedTable &table)
{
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
    const qsizetype first = words.indexOf(true);
    if (first >= 0) {
        choices.questionColumn = int(first);
        const qsizetype second = words.indexOf(true, first + 1);
        choices.answerColumn = int(second >= 0 ? second : first + 1);
    }
    if (table.format != WordListFormat::Kvtml && !table.rows.isEmpty()) {
        const QStringList &row = table.rows.first();
        choices.headerRow = IsHeaderRow(row.value(choices.questionColumn), row.value(choices.answerColumn));
    }
    return choices;
}

bool ChoicesFit(const ImportedTable &table, const ImportChoices &choices)
{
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
    if (table.format == WordListFormat::Kvtml)
        return named(table.columnNames);
    for (const QStringList &names : {table.columnNames, choices.headerRow ? table.rows.value(0) : QStringList()}) {
        const auto [question, answer] = named(names);
        if (IsLanguageName(question) && IsLanguageName(answer))
            return {question, answer};
    }
    return {};
}

} // namespace

WordList ListFromTable(const ImportedTable &table, const ImportChoices &choices, int *leftOut)
{
    WordList list;
    list.title = table.title;
    std::tie(list.questionLanguage, list.answerLanguage) = ChosenLanguages(table, choices);
    int blank = 0;
    for (qsizetype at = choices.headerRow ? 1 : 0; at < table.rows.size(); ++at) {
        const QStringList &row = table.rows[at];
        QString question = row.value(choices.questionColumn);
        QString answer = row.value(choices.answerColumn);
        if (question.isEmpty() || answer.isEmpty())
            ++blank;
        else
            list.pairs.append({std::move(question), std::move(answer)});
    }
    if (leftOut)
        *leftOut = blank;
    return list;
}

namespace {

WordListRead Proposed(const ImportedTable &table)
{
    return WordListRead{ListFromTable(table, ProposedChoices(table)), table.ok};
}

} // namespace

WordListRead ReadWordList(WordListFormat format, QByteArrayView bytes)
{
    return Proposed(ReadWordTable(format, bytes));
}

WordListRead ReadKvtml(QByteArrayView bytes)
{
    return Proposed(ReadKvtmlTable(bytes));
}

WordListRead ReadFlashcardExport(QByteArrayView bytes)
{
    return Proposed(ReadFlashcardExportTable(bytes));
}

WordListRead ReadTsv(QByteArrayView bytes)
{
    return Proposed(ReadTsvTable(bytes));
}

WordListRead ReadCsv(QByteArrayView bytes)
{
    return Proposed(ReadCsvTable(bytes));
}

QString TitleFromFileName(const QString &path)
{
    const QStringView name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.first(dot) : name).toString();
}

std::optional<ImportedTable> ImportTable(const QString &path, QByteArrayView bytes)
{
    const WordListFormat format = DetectWordListFormat(path, bytes.first(qMin(bytes.size(), kWordListDetectBytes)));
    ImportedTable table;
    if (format == WordListFormat::ProgramText) {
        switch (CheckOwnFormat(bytes)) {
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
    if (table.title.isEmpty())
        table.title = TitleFromFileName(path);
    return table;
}

std::optional<WordListRead> ImportWordList(const QString &path, QByteArrayView bytes)
{
    const std::optional<ImportedTable> table = ImportTable(path, bytes);
    if (!table)
        return std::nullopt;
    return Proposed(*table);
}
