// SPDX-License-Identifier: MIT
#include "engine/word_lists.h"

#include "engine/separated_fields.h"
#include "engine/text_file.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace {

bool IsBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Appends the pair unless one side is blank; false once the list is full.
bool AddPair(WordList &list, QString question, QString answer)
{
    if (!IsBlank(question) && !IsBlank(answer))
        list.pairs.append(WordPair{std::move(question), std::move(answer)});
    return list.pairs.size() < kMaxPairsRead;
}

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

struct Record {
    QString question;
    QString answer;
    bool emptyLine = false; // a line end and nothing before it
};

enum class Step { Record, End, Broken };

// Reads records of separated fields from decoded text, keeping only the two
// columns asked for. Text cut short at a NUL ends in Broken rather than End.
class RecordReader {
public:
    RecordReader(QStringView whole, qsizetype start, QChar separatorChar, bool quoted,
                 qsizetype question, qsizetype answer)
        : text(whole), at(start), separator(separatorChar), quotes(quoted),
          questionColumn(question), answerColumn(answer)
    {
        const qsizetype nul = whole.indexOf(QChar(0), start);
        if (nul >= 0) {
            text = whole.first(nul);
            cut = true;
        }
    }

    Step next(Record &record)
    {
        // Emptied, not replaced: a skipped record leaves its buffers to the next.
        record.question.resize(0);
        record.answer.resize(0);
        if (at >= text.size())
            return cut ? Step::Broken : Step::End;
        record.emptyLine = IsLineEnd(text[at]);
        for (qsizetype column = 0;; ++column) {
            QString *field = column == questionColumn ? &record.question
                             : column == answerColumn ? &record.answer
                                                      : nullptr;
            if (!ReadField(text, at, separator, quotes, field))
                return Step::Broken;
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
    qsizetype questionColumn;
    qsizetype answerColumn;
    bool cut = false;
};

// --- Flashcard export --------------------------------------------------------

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The character an entity at `at` (just past '&') stands for, and its length
// up to and including ';'; nothing for anything else, which stays as written.
std::optional<std::pair<char32_t, qsizetype>> Entity(QStringView text, qsizetype at)
{
    // The longest entity read here, "#x10FFFF;", has nine characters.
    const qsizetype semicolon = text.sliced(at, qMin<qsizetype>(10, text.size() - at)).indexOf(u';');
    if (semicolon <= 0)
        return std::nullopt;
    const QStringView name = text.sliced(at, semicolon);
    const qsizetype length = semicolon + 1;
    // &nbsp; as a plain blank: the learner types a space, never a no-break space.
    static const std::pair<QStringView, char32_t> kNamed[] = {
        {u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''},
        {u"nbsp", U' '},
    };
    for (const auto &[known, character] : kNamed) {
        if (name == known)
            return std::pair{character, length};
    }
    if (name.size() < 2 || name[0] != u'#')
        return std::nullopt;
    const bool hex = name[1] == u'x' || name[1] == u'X';
    const QStringView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty())
        return std::nullopt;
    char32_t code = 0;
    for (const QChar c : digits) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else
            return std::nullopt;
        code = code * (hex ? 16 : 10) + char32_t(digit); // eight hex digits at most: no overflow
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return std::pair{code, length};
}

// Simple HTML to text: <br> is a blank, other tags go, entities decode. A '<'
// that starts no tag (no letter, '/' or '!' after it, or no '>' later) stays.
QString TextFromHtml(const QString &html)
{
    if (!html.contains(u'<') && !html.contains(u'&'))
        return html;
    const QStringView field(html);
    // With the last '>' known, a '<' after it needs no search: each search
    // then ends at a '>' that the reading jumps to, which keeps this linear.
    const qsizetype lastClose = field.lastIndexOf(u'>');
    QString text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size();) {
        const QChar c = field[i];
        if (c == u'<' && i < lastClose
            && (IsAsciiLetter(field[i + 1]) || field[i + 1] == u'/' || field[i + 1] == u'!')) {
            const qsizetype close = field.indexOf(u'>', i + 1);
            qsizetype nameEnd = i + 1;
            while (nameEnd < close && IsAsciiLetter(field[nameEnd]))
                ++nameEnd;
            if (field.sliced(i + 1, nameEnd - i - 1).compare(u"br", Qt::CaseInsensitive) == 0)
                text.append(u' ');
            i = close + 1;
            continue;
        }
        if (c == u'&') {
            if (const auto entity = Entity(field, i + 1)) {
                const char32_t character[] = {entity->first};
                text.append(QString::fromUcs4(character, 1));
                i += 1 + entity->second;
                continue;
            }
        }
        text.append(c);
        ++i;
    }
    return text;
}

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

