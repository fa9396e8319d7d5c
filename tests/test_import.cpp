// SPDX-License-Identifier: MIT
// "Load question file" with the word lists learners already have: a list of
// another format loads exactly as the program's own file with the same title
// and records would, record limit, top-up and messages included.
#include "engine/quiz/bank.h"
#include "engine/lists/convert.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/learner_choices.h"
#include "engine/lists/question_file_writer.h"
#include "engine/lists/word_list_source.h"
#include "tests/fakes.h"
#include "tests/junk_bytes.h"
#include "tests/read_on_thread.h"
#include "tests/word_list_fixtures.h"

#include <QtTest>
#include <sys/stat.h>

// Checks that a word list in another format, loaded through LoadChosenBank, leaves the same quiz
// state and messages as the program's own file with the same title and records. The formats
// covered are tab- or semicolon-separated text, CSV, KVTML and flashcard exports in .txt. Load
// builds a fresh TestQuiz holding a 25-record default bank, writes the chosen file, queues its
// path as the fake file dialog's answer, loads it, and snapshots size, counter, title, messages
// and the last record. Comparing two snapshots is the central check. Other tests call
// ReadWordListFile, EditedAsCopy and ConvertedWordList directly: editing as a copy or in place,
// refusing folders, pipes and missing paths, the 999-pair limit, remembered preview columns, and
// lists that load nothing.
Q_DECLARE_METATYPE(WordList)

namespace {

// Rows run from 1 to n with tabs and CRLF line ends: Tsv(2) is "Vraag 1\tAntwoord 1\r\nVraag
// 2\tAntwoord 2\r\n".
QByteArray Tsv(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += QStringLiteral("Vraag %1\tAntwoord %1\r\n").arg(i).toUtf8();
    return bytes;
}

// Builds a KVTML 2.0 list titled Kleuren with n entries. Translation 0 holds "colour i" and
// translation 1 holds "Kleur i", and the tests expect them as question and answer in that order.
QByteArray Kvtml(int n)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">"
                       "<information><title>Kleuren</title></information><entries>";
    for (int i = 1; i <= n; ++i)
        bytes += QStringLiteral("<entry id=\"%1\"><translation id=\"0\"><text>colour %1</text></translation>"
                                "<translation id=\"1\"><text>Kleur %1</text></translation></entry>")
                     .arg(i)
                     .toUtf8();
    // The closing tags are added after the loop, so even Kvtml(0) is a complete document.
    return bytes + "</entries></kvtml>";
}

// The same records in the program's own format.
QByteArray Own(const QString &title, int n, const QString &question, const QString &answer)
{
    // question and answer are patterns whose %1 is filled with the record number, counting from 1.
    QList<std::pair<QString, QString>> records;
    for (int i = 1; i <= n; ++i)
        records.append({question.arg(i), answer.arg(i)});
    return BankText(title, records);
}

// A snapshot of what one load leaves behind. The defaulted operator== compares every field.
struct Loaded {
    // counter is the quiz's record counter, which the code below treats as possibly one past the
    // last slot.
    qint16 size, counter;
    QString title;
    QStringList messages;
    // lastWritten is the last answer as AnswerAsWritten gives it, so the answer's capitals are
    // compared too.
    QString lastQuestion, lastAnswer, lastWritten;
    bool operator==(const Loaded &) const = default;
};

Loaded Load(const QString &name, const QByteArray &bytes)
{
    // Every Load uses a fresh TestQuiz, so the two loads being compared share no state.
    TestQuiz t;
    t.write("dutch.txt", BankText("Default", Records(25, "d")));
    t.write(name, bytes);
    // The fake file dialog returns this path, so LoadChosenBank loads the file without any user.
    t.windows.fileDialogAnswers = {t.path(name)};
    LoadChosenBank(t.quiz);
    // The counter can stand one past the last slot.
    const int last = qBound<int>(1, t.state.recordCounter, kBankSlots);
    return {t.state.bankSize, t.state.recordCounter, t.state.bankTitle, t.windows.messages,
            t.state.bankQuestions[last], t.state.bankAnswers[last], AnswerAsWritten(t.quiz, last)};
}

} // namespace

