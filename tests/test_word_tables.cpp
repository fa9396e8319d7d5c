// SPDX-License-Identifier: MIT
// Lists as other programs write them: every column of a file, what names its
// columns, which two columns a test asks by default, header rows, and the
// lists that cannot be used because their words are in one language only.
#include "engine/lists/flashcard_export_reader.h"
#include "engine/lists/import_table.h"
#include "engine/lists/kvtml_reader.h"
#include "engine/lists/separated_text_reader.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to keep a WordListFormat in a data row.
Q_DECLARE_METATYPE(WordListFormat)

namespace {

// KVTML 1 as KVocTrain wrote it: a lower-case document type, a header comment
// closed by "--" and ">" on lines of their own, and a verb's conjugation
// before its text.
const QByteArray kKvocTrain = R"(<?xml version="1.0" encoding="UTF-8"?>
<!doctype kvtml system "kvoctrain.dtd">
<!--
This is a machine generated file.
Be careful when editing here.

Short definition:
 e          entry
--
>
<kvtml encoding="UTF-8" generator="kvoctrain v0.8.2" cols="2" lines="4" title="Verben">
 <lesson width="138"><desc no="1" query="1">Lektion 1</desc></lesson>
 <e m="1">
  <o width="150" l="de"><conjugation><p><s1>schwimme</s1><s2>du schwimmst</s2></p></conjugation>gehen</o>
  <t width="150" l="en">to go</t>
 </e>
 <e i="1"><o>rennen</o><t>to run</t></e>
 <e><o>sein</o><t><comparison><l1>x</l1></comparison> to  be </t></e>
 <e><o>haben</o><t>to have</t></e>
</kvtml>
)";

// Wraps the given identifier and entry fragments, pasted in unchanged, in a KVTML 2 document
// titled "Woorden". An empty identifiers argument leaves an empty identifiers element, which the
// "without identifiers" row relies on.
QByteArray Kvtml2Languages(const QByteArray &identifiers, const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><information><title>Woorden</title>"
           "</information><identifiers>" + identifiers + "</identifiers><entries>" + entries + "</entries></kvtml>";
}

// A null name leaves out the name element, so the reader can only go by the locale. A non-null
// empty name would still write an empty name element, because the check is isNull and not isEmpty.
QByteArray Identifier(int id, const QByteArray &name, const QByteArray &locale)
{
    QByteArray xml = "<identifier id=\"" + QByteArray::number(id) + "\">";
    if (!name.isNull())
        xml += "<name>" + name + "</name>";
    return xml + "<locale>" + locale + "</locale></identifier>";
}

// Writes the translations in the order given, so a row can list id 1 before id 0 or use an id that
// no identifier declares. For example, Entry({{1, "house"}, {0, "huis"}}) puts the translation for
// id 1 first.
QByteArray Entry(const QList<std::pair<int, QByteArray>> &translations)
{
    QByteArray xml = "<entry>";
    for (const auto &[id, text] : translations)
        xml += "<translation id=\"" + QByteArray::number(id) + "\"><text>" + text + "</text></translation>";
    return xml + "</entry>";
}

// Question language first, then answer language, so both can be compared with a single
// QStringList.
QStringList Languages(const WordList &list)
{
    return {list.questionLanguage, list.answerLanguage};
}

} // namespace