WordListRead ReadSeparated(const QString &text, qsizetype start, QChar separator, bool quotes,
                           qsizetype questionColumn, qsizetype answerColumn, bool html,
                           bool headerRow, WordListRead read = {})
{
    RecordReader reader(text, start, separator, quotes, questionColumn, answerColumn);
    Record record;
    bool first = true;
    for (;;) {
        const Step step = reader.next(record);
        if (step != Step::Record) {
            read.ok = step == Step::End;
            return read;
        }
        if (record.emptyLine)
            continue;
        const bool header = first && headerRow
                            && record.question.compare(u"question", Qt::CaseInsensitive) == 0
                            && record.answer.compare(u"answer", Qt::CaseInsensitive) == 0;
        first = false;
        if (header)
            continue;
        if (html) {
            record.question = TextFromHtml(record.question);
            record.answer = TextFromHtml(record.answer);
        }
        if (!AddPair(read.list, std::move(record.question), std::move(record.answer)))
            return read;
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

    // The words of the element just started, those of elements inside it
    // included, read up to and with its end tag; `into` takes them unless
    // `have` says it already holds the first. Read here rather than by
    // QXmlStreamReader::readElementText, which calls itself for every element
    // inside and so would go as deep as the file does: the depth limit holds
    // inside a text too. False when the text passes the limit; broken XML
    // keeps the words before the fault and leaves the error to the reading
    // loop, which ends on it.
    bool readText(QString &into, bool &have)
    {
        QString text;
        const int textDepth = depth;
        while (depth >= textDepth && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += xml.text();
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
        if (!have) {
            into = text;
            have = true;
        }
        return true;
    }

    QXmlStreamReader &xml;
    int depth = 0; // the root is at 1
    int ended = 0; // the depth of the element whose end tag was read last
};

// The entry being read; the first question and the first answer in it count.
struct KvtmlEntry {
    bool open = false;
    bool skip = false;
    QString question, answer;
    bool haveQuestion = false, haveAnswer = false;

    void begin(bool skipped)
    {
        open = true;
        skip = skipped;
        haveQuestion = haveAnswer = false;
        question.clear();
        answer.clear();
    }
};

// The reading after the root element, which both versions share; each says
// what its elements mean.
class KvtmlReader {
public:
    explicit KvtmlReader(KvtmlTokens &documentTokens) : tokens(documentTokens) {}
    virtual ~KvtmlReader() = default;

    WordListRead read()
    {
        for (;;) {
            switch (tokens.next()) {
            case KvtmlTokens::Token::Refused:
                return WordListRead{list, false};
            case KvtmlTokens::Token::Done:
                return WordListRead{list, !tokens.xml.hasError()};
            case KvtmlTokens::Token::Start:
                if (!start(tokens.xml.qualifiedName()))
                    return WordListRead{list, false};
                break;
            case KvtmlTokens::Token::End:
                if (!end(tokens.ended))
                    return WordListRead{list, true};
                break;
            case KvtmlTokens::Token::Other:
                break;
            }
        }
    }

protected:
    // An element started at tokens.depth; false refuses the document.
    virtual bool start(QStringView name) = 0;
    // The element at `depth` ended; false once the list is full.
    virtual bool end(int depth) = 0;

    bool finishEntry()
    {
        entry.open = false;
        return entry.skip || AddPair(list, entry.question, entry.answer);
    }

    KvtmlTokens &tokens;
    WordList list;
    KvtmlEntry entry;
};

// KVTML 1: <kvtml title="..."> holding <e> entries (i="1" when inactive),
// each with its question in <o> and its answer in <t>.
class Kvtml1Reader : public KvtmlReader {
public:
    Kvtml1Reader(KvtmlTokens &documentTokens, QString title) : KvtmlReader(documentTokens)
    {
        list.title = std::move(title);
    }

protected:
    bool start(QStringView name) override
    {
        const int depth = tokens.depth;
        if (depth == 2 && name == u"e")
            entry.begin(tokens.xml.attributes().value(QLatin1String("i")) == u"1");
        else if (depth == 3 && entry.open && name == u"o")
            return tokens.readText(entry.question, entry.haveQuestion);
        else if (depth == 3 && entry.open && name == u"t")
            return tokens.readText(entry.answer, entry.haveAnswer);
        return true;
    }

    bool end(int depth) override
    {
        return !(entry.open && depth == 2) || finishEntry();
    }
};

// KVTML 2: information/title, and entries/entry, each with translations by
// id (0 the question, 1 the answer) whose <text> holds the words, and maybe
// <deactivated>true</deactivated>.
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
            return true;
        case 3:
            if (inInformation && name == u"title")
                return readTitle();
            if (inEntries && name == u"entry")
                entry.begin(false);
            return true;
        case 4:
            if (entry.open && name == u"deactivated")
                return readDeactivated();
            if (entry.open && name == u"translation")
                translation = TranslationId(tokens.xml.attributes());
            return true;
        case 5:
            if (translation >= 0 && name == u"text")
                return translation == 0 ? tokens.readText(entry.question, entry.haveQuestion)
                                        : tokens.readText(entry.answer, entry.haveAnswer);
            return true;
        default:
            return true;
        }
    }

    bool end(int depth) override
    {
        if (entry.open && depth == 3)
            return finishEntry();
        if (depth == 4)
            translation = -1;
        return true;
    }

