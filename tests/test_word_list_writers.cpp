// SPDX-License-Identifier: MIT
// Word lists written as KVTML, CSV and TSV: every list reads back through the
// readers (ImportTable with the proposed choices) with its title and pairs, the separated formats'
// exact bytes, the KVTML document other programs read, and which file and
// format a name chosen under a save dialog's filter gives.
#include "engine/quiz/bank.h"
#include "engine/quiz/quiz.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/save_as_writers.h"
#include "engine/lists/import_table.h"
#include "engine/lists/list_messages.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>

// Tests the KVTML, CSV and TSV writers and the save dialog's handling of names and filters. Bytes
// from WordListFileBytes are passed to ImportedList under a path whose extension picks the reader,
// and the imported title, languages and pairs are compared with what was written. The separated
// formats are also checked byte for byte, and the KVTML output is walked with QXmlStreamReader to
// collect identifiers, locales, entries and lesson data. SaveFilters, SaveSuffix and SaveTargetFor
// are checked for filter order and for how a chosen name and filter become a path and format, and
// SaveWordListAs for its file bytes and failure message. kWriters drives both the read-back and
// the save tables, so each format listed there is tested by both.
Q_DECLARE_METATYPE(WordList)
Q_DECLARE_METATYPE(WordListFormat)

namespace {

// Base name of every imported path, and so the title expected from formats that store none.
const QString kFileTitle = QStringLiteral("Kitchen words");

using QStringMap = QMap<QString, QString>;

// Returns a copy with both language names set; the list is taken by value so the caller's list is
// left as it was.
WordList Languages(WordList list, const QString &question, const QString &answer)
{
    list.questionLanguage = question;
    list.answerLanguage = answer;
    return list;
}

// The formats written, with the extension the readers know them by.
const std::tuple<const char *, WordListFormat, QString> kWriters[] = {
    {"KVTML", WordListFormat::Kvtml, QStringLiteral("kvtml")},
    {"CSV", WordListFormat::Csv, QStringLiteral("csv")},
    {"TSV", WordListFormat::Tsv, QStringLiteral("tsv")},
};

// Index in SaveFilters' order: 0 the bank text, 1 KVTML, 2 CSV, 3 TSV and 4 any file, as
// filtersInTheDialogsOrder checks.
QString Filter(int index)
{
    return SaveFilters().at(index);
}

} // namespace

