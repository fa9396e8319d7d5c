// SPDX-License-Identifier: MIT
// Situations that must end in a clear message or a sensible state, never in
// a crash, a hang or a wrapped figure. One row each: what is set up and done,
// the messages the user sees, and what must hold afterwards.
#include "engine/quiz/bank.h"
#include "engine/quiz/scores.h"
#include "engine/quiz/settings.h"
#include "engine/quiz/start_up.h"
#include "engine/quiz/test_run.h"
#include "engine/lists/list_messages.h"
#include "tests/fakes.h"
#include "tests/read_on_thread.h"

#include <QtTest>
#include <functional>
#include <sys/stat.h>

namespace {

// The exact texts the program shows. Rows list them in the order they appear, and hazard()
// compares each one whole unless it ends in ": ".
const QString kBankError = QStringLiteral("Error in question file");
const QString kMustHave = QStringLiteral("You must have at least 20 Questions");
const QString kNotEnough = QStringLiteral("Not enough questions");
const QString kBadLength = QStringLiteral("A test has 10, 20 or 30 questions. Choose one in the Option menu.");
const QString kMalfunction = QStringLiteral("CFG Malfunction. Using default settings");

// Each row's `run` works on a fresh TestQuiz. `messages` may hold %cfg, %folder, %gone and %user,
// which hazard() swaps for this row's paths. `holds` is the row's own check, made before the
// bank-counter check that every row must pass.
struct Hazard {
    const char *name;
    std::function<void(TestQuiz &)> run;
    QStringList messages;
    std::function<bool(const TestQuiz &)> holds;
};

// A file that cannot be opened reads as "(unreadable)" rather than as empty bytes, so it can never
// match expected contents by accident.
QByteArray Read(const TestQuiz &t, const QString &name)
{
    QFile file(t.path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What a row left behind, for the failure message.
QString Describe(const TestQuiz &t)
{
    const QuizState &s = t.state;
    QStringList dialogs;
    // Dialogs appear as their enum numbers, in the order they were shown.
    for (Dialog d : t.windows.shown)
        dialogs << QString::number(int(d));
    // Bank counters, scores, dialogs, messages and the folder listing are all spelled out, so a
    // failing `holds` shows which figure differs.
    return QStringLiteral("bank %1 of %2 slots used, title \"%3\"; length %4; question %5, %6 right, "
                          "last percent %7; session %8/%9 = %10; all time %11/%12 = %13; dialogs shown [%14]; "
                          "messages [%15]; program folder holds [%16]")
        .arg(s.bankSize).arg(s.recordCounter).arg(s.bankTitle).arg(s.questionsPerTest).arg(s.currentQuestion)
        .arg(s.rightCount).arg(s.lastPercent).arg(s.sessionTotal).arg(s.sessionCount).arg(s.sessionAverage)
        .arg(s.allTimeTotal).arg(s.allTimeCount).arg(s.allTimeAverage).arg(dialogs.join(u','))
        .arg(t.windows.messages.join(QStringLiteral(" | ")))
        .arg(QDir(t.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u','));
}

// The chosen bank goes in as mine.txt and the fallback as dutch.txt, and mine.txt is queued as the
// file dialog's answer before the load, so the dialog returns it at once.
void LoadChosen(TestQuiz &t, const QByteArray &chosen, const QByteArray &defaultBank)
{
    t.write("mine.txt", chosen);
    t.write("dutch.txt", defaultBank);
    t.windows.fileDialogAnswers = {t.path("mine.txt")};
    LoadChosenBank(t.quiz);
}

// The settings file is written first and StartUp runs after it, so the text is read as it would be
// at program start; the first CRLF line is the test length the length rows vary.
void Settings(TestQuiz &t, const QByteArray &text)
{
    t.write("quellorn.cfg", text);
    StartUp(t.quiz, 0);
}

// Each question takes two Enters, one to check and one to move on, until a dialog (the results)
// appears. The first `right` answers are copied from testAnswers and the rest are "?".
void TakeTest(TestQuiz &t, int right)
{
    StartTest(t.quiz);
    // The loop condition tests `shown`, so `shown` must start empty; the clear at the end makes
    // the next call loop again instead of returning at once.
    for (int k = 0; t.windows.shown.isEmpty(); ++k) {
        t.windows.answer = k < right ? t.state.testAnswers[t.state.currentQuestion] : QStringLiteral("?");
        AnswerBoxKey(t.quiz, kEnterKey);
        AnswerBoxKey(t.quiz, kEnterKey);
    }
    t.windows.shown.clear();
}

// value() gives false for an element never set. So this needs the Start menu explicitly enabled
// and the answer box not enabled: a refused load left no test running.
bool Idle(const TestQuiz &t)
{
    return t.windows.enabled.value(Element::StartMenu) && !t.windows.enabled.value(Element::AnswerBox);
}

// No element's enabled state was touched, the main window stays enabled and no dialog opened: the
// refused start changed nothing on screen.
bool Untouched(const TestQuiz &t)
{
    return t.windows.enabled.isEmpty() && t.windows.mainEnabled && t.windows.shown.isEmpty();
}

const QList<Hazard> &Hazards()
{
    // The list is built once, on first call; hazard_data and hazard both index it by row number,
    // so a row's number always names the same hazard.
    static const QList<Hazard> hazards = {
        {"empty default bank under the top-up",
         [](TestQuiz &t) { LoadChosen(t, BankText("Mine", Records(3)), BankText("Default", {})); },
         {kMustHave}, [](const TestQuiz &t) { return t.state.bankSize == 3 && Idle(t); }},
        {"chosen bank of 999 records",
         [](TestQuiz &t) { LoadChosen(t, BankText("Mine", Records(999)), BankText("D", Records(25))); },
         {}, [](const TestQuiz &t) { return t.state.bankSize == 999 && t.state.recordCounter == 999; }},
        {"chosen bank of 1000 records",
         [](TestQuiz &t) { LoadChosen(t, BankText("Mine", Records(1000)), BankText("D", Records(25))); },
         {kMustHave, kBankError}, [](const TestQuiz &t) { return t.state.bankSize == 0 && t.state.recordCounter == 1001; }},
        {"chosen bank of 1001 records",
         [](TestQuiz &t) { LoadChosen(t, BankText("Mine", Records(1001)), BankText("D", Records(25))); },
         {kMustHave, kBankError}, [](const TestQuiz &t) { return t.state.bankSize == 0 && t.state.recordCounter == 1001; }},
        {"bank path is a folder",
         [](TestQuiz &t) {
             // A folder where the chosen bank should be; the expected messages name it and the
             // 25-record fallback is loaded.
             QDir(t.folder.path()).mkdir("mine.txt");
             t.windows.fileDialogAnswers = {t.path("mine.txt")};
             t.write("dutch.txt", BankText("D", Records(25)));
             LoadChosenBank(t.quiz);
         },
         {"%folder/mine.txt is a folder, not a file.", kBankError, kMustHave},
         [](const TestQuiz &t) { return t.state.bankSize == 25; }},
        {"bank file is unreadable",
         [](TestQuiz &t) {
             // A dangling link cannot be opened, even by root.
             QFile::link(t.path("gone.txt"), t.path("mine.txt"));
             // The file dialog returns the dangling link, so opening it fails while the fallback
             // still loads.
             t.windows.fileDialogAnswers = {t.path("mine.txt")};
             t.write("dutch.txt", BankText("D", Records(25)));
             LoadChosenBank(t.quiz);
         },
         {kBankError, kMustHave}, [](const TestQuiz &t) { return t.state.bankSize == 25; }},
        {"10 MB bank without a line end",
         [](TestQuiz &t) { LoadChosen(t, QByteArray(10 * 1024 * 1024, 'x'), BankText("D", Records(25))); },
         {kBankError, kMustHave}, [](const TestQuiz &t) { return t.state.bankSize == 25; }},
        // Refused with the reason rather than read up to the limit.
        {"bank file larger than 16 MiB",
         [](TestQuiz &t) { LoadChosen(t, BankText("Mine", Records(25)) + QByteArray(16 * 1024 * 1024, 'x'), BankText("D", Records(25))); },
         {"%folder/mine.txt is too large: files of more than 16 MiB are not read.", kBankError, kMustHave},
         [](const TestQuiz &t) { return t.state.bankSize == 25 && t.state.bankTitle == "D"; }},
        {"test with an empty bank", [](TestQuiz &t) { FillBank(t, 0, 10); StartTest(t.quiz); },
         {kNotEnough}, Untouched},
        {"test longer than the bank", [](TestQuiz &t) { FillBank(t, 12, 20); StartTest(t.quiz); },
         {kNotEnough}, Untouched},
        {"test length 0 from the settings file",
         [](TestQuiz &t) { Settings(t, "0\r\n2\r\nx\r\n0\r\n1\r\n0\r\n"); t.state.bankSize = t.state.recordCounter = 40; StartTest(t.quiz); },
         {kBadLength}, Untouched},
        {"test length 31 from the settings file",
         [](TestQuiz &t) { Settings(t, "31\r\n2\r\nx\r\n0\r\n1\r\n0\r\n"); t.state.bankSize = t.state.recordCounter = 40; StartTest(t.quiz); },
         {kBadLength}, Untouched},
        {"test length -5 from the settings file",
         [](TestQuiz &t) { Settings(t, "-5\r\n2\r\nx\r\n0\r\n1\r\n0\r\n"); t.state.bankSize = t.state.recordCounter = 40; StartTest(t.quiz); },
         {kBadLength}, Untouched},
        {"test length 32767 from the settings file",
         [](TestQuiz &t) { Settings(t, "32767\r\n2\r\nx\r\n0\r\n1\r\n0\r\n"); t.state.bankSize = t.state.recordCounter = 999; StartTest(t.quiz); },
         {kBadLength}, Untouched},
        {"length lowered during a test",
         [](TestQuiz &t) {
             // The bank holds 40 records and the test is 30 long; 20 questions are passed with no
             // right answer typed, then the length drops to 10, below the 20 already asked. The
             // next check and move-on must end the test with Results at 0 percent.
             FillBank(t, 40, 30);
             StartTest(t.quiz);
             for (int i = 0; i < 20; ++i) {
                 AnswerBoxKey(t.quiz, kEnterKey);
                 AnswerBoxKey(t.quiz, kEnterKey);
             }
             ChooseTestLength(t.quiz, 10);
             AnswerBoxKey(t.quiz, kEnterKey);
             AnswerBoxKey(t.quiz, kEnterKey);
         },
         {}, [](const TestQuiz &t) { return t.windows.shown == QList<Dialog>{Dialog::Results} && t.state.lastPercent == 0; }},
        {"length lowered after 15 questions, 12 right",
         [](TestQuiz &t) {
             // The answers are indexed from 1, as questions are numbered here; k ≤ 12 types the
             // right answer.
             FillBank(t, 40, 20);
             StartTest(t.quiz);
             // The 15th answer is checked but not moved on from, so the single Enter after the
             // length change is the move-on that meets the new length of 10.
             for (int k = 1; k <= 15; ++k) {
                 t.windows.answer = k <= 12 ? t.state.testAnswers[k] : QStringLiteral("?");
                 AnswerBoxKey(t.quiz, kEnterKey); // checks
                 if (k < 15)
                     AnswerBoxKey(t.quiz, kEnterKey); // moves on
             }
             ChooseTestLength(t.quiz, 10);
             AnswerBoxKey(t.quiz, kEnterKey);
         },
         // Scored against the 15 asked, not the 10 the test now has.
         {}, [](const TestQuiz &t) {
             // 12 right of the 15 asked is 80 percent; scoring against the new length of 10 would
             // give 120.
             return t.windows.shown == QList<Dialog>{Dialog::Results} && t.state.lastPercent == 80
                    && t.windows.texts.value(Element::ResultHeadline) == "RESULT";
         }},
        {"length raised during a test",
         [](TestQuiz &t) {
             // The length is raised from 10 to 30 just after the start, so all 30 questions must
             // be asked; after the last move-on, currentQuestion stands at 31.
             FillBank(t, 40, 10);
             StartTest(t.quiz);
             ChooseTestLength(t.quiz, 30);
             for (int i = 0; i < 30; ++i) {
                 AnswerBoxKey(t.quiz, kEnterKey);
                 AnswerBoxKey(t.quiz, kEnterKey);
             }
         },
         {}, [](const TestQuiz &t) { return t.windows.shown == QList<Dialog>{Dialog::Results} && t.state.currentQuestion == 31; }},
        {"330 tests at 100 percent in one run",
         [](TestQuiz &t) { FillBank(t, 10, 10); for (int i = 0; i < 330; ++i) TakeTest(t, 10); },
         {}, [](const TestQuiz &t) {
             // 330 tests at 100 percent add up to 33000, more than the qint16 top of 32767 the
             // width row gives the session total. A positive total and an average of 100 show the
             // sum did not wrap.
             return t.state.sessionAverage == 100 && t.state.sessionTotal > 0 && t.state.allTimeAverage == 100
                    && t.windows.texts.value(Element::SessionLine) == "This session's average pass rate is 100 percent.";
         }},
        {"all-time count 0",
         [](TestQuiz &t) { Settings(t, "10\r\n2\r\nx\r\n300\r\n0\r\n0\r\n"); FillBank(t, 10, 10); t.state.allTimeCount = 0; TakeTest(t, 5); },
         {}, [](const TestQuiz &t) { return t.state.allTimeAverage >= 0 && t.state.allTimeAverage <= 100 && t.state.allTimeCount == 2; }},
        {"all-time count -1",
         [](TestQuiz &t) { FillBank(t, 10, 10); t.state.allTimeCount = -1; TakeTest(t, 5); },
         {}, [](const TestQuiz &t) { return t.state.allTimeAverage == 50 && t.state.allTimeCount == 2; }},
        {"totals at the top of their width",
         [](TestQuiz &t) {
             // With each total equal to its count, the average is 1 percent; adding a 100 would
             // pass the top of each type, so the check wants positive totals and counts above 1.
             FillBank(t, 10, 10);
             t.state.allTimeTotal = std::numeric_limits<qint32>::max();
             t.state.allTimeCount = std::numeric_limits<qint32>::max();
             t.state.sessionTotal = std::numeric_limits<qint16>::max();
             t.state.sessionCount = std::numeric_limits<qint16>::max();
             TakeTest(t, 10);
         },
         {}, [](const TestQuiz &t) {
             // The history (an average of 1 percent) is halved, not wrapped.
             return t.state.allTimeTotal > 0 && t.state.allTimeCount > 1 && t.state.sessionTotal > 0
                    && t.state.sessionCount > 1 && t.state.allTimeAverage == 1 && t.state.sessionAverage == 1;
         }},
        {"settings file is a folder",
         [](TestQuiz &t) { QDir(t.folder.path()).mkdir("quellorn.cfg"); StartUp(t.quiz, 0); SaveSettings(t.quiz); },
         {kMalfunction, "The settings could not be saved to %cfg: "},
         [](const TestQuiz &t) { return QFileInfo(t.path("quellorn.cfg")).isDir() && t.state.questionsPerTest == 20; }},
        {"settings file cannot be replaced",
         [](TestQuiz &t) {
             // The folder holding it has gone: nothing can be written there.
             // It was writable, so the file is still meant to go there.
             Settings(t, "10\r\n2\r\nx\r\n0\r\n1\r\n0\r\n");
             // The program folder now points at a folder that does not exist, and `writable`
             // answers true, so the save is aimed at gone/quellorn.cfg, the %gone path. The old
             // file must survive and no folder may be made.
             t.quiz.programFolder = t.path("gone");
             t.files.writable = [](const QString &) { return true; };
             SaveSettings(t.quiz);
         },
         {"The settings could not be saved to %gone: "},
         [](const TestQuiz &t) { return QFile::exists(t.path("quellorn.cfg")) && !QFile::exists(t.path("gone")); }},
        {"settings folder is a file",
         [](TestQuiz &t) {
             // Not even root can make a file inside a file.
             Settings(t, "10\r\n2\r\nx\r\n0\r\n1\r\n0\r\n");
             // allTimeTotal changes before the save, so an accidental write would change the file;
             // `holds` checks both files byte for byte.
             t.write("gone", "not a folder");
             t.quiz.programFolder = t.path("gone");
             t.state.allTimeTotal = 55;
             SaveSettings(t.quiz);
         },
         {"The settings could not be saved to %gone: "},
         [](const TestQuiz &t) { return Read(t, "quellorn.cfg") == "10\r\n2\r\nx\r\n0\r\n1\r\n0\r\n" && Read(t, "gone") == "not a folder"; }},
        {"settings file replaced by a folder with a file in it",
         [](TestQuiz &t) {
             // Not even root can rename a file over a folder.
             Settings(t, "10\r\n2\r\nx\r\n0\r\n1\r\n0\r\n");
             // After the start-up read, the settings file becomes a folder holding a file; the
             // failed save must leave that file's contents alone.
             QFile::remove(t.path("quellorn.cfg"));
             QDir(t.folder.path()).mkdir("quellorn.cfg");
             t.write("quellorn.cfg/keep", "kept");
             SaveSettings(t.quiz);
         },
         {"The settings could not be saved to %cfg: "},
         [](const TestQuiz &t) { return Read(t, "quellorn.cfg/keep") == "kept"; }},
        {"user's configuration folder cannot be made",
         [](TestQuiz &t) {
             // The program folder is read-only, and where the user's folder
             // should go lies a file.
             Settings(t, "10\r\n2\r\nx\r\n0\r\n1\r\n0\r\n");
             // With the program folder read-only, the save falls back to configFolder, which would
             // lie inside the file "gone". StartUp runs again so it takes up the new folder, and
             // the test length of 10 from the settings file must remain.
             t.files.writable = [](const QString &) { return false; };
             t.write("gone", "not a folder");
             t.quiz.configFolder = t.path("gone/QuellOrn");
             StartUp(t.quiz, 0);
             t.state.allTimeTotal = 55;
             SaveSettings(t.quiz);
         },
         {"The settings could not be saved to %user: "},
         [](const TestQuiz &t) { return t.state.questionsPerTest == 10 && Read(t, "gone") == "not a folder"; }},
    };
    return hazards;
}

} // namespace

class TestHazards : public QObject {
    Q_OBJECT
private slots:
    void hazard_data()
    {
        // One data row per hazard, named after it and carrying its index into Hazards().
        QTest::addColumn<int>("row");
        for (int i = 0; i < Hazards().size(); ++i)
            QTest::newRow(Hazards()[i].name) << i;
    }
    void hazard()
    {
        QFETCH(int, row);
        const Hazard &h = Hazards()[row];
        // A new TestQuiz per row, so no folder, settings or counter carries over from an earlier
        // row.
        TestQuiz t;
        h.run(t);
        // The count is checked first, so the loop below never indexes past the messages that were
        // actually shown.
        QVERIFY2(t.windows.messages.size() == h.messages.size(),
                 qPrintable(QStringLiteral("expected %1 messages, saw %2: %3")
                                .arg(h.messages.size())
                                .arg(t.windows.messages.size())
                                .arg(t.windows.messages.join(QStringLiteral(" | ")))));
        for (int i = 0; i < h.messages.size(); ++i) {
            QString expected = h.messages[i];
            // Placeholders become this row's paths; %user reads configFolder after `run`, as the
            // row left it.
            expected.replace("%cfg", t.path("quellorn.cfg"));
            expected.replace("%folder", t.folder.path());
            expected.replace("%gone", t.path("gone/quellorn.cfg"));
            expected.replace("%user", QDir(t.quiz.configFolder).filePath("quellorn.cfg"));
            // A text ending in ": " is followed by the system's reason, which varies, so only its
            // start is compared.
            if (expected.endsWith(": "))
                QVERIFY2(t.windows.messages[i].startsWith(expected),
                         qPrintable(QStringLiteral("message %1 should start \"%2\", is \"%3\"")
                                        .arg(i).arg(expected, t.windows.messages[i])));
            else
                QCOMPARE(t.windows.messages[i], expected);
        }
        QVERIFY2(h.holds(t), qPrintable(QStringLiteral("the state after it is not as expected: ") + Describe(t)));
        // This holds for every row. For example, the 1000- and 1001-record rows leave the counter
        // at 1001 and the size at 0, at the edge of the range.
        QVERIFY2(t.state.recordCounter >= 0 && t.state.recordCounter <= 1001 && t.state.bankSize >= 0
                     && t.state.bankSize <= t.state.recordCounter,
                 qPrintable(QStringLiteral("bank counters out of range: ") + Describe(t)));
    }

    void namedPipeChosenIsRefusedAtOnce()
    {
        // A pipe nobody writes to would block the read for good.
        TestQuiz t;
        t.write("dutch.txt", BankText("Default", Records(25, "d")));
        const QString pipe = t.path("words.txt");
        // mkfifo gives 0 when the pipe is made; without it the test would check a plain missing
        // file instead.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        t.windows.fileDialogAnswers = {pipe};
        {
            // The load runs on another thread, so if it blocked on the pipe only that thread would
            // wait; the main thread polls `done` for up to 20 seconds.
            ReadOnThread load(pipe, [&t] { LoadChosenBank(t.quiz); });
            QTRY_VERIFY_WITH_TIMEOUT(load.done, 20000);
        }
        // The pipe is refused by name before any read, and the fallback bank is loaded in its
        // place.
        QCOMPARE(t.windows.messages,
                 (QStringList{pipe + " is not an ordinary file, so it cannot be read.", kBankError, kMustHave}));
        QCOMPARE(int(t.state.bankSize), 25);
        // The first question of the fallback bank is at index 1, and its "d" prefix shows it came
        // from dutch.txt.
        QCOMPARE(t.state.bankQuestions[1], QStringLiteral("dq1"));
        QCOMPARE(LoadedBankPath(t.quiz), t.path("dutch.txt"));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestHazards)
#include "test_hazards.moc"