private:
    static int TranslationId(const QXmlStreamAttributes &attributes)
    {
        const QStringView id = attributes.value(QLatin1String("id"));
        return id == u"0" ? 0 : id == u"1" ? 1 : -1;
    }

    bool readTitle()
    {
        QString title;
        bool have = false;
        if (!tokens.readText(title, have))
            return false;
        list.title = title.trimmed();
        return true;
    }

    bool readDeactivated()
    {
        QString text;
        bool have = false;
        if (!tokens.readText(text, have))
            return false;
        entry.skip = text.trimmed() == u"true";
        return true;
    }

    bool inInformation = false; // inside the element at depth 2 of that name
    bool inEntries = false;
    int translation = -1; // the id of the translation being read, else -1
};

// Up to the root element, whose version attribute picks the reader.
WordListRead ReadKvtmlDocument(QXmlStreamReader &xml)
{
    KvtmlTokens tokens(xml);
    for (;;) {
        switch (tokens.next()) {
        case KvtmlTokens::Token::Refused:
            return WordListRead{{}, false};
        case KvtmlTokens::Token::Done:
            return WordListRead{{}, !xml.hasError()};
        case KvtmlTokens::Token::Start: {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("version")).startsWith(u'2'))
                return Kvtml2Reader(tokens).read();
            return Kvtml1Reader(tokens, attributes.value(QLatin1String("title")).trimmed().toString()).read();
        }
        case KvtmlTokens::Token::End:
        case KvtmlTokens::Token::Other:
            break;
        }
    }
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

} // namespace