class TestImport : public QObject {
    Q_OBJECT
private slots:
    // The import preview's choices are kept in a settings file of the test's own.
    void initTestCase()
    {
        // Test mode moves QStandardPaths to test locations. The US English locale fixes number
        // formatting in messages, such as "1,000" below.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // init runs before every test function. Clearing this settings store stops import choices
    // remembered in one test from being proposed in the next.
    void init() { QSettings(QSettings::NativeFormat, QSettings::UserScope, "QuellOrn", "QuellOrn").clear(); }

    void loadsAsTheOwnFormatWould_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("own"); // the same list in the program's format
        // 25, 15 and 999 records. 15 is below the 20 questions the loader asks for, so the two
        // loads' messages must match there too.
        for (int n : {25, 15, 999}) {
            QTest::addRow("tsv, %d records", n) << "words.tsv" << Tsv(n) << Own("words", n, "Vraag %1", "Antwoord %1");
            QTest::addRow("kvtml, %d records", n)
                << "kleuren.kvtml" << Kvtml(n) << Own("Kleuren", n, "colour %1", "Kleur %1");
        }
        // The header row is dropped and the doubled quotes inside a quoted field become single
        // quotes. Then 24 rows follow with ';' in place of tabs, 25 records in all.
        QTest::newRow("csv with a header and quotes")
            << "list.CSV" << QByteArray("question;answer\r\n\"de \"\"kat\"\"\";Cat\r\n" + Tsv(24).replace('\t', ';'))
            << BankText("list", QList<std::pair<QString, QString>>{{"de \"kat\"", "Cat"}}
                                    + [] {
                                          // The 24 numbered pairs that follow the quoted first
                                          // record.
                                          QList<std::pair<QString, QString>> rest;
                                          for (int i = 1; i <= 24; ++i)
                                              rest.append({QStringLiteral("Vraag %1").arg(i),
                                                           QStringLiteral("Antwoord %1").arg(i)});
                                          return rest;
                                      }());
        // A spreadsheet's or the clipboard's rows in a .txt: no bank file.
        for (int n : {25, 15})
            QTest::addRow("tab-separated .txt, %d records", n)
                << "words.txt" << Tsv(n) << Own("words", n, "Vraag %1", "Antwoord %1");
        // The '#' lines set the separator and turn on html. The <b> tags then drop out of the
        // answers, so the records equal the plain ones.
        QTest::newRow("flashcard export with html")
            << "deck.txt" << QByteArray("#separator:tab\n#html:true\n") + Tsv(30).replace("Antwoord", "<b>Antwoord</b>")
            << Own("deck", 30, "Vraag %1", "Antwoord %1");
    }
    void loadsAsTheOwnFormatWould()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, own);
        // Both sides go through the same Load, so the default bank, the fake dialog and the
        // messages are set up identically.
        const Loaded imported = Load(name, bytes);
        Loaded expected = Load(QStringLiteral("own.txt"), own);
        // The fields are compared one at a time so that a failure names the field that differs.
        QCOMPARE(imported.size, expected.size);
        QCOMPARE(imported.counter, expected.counter);
        QCOMPARE(imported.title, expected.title);
        QCOMPARE(imported.messages, expected.messages);
        QCOMPARE(imported.lastQuestion, expected.lastQuestion);
        QCOMPARE(imported.lastAnswer, expected.lastAnswer);
        QCOMPARE(imported.lastWritten, expected.lastWritten); // as written, capitals kept
    }

    void editorReadsTheListAsWritten()
    {
        TestQuiz t;
        t.write("own.txt", BankText("Huis en tuin", {{"the house", "Het Huis"}, {"the garden", "De Tuin"}}, false));
        t.write("words.tsv", "the cat\tDe Kat\n");
        // imported starts true, so the check below sees ReadWordListFile set it to false for the
        // program's own format.
        bool imported = true;
        const auto own = ReadWordListFile(t.path("own.txt"), &imported);
        QVERIFY(own && !imported);
        QCOMPARE(*own, (WordList{"Huis en tuin", {{"the house", "Het Huis"}, {"the garden", "De Tuin"}}}));
        const auto tsv = ReadWordListFile(t.path("words.tsv"), &imported);
        QVERIFY(tsv && imported);
        // A .tsv list takes its file name, without the extension, as its title.
        QCOMPARE(*tsv, (WordList{"words", {{"the cat", "De Kat"}}}));
        // A missing file gives no list. The flag and problem arguments can be left out.
        QVERIFY(!ReadWordListFile(t.path("missing.txt")));
    }

    // The editor opens the list that comes with the program, and a list of
    // another format, as a copy; the user's own lists as they are.
    void editedAsCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asCopy");
        const QByteArray own = BankText("Huis", {{"the house", "Het Huis"}}, false);
        QTest::newRow("own list") << "own.txt" << own << false;
        // The program's own bytes under the default list's name, in the program's folder, are
        // still edited as a copy.
        QTest::newRow("default list") << QString(kDefaultBankName) << own << true;
        QTest::newRow("tab-separated list") << "words.tsv" << QByteArray("the cat\tDe Kat\n") << true;
        QTest::newRow("tab-separated .txt") << "words.txt" << Tsv(3) << true;
        QTest::newRow("kvtml list") << "kleuren.kvtml" << Kvtml(3) << true;
        // A file with the default list's name but in another folder is the user's own, so the path
        // decides, not the name.
        QTest::newRow("own list named like the default one, elsewhere")
            << QStringLiteral("lists/%1").arg(kDefaultBankName) << own << false;
    }
    void editedAsCopy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asCopy);
        TestQuiz t;
        // The lists folder has to exist before the last row can write its file there.
        QVERIFY(QDir(t.folder.path()).mkpath("lists"));
        t.write(name, bytes);
        bool imported = false;
        // ReadWordListFile sets imported, and EditedAsCopy takes that flag together with the
        // file's path and the default list's path.
        QVERIFY(ReadWordListFile(t.path(name), &imported));
        QCOMPARE(EditedAsCopy(t.path(name), t.quiz.programFile(kDefaultBankName), imported), asCopy);
    }

    // The editor reads what the Load dialog chose, whatever that is: a folder
    // or a pipe is refused at once, with the reason.
    void editorRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("pipe without a writer") << "pipe" << "%1 is not an ordinary file, so it cannot be read.";
        QTest::newRow("folder") << "folder" << "%1 is a folder, not a file.";
        QTest::newRow("missing") << "missing" << "%1 does not exist.";
    }
    void editorRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        TestQuiz t;
        const QString path = t.path("words.csv");
        // mkfifo makes a named pipe with no writer. Opening such a pipe for reading blocks until a
        // writer appears, which is why the read runs on another thread.
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(t.folder.path()).mkdir("words.csv"));
        std::optional<WordList> list;
        QString given;
        // The read runs inside ReadOnThread, and read.done is then polled from this thread.
        const ReadOnThread read(path, [&] { list = ReadWordListFile(path, nullptr, &given); });
        // Generous: only a read that blocks comes near it.
        QTRY_VERIFY_WITH_TIMEOUT(read.done, 20000);
        QVERIFY(!list);
        // The message names the path with native separators.
        QCOMPARE(given, problem.arg(QDir::toNativeSeparators(path)));
    }

    // More pairs than a bank holds: one message with the count, then the
    // first 999 as a file of those 999 would load.
    void overfullListLoadsItsFirst999_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("message");
        // The US English locale set in initTestCase writes 1000 as "1,000" and 1200 as "1,200".
        QTest::newRow("1000") << 1000 << "This list has 1,000 pairs; a test bank holds 999: the first 999 are used";
        QTest::newRow("1200") << 1200 << "This list has 1,200 pairs; a test bank holds 999: the first 999 are used";
    }
    void overfullListLoadsItsFirst999()
    {
        QFETCH(int, n);
        QFETCH(QString, message);
        // Each count is tried once as a TSV list and once as a KVTML list.
        for (const auto &[name, bytes] : {std::pair{QStringLiteral("words.tsv"), Tsv(n)},
                                          std::pair{QStringLiteral("kleuren.kvtml"), Kvtml(n)}}) {
            const Loaded imported = Load(name, bytes);
            QCOMPARE(imported.messages, QStringList{message});
            // The extension picks the own-format twin: 999 records with the same title and texts
            // as the imported list.
            const Loaded expected = Load(QStringLiteral("own.txt"), name.endsWith(u".tsv")
                                                                         ? Own("words", 999, "Vraag %1", "Antwoord %1")
                                                                         : Own("Kleuren", 999, "colour %1", "Kleur %1"));
            QCOMPARE(imported.size, expected.size);
            QCOMPARE(imported.lastQuestion, expected.lastQuestion);
            QCOMPARE(imported.title, expected.title);
        }
        // The editor holds every row.
        TestQuiz t;
        // Reading for the editor applies no limit, so all n rows come back.
        t.write("words.tsv", Tsv(n));
        const auto list = ReadWordListFile(t.path("words.tsv"));
        QVERIFY(list);
        QCOMPARE(list->pairs.size(), n);
    }

    // The preview shows the proposed columns; what the learner chooses there
    // loads, and is proposed again for that file the next time.
    void previewChoicesLoadAndAreRemembered()
    {
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25, "d")));
        // The first row is a header that is not named question and answer. It is still not loaded:
        // 24 records result from 24 data rows.
        t.write("words.csv", "Nederlands;Engels;Opmerking\r\n" + Tsv(24).replace('\t', ';'));
        // Two answers are queued, one for each LoadChosenBank call below.
        t.windows.fileDialogAnswers = {t.path("words.csv"), t.path("words.csv")};
        // The fake preview swaps the proposed columns before accepting.
        t.windows.chooseImport = [](ImportChoices &choices) { std::swap(choices.questionColumn, choices.answerColumn); };
        LoadChosenBank(t.quiz);
        // importChoices logs what the preview proposed, before the swap: question column 0 and
        // answer column 1.
        QCOMPARE(t.windows.importChoices, (QList<ImportChoices>{{true, 0, 1}}));
        QCOMPARE(t.state.bankSize, qint16(24));
        // The swap took effect: record 1's question is the text from the answer column.
        QCOMPARE(t.state.bankQuestions[1], QStringLiteral("Antwoord 1"));
        QVERIFY(t.windows.messages.isEmpty());
        // With no chooseImport the fake preview leaves the proposal as it is, so the second load
        // shows what was remembered.
        t.windows.chooseImport = nullptr;
        LoadChosenBank(t.quiz);
        // The proposal for the same file is now the swapped columns, question 1 and answer 0.
        QCOMPARE(t.windows.importChoices.last(), (ImportChoices{true, 1, 0}));
        QCOMPARE(t.state.bankQuestions[1], QStringLiteral("Antwoord 1"));
        // The editor opens the list with the columns chosen for it.
        const auto list = ReadWordListFile(t.path("words.csv"), nullptr, nullptr, true);
        QVERIFY(list);
        QCOMPARE(list->pairs.first(), (WordPair{"Antwoord 1", "Vraag 1"}));
    }

    // Declining the preview, or a list in one language, leaves the bank and
    // the question file as they were.
    void declinedOrRefusedListLoadsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("messages");
        // Declining the preview changes nothing and shows no message.
        QTest::newRow("declined") << "words.tsv" << Tsv(30) << false << QStringList{};
        QTest::newRow("one language")
            << "apples.kvtml"
            << QByteArray("<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>English</name>"
                          "</identifier></identifiers><entries><entry><translation id=\"0\"><text>apple</text></translation></entry>"
                          "</entries></kvtml>")
            << true << QStringList{"This list has words in one language only: there are no answers to ask for."};
        QTest::newRow("one column") << "apples.csv" << QByteArray("apple\npear\n") << true
                                    << QStringList{"This list has words in one language only: there are no answers to ask for."};
        // %1: the file's path.
        const QStringList noPairs{"No word pairs could be read from %1."};
        QTest::newRow("empty csv") << "leeg.csv" << QByteArray() << true << noPairs;
        // Fields holding only blanks count as empty, so neither row is a pair.
        QTest::newRow("csv of blank fields") << "leeg.csv" << QByteArray(" , \r\n,\r\n") << true << noPairs;
        QTest::newRow("header row only") << "kop.csv" << QByteArray("question,answer\r\n") << true << noPairs;
        // One row has no answer and the other has no question, so neither counts as a pair.
        QTest::newRow("every row without an answer")
            << "half.tsv" << QByteArray("appel\t\r\n\tapple\r\n") << true << noPairs;
        // Random bytes give no pairs whatever the extension, whether or not they contain a NUL.
        QTest::newRow("random bytes named .txt") << "junk.txt" << JunkBytes(3000) << true << noPairs;
        QTest::newRow("random bytes without a NUL, named .txt")
            << "junk.txt" << JunkBytes(3000, false) << true << noPairs;
        QTest::newRow("random bytes, no extension") << "junk" << JunkBytes(3000) << true << noPairs;
    }
    void declinedOrRefusedListLoadsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accept);
        QFETCH(QStringList, messages);
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25, "d")));
        t.write(name, bytes);
        // Fills in the path of this row's file, with native separators, as the messages show it.
        messages.replaceInStrings(QStringLiteral("%1"), QDir::toNativeSeparators(t.path(name)));
        // The default bank is loaded first, so the state copied below has something to keep.
        LoadDefaultBank(t.quiz);
        const QuizState before = t.state;
        t.windows.acceptImport = accept;
        t.windows.fileDialogAnswers = {t.path(name)};
        LoadChosenBank(t.quiz);
        QCOMPARE(t.windows.messages, messages);
        QCOMPARE(t.state.bankSize, before.bankSize);
        QCOMPARE(t.state.bankTitle, before.bankTitle);
        QCOMPARE(t.state.questionFile, before.questionFile);
        QCOMPARE(t.state.bankQuestions[1], before.bankQuestions[1]);
        // The loaded bank is still the default list from the program's folder.
        QCOMPARE(LoadedBankPath(t.quiz), t.quiz.programFile(kDefaultBankName));
        // Each refusal message the load shows is also the problem the editor's reading reports.
        if (!messages.isEmpty()) {
            QString problem;
            QVERIFY(!ReadWordListFile(t.path(name), nullptr, &problem));
            QCOMPARE(problem, messages.first());
        }
    }

    // The Load menu, the word-list editor and --convert take a .txt as the
    // same format: rows with tabs as tab-separated text, edited as a copy;
    // bytes that are no text as no list at all.
    void txtOfAnotherFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<WordList>("list"); // no title: nothing can be read
        QTest::newRow("tab rows")
            << QByteArray("de eend\tthe duck\r\nde vis\tthe fish\r\nde kat\tthe cat\r\n")
            << WordList{"dieren", {{"de eend", "the duck"}, {"de vis", "the fish"}, {"de kat", "the cat"}}};
        // The quoted cell's line break comes out as a blank, and the last row needs no line end.
        QTest::newRow("tab rows, a cell of two lines, no last line end")
            << QByteArray("\"de vork\nhet mes\"\tfork and knife\nde lepel\tthe spoon")
            << WordList{"dieren", {{"de vork het mes", "fork and knife"}, {"de lepel", "the spoon"}}};
        // An empty WordList, and so an empty title, marks the row where no list can be read.
        QTest::newRow("random bytes") << JunkBytes(3000) << WordList{};
    }
    void txtOfAnotherFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(WordList, list);
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25, "d")));
        t.write("dieren.txt", bytes);
        const QString path = t.path("dieren.txt");
        const QString noPairs = QStringLiteral("No word pairs could be read from %1.").arg(QDir::toNativeSeparators(path));

        LoadDefaultBank(t.quiz);
        t.windows.fileDialogAnswers = {path};
        LoadChosenBank(t.quiz);
        // The preview is shown only when there is a list to show.
        QCOMPARE(t.windows.importChoices.size(), list.title.isEmpty() ? 0 : 1); // the preview was shown
        if (list.title.isEmpty()) {
            QCOMPARE(t.windows.messages, QStringList{noPairs});
            QCOMPARE(t.state.bankTitle, QStringLiteral("Default"));
        } else {
            QCOMPARE(LoadedBankPath(t.quiz), path);
            QCOMPARE(t.state.bankQuestions[2], list.pairs.at(1).question);
            QCOMPARE(AnswerAsWritten(t.quiz, 2), list.pairs.at(1).answer);
            // Three pairs are fewer than 20, so the bank loads and this message appears.
            QCOMPARE(t.windows.messages, QStringList{"You must have at least 20 Questions"});
        }

        bool imported = false;
        QString problem;
        // The same file is also read for the editor, using remembered columns, and for conversion,
        // to check all three agree.
        const std::optional<WordList> edited = ReadWordListFile(path, &imported, &problem, true);
        QString reason;
        const std::optional<QByteArray> converted = ConvertedWordList(path, &reason);
        if (list.title.isEmpty()) {
            QVERIFY(!edited);
            QCOMPARE(problem, noPairs);
            QVERIFY(!converted);
            QCOMPARE(reason, noPairs);
        } else {
            QVERIFY(edited);
            QCOMPARE(*edited, list);
            QVERIFY(imported);
            QVERIFY(EditedAsCopy(path, t.quiz.programFile(kDefaultBankName), imported));
            QVERIFY(converted);
            // --convert gives the bytes BankFileBytes writes for the same list.
            QCOMPARE(*converted, BankFileBytes(list));
        }
        // None of the three readings changed the file.
        QCOMPARE(FileBytes(path), bytes);
    }

    void brokenListKeepsWhatWasRead()
    {
        // An unclosed quote after 22 good records: the error, then the 22.
        const Loaded loaded = Load(QStringLiteral("broken.csv"), Tsv(22).replace('\t', ',') + "\"never closed,x\r\n");
        // The broken row reports a single error, and the 22 rows before it still load.
        QCOMPARE(loaded.messages, QStringList{"Error in question file"});
        QCOMPARE(loaded.size, qint16(22));
        // The title is the file name without its extension.
        QCOMPARE(loaded.title, QStringLiteral("broken"));
    }
};

QTEST_GUILESS_MAIN(TestImport)
#include "test_import.moc"
