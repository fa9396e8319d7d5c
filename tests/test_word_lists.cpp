// SPDX-License-Identifier: MIT
// The word-list readers: format detection, each format's records, encodings
// and line ends, the pair limit, and broken or hostile input.
#include "engine/lists/flashcard_export_reader.h"
#include "engine/lists/import_table.h"
#include "engine/lists/kvtml_reader.h"
#include "engine/lists/separated_text_reader.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>

// Drives the word-list readers and format detection through QtTest data-driven slots: each *_data
// slot builds rows of input bytes with the pairs, title and ok flag they must give, and the slot
// of the same name fetches each row, runs one reader and compares. The helpers in the anonymous
// namespace build the inputs: version 1 and version 2 kvtml documents, entity and nesting bombs,
// attribute-heavy elements and numbered records in each format. Each reader's result passes
// through Proposed before its list and ok flag are checked, and expected pairs are written flat,
// question then answer. The metatype declaration lets WordListFormat serve as a test column.
Q_DECLARE_METATYPE(WordListFormat)

namespace {

// Builds from a NUL-terminated string, so it stops at the first NUL byte; rows that need an
// embedded NUL use QByteArray's pointer-and-length constructor instead.
QByteArray Utf8(const char *text)
{
    return QByteArray(text);
}

// One word pair for Kvtml2; a brace list of two strings leaves deactivated false, and a third
// value of true marks the entry deactivated.
struct Entry {
    QString question;
    QString answer;
    bool deactivated = false;
};

// Escapes &, <, > and the double quote, so a word goes into the XML as text; rows that want raw
// markup in a text replace a placeholder word after the document is built.
QByteArray Escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Builds a version 2 document: the optional prolog, such as a DOCTYPE, goes between the XML
// declaration and the root, and each entry holds translation 0 as the question and translation 1
// as the answer.
QByteArray Kvtml2(const QString &title, const QList<Entry> &entries,
                  const QByteArray &prolog = QByteArray())
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog
                     + "<kvtml version=\"2.0\">\n<information><generator>test</generator>";
    // A null title leaves out the title element, while an empty one writes an empty element; the
    // "no title" row relies on the null case.
    if (!title.isNull())
        xml += "<title>" + Escaped(title) + "</title>";
    xml += "</information>\n<entries>\n";
    // Entry ids count from 0, so the second entry is <entry id="1">, the tag the broken and
    // cut-short rows search for.
    int id = 0;
    for (const Entry &entry : entries) {
        xml += "<entry id=\"" + QByteArray::number(id++) + "\">";
        if (entry.deactivated)
            xml += "<deactivated>true</deactivated>";
        xml += "<translation id=\"0\"><text>" + Escaped(entry.question) + "</text></translation>";
        xml += "<translation id=\"1\"><text>" + Escaped(entry.answer) + "</text></translation>";
        xml += "</entry>\n";
    }
    return xml + "</entries>\n</kvtml>\n";
}

// Builds a version 1 document: rootAttributes go on the kvtml element, such as a title, and body
// holds the <e> entries with their <o> and <t> texts; rows swap the SYSTEM DTD for an internal
// subset by replacing its text.
QByteArray Kvtml1(const QByteArray &rootAttributes, const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
           "<kvtml encoding=\"UTF-8\" generator=\"test\" " + rootAttributes + ">\n" + body
           + "</kvtml>\n";
}

// A document whose one text expands an entity `times` over.
QByteArray EntityExpanding(int entityLength, int times)
{
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += "&big;";
    // The entity is declared in an internal DTD subset; with 4000 and 10 the answer would expand
    // to 40000 characters, with "q" as the question.
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY big \""
           + QByteArray(entityLength, 'x') + "\">]>\n<kvtml version=\"2.0\"><entries><entry>"
           "<translation id=\"0\"><text>q</text></translation><translation id=\"1\"><text>"
           + text + "</text></translation></entry></entries></kvtml>";
}

QByteArray BillionLaughs()
{
    // Each level from 1 to 9 refers ten times to the level below, so lol9 would expand to 10^9
    // copies of the three-letter lol0.
    QByteArray dtd = "<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        dtd += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            dtd += "&lol" + QByteArray::number(level - 1) + ";";
        dtd += "\">";
    }
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [" + dtd + "]>\n<kvtml version=\"2.0\">"
           "<entries><entry><translation id=\"0\"><text>&lol9;</text></translation>"
           "<translation id=\"1\"><text>a</text></translation></entry></entries></kvtml>";
}

// A version 2 document whose one entry sits inside `extra` more elements.
QByteArray Nested(int extra)
{
    // The kvtml root is depth 1 and entries depth 2, so the extra elements take depths 3 up to
    // extra + 2: 98 gives 100, 99 gives 101. The entry comes first, so its pair is read before the
    // limit is reached.
    return "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation id=\"0\">"
           "<text>q</text></translation><translation id=\"1\"><text>a</text></translation></entry>"
           + QByteArray("<x>").repeated(extra) + QByteArray("</x>").repeated(extra)
           + "</entries></kvtml>";
}

// `levels` elements nested one in another around the word "w", for a text
// element to hold.
QByteArray NestedWord(int levels)
{
    return QByteArray("<x>").repeated(levels) + "w" + QByteArray("</x>").repeated(levels);
}

