// SPDX-License-Identifier: MIT
// Saving word lists in the bank format, read back by the bank reader, and the
// word-list editor's rules: warnings and the clipboard's text shape.
#include "engine/base/answer.h"
#include "engine/quiz/bank.h"
#include "tests/bank_files.h"
#include "engine/lists/word_list_checks.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/save_as_writers.h"
#include "engine/lists/separated_text_reader.h"
#include "tests/fakes.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>

// Tests the plain-text bank writer and the word-list editor's helpers from the outside. It covers
// how OneLine flattens line breaks, the exact bytes BankFileBytes builds, and a save through
// SaveWordListAs read back by ReadBankFile into a QuizState. It also covers whole-file
// replacement, failure messages, the row warnings WordListWarnings reports, and the clipboard
// round trip between PairsFromText and TextFromPairs. Each *_data slot fills a table that the slot
// of the same name fetches one row at a time, so every newRow is reported as its own case. The
// metatype declarations let WordList, pair lists and warning lists serve as test-data columns.
Q_DECLARE_METATYPE(WordList)
Q_DECLARE_METATYPE(QList<WordPair>)
Q_DECLARE_METATYPE(QList<RowWarning>)

namespace {

using W = WordListWarning;

} // namespace

class TestWordListFile : public QObject {
    Q_OBJECT
private slots:
    void oneLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "huis" << "huis";
        // CR LF counts as one break, so a single blank takes the place of both characters.
        QTest::newRow("CR LF is one blank") << "de\r\nhet" << "de het";
        QTest::newRow("lone LF") << "de\nhet" << "de het";
        QTest::newRow("lone CR") << "de\rhet" << "de het";
        // LF then CR is two breaks, each turned into its own blank, so two blanks stand between a
        // and b.
        QTest::newRow("LF CR is two") << "a\n\rb" << "a  b";
        // Only CR and LF are replaced; a tab passes through unchanged.
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
    }
    void oneLine()
    {
        QFETCH(QString, field);
        // QTEST compares OneLine's result with this row's "line" column, found by name.
        QTEST(OneLine(field), "line");
    }

    void bytesOfASmallList()
    {
        // The expected file has two fixed heading lines, a blank line, the title and another blank
        // line. Then each pair follows as a star line, the question and the answer, and the
        // end-marker line comes last. Every line ends in CR LF, and non-ASCII text is written as
        // its UTF-8 bytes.
        const QByteArray expected = "QuellOrn word list\r\n"
                                    "Made with the QuellOrn word-list editor\r\n"
                                    "\r\n"
                                    "My words\r\n"
                                    "\r\n"
                                    "*\r\nhouse\r\nhuis\r\n"
                                    "*\r\none\r\n\xc3\xa9\xc3\xa9n\r\n"
                                    "END OF FILE\r\n";
        QCOMPARE(BankFileBytes(List("My words", {{"house", "huis"}, {"one", QString::fromUtf8("één")}})),
                 expected);
        // Even an empty list must not open with the UTF-8 byte-order mark.
        QVERIFY(!BankFileBytes(List("t", {})).startsWith("\xef\xbb\xbf"));
    }

    // What the editor saves, the program loads as the same records.
    void savedListReadsBack_data()
    {
        QTest::addColumn<WordList>("list");
        QTest::newRow("plain") << List("My words", Records(3));
        QTest::newRow("no pairs") << List("Empty", {});
        QTest::newRow("empty title") << List("", Records(2));
        QTest::newRow("letter case and accents")
            << List(QString::fromUtf8("Één"), {{"House", "Huis"}, {"one", QString::fromUtf8("ÉÉN")},
                                               {"euro", QString::fromUtf8("€ 5")},
                                               // e + combining acute: stored in form C
                                               {"decomposed", QString::fromUtf8("e\xcc\x81\xc3\xa9n")}});
        // Title and fields equal to the end marker or the star line must read back as text, not as
        // file structure.
        QTest::newRow("end line and marker as text")
            << List("END OF FILE", {{"END OF FILE", "*"}, {"*", "END OF FILE"}});
        // Breaks in the title and fields come back flattened, since the read-back loop compares
        // against OneLine of each written value.
        QTest::newRow("line breaks in fields")
            << List("two\r\nlines", {{"a\nb", "c\rd"}, {"plain", "x\r\n"}});
        // Blanks around fields and empty fields are compared after OneLine only, and answers also
        // after AnswerForm, so they must survive in that form.
        QTest::newRow("blanks and empty fields") << List("t", {{" q ", " a "}, {"", ""}, {"q", ""}});
        // 999 pairs is the largest count that WordListWarnings accepts without TooManyPairs.
        QTest::newRow("999 pairs") << List("Long", Records(999));
    }
    void savedListReadsBack()
    {
        QFETCH(WordList, list);
        QTemporaryDir folder;
        const QString path = folder.filePath("list.txt");
        QString error;
        // The error text is printed only when the save fails.
        QVERIFY2(SaveWordListAs(list, path, WordListFormat::ProgramText, &error), qPrintable(error));
        // The file on disk must equal BankFileBytes exactly, so the saver and the byte builder
        // share one layout.
        QCOMPARE(FileBytes(path), BankFileBytes(list));

        QuizState state;
        // A Complete result is required, and the bank must then hold one question per written
        // pair.
        QCOMPARE(ReadBankFile(state, path), BankRead::Complete);
        QCOMPARE(int(state.bankSize), int(list.pairs.size()));
        QCOMPARE(state.bankTitle, OneLine(list.title));
        // The bank arrays start at index 1: pair i is stored at i + 1, so the first pair sits at
        // 1.
        for (int i = 0; i < list.pairs.size(); ++i) {
            QCOMPARE(state.bankQuestions[i + 1], OneLine(list.pairs.at(i).question));
            QCOMPARE(state.bankAnswers[i + 1], AnswerForm(OneLine(list.pairs.at(i).answer)));
        }
    }

    void saveReplacesAWholeFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("list.txt");
        // A 50-pair file comes first so the one-pair save is much shorter; any bytes left over
        // from the longer file would break the comparison.
        QVERIFY(SaveWordListAs(List("long", Records(50)), path, WordListFormat::ProgramText, nullptr));
        const WordList shorter = List("short", Records(1));
        QVERIFY(SaveWordListAs(shorter, path, WordListFormat::ProgramText, nullptr));
        QCOMPARE(FileBytes(path), BankFileBytes(shorter));
        // Only list.txt remains in the folder, so the save leaves no extra file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"list.txt"});
    }

    void saveFailureNamesThePath_data()
    {
        QTest::addColumn<QString>("name");
        // The parent folder does not exist, so the file cannot be created.
        QTest::newRow("missing folder") << "no such folder/list.txt";
        // Names the directory made below, which cannot be written as a file.
        QTest::newRow("a folder") << "folder";
    }
    void saveFailureNamesThePath()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        // Made for every row so that the "folder" row points at an existing directory.
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        const QString path = folder.filePath(name);
        QString error;
        QVERIFY(!SaveWordListAs(List("t", Records(1)), path, WordListFormat::ProgramText, &error));
        // The message must carry the path in native separators, for example with backslashes on
        // Windows.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // The message must be more than 20 characters longer than the path, so it says more than
        // the path alone.
        QVERIFY(error.size() > QDir::toNativeSeparators(path).size() + 20);
        // A failed save leaves no file at the path.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void warnings_data()
    {
        QTest::addColumn<WordList>("list");
        QTest::addColumn<QList<RowWarning>>("warnings");
        QTest::newRow("clean") << List("t", Records(5)) << QList<RowWarning>{};
        QTest::newRow("no pairs") << List("t", {}) << QList<RowWarning>{};
        // A field of only a blank or a tab counts as empty, so row 2 gets both warnings, the
        // question's first.
        QTest::newRow("empty fields")
            << List("t", {{"", "a"}, {"q", ""}, {" ", "\t"}, {"q2", "a2"}})
            << QList<RowWarning>{{W::EmptyQuestion, 0}, {W::EmptyAnswer, 1}, {W::EmptyQuestion, 2},
                                 {W::EmptyAnswer, 2}};
        // Questions match regardless of letter case and end blanks, so "Huis " repeats "huis".
        // Each repeat points at the lowest-numbered other row with that question: row 0 points at
        // row 2, and rows 2 and 3 both point at row 0.
        QTest::newRow("repeated questions point at each other")
            << List("t", {{"huis", "a"}, {"boom", "b"}, {"Huis ", "c"}, {"huis", "d"}})
            << QList<RowWarning>{{W::RepeatedQuestion, 0, 2}, {W::RepeatedQuestion, 2, 0},
                                 {W::RepeatedQuestion, 3, 0}};
        // The decomposed spelling and the upper-case composed one count as the same question.
        QTest::newRow("repeated in another Unicode form")
            << List("t", {{QString::fromUtf8("e\xcc\x81\xc3\xa9n"), "a"}, {QString::fromUtf8("ÉÉN"), "b"}})
            << QList<RowWarning>{{W::RepeatedQuestion, 0, 1}, {W::RepeatedQuestion, 1, 0}};
        // Empty questions are reported as empty only, never as repeats of each other.
        QTest::newRow("empty questions do not repeat")
            << List("t", {{"", "a"}, {"", "b"}})
            << QList<RowWarning>{{W::EmptyQuestion, 0}, {W::EmptyQuestion, 1}};
        // A blank or a tab at either end of an answer is flagged; blanks inside an answer or
        // around a question are not.
        QTest::newRow("blanks at answer ends")
            << List("t", {{"a", " huis"}, {"b", "huis "}, {"c", "de huis"}, {"d", "huis\t"}, {" e ", "x"}})
            << QList<RowWarning>{{W::BlankAtAnswerEnd, 0}, {W::BlankAtAnswerEnd, 1}, {W::BlankAtAnswerEnd, 3}};
        QTest::newRow("999 pairs") << List("t", Records(999)) << QList<RowWarning>{};
        // At 1000 pairs one list-wide TooManyPairs appears, carrying no row.
        QTest::newRow("1000 pairs") << List("t", Records(1000)) << QList<RowWarning>{{W::TooManyPairs}};
        // The list-wide warning comes before every row warning.
        QTest::newRow("list warning comes first")
            << [] { WordList l = List("t", Records(1000)); l.pairs[0].answer = ""; return l; }()
            << QList<RowWarning>{{W::TooManyPairs}, {W::EmptyAnswer, 0}};
        // Rows are reported in order, and within a row the empty-field warnings come first, then
        // the repeat, then end blanks. So row 0 gives repeat then blank, and row 1 gives empty
        // answer then repeat.
        QTest::newRow("several in one row in order")
            << List("t", {{"q", " a "}, {"q", ""}})
            << QList<RowWarning>{{W::RepeatedQuestion, 0, 1}, {W::BlankAtAnswerEnd, 0},
                                 {W::EmptyAnswer, 1}, {W::RepeatedQuestion, 1, 0}};
    }
    void warnings()
    {
        QFETCH(WordList, list);
        // Compared as whole lists, so both the order and the count of warnings matter.
        QTEST(WordListWarnings(list), "warnings");
    }

    void pairsFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<WordPair>>("pairs");
        QTest::newRow("tabs") << "house\thuis\ntree\tboom\n" << QList<WordPair>{{"house", "huis"}, {"tree", "boom"}};
        QTest::newRow("CR LF and no last line end")
            << "house\thuis\r\ntree\tboom" << QList<WordPair>{{"house", "huis"}, {"tree", "boom"}};
        // The cells of a tab row are cleaned like a file's fields: end blanks are dropped and
        // inner runs of blanks, the no-break space included, shrink to one.
        QTest::newRow("tab cells cleaned as a file's") << " house \t huis  of\u00a0home " << QList<WordPair>{{"house", "huis of home"}};
        // Only the first two columns become a pair.
        QTest::newRow("further columns left out") << "house\thuis\tnote\tmore" << QList<WordPair>{{"house", "huis"}};
        // When a line holds a tab, its commas are plain text.
        QTest::newRow("tab wins over comma") << "a, b\tc, d" << QList<WordPair>{{"a, b", "c, d"}};
        QTest::newRow("commas, blanks dropped")
            << "house, huis\n  tree ,boom  " << QList<WordPair>{{"house", "huis"}, {"tree", "boom"}};
        // Only the first comma splits; later commas stay in the answer.
        QTest::newRow("answer keeps later commas") << "the, de, het" << QList<WordPair>{{"the", "de, het"}};
        // Quotes keep commas or tabs inside one field. A doubled quote inside stands for one
        // quote, and a quoted tab comes back as a blank.
        QTest::newRow("quoted fields")
            << "\"one, two\",\"een, \"\"twee\"\"\"\n\"a\tb\"\tc"
            << QList<WordPair>{{"one, two", "een, \"twee\""}, {"a b", "c"}};
        // A quoted cell may span lines; its break becomes a blank, and the line after the closing
        // quote still starts a new row.
        QTest::newRow("spreadsheet cell of two lines")
            << "\"de vork\nhet mes\"\tfork and knife\r\nde lepel\tthe spoon\r\n"
            << QList<WordPair>{{"de vork het mes", "fork and knife"}, {"de lepel", "the spoon"}};
        QTest::newRow("quoted answer of two lines, CR LF")
            << "het mes\t\"the knife,\r\nsharp\"\r\n" << QList<WordPair>{{"het mes", "the knife, sharp"}};
        QTest::newRow("typed line with a quoted field of two lines")
            << "\"de vork,\nhet mes\", fork and knife" << QList<WordPair>{{"de vork, het mes", "fork and knife"}};
        // The quote opened on the first line closes on the third, so all three lines form the
        // question before the tab.
        QTest::newRow("a quote closing lines later takes them in")
            << "\"one, two\nthree,3\n\"a\tb" << QList<WordPair>{{"one, two three,3 a", "b"}};
        // When no closing quote follows, the quote reaches only to the end of its own line, and
        // the later lines are rows of their own.
        QTest::newRow("unclosed quote runs to the line's end")
            << "\"one, two\nthree,3\na\tb\n" << QList<WordPair>{{"one, two", ""}, {"three", "3"}, {"a", "b"}};
        QTest::newRow("unclosed quote in a tab row")
            << "x\t\"never\ny\tz" << QList<WordPair>{{"x", "never"}, {"y", "z"}};
        // Text right after a closing quote joins the same field.
        QTest::newRow("text after a closing quote kept") << "\"ab\"c, d\n\"x\"y\tz"
                                                         << QList<WordPair>{{"abc", "d"}, {"xy", "z"}};
        // Lines holding only blanks or tabs give no row.
        QTest::newRow("blank lines and rows skipped")
            << "\n  \nhouse,huis\n\n\t\n \t \n" << QList<WordPair>{{"house", "huis"}};
        // A line with no separator is all question, with an empty answer.
        QTest::newRow("no separator") << "house" << QList<WordPair>{{"house", ""}};
        // A leading tab gives an empty question.
        QTest::newRow("empty question") << "\thuis" << QList<WordPair>{{"", "huis"}};
        QTest::newRow("nothing") << "" << QList<WordPair>{};
    }
    void pairsFromText()
    {
        QFETCH(QString, text);
        QTEST(PairsFromText(text), "pairs");
    }

    // Rows as a file's fields are read paste back as they were; others come
    // back cleaned as a file's fields are.
    void copiedRowsPasteBackAsAFileReadsThem()
    {
        const QList<WordPair> pairs = {{"house", "huis"}, {"a, b", "c, d"}, {"\"quoted\"", "y\""},
                                       {"q", ""},         {"", "no question"}};
        // The copy is written as tab-separated rows ending in LF, so the first row fills exactly
        // eleven characters.
        const QString text = TextFromPairs(pairs);
        QCOMPARE(text.left(11), QStringLiteral("house\thuis\n"));
        // Commas, quotes and empty sides must all come back unchanged from the copied text.
        QCOMPARE(PairsFromText(text), pairs);
        // Rows that a file read would clean come back cleaned: end blanks dropped and a tab inside
        // a field turned into a blank.
        QCOMPARE(PairsFromText(TextFromPairs({{" blanks ", " dropped "}, {"tab\there", "x"}})),
                 (QList<WordPair>{{"blanks", "dropped"}, {"tab here", "x"}}));
    }

    // Tab-separated text pastes as the same text in a .tsv file is read.
    void pastedRowsReadAsATsvFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("spreadsheet rows") << "de eend\tthe duck\r\nde vis\tthe fish\r\n";
        QTest::newRow("cell of two lines") << "\"de vork\nhet mes\"\tfork and knife\nde lepel\tspoon";
        QTest::newRow("quotes doubled, blanks") << "\"zeg \"\"ja\"\"\"\t  say   yes \n\"a\tb\"\tc\td";
        QTest::newRow("empty cells") << "\tonly an answer\nonly a question\t\n\t\n";
    }
    void pastedRowsReadAsATsvFile()
    {
        QFETCH(QString, text);
        // The same text read as the bytes of a .tsv file is the reference.
        const ImportedTable table = ReadTsvTable(text.toUtf8());
        QVERIFY(table.ok);
        QList<WordPair> asFile;
        // Each row becomes a pair of its first two cells; QStringList::value gives an empty string
        // for a missing cell.
        for (const QStringList &row : table.rows)
            asFile.append({row.value(0), row.value(1)});
        QCOMPARE(PairsFromText(text), asFile);
    }
};

// Starts a non-GUI application object, as the tests use no widgets.
QTEST_GUILESS_MAIN(TestWordListFile)
#include "test_word_list_file.moc"