class TestWordListWriters : public QObject {
    Q_OBJECT
private slots:
    // Written, then read by the reader the file's extension picks: the same
    // title (CSV and TSV hold none, so the file's name) and the same pairs.
    void readsBackAsWritten_data()
    {
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<WordList>("list");
        QTest::addColumn<WordList>("read"); // title empty: the file's name

        // Shorthand for literals holding non-ASCII text as UTF-8.
        const auto u = [](const char *text) { return QString::fromUtf8(text); };
        const WordList plain = List("Fruit", {{"pear", "peer"}, {"apple", "appel"}});
        const WordList accents = List(u("Één café"), {{u("café"), u("koffiehuis")},
                                                      {u("Straße"), u("straat")},
                                                      {u("één euro"), u("€ 1")},
                                                      {u("lach 😀"), u("smile 😀")},
                                                      {u("naïef"), u("naïve")}});
        // A lone quote, inner quotes, quotes at a field's start or end, and two quotes in a row
        // exercise each writer's quoting.
        const WordList quotes = List("\"Quoted\" words", {{"\"", "quote"},
                                                          {"say \"yes\" now", "zeg \"ja\""},
                                                          {"'single'", "\"begin"},
                                                          {"end\"", "\"\""}});
        const WordList commas = List("One, two", {{"one, two", "een, twee"}, {",", "comma"}});
        const WordList semicolons = List("A;B", {{"a;b", "c;d"}, {";", "puntkomma"}});
        const WordList tabs = List("Tabbed", {{"a\tb", "c\td"}, {"x\t\"y", "z"}});
        // Markup characters, text that looks like an entity, and a CDATA end must all come back as
        // literal text.
        const WordList markup = List("<Fruit & veg>", {{"<b>bold</b>", "&amp; &"}, {"a < b > c", "x & y"},
                                                       {"&lt;", "]]>"}});
        const WordList languages = List("Talen", {{"Dutch", "English"}, {"huis", "house"}});
        const WordList header = List("Header", {{"Question", "Answer"}, {"vraag", "antwoord"}});
        const WordList untitled = List("", {{"boom", "tree"}});
        // Half a surrogate pair, and a character that is no character.
        const QString loneHalf = u'x' + QChar(0xd800) + u'y';
        const QString nonCharacter = u'x' + QChar(0xfffe) + u'y';
        const WordList breaks = List("Two\nlines", {{"two\r\nlines", "twee\rregels"}, {"a\x01z", "b\x1fy"},
                                                    {loneHalf, nonCharacter}});
        // In the expected read, each break (with CR LF counted once) and each control character
        // becomes one blank.
        const WordList breaksRead = List("Two lines", {{"two lines", "twee regels"}, {"a z", "b y"},
                                                      {"x y", "x y"}});

        const std::tuple<const char *, WordList, WordList> lists[] = {
            {"plain words", plain, plain},
            {"accents, sharp s and euro", accents, accents},
            {"quotes", quotes, quotes},
            {"commas", commas, commas},
            {"semicolons", semicolons, semicolons},
            // A tab is a run of blanks to the readers, so it comes back as a blank.
            {"tabs", tabs, List("Tabbed", {{"a b", "c d"}, {"x \"y", "z"}})},
            {"ampersand and angle brackets", markup, markup},
            {"first pair Dutch,English", languages, languages},
            {"first pair Question,Answer", header, header},
            {"many pairs", Numbered(kMaxBankFilePairs), Numbered(kMaxBankFilePairs)},
            {"empty title", untitled, untitled},
            {"line breaks and control characters are blanks", breaks, breaksRead},
            {"languages of an import", Languages(plain, "Deutsch", "English"), Languages(plain, "Deutsch", "English")},
            {"languages named in Dutch", Languages(plain, "Frans", "Nederlands"), Languages(plain, "Frans", "Nederlands")},
        };
        // Every writer is crossed with every list, so each row name joins a format with a case.
        for (const auto &[writer, format, extension] : kWriters) {
            for (const auto &[name, list, read] : lists) {
                WordList expected = read;
                // Only KVTML keeps a title; for CSV and TSV the expected title is cleared, and
                // readsBackAsWritten then expects the file's base name.
                if (format != WordListFormat::Kvtml)
                    expected.title.clear();
                // A list that names no languages is written as the program's own.
                if (expected.questionLanguage.isEmpty())
                    expected = Languages(expected, "English", "Nederlands");
                // For example, "CSV: commas" names the comma list written as CSV.
                QTest::addRow("%s: %s", writer, name) << format << extension << list << expected;
            }
        }
    }
    void readsBackAsWritten()
    {
        QFETCH(WordListFormat, format);
        QFETCH(QString, extension);
        QFETCH(WordList, list);
        QFETCH(WordList, read);
        // An empty expected title stands for the base name of the imported path.
        if (read.title.isEmpty())
            read.title = kFileTitle;

        const QByteArray bytes = WordListFileBytes(list, format);
        // No format may open with a UTF-8 byte-order mark.
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        // The path is built as /lists/Kitchen words plus the extension: the extension selects the
        // reader, and the base name supplies the title when the file holds none.
        const auto imported = ImportedList(QStringLiteral("/lists/%1.%2").arg(kFileTitle, extension), bytes);
        // The import must both return a result and mark it ok.
        QVERIFY(imported);
        QVERIFY(imported->ok);
        QCOMPARE(imported->list.title, read.title);
        // The header row is known as one, and names the languages again.
        QCOMPARE(imported->list.questionLanguage, read.questionLanguage);
        QCOMPARE(imported->list.answerLanguage, read.answerLanguage);
        QCOMPARE(imported->list.pairs.size(), read.pairs.size());
        for (qsizetype i = 0; i < read.pairs.size(); ++i) {
            QCOMPARE(imported->list.pairs.at(i).question, read.pairs.at(i).question);
            QCOMPARE(imported->list.pairs.at(i).answer, read.pairs.at(i).answer);
        }
    }