// A version 1 document whose entry element carries `count` attributes.
QByteArray Attributes(int count)
{
    // Each value is a single equals sign, so the element holds twice as many = characters as
    // attributes; the 64 and 65 rows bound the allowed number.
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"=\"";
    return "<?xml version=\"1.0\"?><kvtml><e" + attributes + "><o>q</o><t>a</t></e></kvtml>";
}

// n records "q<i>" / "a<i>" in the format's own shape.
QByteArray Records(WordListFormat format, int n)
{
    // Records count from 1, so the last one written is q<n> / a<n>, which pairLimit checks.
    QList<Entry> entries;
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        const QByteArray q = "q" + QByteArray::number(i), a = "a" + QByteArray::number(i);
        switch (format) {
        case WordListFormat::Kvtml:
            entries.append({QString::fromLatin1(q), QString::fromLatin1(a)});
            break;
        case WordListFormat::Csv:
            // CSV quotes the answer and ends each line with CR LF.
            bytes += q + ",\"" + a + "\"\r\n";
            break;
        default:
            // Tab and LF for every other format; FlashcardExport then gets its header lines below.
            bytes += q + "\t" + a + "\n";
            break;
        }
    }
    if (format == WordListFormat::Kvtml)
        return Kvtml2(QStringLiteral("t"), entries);
    if (format == WordListFormat::FlashcardExport)
        return "#separator:tab\n#html:true\n" + bytes;
    return bytes;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name then fetches one by one with QFETCH.