WordListFormat DetectWordListFormat(const QString &fileName, QByteArrayView firstBytes)
{
    const QStringView extension = Extension(fileName);
    auto is = [&](QStringView known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(u"kvtml"))
        return WordListFormat::Kvtml;
    if (MayStartXml(firstBytes) && !HasCrowdedTag(firstBytes)) {
        QXmlStreamReader xml(QByteArray::fromRawData(firstBytes.data(), firstBytes.size()));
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

WordListRead ReadKvtml(QByteArrayView bytes)
{
    if (HasCrowdedTag(bytes))
        return WordListRead{{}, false};
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), bytes.size()));
    // KVTML uses no namespaces; resolving them costs work per element that
    // grows with the declarations in scope.
    xml.setNamespaceProcessing(false);
    return ReadKvtmlDocument(xml);
}

WordListRead ReadFlashcardExport(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    QChar separator = u'\t';
    bool html = true;
    WordListRead read;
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
            if (!named)
                return WordListRead{{}, false};
            separator = *named;
        } else if (key == u"html") {
            html = value.trimmed().compare(u"false", Qt::CaseInsensitive) != 0;
        } else if (key == u"deck") {
            read.list.title = value.trimmed().toString();
        } else if (const auto known = std::find(std::begin(kSetAsideKeys), std::end(kSetAsideKeys), key);
                   known != std::end(kSetAsideKeys)) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                setAside[size_t(known - std::begin(kSetAsideKeys))] = column - 1;
        }
    }
    auto isSetAside = [&](qsizetype column) {
        return std::find(setAside.begin(), setAside.end(), column) != setAside.end();
    };
    qsizetype questionColumn = 0;
    while (isSetAside(questionColumn))
        ++questionColumn;
    qsizetype answerColumn = questionColumn + 1;
    while (isSetAside(answerColumn))
        ++answerColumn;
    return ReadSeparated(text, at, separator, true, questionColumn, answerColumn, html, false,
                         std::move(read));
}

WordListRead ReadTsv(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    return ReadSeparated(text, 0, u'\t', false, 0, 1, false, false);
}

WordListRead ReadCsv(QByteArrayView bytes)
{
    const QString text = DecodeText(bytes.toByteArray());
    // The first record's first separator outside quotes; only its first field
    // can be quoted before one is found.
    const qsizetype nul = text.indexOf(QChar(0));
    const QStringView readable = QStringView(text).first(nul < 0 ? text.size() : nul);
    QChar separator = u',';
    qsizetype at = 0;
    while (at < readable.size() && IsLineEnd(readable[at]))
        ++at;
    if (at < readable.size() && readable[at] == u'"')
        ReadQuoted(readable, at, nullptr);
    for (; at < readable.size() && !IsLineEnd(readable[at]); ++at) {
        if (readable[at] == u',' || readable[at] == u';') {
            separator = readable[at];
            break;
        }
    }
    return ReadSeparated(text, 0, separator, true, 0, 1, false, true);
}

WordListRead ReadWordList(WordListFormat format, QByteArrayView bytes)
{
    switch (format) {
    case WordListFormat::Kvtml:
        return ReadKvtml(bytes);
    case WordListFormat::FlashcardExport:
        return ReadFlashcardExport(bytes);
    case WordListFormat::Tsv:
        return ReadTsv(bytes);
    case WordListFormat::Csv:
        return ReadCsv(bytes);
    case WordListFormat::ProgramText:
        break;
    }
    return WordListRead{{}, false};
}

QString TitleFromFileName(const QString &path)
{
    const QStringView name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > 0 ? name.first(dot) : name).toString();
}

std::optional<WordListRead> ImportWordList(const QString &path, QByteArrayView bytes)
{
    const WordListFormat format = DetectWordListFormat(path, bytes.first(qMin(bytes.size(), kWordListDetectBytes)));
    if (format == WordListFormat::ProgramText)
        return std::nullopt;
    WordListRead read = ReadWordList(format, bytes);
    if (read.list.title.isEmpty())
        read.list.title = TitleFromFileName(path);
    return read;
}