// Data-driven checks of reading other programs' word lists into an ImportedTable, of the choices
// proposed for it, and of the helpers that name languages and spot header rows.
class TestWordTables : public QObject {
    Q_OBJECT
private slots:
    // Each file's table: the columns it names, how many it has, how many hold
    // words, and the list the proposed choices make.
    void tables_data()
    {
        // For each row: the expected column names, the column count, how many columns
        // ColumnsWithWords finds, and the pairs that the proposed choices give, flattened to
        // question then answer.
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("withWords");
        QTest::addColumn<QStringList>("pairs");

        // The names come from the l="de" and l="en" attributes. The expected pairs leave out the
        // conjugation and comparison text and reduce "to  be" to "to be". The entry marked i="1"
        // is expected not to appear.
        QTest::newRow("KVocTrain's KVTML 1") << WordListFormat::Kvtml << kKvocTrain << QStringList{"Deutsch", "English"} << 2 << 2
                                             << QStringList{"gehen", "to go", "sein", "to be", "haben", "to have"};
        // Id 0 is Dutch and id 1 is English; several rows share these two identifiers.
        const QByteArray dutchEnglish = Identifier(0, "Nederlands", "nl") + Identifier(1, "English", "en");
        // The order of the translations inside an entry must not matter: id 1 written before id 0
        // still gives huis, house.
        QTest::newRow("KVTML 2, translations in any order")
            << WordListFormat::Kvtml << Kvtml2Languages(dutchEnglish, Entry({{1, "house"}, {0, "huis"}}) + Entry({{0, "boom"}, {1, "tree"}}))
            << QStringList{"Nederlands", "English"} << 2 << 2 << QStringList{"huis", "house", "boom", "tree"};
        // Columns follow the identifier ids, not the order the identifiers are declared in, so
        // Nederlands stays first.
        QTest::newRow("KVTML 2, identifiers in identifier order")
            << WordListFormat::Kvtml
            << Kvtml2Languages(Identifier(1, "English", "en") + Identifier(0, "Nederlands", "nl"), Entry({{0, "huis"}, {1, "house"}}))
            << QStringList{"Nederlands", "English"} << 2 << 2 << QStringList{"huis", "house"};
        // Identifier 0 has no name, so its column name must come from locale "de".
        QTest::newRow("KVTML 2, a locale names an unnamed language")
            << WordListFormat::Kvtml << Kvtml2Languages(Identifier(0, QByteArray(), "de") + Identifier(1, "English", "en"), Entry({{0, "Haus"}, {1, "house"}}))
            << QStringList{"Deutsch", "English"} << 2 << 2 << QStringList{"Haus", "house"};
        // With three columns holding words, the proposal takes only the first two.
        QTest::newRow("KVTML 2, three languages")
            << WordListFormat::Kvtml
            << Kvtml2Languages(dutchEnglish + Identifier(2, "Deutsch", "de"), Entry({{0, "huis"}, {1, "house"}, {2, "Haus"}}))
            << QStringList{"Nederlands", "English", "Deutsch"} << 3 << 3 << QStringList{"huis", "house"};
        // The entry has no text for id 0, so that column is not counted as having words, and the
        // proposal moves on to columns 1 and 2.
        QTest::newRow("KVTML 2, the first language empty")
            << WordListFormat::Kvtml
            << Kvtml2Languages(dutchEnglish + Identifier(2, "Deutsch", "de"), Entry({{1, "house"}, {2, "Haus"}}))
            << QStringList{"Nederlands", "English", "Deutsch"} << 3 << 2 << QStringList{"house", "Haus"};
        // A single language gives no pair, so the expected list is empty.
        QTest::newRow("KVTML 2, one language")
            << WordListFormat::Kvtml << Kvtml2Languages(Identifier(0, "English", "en"), Entry({{0, "apple"}}) + Entry({{0, "pear"}}))
            << QStringList{"English"} << 1 << 1 << QStringList{};
        // As KDE's one-language lists write a word's comment: once more under
        // a translation no identifier declares.
        QTest::newRow("KVTML 2, one language and a hint under an undeclared id")
            << WordListFormat::Kvtml
            << Kvtml2Languages(Identifier(0, QByteArray(), "fr"),
                               Entry({{0, "chat"}, {1, "Animal domestique"}}) + Entry({{0, "chien"}, {1, "Animal fid&#232;le"}}))
            << QStringList{QString::fromUtf8("français")} << 1 << 1 << QStringList{};
        // Id 1 is undeclared and is neither a column nor part of a pair, even though it lies
        // between the declared ids 0 and 2.
        QTest::newRow("KVTML 2, an undeclared id between declared ones")
            << WordListFormat::Kvtml
            << Kvtml2Languages(Identifier(0, "Nederlands", "nl") + Identifier(2, "English", "en"),
                               Entry({{0, "huis"}, {1, "note"}, {2, "house"}}))
            << QStringList{"Nederlands", "English"} << 2 << 2 << QStringList{"huis", "house"};
        // German is declared but has no text, so it counts as a column but not as a column with
        // words.
        QTest::newRow("KVTML 2, a declared language without words")
            << WordListFormat::Kvtml
            << Kvtml2Languages(dutchEnglish + Identifier(2, "Deutsch", "de"), Entry({{0, "huis"}, {1, "house"}}))
            << QStringList{"Nederlands", "English", "Deutsch"} << 3 << 2 << QStringList{"huis", "house"};
        // A KVTML 1 file with only o elements and no l attributes has one column and no names.
        QTest::newRow("KVTML 1, one language")
            << WordListFormat::Kvtml << QByteArray("<?xml version=\"1.0\"?><kvtml><e><o>apple</o></e><e><o>pear</o></e></kvtml>")
            << QStringList{} << 1 << 1 << QStringList{};
        // The middle column is empty, so the proposal skips it. The first line is expected to be
        // taken as a header and not as a pair, yet a CSV file still reports no column names.
        QTest::newRow("CSV, an empty column between the languages")
            << WordListFormat::Csv << QByteArray("Nederlands,,Engels\nhuis,,house\nboom,,tree\n") << QStringList{} << 3 << 2
            << QStringList{"huis", "house", "boom", "tree"};
        QTest::newRow("CSV, one column") << WordListFormat::Csv << QByteArray("apple\npear\n") << QStringList{} << 1 << 1 << QStringList{};
        // A doubled quote inside a quoted cell becomes one quote, and the line break inside
        // "twee\nregels" becomes a single space.
        QTest::newRow("Calc's TSV: quotes and a two-line cell")
            << WordListFormat::Tsv << QByteArray("\"het \"\"gezellige\"\" caf\xc3\xa9\"\tthe cosy caf\xc3\xa9\n\"twee\nregels\"\ttwo lines\n")
            << QStringList{} << 2 << 2 << QStringList{QString::fromUtf8("het \"gezellige\" café"), QString::fromUtf8("the cosy café"), "twee regels", "two lines"};
        // Leading and trailing spaces, tabs and the UTF-8 no-break space are removed, and runs of
        // them inside a cell become one space.
        QTest::newRow("blanks trimmed and made one") << WordListFormat::Csv << QByteArray("  het   huis ,\t the\t\thouse\xc2\xa0\n")
                                                     << QStringList{} << 2 << 2 << QStringList{"het huis", "the house"};
        // Lines starting with # set the separator and the column names and are not rows. Trailing
        // <br>, &nbsp; and empty divs are dropped, <img> is removed, entities are decoded, and a
        // <br> between words becomes a space.
        QTest::newRow("flashcard export: HTML ends and references")
            << WordListFormat::FlashcardExport
            << QByteArray("#separator:tab\n#html:true\n#columns:Front\tBack\nhuis\thet huis<br>\nboom\tde boom&nbsp;\n"
                          "kat\t<div>de kat</div><div><br></div>\ntwee<br>woorden\t&eacute;&iuml;<img src=\"x.jpg\">\n")
            << QStringList{"Front", "Back"} << 2 << 2
            << QStringList{"huis", "het huis", "boom", "de boom", "kat", "de kat", "twee woorden", QString::fromUtf8("éï")};
        // The "#guid column:1" line sets the first column aside, so only Front and Back remain as
        // names and as columns.
        QTest::newRow("flashcard export: set-aside columns leave the names")
            << WordListFormat::FlashcardExport << QByteArray("#separator:tab\n#guid column:1\n#columns:guid\tFront\tBack\nx1\thuis\thouse\n")
            << QStringList{"Front", "Back"} << 2 << 2 << QStringList{"huis", "house"};
    }
    // Reads the bytes in the row's format, then checks the table and the list built from
    // ProposedChoices against the expected data.
    void tables()
    {
        QFETCH(WordListFormat, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(int, columns);
        QFETCH(int, withWords);
        QFETCH(QStringList, pairs);
        const ImportedTable table = ReadWordTable(format, bytes);
        QVERIFY(table.ok);
        QCOMPARE(table.columnNames, names);
        QCOMPARE(table.columnCount, columns);
        // ColumnsWithWords may be lower than columnCount when a declared or separated column holds
        // no text.
        QCOMPARE(ColumnsWithWords(table), withWords);
        QCOMPARE(Flat(ListFromTable(table, ProposedChoices(table))), pairs);
    }

    // The languages a list keeps for its writers: a KVTML file's names for
    // the chosen columns, whatever they are; of other formats only names of
    // languages.
    void languages_data()
    {
        // The expected languages are the question and answer languages of the list built from the
        // proposed choices.
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("KVocTrain's locales") << WordListFormat::Kvtml << kKvocTrain << QStringList{"Deutsch", "English"};
        // KVTML keeps its identifier names even when they are not language names, unlike the CSV
        // and flashcard rows below.
        QTest::newRow("KVTML 2 names that are no language")
            << WordListFormat::Kvtml << Kvtml2Languages(Identifier(0, "Woord", "nl") + Identifier(1, "Betekenis", "en"),
                                                        Entry({{0, "huis"}, {1, "house"}}))
            << QStringList{"Woord", "Betekenis"};
        // With no identifiers, both languages are expected to be empty strings rather than locales
        // or ids.
        QTest::newRow("KVTML 2 without identifiers")
            << WordListFormat::Kvtml << Kvtml2Languages(QByteArray(), Entry({{0, "huis"}, {1, "house"}})) << QStringList{"", ""};
        // The semicolon is the separator here, and the header names two languages, so both are
        // kept.
        QTest::newRow("CSV header of languages") << WordListFormat::Csv << QByteArray("Dutch;English\nhuis;house\n")
                                                 << QStringList{"Dutch", "English"};
        // A Question/Answer header is recognised as a header, but its names are not languages, so
        // both stay empty.
        QTest::newRow("CSV header question / answer") << WordListFormat::Csv << QByteArray("Question,Answer\nhuis,house\n")
                                                      << QStringList{"", ""};
        QTest::newRow("flashcard export's Front and Back")
            << WordListFormat::FlashcardExport << QByteArray("#separator:tab\n#columns:Front\tBack\nhuis\thouse\n")
            << QStringList{"", ""};
        QTest::newRow("flashcard export's languages")
            << WordListFormat::FlashcardExport << QByteArray("#separator:tab\n#columns:Nederlands\tEnglish\nhuis\thouse\n")
            << QStringList{"Nederlands", "English"};
    }
    void languages()
    {
        QFETCH(WordListFormat, format);
        QFETCH(QByteArray, bytes);
        const ImportedTable table = ReadWordTable(format, bytes);
        // QTEST compares the result with this row's "languages" data column.
        QTEST(Languages(ListFromTable(table, ProposedChoices(table))), "languages");
    }

    // The locale KVTML keeps a language under, by any name a header row
    // gives it.
    void languageCodes_data()
    {
        // Maps a language name to the locale KVTML stores. Names are accepted in the language
        // itself, in English or in Dutch, and regardless of letter case.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("in itself") << "Nederlands" << "nl";
        QTest::newRow("in English") << "Dutch" << "nl";
        QTest::newRow("in Dutch") << "Engels" << "en";
        QTest::newRow("letter case aside") << "DEUTSCH" << "de";
        QTest::newRow("English") << "English" << "en";
        QTest::newRow("French in itself") << QString::fromUtf8("français") << "fr";
        // A word that names no language gives an empty code, and so does an empty name.
        QTest::newRow("no language") << "Woord" << "";
        QTest::newRow("empty") << "" << "";
    }
    void languageCodes()
    {
        QFETCH(QString, name);
        QTEST(LanguageCode(name), "code");
    }

    // The .xml extension does not name KVTML, so the format has to be found from the content. The
    // title must come from the kvtml element's title attribute.
    void kvocTrainDetectedByContent()
    {
        QCOMPARE(DetectWordListFormat(QStringLiteral("verben.xml"), kKvocTrain), WordListFormat::Kvtml);
        const std::optional<WordListRead> read = ImportedList(QStringLiteral("verben.xml"), kKvocTrain);
        QVERIFY(read);
        QCOMPARE(read->list.title, QStringLiteral("Verben"));
    }

    // Two cells form a header row only when they name two different languages or a known pair such
    // as question/answer, front/back or vraag/antwoord, in that order.
    void headerRows_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("header");
        QTest::newRow("English names") << "Dutch" << "English" << true;
        QTest::newRow("names in the languages themselves") << "Nederlands" << "English" << true;
        QTest::newRow("Dutch names") << "nederlands" << "Engels" << true;
        QTest::newRow("German and French") << "Deutsch" << QString::fromUtf8("français") << true;
        QTest::newRow("question / answer") << "QUESTION" << "Answer" << true;
        QTest::newRow("front / back") << "Front" << "Back" << true;
        QTest::newRow("vraag / antwoord") << "Vraag" << "antwoord" << true;
        QTest::newRow("words") << "huis" << "house" << false;
        // Only one of the two cells is a language name, so this is not a header.
        QTest::newRow("one name") << "Dutch" << "house" << false;
        // The same language differing only in case is not a header.
        QTest::newRow("the same language twice") << "English" << "english" << false;
        // The known pair in reverse order is not a header.
        QTest::newRow("answer / question") << "answer" << "question" << false;
    }
    void headerRows()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, header);
        QCOMPARE(IsHeaderRow(question, answer), header);
    }

    // The proposal a header row gets, and what the learner's choices make.
    void choices()
    {
        // The separator must be detected as ';'. The rows "boom;;" and ";x;" each leave one side
        // empty.
        const ImportedTable table = ReadCsvTable("Nederlands;Engels;Opmerking\nhuis;house;noun\nboom;;\n;x;\nvis;fish;\n");
        QCOMPARE(table.separator, QChar(u';'));
        const ImportChoices proposed = ProposedChoices(table);
        // The fields are: header row on, question column 0, answer column 1.
        QCOMPARE(proposed, (ImportChoices{true, 0, 1}));
        // ListFromTable reports through this pointer how many rows it dropped for an empty
        // question or answer. Here that is "boom;;" and ";x;", so 2.
        int leftOut = -1;
        QCOMPARE(Flat(ListFromTable(table, proposed, &leftOut)), (QStringList{"huis", "house", "vis", "fish"}));
        QCOMPARE(leftOut, 2);
        QCOMPARE(Languages(ListFromTable(table, proposed)), (QStringList{"Nederlands", "Engels"}));
        QCOMPARE(Languages(ListFromTable(table, ImportChoices{true, 1, 0})), (QStringList{"Engels", "Nederlands"}));
        // Without a header, the names row becomes the first pair, read in the chosen column order.
        const WordList noHeader = ListFromTable(table, ImportChoices{false, 1, 0});
        QCOMPARE(Flat(noHeader), (QStringList{"Engels", "Nederlands", "house", "huis", "fish", "vis"}));
        QCOMPARE(Languages(noHeader), (QStringList{"", ""}));
        // The Opmerking column as question gives only "noun"/"huis", because the other rows are
        // empty there. Opmerking is no language, so both languages are empty.
        const WordList notes = ListFromTable(table, ImportChoices{true, 2, 0});
        QCOMPARE(Flat(notes), (QStringList{"noun", "huis"}));
        QCOMPARE(Languages(notes), (QStringList{"", ""}));
        // ChoicesFit rejects the same column twice, a column past the last (this table has 3
        // columns, 0 to 2) and a negative column.
        QVERIFY(ChoicesFit(table, ImportChoices{true, 2, 0}));
        QVERIFY(!ChoicesFit(table, ImportChoices{true, 1, 1}));
        QVERIFY(!ChoicesFit(table, ImportChoices{true, 0, 3}));
        QVERIFY(!ChoicesFit(table, ImportChoices{true, -1, 0}));
    }

    // The rows a tab-separated reading counts without its table are those of
    // the table, and as many of them hold a tab.
    void tsvRowCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("rows");
        QTest::addColumn<qsizetype>("tabbed");
        QTest::newRow("tab rows") << QByteArray("a\tb\r\nc\td\r\n") << qsizetype(2) << qsizetype(2);
        QTest::newRow("one column") << QByteArray("a\nb\n") << qsizetype(2) << qsizetype(0);
        // Fields of only spaces or no-break spaces do not make a row; only "q\ta" counts.
        QTest::newRow("blank fields are no row")
            << QByteArray(" \t \r\n\t\r\n\xc2\xa0\t\xc2\xa0\r\nq\ta") << qsizetype(1) << qsizetype(1);
        // A row of two empty quoted fields is not counted. The quadrupled quote reads as one quote
        // character, which is a word but has no second field.
        QTest::newRow("empty quoted fields are no row, a doubled quote is a word")
            << QByteArray("\"\"\t\"\"\n\"\"\"\"\n") << qsizetype(1) << qsizetype(0);
        // Empty leading fields still make a tabbed row when a later field has a word.
        QTest::newRow("words in the last column only") << QByteArray("\t\tx\n") << qsizetype(1) << qsizetype(1);
        QTest::newRow("a cell of two lines") << QByteArray("\"de vork\nhet mes\"\tfork\nlepel\n") << qsizetype(2) << qsizetype(1);
        // CR, LF and CRLF all end lines, and empty lines are not rows.
        QTest::newRow("empty lines") << QByteArray("\r\n\n\ra\tb\r\r\n") << qsizetype(1) << qsizetype(1);
        // Sixteen tabs put x in the seventeenth column, which is not read, so that line is not a
        // row; only "a" counts.
        QTest::newRow("words past the sixteenth column")
            << QByteArray("\t").repeated(16) + "x\na\n" << qsizetype(1) << qsizetype(0);
        // The quote opened before c is never closed, so reading stops after the first row.
        QTest::newRow("an unclosed quote ends it") << QByteArray("a\tb\n\"c\td\n") << qsizetype(1) << qsizetype(1);
        // The explicit length of 9 keeps the NUL and the bytes after it; reading stops at the NUL.
        QTest::newRow("a NUL ends it") << QByteArray("a\tb\nc\0\td\n", 9) << qsizetype(1) << qsizetype(1);
        // Bytes that are not valid UTF-8 are still read as one row with a tab.
        QTest::newRow("Windows-1252") << QByteArray("\xe9\t\x80\n") << qsizetype(1) << qsizetype(1);
        // Three rows more than kMaxPairsRead are given, and both counts stop at kMaxPairsRead.
        QTest::newRow("the rows a table holds at most")
            << QByteArray("a\tb\n").repeated(kMaxPairsRead + 3) << qsizetype(kMaxPairsRead) << qsizetype(kMaxPairsRead);
    }
    void tsvRowCounts()
    {
        QFETCH(QByteArray, bytes);
        const ImportedTable table = ReadTsvTable(bytes);
        const TsvRowCounts counts = CountTsvRows(bytes);
        QTEST(counts.rows, "rows");
        QTEST(counts.tabbed, "tabbed");
        // The counts must agree with the table that ReadTsvTable builds from the same bytes.
        QCOMPARE(counts.rows, table.rows.size());
        QCOMPARE(counts.tabbed, std::count_if(table.rows.cbegin(), table.rows.cend(),
                                              [](const QStringList &row) { return row.size() > 1; }));
    }

    // The editor keeps every row of a long list; only the bank is cut.
    void longListsAreReadWhole()
    {
        // 1200 rows of "qN,aN" must all become pairs; reading the list does not shorten it.
        QByteArray bytes;
        for (int i = 1; i <= 1200; ++i)
            bytes += "q" + QByteArray::number(i) + ",a" + QByteArray::number(i) + "\n";
        const WordListRead read = Proposed(ReadCsvTable(bytes));
        QVERIFY(read.ok);
        QCOMPARE(read.list.pairs.size(), 1200);
    }
};

// Runs the tests with a QCoreApplication, since none of them needs a GUI.
QTEST_GUILESS_MAIN(TestWordTables)
#include "test_word_tables.moc"
