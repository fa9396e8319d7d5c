// SPDX-License-Identifier: MIT
// What the KVTML 1 and KVTML 2 readers share: the byte checks made before
// any XML is read, the leniency towards KVocTrain's prolog, the document's
// tokens with what both versions refuse, and the reading after the root
// element (KvtmlReader), which each version's reader completes with what its
// elements mean. kvtml_reader.h picks the version.
#pragma once

#include "engine/lists/imported_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QXmlStreamReader>
#include <optional>

// Qt's XML reader checks an element's attributes against each other, so
// thousands in one tag cost millions of comparisons; no KVTML element has more
// than a handful. A byte scan finds such a tag before the reader sees it:
// '=' outside quoted values, counted from each '<' to its '>' (comments,
// CDATA sections and processing instructions skipped). Byte-wise it sees the
// ASCII marks of UTF-16 too.
inline constexpr int kMostAttributes = 64;
// Deep nesting gives nothing a word list needs and makes the reader's work
// per element grow with its depth.
inline constexpr int kMostDepth = 100;

// Whether a tag holds more than kMostAttributes attributes.
bool HasCrowdedTag(QByteArrayView bytes);
// Whether the document type declaration declares anything.
bool DeclaresAnything(const QXmlStreamReader &xml);
// KVocTrain wrote a prolog that XML refuses: "<!doctype" in lower case, and a
// comment closed by "--", a line end and ">". Neither says anything a list
// needs, so the comments and a document type declaration without
// declarations inside are left out up to the root element; the rest of the
// file is read as it is. Nothing when there is nothing to leave out.
std::optional<QByteArray> WithoutProlog(QByteArrayView bytes);
// An XML declaration stands first in its file: "<?xml" after an optional
// UTF-8 byte-order mark, or UTF-16 (a byte-order mark or a NUL beside the '<').
// Checking for it spares building an XML reader for every other file.
bool MayStartXml(QByteArrayView bytes);
// A language's name as a column heading: KVTML names languages by locale
// ("de", "en_GB") where it names them at all.
QString LanguageName(const QString &code);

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