    // The separated formats byte for byte: the header row, CR LF, UTF-8
    // without a byte-order mark, and quotes only where a field needs them
    // (blanks at the ends survive in other programs, though not in ours).
    void separatedBytes_data()
    {
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<WordList>("list");
        QTest::addColumn<QByteArray>("bytes");
        const WordList plain = List("Fruit", {{"pear", "peer"}, {"date", QString::fromUtf8("dadel €")}});
        const WordList nothing = List("Empty", {});
        const WordList awkward = List("Awkward", {{"one, two", "a;b"},
                                                  {"say \"yes\"", "a\tb"},
                                                  {" appel", "peer "},
                                                  {"two\r\nlines", "x"}});
        // Plain fields stay unquoted, and with no languages set the first line names the default
        // languages.
        QTest::newRow("CSV, plain") << WordListFormat::Csv << plain
                                    << QByteArray("English,Nederlands\r\npear,peer\r\ndate,dadel \xe2\x82\xac\r\n");
        QTest::newRow("TSV, plain") << WordListFormat::Tsv << plain
                                    << QByteArray("English\tNederlands\r\npear\tpeer\r\ndate\tdadel \xe2\x82\xac\r\n");
        QTest::newRow("CSV, no pairs") << WordListFormat::Csv << nothing << QByteArray("English,Nederlands\r\n");
        QTest::newRow("TSV, no pairs") << WordListFormat::Tsv << nothing << QByteArray("English\tNederlands\r\n");
        // In CSV a comma, a quote or an end blank calls for quotes, while a semicolon or a tab
        // does not. The line break is written as one blank, with no quotes.
        QTest::newRow("CSV, awkward fields")
            << WordListFormat::Csv << awkward
            << QByteArray("English,Nederlands\r\n"
                          "\"one, two\",a;b\r\n"
                          "\"say \"\"yes\"\"\",a\tb\r\n"
                          "\" appel\",\"peer \"\r\n"
                          "two lines,x\r\n");
        // In TSV a tab takes the comma's place as the field that needs quotes. Commas and
        // semicolons stay bare, and quotes inside a quoted field are doubled.
        QTest::newRow("TSV, awkward fields")
            << WordListFormat::Tsv << awkward
            << QByteArray("English\tNederlands\r\n"
                          "one, two\ta;b\r\n"
                          "\"say \"\"yes\"\"\"\t\"a\tb\"\r\n"
                          "\" appel\"\t\"peer \"\r\n"
                          "two lines\tx\r\n");
        // An imported list's languages name the columns; names the readers
        // would take for a pair give way to Question / Answer.
        QTest::newRow("CSV, the list's languages") << WordListFormat::Csv << Languages(plain, "Deutsch", "English")
                                                   << QByteArray("Deutsch,English\r\npear,peer\r\ndate,dadel \xe2\x82\xac\r\n");
        QTest::newRow("TSV, languages named in Dutch") << WordListFormat::Tsv << Languages(nothing, "Frans", "Engels")
                                                       << QByteArray("Frans\tEngels\r\n");
        // The same name for both columns falls back to Question / Answer.
        QTest::newRow("CSV, one language twice") << WordListFormat::Csv << Languages(nothing, "English", "English")
                                                 << QByteArray("Question,Answer\r\n");
        // Names that the readers do not take for languages also fall back to Question / Answer.
        QTest::newRow("CSV, names of no language") << WordListFormat::Csv << Languages(nothing, "Woord", "Betekenis")
                                                   << QByteArray("Question,Answer\r\n");
    }
    void separatedBytes()
    {
        QFETCH(WordListFormat, format);
        QFETCH(WordList, list);
        QTEST(WordListFileBytes(list, format), "bytes");
    }