class TestWordLists : public QObject {
    Q_OBJECT
private slots:
    void detect_data()
    {
        // Detection sees the file name and only the file's first bytes.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("firstBytes");
        QTest::addColumn<WordListFormat>("format");
        // A DOCTYPE and a comment sit between the declaration and the root, so detection has to
        // look past them to find the kvtml root.
        const QByteArray kvtml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                                 "<!-- made by hand -->\n<kvtml version=\"2.0\"><information>";
        // A .kvtml extension decides alone, in any case, whatever the bytes; kvtml content decides
        // over a .txt, .csv or missing extension.
        QTest::newRow("kvtml by name") << "words.kvtml" << QByteArray() << WordListFormat::Kvtml;
        QTest::newRow("kvtml name in capitals") << "WORDS.KvTmL" << QByteArray("x") << WordListFormat::Kvtml;
        QTest::newRow("kvtml content in a .txt") << "words.txt" << kvtml << WordListFormat::Kvtml;
        QTest::newRow("kvtml content in a .csv") << "words.csv" << kvtml << WordListFormat::Kvtml;
        QTest::newRow("kvtml content, no name") << "words" << kvtml << WordListFormat::Kvtml;
        // A little-endian BOM, then each character of the Latin-1 sample followed by a zero byte,
        // which is UTF-16LE for these ASCII characters; the declaration is changed to name UTF-16
        // to match.
        QByteArray utf16 = "\xff\xfe";
        const QString declaredUtf16 = QString::fromLatin1(kvtml).replace("UTF-8", "UTF-16");
        for (const QChar c : declaredUtf16)
            utf16 += char(c.unicode()) + QByteArray(1, '\0');
        QTest::newRow("kvtml content in UTF-16") << "words.txt" << utf16 << WordListFormat::Kvtml;
        // Content counts as kvtml only when the XML declaration opens the bytes and the root is
        // kvtml; a leading blank, a missing declaration or another root all fall back to
        // ProgramText.
        QTest::newRow("blank before the XML declaration") << "words.txt" << " " + kvtml << WordListFormat::ProgramText;
        QTest::newRow("kvtml root without XML declaration") << "words.txt" << QByteArray("<kvtml version=\"2.0\">") << WordListFormat::ProgramText;
        QTest::newRow("other XML root") << "words.txt" << QByteArray("<?xml version=\"1.0\"?><html>") << WordListFormat::ProgramText;
        // An export is known by a #separator header on the first line, in any case and after an
        // optional UTF-8 BOM; a header in second place does not count, and a .csv extension still
        // wins over it.
        QTest::newRow("flashcard export") << "deck.txt" << QByteArray("#separator:tab\n#html:true\n") << WordListFormat::FlashcardExport;
        QTest::newRow("export with BOM, any case") << "DECK.TXT" << QByteArray("\xef\xbb\xbf#Separator:Comma\r\n") << WordListFormat::FlashcardExport;
        QTest::newRow("separator header not first") << "deck.txt" << QByteArray("#html:true\n#separator:tab\n") << WordListFormat::ProgramText;
        QTest::newRow("program's own file") << "dutch.txt" << QByteArray("QuellOrn\r\n\r\n\r\nDutch\r\n") << WordListFormat::ProgramText;
        // Extensions match in any case.
        QTest::newRow("tsv") << "list.Tsv" << QByteArray("a\tb") << WordListFormat::Tsv;
        QTest::newRow("csv") << "list.CSV" << QByteArray("a,b") << WordListFormat::Csv;
        QTest::newRow("csv starting with a separator header") << "list.csv" << QByteArray("#separator:tab\n") << WordListFormat::Csv;
        // Only the last path component's extension counts, with either slash style, and an unknown
        // or missing extension gives ProgramText.
        QTest::newRow("Windows path") << "C:\\lists\\words.csv" << QByteArray() << WordListFormat::Csv;
        QTest::newRow("dot in a folder only") << "/home/a.kvtml/words" << QByteArray() << WordListFormat::ProgramText;
        QTest::newRow("unknown extension") << "words.doc" << QByteArray("a,b") << WordListFormat::ProgramText;
        QTest::newRow("empty name") << "" << QByteArray() << WordListFormat::ProgramText;
    }
    void detect()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, firstBytes);
        QFETCH(WordListFormat, format);
        QCOMPARE(DetectWordListFormat(fileName, firstBytes), format);
    }

    void titleFromFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The title is the file name without its last extension, taken after either slash style.
        QTest::newRow("plain") << "/home/me/Dutch words.csv" << "Dutch words";
        QTest::newRow("last extension only") << "verbs.week1.kvtml" << "verbs.week1";
        QTest::newRow("Windows path") << "C:\\lists\\animals.tsv" << "animals";
        QTest::newRow("no extension") << "/tmp/animals" << "animals";
        QTest::newRow("dot in the folder") << "/tmp/x.y/animals" << "animals";
        // A name whose only dot is its first character keeps the whole name as the title.
        QTest::newRow("name that starts with a dot") << "/tmp/.csv" << ".csv";
    }
    void titleFromFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TitleFromFileName(path), title);
    }

    void readCsv_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<bool>("ok");
        QTest::newRow("comma") << Utf8("huis,house\nboom,tree\n") << QStringList{"huis", "house", "boom", "tree"} << true;
        QTest::newRow("semicolon, CR LF") << Utf8("huis;house\r\nboom;tree") << QStringList{"huis", "house", "boom", "tree"} << true;
        // The first comma or semicolon outside quotes picks the separator for the whole file: here
        // the semicolon, so the commas after it are text.
        QTest::newRow("the first separator decides") << Utf8("a;b,c\nd;e,f") << QStringList{"a", "b,c", "d", "e,f"} << true;
        QTest::newRow("comma inside quotes does not decide") << Utf8("\"a,b\";c\n") << QStringList{"a,b", "c"} << true;
        QTest::newRow("separator inside quotes") << Utf8("\"de, het\",the\n") << QStringList{"de, het", "the"} << true;
        QTest::newRow("doubled quotes") << Utf8("\"zei \"\"ja\"\"\",\"\"\"\"") << QStringList{"zei \"ja\"", "\""} << true;
        // A quoted line break, CR LF included, turns into one blank in the word.
        QTest::newRow("line break inside quotes is a blank") << Utf8("\"twee\r\nregels\",two\r\nboom,tree") << QStringList{"twee regels", "two", "boom", "tree"} << true;
        QTest::newRow("text after a closing quote") << Utf8("\"ab\"c,d") << QStringList{"abc", "d"} << true;
        QTest::newRow("quote inside an unquoted field") << Utf8("a\"b,c") << QStringList{"a\"b", "c"} << true;
        // A first record whose fields read question and answer, in any case and after blank lines,
        // is taken as a header and dropped; the same words in a later record are kept as a pair.
        QTest::newRow("header skipped") << Utf8("Question,Answer\nhuis,house") << QStringList{"huis", "house"} << true;
        QTest::newRow("header with semicolon") << Utf8("QUESTION;answer;notes\r\nhuis;house;x") << QStringList{"huis", "house"} << true;
        QTest::newRow("header after blank lines") << Utf8("\n\nquestion,answer\nhuis,house") << QStringList{"huis", "house"} << true;
        QTest::newRow("header only as first record") << Utf8("huis,house\nquestion,answer") << QStringList{"huis", "house", "question", "answer"} << true;
        QTest::newRow("blanks at the ends dropped") << Utf8("huis, house \n") << QStringList{"huis", "house"} << true;
        // A record whose question or answer is empty after trimming is skipped, quoted empty
        // fields included.
        QTest::newRow("empty and blank fields skip the record") << Utf8("huis,\n,tree\n  ,x\n\"\",y\nboom,tree") << QStringList{"boom", "tree"} << true;
        QTest::newRow("further columns ignored") << Utf8("huis,house,extra,\"x\ny\"\nboom,tree") << QStringList{"huis", "house", "boom", "tree"} << true;
        // A file with no separator gives no pairs but still reads as ok.
        QTest::newRow("one column") << Utf8("huis\nboom\n") << QStringList{} << true;
        QTest::newRow("blank lines skipped") << Utf8("\r\n\r\nhuis,house\r\n\r\n") << QStringList{"huis", "house"} << true;
        QTest::newRow("CR only") << Utf8("huis,house\rboom,tree\r") << QStringList{"huis", "house", "boom", "tree"} << true;
        QTest::newRow("mixed line ends") << Utf8("a,b\rc,d\ne,f\r\ng,h") << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"} << true;
        QTest::newRow("UTF-8") << Utf8("\xc3\xa9\xc3\xa9n,one") << QStringList{QString::fromUtf8("één"), "one"} << true;
        QTest::newRow("UTF-8 with BOM") << Utf8("\xef\xbb\xbfhuis,house") << QStringList{"huis", "house"} << true;
        // Bytes that are not valid UTF-8 are read as Windows-1252, where the 0x80 byte gives the
        // euro sign.
        QTest::newRow("Windows-1252") << Utf8("\xe9\xe9n,one \x80") << QStringList{QString::fromUtf8("één"), QString::fromUtf8("one €")} << true;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << true;
        // An unclosed quote stops the read with ok false but keeps the pairs before it.
        QTest::newRow("unclosed quote keeps the records before") << Utf8("huis,house\n\"boom,tree\nvis,fish\n") << QStringList{"huis", "house"} << false;
        QTest::newRow("unclosed quote in the first record") << Utf8("\"huis,house") << QStringList{} << false;
        // The explicit 30-byte length keeps the NUL; reading stops at it, and only the records
        // wholly before it survive.
        QTest::newRow("NUL ends the reading") << QByteArray("huis,house\nbo\0om,tree\nvis,fish", 30) << QStringList{"huis", "house"} << false;
        QTest::newRow("NUL right after a line end") << QByteArray("huis,house\n\0", 12) << QStringList{"huis", "house"} << false;
    }
    void readCsv()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(bool, ok);
        // CSV carries no title, so the list's title stays empty.
        const WordListRead read = Proposed(ReadCsvTable(bytes));
        QCOMPARE(Flat(read.list), pairs);
        QCOMPARE(read.ok, ok);
        QVERIFY(read.list.title.isEmpty());
    }

    void readTsv_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << Utf8("huis\thouse\nboom\ttree") << QStringList{"huis", "house", "boom", "tree"} << true;
        QTest::newRow("further columns ignored") << Utf8("huis\thouse\tnoun\n") << QStringList{"huis", "house"} << true;
        // Quoting works as in CSV, and the tab inside the quotes becomes a blank.
        QTest::newRow("quoted as in CSV") << Utf8("\"huis\"\t\"a\tb\"") << QStringList{"huis", "a b"} << true;
        QTest::newRow("header skipped") << Utf8("Dutch\tEnglish\nhuis\thouse") << QStringList{"huis", "house"} << true;
        QTest::newRow("commas are text") << Utf8("de, het\tthe") << QStringList{"de, het", "the"} << true;
        QTest::newRow("blank lines skipped") << Utf8("\n\nhuis\thouse\r\n\r\n") << QStringList{"huis", "house"} << true;
        // A line without a tab has no answer and is skipped, like one whose answer is empty.
        QTest::newRow("no tab, empty answer skipped") << Utf8("huis house\nvis\t\nboom\ttree") << QStringList{"boom", "tree"} << true;
        QTest::newRow("CR only") << Utf8("huis\thouse\rboom\ttree\r") << QStringList{"huis", "house", "boom", "tree"} << true;
        QTest::newRow("Windows-1252") << Utf8("\xe9\xe9n\tone") << QStringList{QString::fromUtf8("één"), "one"} << true;
        // 20 bytes with NULs after the first line: the read ends there, not ok, keeping the first
        // pair.
        QTest::newRow("NUL") << QByteArray("huis\thouse\n\0\0b\0o\0o\0m", 20) << QStringList{"huis", "house"} << false;
    }
    void readTsv()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(bool, ok);
        const WordListRead read = Proposed(ReadTsvTable(bytes));
        QCOMPARE(Flat(read.list), pairs);
        QCOMPARE(read.ok, ok);
    }

    void readFlashcardExport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ok");
        // The separator header names tab, comma, semicolon or pipe in any case, or gives the
        // character itself.
        QTest::newRow("tab") << Utf8("#separator:tab\n#html:true\nhuis\thouse\nboom\ttree\n") << QStringList{"huis", "house", "boom", "tree"} << QString() << true;
        QTest::newRow("Tab, CR LF") << Utf8("#separator:Tab\r\nhuis\thouse\r\n") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("comma") << Utf8("#separator:Comma\nhuis,house") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("semicolon") << Utf8("#separator:SEMICOLON\nhuis;house") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("separator as the character") << Utf8("#separator:;\nhuis;house") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("pipe") << Utf8("#separator:Pipe\nhuis|house") << QStringList{"huis", "house"} << QString() << true;
        // An unknown separator name makes the read fail with no pairs, also when it follows a deck
        // header on a CR-ended line.
        QTest::newRow("unknown separator") << Utf8("#separator:banana\nhuis\thouse") << QStringList{} << QString() << false;
        QTest::newRow("unknown separator after a deck") << Utf8("#deck:Dutch\r#separator:semiDutch\nhuis\thouse") << QStringList{} << QString() << false;
        // Without any header the export reader falls back to tab.
        QTest::newRow("no header: tab") << Utf8("huis\thouse") << QStringList{"huis", "house"} << QString() << true;
        // Header lines other than separator, html, deck and column ones are skipped, a line with
        // no colon too; the deck value, trimmed, becomes the title.
        QTest::newRow("other headers skipped, deck is the title") << Utf8("#separator:tab\n#notetype:Basic\n#deck: Dutch::Week 1 \n#columns:Front\tBack\n#no colon\nhuis\thouse") << QStringList{"huis", "house"} << "Dutch::Week 1" << true;
        QTest::newRow("quoted fields") << Utf8("#separator:tab\n\"a\tb\"\t\"zei \"\"ja\"\"\"\n") << QStringList{"a b", "zei \"ja\""} << QString() << true;
        QTest::newRow("line break inside quotes") << Utf8("#separator:comma\n\"twee\nregels\",two\nboom,tree") << QStringList{"twee regels", "two", "boom", "tree"} << QString() << true;
        // With HTML on, each br form turns into a blank and other tags and comments are dropped;
        // named and numeric entities are decoded, while unknown ones and a lone < or & stay as
        // text.
        QTest::newRow("br to a blank") << Utf8("#separator:tab\nde<br>het\tthe<br/>the<br />x<BR>y") << QStringList{"de het", "the the x y"} << QString() << true;
        QTest::newRow("tags removed") << Utf8("#separator:tab\n<b>huis</b>\t<div class=\"x\">house</div><!-- c -->") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("entities") << Utf8("#separator:tab\n&amp;&lt;&gt;&quot;&apos;\t&#233;&#xE9;&#XE9;a&nbsp;b") << QStringList{"&<>\"'", QString::fromUtf8("ééé") + "a b"} << QString() << true;
        QTest::newRow("escaped tag stays text") << Utf8("#separator:tab\n&lt;b&gt;\tx") << QStringList{"<b>", "x"} << QString() << true;
        QTest::newRow("unknown entities stay") << Utf8("#separator:tab\n&foo; & &#;\tx") << QStringList{"&foo; & &#;", "x"} << QString() << true;
        QTest::newRow("less-than that starts no tag stays") << Utf8("#separator:tab\na < b\tx<y") << QStringList{"a < b", "x<y"} << QString() << true;
        // html:false turns off both tag removal and entity decoding.
        QTest::newRow("html:false keeps markup") << Utf8("#separator:tab\n#html:false\n<b>a</b>\t&amp;") << QStringList{"<b>a</b>", "&amp;"} << QString() << true;
        // A field left empty by markup removal skips its record like any empty field.
        QTest::newRow("markup-only fields are empty") << Utf8("#separator:tab\n<br>\thouse\n<b></b>\tx\nboom\ttree") << QStringList{"boom", "tree"} << QString() << true;
        // Column numbers count from 1: columns 1, 2, 3 and 6 are set aside, leaving columns 4 and
        // 5 as the pair.
        QTest::newRow("metadata columns set aside") << Utf8("#separator:tab\n#guid column:1\n#notetype column:2\n#deck column:3\n#tags column:6\nxyz\tBasic\tDutch\thuis\thouse\tnoun") << QStringList{"huis", "house"} << QString() << true;
        // Only column 3 is set aside, so column 1 stays and huis is the question.
        QTest::newRow("the last header of a kind counts") << Utf8("#separator:tab\n#tags column:1\n#tags column:3\nhuis\thouse\tnoun") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("Windows-1252") << Utf8("#separator:tab\n\xe9\xe9n\tone") << QStringList{QString::fromUtf8("één"), "one"} << QString() << true;
        QTest::newRow("UTF-8 with BOM") << Utf8("\xef\xbb\xbf#separator:tab\nhuis\thouse") << QStringList{"huis", "house"} << QString() << true;
        QTest::newRow("unclosed quote") << Utf8("#separator:tab\nhuis\thouse\n\"boom\ttree\n") << QStringList{"huis", "house"} << QString() << false;
        // 26 bytes with the NUL inside the separator header: nothing is read.
        QTest::newRow("NUL in the header") << QByteArray("#separator:tab\0\nhuis\thouse", 26) << QStringList{} << QString() << false;
    }
    void readFlashcardExport()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(QString, title);
        QFETCH(bool, ok);
        // Unlike CSV, the export can give a title from its deck header, so the title is compared
        // too.
        const WordListRead read = Proposed(ReadFlashcardExportTable(bytes));
        QCOMPARE(Flat(read.list), pairs);
        QCOMPARE(read.list.title, title);
        QCOMPARE(read.ok, ok);
    }

    void readKvtml_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ok");
        const QString een = QString::fromUtf8("één");
        // The title comes from the information element, trimmed of its blanks and line end.
        QTest::newRow("version 2")
            << Kvtml2("Dieren", {{"hond", "dog"}, {een, "one"}}) << QStringList{"hond", "dog", een, "one"} << "Dieren" << true;
        QTest::newRow("version 2, external DTD named")
            << Kvtml2(" Dieren\n", {{"hond", "dog"}}, "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n")
            << QStringList{"hond", "dog"} << "Dieren" << true;
        QTest::newRow("deactivated skipped")
            << Kvtml2("t", {{"hond", "dog", true}, {"kat", "cat"}}) << QStringList{"kat", "cat"} << "t" << true;
        QTest::newRow("blanks trimmed, blank text skipped")
            << Kvtml2("t", {{" hond ", "dog"}, {"  ", "x"}, {"kat", ""}}) << QStringList{"hond", "dog"} << "t" << true;
        QTest::newRow("no title") << Kvtml2(QString(), {{"hond", "dog"}}) << QStringList{"hond", "dog"} << QString() << true;
        // Translations are matched by id, not order: id 1 comes first here yet is the answer, and
        // id 2 is ignored; entities and CDATA are decoded into the text.
        QTest::newRow("entities and CDATA")
            << Utf8("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation id=\"1\"><text>&amp; &#233;<![CDATA[<x>]]></text></translation>"
                    "<translation id=\"0\"><text>a&lt;b</text></translation><translation id=\"2\"><text>ignored</text></translation>"
                    "<deactivated>false</deactivated></entry></entries></kvtml>")
            << QStringList{"a<b", QString::fromUtf8("& é<x>")} << QString() << true;
        // Only a text directly inside a translation of an entry under entries counts; texts in
        // comparison elements, entries without translations and entries under lessons are ignored.
        QTest::newRow("texts outside translations ignored")
            << Utf8("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>q</text><comparison><text>no</text></comparison></translation>"
                    "<translation id=\"1\"><text>a</text></translation></entry><entry><text>x</text></entry></entries><lessons><entry><translation id=\"0\"><text>n</text></translation>"
                    "<translation id=\"1\"><text>n</text></translation></entry></lessons></kvtml>")
            << QStringList{"q", "a"} << QString() << true;
        // The comment's text comes after translation 0 has closed, so it does not fill that empty
        // translation; the later translation 0 supplies the question.
        QTest::newRow("a text after a translation's end belongs to none")
            << Utf8("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><entries><entry><translation id=\"0\"></translation><comment><text>no</text></comment>"
                    "<translation id=\"1\"><text>a</text></translation><translation id=\"0\"><text>q</text></translation></entry></entries></kvtml>")
            << QStringList{"q", "a"} << QString() << true;
        // Version 1 takes the title from a root attribute and the first <o> and <t> of each <e>; a
        // second <t> and lesson descriptions are ignored.
        QTest::newRow("version 1")
            << Kvtml1("title=\"Oud\"", "<lesson><desc no=\"1\">L</desc></lesson><e m=\"1\"><o>huis</o><t>house</t></e><e><o>boom</o><t>tree</t><t>Baum</t></e>")
            << QStringList{"huis", "house", "boom", "tree"} << "Oud" << true;
        // An i attribute of 1 skips the entry, and entries under article are not pairs.
        QTest::newRow("version 1 inactive skipped, articles ignored")
            << Kvtml1("", "<article><e l=\"nl\"><fd>de</fd></e></article><e i=\"1\"><o>huis</o><t>house</t></e><e i=\"0\"><o>boom</o><t>tree</t></e>")
            << QStringList{"boom", "tree"} << QString() << true;
        // A declared Windows-1252 encoding decodes both the title attribute and the texts.
        QTest::newRow("Windows-1252 declared")
            << Utf8("<?xml version=\"1.0\" encoding=\"windows-1252\"?><kvtml title=\"\xe9\"><e><o>\xe9\xe9n</o><t>\x80</t></e></kvtml>")
            << QStringList{een, QString::fromUtf8("€")} << QString::fromUtf8("é") << true;
        QTest::newRow("UTF-8 with BOM") << "\xef\xbb\xbf" + Kvtml2("t", {{"hond", "dog"}}) << QStringList{"hond", "dog"} << "t" << true;
        // A closing text tag right after a translation opens breaks the XML inside the second
        // entry.
        QByteArray broken = Kvtml2("t", {{"hond", "dog"}, {"kat", "cat"}});
        broken.replace("<entry id=\"1\">", "<entry id=\"1\"><translation></text>");
        QTest::newRow("broken XML keeps the entries before") << broken << QStringList{"hond", "dog"} << "t" << false;
        const QByteArray whole = Kvtml2("t", {{"hond", "dog"}, {"kat", "cat"}});
        // The cut falls 16 characters past the second entry's start tag, inside its first
        // translation tag, so only the first pair survives.
        QTest::newRow("cut short") << whole.first(whole.indexOf("<entry id=\"1\">") + 30) << QStringList{"hond", "dog"} << "t" << false;
        // Another root, no bytes or plain CSV all read as not ok with nothing.
        QTest::newRow("not kvtml") << Utf8("<?xml version=\"1.0\"?><html><e><o>a</o><t>b</t></e></html>") << QStringList{} << QString() << false;
        QTest::newRow("empty") << QByteArray() << QStringList{} << QString() << false;
        QTest::newRow("a comma-separated file") << Utf8("huis,house\n") << QStringList{} << QString() << false;
        // nbsp is not an XML entity, so without a declaration the document fails.
        QTest::newRow("undeclared entity") << Utf8("<?xml version=\"1.0\"?><kvtml><e><o>a&nbsp;</o><t>b</t></e></kvtml>") << QStringList{} << QString() << false;
        // Any entity declaration is refused, however small its expansion.
        QTest::newRow("entity declarations refused")
            << EntityExpanding(4000, 10) << QStringList{} << QString() << false;
        QTest::newRow("billion laughs") << BillionLaughs() << QStringList{} << QString() << false;
        // An internal subset that supplies a default attribute is refused, while an empty subset
        // is accepted.
        QTest::newRow("default attributes refused")
            << Kvtml1("", "<e><o>q</o><t>a</t></e>").replace("SYSTEM \"kvoctrain.dtd\"", "[<!ATTLIST e i CDATA \"1\">]")
            << QStringList{} << QString() << false;
        QTest::newRow("empty internal subset") << Kvtml1("", "<e><o>q</o><t>a</t></e>").replace("SYSTEM \"kvoctrain.dtd\"", "[]")
            << QStringList{"q", "a"} << QString() << true;
        // Namespace prefixes stay part of the name, so k:e is not an e entry.
        QTest::newRow("namespaces are plain names")
            << Utf8("<?xml version=\"1.0\"?><kvtml xmlns=\"urn:x\" xmlns:k=\"urn:k\" k:x=\"1\"><e><o>q</o><t>a</t></e><k:e><o>n</o><t>n</t></k:e></kvtml>")
            << QStringList{"q", "a"} << QString() << true;
        // At most 64 attributes on one element; 65 or more fail with no pairs.
        QTest::newRow("64 attributes") << Attributes(64) << QStringList{"q", "a"} << QString() << true;
        QTest::newRow("65 attributes refused") << Attributes(65) << QStringList{} << QString() << false;
        QTest::newRow("20000 attributes refused") << Attributes(20000) << QStringList{} << QString() << false;
        // Equals signs in comments, CDATA and processing instructions do not count as attributes;
        // the CDATA ones join the word.
        QTest::newRow("equals signs in a comment")
            << Kvtml1("", "<!-- " + QByteArray(200, '=') + " --><e><o>q</o><t>a</t></e>") << QStringList{"q", "a"} << QString() << true;
        QTest::newRow("equals signs in a CDATA section and an instruction")
            << Kvtml1("", "<?note " + QByteArray(200, '=') + "?><e><o>q<![CDATA[" + QByteArray(200, '=') + "]]></o><t>a</t></e>")
            << QStringList{"q" + QString(200, u'='), "a"} << QString() << true;
        // Single-quoted values holding a double quote, = and > still count as one attribute each.
        QTest::newRow("64 attributes, = > and the other quote in their values")
            << Attributes(64).replace("\"=\"", "'\"=>=\"'") << QStringList{"q", "a"} << QString() << true;
        QTest::newRow("65 attributes in single quotes refused")
            << Attributes(65).replace("\"=\"", "'\"=>=\"'") << QStringList{} << QString() << false;
        QTest::newRow("nested 100 deep") << Nested(98) << QStringList{"q", "a"} << QString() << true;
        QTest::newRow("nested 101 deep refused") << Nested(99) << QStringList{"q", "a"} << QString() << false;
        // The NUL in the answer fails the read; the title, read before the entries, remains.
        QTest::newRow("NUL") << Kvtml2("t", {{"hond", "dog"}}).replace("dog", QByteArray("d\0g", 3)) << QStringList{} << "t" << false;
        // A word is its element's own text, without the words of the elements
        // inside it; the depth limit counts them too. A text sits at depth 5 in
        // version 2, <o> and <t> at 3 in version 1.
        QTest::newRow("markup inside a text")
            << Kvtml2("t", {{"QQ", "dog"}}).replace("QQ", "a<b>c<i/></b>d") << QStringList{"ad", "dog"} << "t" << true;
        // The word w comes before the nested elements, so it alone is the text: 5 plus 95 levels
        // is 100.
        QTest::newRow("text holding 100 deep")
            << Kvtml2("t", {{"hond", "dog"}, {"QQ", "cat"}}).replace("QQ", "w" + NestedWord(95))
            << QStringList{"hond", "dog", "w", "cat"} << "t" << true;
        // 5 plus 96 is 101: the second entry is lost and the read fails, with the first pair kept.
        QTest::newRow("text holding 101 deep refused")
            << Kvtml2("t", {{"hond", "dog"}, {"QQ", "cat"}}).replace("QQ", NestedWord(96))
            << QStringList{"hond", "dog"} << "t" << false;
        // 3 plus 97 is 100; 98 gives 101 and, in this one-entry document, no pairs.
        QTest::newRow("version 1 <o> holding 100 deep")
            << Kvtml1("", "<e><o>w" + NestedWord(97) + "</o><t>a</t></e>") << QStringList{"w", "a"} << QString() << true;
        QTest::newRow("version 1 <o> holding 101 deep refused")
            << Kvtml1("", "<e><o>" + NestedWord(98) + "</o><t>a</t></e>") << QStringList{} << QString() << false;
        // 60,000 levels: far past what a recursive read of the text survives.
        const QByteArray deep = NestedWord(60000);
        QTest::newRow("text 60000 deep refused")
            << Kvtml2("t", {{"hond", "dog"}, {"QQ", "cat"}}).replace("QQ", deep)
            << QStringList{"hond", "dog"} << "t" << false;
        // A too-deep title fails before any entry is read, so there are no pairs and no title.
        QTest::newRow("title 60000 deep refused")
            << Kvtml2("QQ", {{"hond", "dog"}}).replace("QQ", deep) << QStringList{} << QString() << false;
        // The title sits at depth 3, so 98 levels reach 101; the words before the nesting still
        // make the title, trimmed and with the inner blank run squeezed to one blank.
        QTest::newRow("title holding 101 deep refused, its words before cleaned")
            << Kvtml2("QQ", {{"hond", "dog"}}).replace("QQ", " Die\n dieren " + NestedWord(98)) << QStringList{}
            << "Die dieren" << false;
        // The pair before the deep entry and the version 1 title survive.
        QTest::newRow("version 1 <o> 60000 deep refused")
            << Kvtml1("title=\"Oud\"", "<e><o>huis</o><t>house</t></e><e><o>" + deep + "</o><t>tree</t></e>")
            << QStringList{"huis", "house"} << "Oud" << false;
        QTest::newRow("version 1 <t> 60000 deep refused")
            << Kvtml1("title=\"Oud\"", "<e><o>huis</o><t>house</t></e><e><o>boom</o><t>" + deep + "</t></e>")
            << QStringList{"huis", "house"} << "Oud" << false;
    }
    void readKvtml()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pairs);
        QFETCH(QString, title);
        QFETCH(bool, ok);
        const WordListRead read = Proposed(ReadKvtmlTable(bytes));
        QCOMPARE(Flat(read.list), pairs);
        QCOMPARE(read.list.title, title);
        QCOMPARE(read.ok, ok);
    }

    // Every pair is read, past what a bank holds: the word-list editor keeps
    // them all.
    void pairLimit_data()
    {
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<int>("records");
        // Four formats times four counts give sixteen rows, named like "csv 999".
        for (const auto &[name, format] : {std::pair{"csv", WordListFormat::Csv},
                                           std::pair{"tsv", WordListFormat::Tsv},
                                           std::pair{"export", WordListFormat::FlashcardExport},
                                           std::pair{"kvtml", WordListFormat::Kvtml}}) {
            for (const int records : {999, 1000, 1001, 1500})
                QTest::addRow("%s %d", name, records) << format << records;
        }
    }
    void pairLimit()
    {
        QFETCH(WordListFormat, format);
        QFETCH(int, records);
        // ReadWordTable picks the reader from the format.
        const WordListRead read = Proposed(ReadWordTable(format, Records(format, records)));
        QVERIFY(read.ok);
        // The expected count is the smaller of the record count and kMaxPairsRead; as records
        // count from 1, the last pair kept is q<expected> / a<expected>.
        const int expected = qMin(records, kMaxPairsRead);
        QCOMPARE(read.list.pairs.size(), expected);
        // The parentheses keep the comma in the braces from splitting the QCOMPARE arguments.
        QCOMPARE(read.list.pairs.last(), (WordPair{"q" + QString::number(expected), "a" + QString::number(expected)}));
    }

    void programTextIsNotReadHere()
    {
        // ProgramText is not read through ReadWordTable, so the read reports not ok.
        QVERIFY(!Proposed(ReadWordTable(WordListFormat::ProgramText, "huis,house")).ok);
    }

    // A 10 MiB field, or a quote that never closes around one, is read whole
    // and gives what the bytes say. These do not measure time; they show that
    // such an input comes to an end with the right result.
    void longLines_data()
    {
        QTest::addColumn<WordListFormat>("format");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<bool>("ok");
        // The field of x characters goes between prefix and suffix; the tsv and export rows end
        // the data without a line end.
        QTest::newRow("csv line") << WordListFormat::Csv << QByteArray("q,") << QByteArray("\n") << true;
        QTest::newRow("csv quoted") << WordListFormat::Csv << QByteArray("q,\"") << QByteArray("\"") << true;
        // With no closing quote the read is not ok and has no pairs, since the quote opens in the
        // only record.
        QTest::newRow("csv unclosed quote") << WordListFormat::Csv << QByteArray("q,\"") << QByteArray() << false;
        QTest::newRow("tsv line") << WordListFormat::Tsv << QByteArray("q\t") << QByteArray() << true;
        QTest::newRow("export line") << WordListFormat::FlashcardExport << QByteArray("#separator:tab\nq\t") << QByteArray() << true;
        QTest::newRow("kvtml text") << WordListFormat::Kvtml << QByteArray("<?xml version=\"1.0\"?><kvtml><e><o>q</o><t>") << QByteArray("</t></e></kvtml>") << true;
    }
    void longLines()
    {
        QFETCH(WordListFormat, format);
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, suffix);
        QFETCH(bool, ok);
        // 10 * 1024 * 1024 = 10485760 bytes.
        const qsizetype length = 10 * 1024 * 1024;
        const WordListRead read = Proposed(ReadWordTable(format, prefix + QByteArray(length, 'x') + suffix));
        QCOMPARE(read.ok, ok);
        if (ok) {
            QCOMPARE(read.list.pairs.size(), 1);
            // The answer keeps every byte: nothing is cut or trimmed.
            QCOMPARE(read.list.pairs.first().answer.size(), length);
        } else {
            QVERIFY(read.list.pairs.isEmpty());
        }
    }

    // Header lines that set aside one column each: only the last of a kind counts.
    void manyHeaderLines()
    {
        // The loop writes 200000 tags column headers; the last sets aside column 200000, which the
        // two-field record lacks, so both words stay.
        QByteArray bytes = "#separator:tab\n";
        for (int column = 1; column <= 200 * 1000; ++column)
            bytes += "#tags column:" + QByteArray::number(column) + '\n';
        const WordListRead read = Proposed(ReadFlashcardExportTable(bytes + "huis\thouse\n"));
        QVERIFY(read.ok);
        QCOMPARE(Flat(read.list), (QStringList{"huis", "house"}));
    }

    // Markup made to send a tag or entity search back and forth: the text that
    // comes out is checked, not how long it took.
    void manyUnclosedTags_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        // 500000 repeats per field.
        const int n = 500 * 1000;
        // With no closing >, no "<a" starts a tag and the text stays as it is; "&#x" with no
        // digits and no semicolon stays as text too.
        QTest::newRow("tag starts without ends") << QByteArray("<a").repeated(n) << QString("<a").repeated(n);
        QTest::newRow("ampersands") << QByteArray("&#x").repeated(n) << QString("&#x").repeated(n);
        // The single > at the end closes markup that takes the whole run of "<a" before it,
        // leaving only x.
        QTest::newRow("tags then one end") << QByteArray("<a").repeated(n) + ">x" << QStringLiteral("x");
    }
    void manyUnclosedTags()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        // Tab separator, question q; the field under test is the answer.
        const WordListRead read = Proposed(ReadFlashcardExportTable("#separator:tab\nq\t" + field));
        QVERIFY(read.ok);
        QCOMPARE(read.list.pairs.size(), 1);
        QCOMPARE(read.list.pairs.first().answer, text);
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc include compiles the meta-object code
// for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestWordLists)
#include "test_word_lists.moc"
