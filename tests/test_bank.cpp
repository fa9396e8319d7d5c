// SPDX-License-Identifier: MIT
// Reading bank files, the two loads and the test-length rules.
#include "engine/quiz/bank.h"
#include "engine/lists/list_messages.h"
#include "tests/bank_files.h"
#include "tests/fakes.h"
#include "tests/junk_bytes.h"

#include <QtTest>

namespace {
// Expected once before each pass that appends the default bank to a chosen bank under 20 records.
// With 2 records and a 6-record default bank, the total goes 8, 14, 20, so it shows three times.
const QString kMustHave = QStringLiteral("You must have at least 20 Questions");
// Expected whenever a read does not come back Complete: no file was chosen, the file has no end
// line, too many records were read, or the default bank is missing.
const QString kBankError = QStringLiteral("Error in question file");
} // namespace

// Each case builds its own TestQuiz, so no bank, counter or window state carries over from one
// case to the next.
class TestBank : public QObject {
    Q_OBJECT
private slots:
    // Outcome is a BankRead compared as an int. bankSize is set only on Complete, while
    // recordCounter counts what was read even when the read fails. For example, 4 records with no
    // end line give Failed, size 0 and counter 4.
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("recordCounter");

        const auto complete = int(BankRead::Complete), failed = int(BankRead::Failed),
                   exhausted = int(BankRead::Exhausted);
        // CRLF, LF alone and CR alone all end lines, so each of the three files gives the same 3
        // records.
        QTest::newRow("three records") << BankText("My words", Records(3)) << complete << 3 << 3;
        QTest::newRow("LF only") << BankText("My words", Records(3), true, "\n") << complete << 3 << 3;
        QTest::newRow("lone CR") << BankText("My words", Records(3), true, "\r") << complete << 3 << 3;
        QTest::newRow("no records") << BankText("t", {}) << complete << 0 << 0;
        QTest::newRow("no end line") << BankText("t", Records(4), false) << failed << 0 << 4;
        // The third record has a question but no answer. The counter reaches 3, yet the bank stays
        // empty.
        QTest::newRow("ends inside a record")
            << BankText("t", Records(2), false) + "*\r\nq3\r\n" << failed << 0 << 3;
        // Three lines do not make up a whole header, so nothing is counted.
        QTest::newRow("header only") << QByteArray("1\r\n2\r\n3\r\n") << failed << 0 << 0;
        QTest::newRow("empty file") << QByteArray() << failed << 0 << 0;
        // 999 is the largest bank that still reads as Complete. At 1000 the read stops as
        // Exhausted with the counter held at 1000, even when the file has more.
        QTest::newRow("999 records") << BankText("t", Records(999)) << complete << 999 << 999;
        QTest::newRow("1000 records") << BankText("t", Records(1000)) << exhausted << 0 << 1000;
        QTest::newRow("1001 records") << BankText("t", Records(1001)) << exhausted << 0 << 1000;
        // The explicit length of 8 keeps the NUL and the bytes after it.
        QTest::newRow("binary garbage") << QByteArray("\0\xff\x01\r\x80\n\r\r", 8) << failed << 0 << 0;
    }
    // The same bytes go through the file read and the in-memory read, and both must agree on
    // outcome, size, counter and title.
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        TestQuiz t;
        t.write("bank.txt", file);
        QCOMPARE(int(ReadBankFile(t.state, t.path("bank.txt"))), outcome);
        QTEST(int(t.state.bankSize), "bankSize");
        QTEST(int(t.state.recordCounter), "recordCounter");
        // Whatever the file holds, the counter never passes one beyond the 1000th slot.
        QVERIFY(t.state.recordCounter <= 1001);
        // The same bytes read in memory, as the fuzz target reads them.
        QuizState inMemory;
        QCOMPARE(int(ReadBank(inMemory, file)), outcome);
        QCOMPARE(inMemory.bankSize, t.state.bankSize);
        QCOMPARE(inMemory.recordCounter, t.state.recordCounter);
        QCOMPARE(inMemory.bankTitle, t.state.bankTitle);
    }

    // The one walk of the format, which the loads and the word-list editor
    // share: every record up to the end line, answers as written, and where
    // it stopped; the bank's limits come after it.
    void walk_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<int>("records");

        // The end kinds record where the walk stopped. Unlike the bank reads, the walk has no
        // record limit.
        const auto endLine = int(BankFileEnd::EndLine), noEndLine = int(BankFileEnd::NoEndLine),
                   half = int(BankFileEnd::HalfRecord), shortHeader = int(BankFileEnd::ShortHeader);
        QTest::newRow("end line") << BankText("My words", Records(3)) << endLine << "My words" << true << 3;
        QTest::newRow("no end line") << BankText("t", Records(4), false) << noEndLine << "t" << true << 4;
        // The walk keeps only answered pairs, so the unanswered q3 is dropped and 2 pairs remain.
        QTest::newRow("ends inside a record")
            << BankText("t", Records(2), false) + "*\r\nq3\r\n" << half << "t" << true << 2;
        QTest::newRow("nothing read past the end line")
            << BankText("t", Records(2)) + "*\r\nq3\r\na3\r\n" << endLine << "t" << true << 2;
        // All 1500 records are walked and the end line is reached, while a bank read stops at
        // 1000.
        QTest::newRow("past the bank's thousand") << BankText("t", Records(1500)) << endLine << "t" << true << 1500;
        // The title is the fourth line, so it is kept even when the fifth line is missing. With
        // only three lines there is no title at all.
        QTest::newRow("title but no fifth line") << QByteArray("1\r\n2\r\n3\r\nt\r\n") << shortHeader << "t" << true << 0;
        QTest::newRow("header only") << QByteArray("1\r\n2\r\n3\r\n") << shortHeader << "" << false << 0;
    }
    void walk()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        const BankFile walked = BankFileFromBytes(file);
        QTEST(int(walked.end), "end");
        QTEST(walked.list.title, "title");
        QTEST(walked.hasTitle, "hasTitle");
        QCOMPARE(walked.list.pairs.size(), records);
        // Checking the last pair shows that records keep their file order and that none was
        // skipped.
        if (records > 0)
            QCOMPARE(walked.list.pairs.last(), (WordPair{QStringLiteral("q%1").arg(records),
                                                         QStringLiteral("a%1").arg(records)}));
    }

    // Own format or not, for a file no other format claims by its name or
    // first bytes. A bank file, however broken, stays one.
    void checkOwnFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("check");

        // A file that starts like a bank, or shows no other shape, stays a bank, even when it is
        // broken or empty.
        const auto bank = int(OwnFormatCheck::BankFile), tabs = int(OwnFormatCheck::TabSeparated),
                   notText = int(OwnFormatCheck::NotText);
        QByteArray tabRows;
        for (const char *row : {"de eend\tthe duck", "de vis\tthe fish", "de kat\tthe cat", "de hond\tthe dog"})
            tabRows += QByteArray(row) + "\r\n";
        QTest::newRow("three records") << BankText("My words", Records(3)) << bank;
        QTest::newRow("no records") << BankText("t", {}) << bank;
        QTest::newRow("no end line") << BankText("t", Records(4), false) << bank;
        QTest::newRow("ends inside a record") << BankText("t", Records(2), false) + "*\r\nq3\r\n" << bank;
        QTest::newRow("header only") << QByteArray("1\r\n2\r\n3\r\n") << bank;
        QTest::newRow("empty file") << QByteArray() << bank;
        QTest::newRow("a line of text") << QByteArray("just a line\n") << bank;
        // The title line is replaced with high bytes that are not ASCII. The file still counts as
        // a bank.
        QTest::newRow("Windows-1252") << BankText("t", {}) .replace("t\r\n", "\xe9\x80\x81\r\n") << bank;
        QTest::newRow("tabs in every question and answer")
            << BankText("t", {{"de\teend", "the\tduck"}, {"de\tvis", "the\tfish"}}) << bank;
        QTest::newRow("tabs in every question and answer, no end line")
            << BankText("t", {{"de\teend", "the\tduck"}, {"de\tvis", "the\tfish"}}, false) << bank;
        QTest::newRow("tab rows after a bank header, with an end line")
            << BankText("t", {}, false) + tabRows.repeated(3) + "END OF FILE\r\n" << bank;
        QTest::newRow("binary bytes with an end line where a marker stands")
            << QByteArray("\x01\x02\0\r\n\r\n\r\n\x03\r\n\r\nEND OF FILE\r\n", 27) << bank;
        QTest::newRow("tab rows") << tabRows << tabs;
        QTest::newRow("tab rows, LF only") << QByteArray(tabRows).replace("\r\n", "\n") << tabs;
        QTest::newRow("one tab row") << QByteArray("de eend\tthe duck") << tabs;
        // A title line without a tab, with blank lines between the rows, still reads as tab rows.
        QTest::newRow("tab rows under a title, blank lines between")
            << "Dieren\r\n\r\n" + QByteArray(tabRows).replace("\r\n", "\r\n\r\n") << tabs;
        // A quoted cell may span two lines and still count as a single row.
        QTest::newRow("tab rows, a cell of two lines in each")
            << QByteArray("\"de vork\nhet mes\"\tfork and knife\n\"de lepel\nde pan\"\tspoon and pan\n") << tabs;
        // A final line with no tab keeps the file a bank.
        QTest::newRow("tab on two lines in three") << QByteArray("a\tb\r\nc\td\r\ne\r\n") << bank;
        // A tab inside quotes is part of a cell, so these lines have no separating tab.
        QTest::newRow("tabs inside quotes only")
            << QByteArray("\"de eend\tthe duck\"\r\n\"de vis\tthe fish\"\r\n") << bank;
        // Control bytes, random bytes with or without a NUL, and tab rows stored two bytes per
        // character all count as not text.
        QTest::newRow("control characters, no tab") << QByteArray(300, '\x01') << notText;
        QTest::newRow("random bytes") << JunkBytes(3000) << notText;
        QTest::newRow("random bytes without a NUL") << JunkBytes(3000, false) << notText;
        QTest::newRow("UTF-16 tab rows") << QByteArray("\xff\xfe" "a\0\t\0b\0\r\0\n\0", 12) << notText;
    }
    void checkOwnFormat()
    {
        QFETCH(QByteArray, file);
        QTEST(int(CheckOwnFormat(file)), "check");
    }

    // Slots start at 1. Questions are kept as typed, while answers are lowercased, accented
    // letters included, and keep their outer spaces.
    void readKeepsTitleAndRecords()
    {
        TestQuiz t;
        t.write("bank.txt", BankText("My words", {{"house", "Huis"}, {"one", QString::fromUtf8("ÉÉN")},
                                                  {"Stays", " As Typed "}}));
        QCOMPARE(ReadBankFile(t.state, t.path("bank.txt")), BankRead::Complete);
        QCOMPARE(t.state.bankTitle, QStringLiteral("My words"));
        QCOMPARE(t.state.bankQuestions[1], QStringLiteral("house"));
        QCOMPARE(t.state.bankAnswers[1], QStringLiteral("huis"));
        QCOMPARE(t.state.bankAnswers[2], QString::fromUtf8("één"));
        QCOMPARE(t.state.bankQuestions[3], QStringLiteral("Stays"));
        QCOMPARE(t.state.bankAnswers[3], QStringLiteral(" as typed "));
    }

    // After the five-line header, the misspelt end line is the first marker. The exact end line
    // then falls in the answer position and is lowercased to "end of file". The end line with a
    // trailing space is the second marker, and only the last exact end line stops the read, so
    // "after" is never read.
    void endLineOnlyExactlyAtAMarker()
    {
        // Misspelt end lines are ordinary markers; an end line in a question
        // or answer position is just text.
        TestQuiz t;
        QByteArray file = "h\r\nh\r\nh\r\nt\r\nh\r\n"
                          "end of file\r\nq1\r\nEND OF FILE\r\n"
                          "END OF FILE \r\nq2\r\na2\r\n"
                          "END OF FILE\r\nafter\r\n";
        t.write("bank.txt", file);
        QCOMPARE(ReadBankFile(t.state, t.path("bank.txt")), BankRead::Complete);
        QCOMPARE(t.state.bankSize, 2);
        QCOMPARE(t.state.bankAnswers[1], QStringLiteral("end of file"));
        QCOMPARE(t.state.bankQuestions[2], QStringLiteral("q2"));
    }

    // The second file appends after slot 998: bq1 goes to 999 and bq2 to 1000, and the counter
    // reaches 1001 with the read Failed. bankSize keeps the first read's 998, while the title is
    // already replaced by the second file's.
    void readAppendsAndStopsAtTheLastSlot()
    {
        TestQuiz t;
        t.write("a.txt", BankText("first", Records(998)));
        t.write("b.txt", BankText("second", Records(5, "b")));
        QCOMPARE(ReadBankFile(t.state, t.path("a.txt")), BankRead::Complete);
        QCOMPARE(ReadBankFile(t.state, t.path("b.txt")), BankRead::Failed);
        QCOMPARE(t.state.recordCounter, 1001);
        QCOMPARE(t.state.bankSize, 998);
        QCOMPARE(t.state.bankQuestions[1000], QStringLiteral("bq2"));
        QCOMPARE(t.state.bankTitle, QStringLiteral("second"));
        // Once past the last slot the counter stays there.
        QCOMPARE(ReadBankFile(t.state, t.path("b.txt")), BankRead::Failed);
        QCOMPARE(t.state.recordCounter, 1001);
    }

    // Setting the counter back to 0 makes the second load write again from slot 1. The counter
    // ends at 3, yet slot 3 keeps both the old question and the old answer.
    void halfRecordLeavesItsSlotAlone()
    {
        // A file that ends between a question and its answer must not pair the
        // question with the answer an earlier load left in that slot.
        TestQuiz t;
        t.write("full.txt", BankText("t", Records(3, "old")));
        t.write("half.txt", BankText("t", Records(2), false) + "*\r\nq3\r\n");
        QCOMPARE(ReadBankFile(t.state, t.path("full.txt")), BankRead::Complete);
        t.state.recordCounter = 0;
        QCOMPARE(ReadBankFile(t.state, t.path("half.txt")), BankRead::Failed);
        QCOMPARE(t.state.recordCounter, 3);
        QCOMPARE(t.state.bankQuestions[2], QStringLiteral("q2"));
        QCOMPARE(t.state.bankQuestions[3], QStringLiteral("oldq3"));
        QCOMPARE(t.state.bankAnswers[3], QStringLiteral("olda3"));
    }

    // The welcome dialog is shown and the main window disabled beforehand, as at start-up. The
    // load must hide the dialog and give the main window back.
    void defaultLoad()
    {
        TestQuiz t;
        t.state.allTimeAverage = 64;
        t.state.questionsPerTest = 30;
        t.state.sessionTotal = 99;
        t.write("dutch.txt", BankText("Default", Records(40)));
        t.windows.shown = {Dialog::Welcome};
        t.windows.mainEnabled = false;
        LoadDefaultBank(t.quiz);
        QVERIFY(t.windows.messages.isEmpty());
        // 40 records is at least 30, so the length of 30 is kept and its menu item ticked. The
        // session figures start over.
        QCOMPARE(t.state.bankSize, 40);
        QCOMPARE(t.state.questionsPerTest, 30);
        QCOMPARE(t.state.sessionTotal, 0);
        QCOMPARE(t.state.sessionCount, 1);
        QCOMPARE(t.state.answerMode, -1);
        QCOMPARE(t.state.welcomeDone, 1);
        QCOMPARE(t.windows.texts[Element::SessionLine],
                 QStringLiteral("This session's average pass rate is 0 percent."));
        QCOMPARE(t.windows.texts[Element::AllTimeLine], QStringLiteral("All time average is 64"));
        QCOMPARE(t.windows.texts[Element::QuestionBox], QString());
        QVERIFY(t.windows.ticked[Element::ThirtyMenu]);
        QVERIFY(t.windows.enabled[Element::StartMenu]);
        QVERIFY(!t.windows.enabled[Element::AnswerBox]);
        QVERIFY(t.windows.mainEnabled);
        QVERIFY(t.windows.shown.isEmpty());
        // The main window comes back last, after the work.
        QCOMPARE(t.windows.log.last(), QStringLiteral("hide %1").arg(int(Dialog::Welcome)));
    }

    // No default bank file is written, so the load reports the bank error. The empty bank then
    // forces a length of 10.
    void defaultLoadWithoutBank()
    {
        TestQuiz t;
        t.state.questionsPerTest = 20;
        LoadDefaultBank(t.quiz);
        QCOMPARE(t.windows.messages, QStringList{kBankError});
        QCOMPARE(t.state.bankSize, 0);
        QCOMPARE(t.state.questionsPerTest, 10);
        QVERIFY(t.windows.enabled[Element::StartMenu]);
        QVERIFY(t.windows.mainEnabled);
    }

    // The rows trace the top-up. 15 chosen plus 25 default records give 40. 3 records read before
    // a missing end line give 28. 1000 records leave the counter exhausted, so the default read
    // fails and the size is 0. An empty default bank adds nothing, so it stops after one pass. A
    // missing default bank leaves the chosen title in place.
    void chosenLoad_data()
    {
        QTest::addColumn<QByteArray>("chosen"); // empty: the dialog returns ""
        QTest::addColumn<QByteArray>("defaultBank");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<QString>("title");

        const QByteArray default25 = BankText("Default", Records(25, "d"));
        QTest::newRow("enough records") << BankText("Mine", Records(20)) << default25 << QStringList{} << 20
                                        << "Mine";
        QTest::newRow("15 records topped up")
            << BankText("Mine", Records(15)) << default25 << QStringList{kMustHave} << 40 << "Default";
        QTest::newRow("cancelled before any file")
            << QByteArray() << default25 << QStringList{kBankError, kMustHave} << 25 << "Default";
        QTest::newRow("no end line: top-up after what was read")
            << BankText("Mine", Records(3), false) << default25 << QStringList{kBankError, kMustHave} << 28
            << "Default";
        QTest::newRow("1000 records: exhausted, top-up fails")
            << BankText("Mine", Records(1000)) << default25 << QStringList{kMustHave, kBankError} << 0
            << "Default";
        QTest::newRow("short default bank is appended again and again")
            << BankText("Mine", Records(2)) << BankText("Default", Records(6, "d"))
            << QStringList{kMustHave, kMustHave, kMustHave} << 20 << "Default";
        QTest::newRow("empty default bank stops after one pass")
            << BankText("Mine", Records(2)) << BankText("Default", {}) << QStringList{kMustHave} << 2
            << "Default";
        QTest::newRow("missing default bank")
            << BankText("Mine", Records(2)) << QByteArray() << QStringList{kMustHave, kBankError} << 2 << "Mine";
    }
    void chosenLoad()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, defaultBank);
        QFETCH(QStringList, messages);
        TestQuiz t;
        // An empty defaultBank means no default bank file at all.
        if (!defaultBank.isEmpty())
            t.write("dutch.txt", defaultBank);
        // With no answer queued, the fake file dialog returns an empty path, as when the choice is
        // cancelled.
        if (!chosen.isEmpty()) {
            t.write("mine.txt", chosen);
            t.windows.fileDialogAnswers = {t.path("mine.txt")};
        }
        t.state.questionsPerTest = 20;
        t.state.questionFile = QStringLiteral("before");
        LoadChosenBank(t.quiz);
        // The program's own files first, so they are what the dialog lists at first.
        QCOMPARE(t.windows.filters, QStringList{QStringLiteral("Questions (*.Txt);;Word lists (*.tsv *.csv *.kvtml);;All files (*)")});
        QCOMPARE(t.windows.messages, messages);
        QTEST(int(t.state.bankSize), "bankSize");
        QTEST(t.state.bankTitle, "title");
        // The chosen path is stored only when a file was given. A cancelled choice clears the path
        // that was there before.
        QCOMPARE(t.state.questionFile, chosen.isEmpty() ? QString() : t.path("mine.txt"));
        QVERIFY(t.state.recordCounter <= 1001);
        // Under 30 records the length rule forces 10, whatever was set before.
        if (t.state.bankSize < 30)
            QCOMPARE(t.state.questionsPerTest, 10);
    }

    // Default records follow the chosen ones: slot 16 holds dq1, and slot 40 (15 + 25) holds da25.
    void chosenLoadKeepsRecordOrder()
    {
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25, "d")));
        t.write("mine.txt", BankText("Mine", Records(15)));
        t.windows.fileDialogAnswers = {t.path("mine.txt")};
        LoadChosenBank(t.quiz);
        QCOMPARE(t.state.bankQuestions[15], QStringLiteral("q15"));
        QCOMPARE(t.state.bankQuestions[16], QStringLiteral("dq1"));
        QCOMPARE(t.state.bankAnswers[40], QStringLiteral("da25"));
    }

    void loadsReadThroughTheQuizReader()
    {
        // Nothing on disk: both files come from memory, and the loads ask
        // for exactly the chosen file and the default bank.
        TestQuiz t;
        const QString chosen = QStringLiteral("/nowhere/mine.txt");
        const QString defaultBank = t.path("dutch.txt");
        QStringList asked;
        // Every read goes through this function instead of the disk, so the order of the paths it
        // was asked for can be checked.
        t.files.bytes = [&](const QString &path) -> std::optional<QByteArray> {
            asked << path;
            if (path == chosen)
                return BankText("Mine", Records(15));
            if (path == defaultBank)
                return BankText("Default", Records(25, "d"));
            return std::nullopt;
        };
        t.windows.fileDialogAnswers = {chosen};
        LoadDefaultBank(t.quiz);
        LoadChosenBank(t.quiz);
        // The default load asks for the default bank. The chosen load asks for the chosen file,
        // then for the default bank again to top up the 15 records.
        QCOMPARE(asked, (QStringList{defaultBank, chosen, defaultBank}));
        QCOMPARE(t.windows.messages, QStringList{kMustHave});
        QCOMPARE(t.state.bankSize, 40);
        QCOMPARE(t.state.bankQuestions[16], QStringLiteral("dq1"));
        QVERIFY(!QFile::exists(defaultBank));
    }

    // A test in progress is ended: its answer box and end menu are disabled. The heading text and
    // answerMode are left as they were.
    void chosenLoadDropsARunningTest()
    {
        TestQuiz t;
        t.write("mine.txt", BankText("Mine", Records(20)));
        t.windows.fileDialogAnswers = {t.path("mine.txt")};
        t.windows.texts[Element::Heading] = QStringLiteral("RIGHT!");
        t.state.answerMode = 0;
        LoadChosenBank(t.quiz);
        QVERIFY(!t.windows.enabled[Element::AnswerBox]);
        QVERIFY(!t.windows.enabled[Element::EndMenu]);
        QVERIFY(t.windows.enabled[Element::StartMenu]);
        QCOMPARE(t.windows.texts[Element::Heading], QStringLiteral("RIGHT!"));
        QCOMPARE(t.state.answerMode, 0);
    }

    // Below 30 records the length is forced to 10, while at 30 the length already set is kept. A
    // length that matches no menu item, such as 15, ticks none of them.
    void lengthRule_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QList<bool>>("ticks"); // 10, 20, 30
        QTest::newRow("small bank forces 10") << 29 << 30 << 10 << QList<bool>{true, false, false};
        QTest::newRow("large bank keeps 20") << 30 << 20 << 20 << QList<bool>{false, true, false};
        QTest::newRow("odd length ticks nothing") << 500 << 15 << 15 << QList<bool>{false, false, false};
    }
    void lengthRule()
    {
        QFETCH(int, bankSize);
        QFETCH(int, before);
        QFETCH(QList<bool>, ticks);
        TestQuiz t;
        t.state.bankSize = bankSize;
        t.state.questionsPerTest = before;
        ApplyTestLengthRule(t.quiz);
        QTEST(int(t.state.questionsPerTest), "after");
        // value() gives false for a menu item that was never ticked.
        QCOMPARE(t.windows.ticked.value(Element::TenMenu), ticks[0]);
        QCOMPARE(t.windows.ticked.value(Element::TwentyMenu), ticks[1]);
        QCOMPARE(t.windows.ticked.value(Element::ThirtyMenu), ticks[2]);
    }

    // Choosing 20 is accepted with 25 records and refused with a message at 19. With exactly 20
    // records the length stays at 10 and no message is shown.
    void chooseLength_data()
    {
        QTest::addColumn<int>("bankSize");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("25 records, 20 accepted") << 25 << 20 << QStringList{};
        QTest::newRow("20 records, 20 does nothing") << 20 << 10 << QStringList{};
        QTest::newRow("19 records, 20 refused") << 19 << 10 << QStringList{"Not enough questions"};
    }
    void chooseLength()
    {
        QFETCH(int, bankSize);
        QFETCH(QStringList, messages);
        TestQuiz t;
        t.state.bankSize = bankSize;
        t.state.questionsPerTest = 10;
        ChooseTestLength(t.quiz, 20);
        QTEST(int(t.state.questionsPerTest), "length");
        QCOMPARE(t.windows.messages, messages);
        if (t.state.questionsPerTest == 20) {
            QVERIFY(t.windows.ticked[Element::TwentyMenu]);
            QVERIFY(!t.windows.ticked[Element::TenMenu]);
            QVERIFY(!t.windows.ticked[Element::ThirtyMenu]);
        } else {
            // When the length does not change, no menu item is ticked at all.
            QVERIFY(t.windows.ticked.isEmpty());
        }
    }
};

// The cases run with a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestBank)
#include "test_bank.moc"