    // What KWordQuiz and Parley look for: the declaration and the document
    // type first, a version 2.0 root, two identifiers named after the
    // languages with their locales, and one lesson holding every entry.
    void kvtmlAsOtherProgramsReadIt_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringMap>("names");
        QTest::addColumn<QStringMap>("locales");
        // With no languages set, the defaults are named and given their locales.
        QTest::newRow("the program's own") << QString() << QString() << QStringMap{{"0", "English"}, {"1", "Nederlands"}}
                                           << QStringMap{{"0", "en"}, {"1", "nl"}};
        QTest::newRow("an imported list's") << "Deutsch" << QString::fromUtf8("français")
                                            << QStringMap{{"0", "Deutsch"}, {"1", QString::fromUtf8("français")}}
                                            << QStringMap{{"0", "de"}, {"1", "fr"}};
        // Language names spelled in English and in Dutch each map to a locale.
        QTest::newRow("named in English and in Dutch") << "Dutch" << "Engels" << QStringMap{{"0", "Dutch"}, {"1", "Engels"}}
                                                       << QStringMap{{"0", "nl"}, {"1", "en"}};
        // Names that match no language give no locale elements, so the map stays empty.
        QTest::newRow("names of no language") << "Woord" << "Betekenis" << QStringMap{{"0", "Woord"}, {"1", "Betekenis"}}
                                              << QStringMap{};
    }
    void kvtmlAsOtherProgramsReadIt()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        const WordList list = Languages(List("Fruit & veg", {{"pear", "peer"}, {"date", "dadel"}, {"fig", "vijg"}}),
                                        question, answer);
        const QByteArray bytes = WordListFileBytes(list, WordListFormat::Kvtml);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                                 "<kvtml version=\"2.0\">"));

        QXmlStreamReader xml(bytes);
        QStringList path; // of the element being read, from the root
        // Reads the element's text, which ends it.
        auto text = [&] {
            // readElementText consumes the end tag, so the loop's end-tag branch never sees it;
            // the name is popped here instead.
            path.removeLast();
            return xml.readElementText();
        };
        QStringMap identifiers, locales;
        QString identifier;
        QStringList entries, lessonEntries, lessonNames, generators;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // Each end tag pops the element it closes, keeping path in step with the nesting.
            if (token == QXmlStreamReader::EndElement)
                path.removeLast();
            if (token != QXmlStreamReader::StartElement)
                continue;
            path << xml.name().toString();
            // The slash-joined path tells same-named elements apart, such as an entry under
            // entries and an entry under a lesson container.
            const QString at = path.join(u'/');
            const QString id = xml.attributes().value(QStringLiteral("id")).toString();
            // The identifier's id is kept so that the name and locale read inside it are filed
            // under it.
            if (at == u"kvtml/identifiers/identifier")
                identifier = id;
            else if (at == u"kvtml/identifiers/identifier/name")
                identifiers[identifier] = text();
            else if (at == u"kvtml/identifiers/identifier/locale")
                locales[identifier] = text();
            else if (at == u"kvtml/entries/entry")
                entries << id;
            else if (at == u"kvtml/lessons/container/entry")
                lessonEntries << id;
            else if (at == u"kvtml/lessons/container/name")
                lessonNames << text();
            else if (at == u"kvtml/information/generator")
                generators << text();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QTEST(identifiers, "names");
        QTEST(locales, "locales");
        // Three pairs give entries with ids 0, 1 and 2 in order, and the lesson must list those
        // same ids.
        QCOMPARE(entries, (QStringList{"0", "1", "2"}));
        QCOMPARE(lessonEntries, entries);
        // The lesson is named after the list's title, with the ampersand read back as plain text.
        QCOMPARE(lessonNames, QStringList{"Fruit & veg"});
        // Exactly one generator element, holding the program's name.
        QCOMPARE(generators, QStringList{"QuellOrn"});
    }

    // The dialog's filters in order, and the extension each adds.
    void filtersInTheDialogsOrder()
    {
        // The bank text filter comes first and the any-file filter last; both are translated
        // strings shared with the quiz.
        QCOMPARE(SaveFilters(), (QStringList{Quiz::tr(kBankFilter), "KVTML word list (*.kvtml)",
                                             "Comma-separated values (*.csv)", "Tab-separated values (*.tsv)",
                                             Quiz::tr(kAnyFileFilter)}));
        QStringList suffixes;
        for (const QString &filter : SaveFilters())
            suffixes << SaveSuffix(filter);
        // The any-file filter adds no extension.
        QCOMPARE(suffixes, (QStringList{"txt", "kvtml", "csv", "tsv", ""}));
    }

    void saveTarget_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("filter"); // in SaveFilters; -1: one it does not know
        QTest::addColumn<QString>("path");
        QTest::addColumn<WordListFormat>("format");
        using F = WordListFormat;
        QTest::newRow("own format adds .txt") << "/a/words" << 0 << "/a/words.txt" << F::ProgramText;
        QTest::newRow("KVTML adds .kvtml") << "/a/words" << 1 << "/a/words.kvtml" << F::Kvtml;
        QTest::newRow("CSV adds .csv") << "/a/words" << 2 << "/a/words.csv" << F::Csv;
        QTest::newRow("TSV adds .tsv") << "/a/words" << 3 << "/a/words.tsv" << F::Tsv;
        // Only the last part of the path is checked for an extension, so the dot in the folder is
        // ignored.
        QTest::newRow("a dot in a folder is no extension") << "/a.b/words" << 2 << "/a.b/words.csv" << F::Csv;
        // The file is read back by its extension, so the extension decides.
        QTest::newRow("the extension, not the filter") << "/a/words.csv" << 3 << "/a/words.csv" << F::Csv;
        // A .txt name chosen under the CSV filter is still saved in the program's own format.
        QTest::newRow("a .txt under the CSV filter") << "/a/words.txt" << 2 << "/a/words.txt" << F::ProgramText;
        QTest::newRow("all files, no extension") << "/a/words" << 4 << "/a/words" << F::ProgramText;
        QTest::newRow("all files, .kvtml") << "/a/words.kvtml" << 4 << "/a/words.kvtml" << F::Kvtml;
        // Extensions are matched regardless of letter case.
        QTest::newRow("all files, .CSV") << "/a/words.CSV" << 4 << "/a/words.CSV" << F::Csv;
        QTest::newRow("all files, .tsv") << "/a/words.tsv" << 4 << "/a/words.tsv" << F::Tsv;
        QTest::newRow("all files, .txt") << "/a/words.txt" << 4 << "/a/words.txt" << F::ProgramText;
        // An extension that no writer knows is kept as typed, and the list is saved in the
        // program's own format.
        QTest::newRow("all files, another extension") << "/a/words.xml" << 4 << "/a/words.xml" << F::ProgramText;
        // A filter that is not in SaveFilters adds no extension, so the name alone decides.
        QTest::newRow("unknown filter, .tsv") << "/a/words.tsv" << -1 << "/a/words.tsv" << F::Tsv;
        QTest::newRow("unknown filter, no extension") << "/a/words" << -1 << "/a/words" << F::ProgramText;
    }
    void saveTarget()
    {
        QFETCH(QString, chosen);
        QFETCH(int, filter);
        QFETCH(QString, path);
        QFETCH(WordListFormat, format);
        // A filter text that is not among SaveFilters serves the rows marked -1.
        const QString filterText = filter < 0 ? QStringLiteral("Word files (*.wrd)") : Filter(filter);
        QCOMPARE(SaveTargetFor(chosen, filterText), (SaveTarget{path, format}));
    }

    // The file holds the format's bytes; a failure names the path and leaves
    // nothing behind.
    void savesInTheChosenFormat_data()
    {
        QTest::addColumn<WordListFormat>("format");
        // One row per format in kWriters, plus the program's own text format.
        for (const auto &[writer, format, extension] : kWriters)
            QTest::newRow(writer) << format;
        QTest::newRow("own format") << WordListFormat::ProgramText;
    }
    void savesInTheChosenFormat()
    {
        QFETCH(WordListFormat, format);
        QTemporaryDir folder;
        const WordList list = List("Fruit", {{"pear", "peer"}});
        QString error;
        // The name has no extension, so the format argument alone decides the bytes.
        QVERIFY2(SaveWordListAs(list, folder.filePath("fruit"), format, &error), qPrintable(error));
        QCOMPARE(FileBytes(folder.filePath("fruit")), WordListFileBytes(list, format));
        // The program's own format must also match the bank file's bytes.
        if (format == WordListFormat::ProgramText)
            QCOMPARE(FileBytes(folder.filePath("fruit")), BankFileBytes(list));

        // A path inside a folder that does not exist makes the save fail.
        const QString nowhere = folder.filePath("missing/fruit");
        QVERIFY(!SaveWordListAs(list, nowhere, format, &error));
        // The message opens with fixed text and the native path, followed by a colon and the
        // reason.
        QVERIFY2(error.startsWith("Could not save " + QDir::toNativeSeparators(nowhere) + ": "), qPrintable(error));
        // A failed save leaves nothing at the path.
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_MAIN(TestWordListWriters)
#include "test_word_list_writers.moc"
