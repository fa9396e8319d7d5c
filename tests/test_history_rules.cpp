// SPDX-License-Identifier: MIT
// The history's rules that need no database: the running average, the
// figures of a list of tests, the order of the hardest words, and which
// problem the user is told about.
#include "engine/memory/history.h"
#include "engine/quiz/run_log.h"
#include "tests/fakes.h"
#include "tests/hardest_first.h"
#include "windows/translations.h"

#include <QtTest>

namespace {

// A fixed clock, so every entry's age and the seven-day window in FiguresOf are measured from the
// same moment on each run.
const QDateTime kNow(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Builds an entry finished a whole number of days before kNow; practice entries are counted apart
// from real tests in FiguresOf.
HistoryEntry Entry(int percent, int daysAgo, bool practice = false)
{
    HistoryEntry entry;
    entry.percent = percent;
    entry.practice = practice;
    entry.finishedUtc = kNow.addDays(-daysAgo);
    return entry;
}

// Answers each recording with the next outcome, and keeps what it was given.
class FakeHistory : public HistoryStore {
public:
    // Consumed front first, one per record call, so a test must load at least as many outcomes as
    // it makes recordings.
    QList<HistoryOutcome> outcomes;
    // Every log handed to record, in call order, so a test can check that no recording was
    // skipped.
    QList<TestLog> recorded;

    HistoryOutcome record(const TestLog &log) override
    {
        recorded << log;
        return outcomes.takeFirst();
    }
    // The queries below return nothing; only record is exercised here.
    QList<HistoryEntry> tests(const QString &) override { return {}; }
    QList<HardWord> hardestWords(const QString &, int) override { return {}; }
    QHash<CardKey, CardMemory> memories(const QList<CardKey> &) override { return {}; }
    int dueCount(qint64) override { return 0; }
    QList<KeptCard> dueCards(qint64, int) override { return {}; }
    DueForecast forecastOfAll(qint64) override { return {}; }
    QString problem() const override { return {}; }
};

HardWord Word(const char *question, int wrong, int asked)
{
    return {QString::fromUtf8(question), QStringLiteral("x"), wrong, asked, QString()};
}

} // namespace

class TestHistoryRules : public QObject {
    Q_OBJECT
private slots:
    // English plural forms, as the program shows them.
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }

    void runningAverages_data()
    {
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QList<double>>("averages");
        QTest::newRow("none") << QList<int>{} << QList<double>{};
        QTest::newRow("one") << QList<int>{70} << QList<double>{70};
        QTest::newRow("rising") << QList<int>{50, 100, 90} << QList<double>{50, 75, 80};
        // Worked example for "rising": 50, then (50+100)/2 = 75, then (50+100+90)/3 = 80. This row
        // expects the exact double 100.0/3, so integer division, which would give 33, fails it.
        QTest::newRow("thirds stay exact") << QList<int>{0, 0, 100} << QList<double>{0, 0, 100.0 / 3};
    }
    void runningAverages()
    {
        QFETCH(QList<int>, percents);
        QFETCH(QList<double>, averages);
        QCOMPARE(RunningAverages(percents), averages);
    }

    void figures_data()
    {
        QTest::addColumn<QList<HistoryEntry>>("entries");
        QTest::addColumn<HistoryFigures>("figures");
        QTest::newRow("empty") << QList<HistoryEntry>{} << HistoryFigures{};
        // Fields in order: tests taken, average, best, tests in the last seven days, practice
        // rounds; a test 30 days old counts everywhere but the week.
        QTest::newRow("one old test") << QList<HistoryEntry>{Entry(40, 30)} << HistoryFigures{1, 40, 40, 0, 0};
        // The practice 100 is left out of the average, the best and the week: (20+60)/2 = 40, best
        // 60, two this week, one practice round.
        QTest::newRow("practice is counted apart")
            << QList<HistoryEntry>{Entry(100, 0, true), Entry(20, 1), Entry(60, 2)}
            << HistoryFigures{2, 40, 60, 2, 1};
        QTest::newRow("only practice") << QList<HistoryEntry>{Entry(90, 0, true)} << HistoryFigures{0, 0, 0, 0, 1};
        // 3 days ago falls in the week and 9 days ago does not, so the week count is 1.
        QTest::newRow("all wrong: best is 0") << QList<HistoryEntry>{Entry(0, 3), Entry(0, 9)}
                                              << HistoryFigures{2, 0, 0, 1, 0};
        // Exactly 7 days ago still counts; a millisecond earlier does not.
        HistoryEntry edge = Entry(50, 7);
        HistoryEntry before = Entry(70, 7);
        // One millisecond past the edge, so only the 50 counts this week, while both count in the
        // average (50+70)/2 = 60 and the best 70.
        before.finishedUtc = before.finishedUtc.addMSecs(-1);
        QTest::newRow("the 7-day edge") << QList<HistoryEntry>{before, edge} << HistoryFigures{2, 60, 70, 1, 0};
    }
    void figures()
    {
        QFETCH(QList<HistoryEntry>, entries);
        QFETCH(HistoryFigures, figures);
        const HistoryFigures got = FiguresOf(entries, kNow);
        // Prints every field on failure, since the comparison alone would only say that the
        // figures differ.
        QVERIFY2(got == figures, qPrintable(QStringLiteral("got %1 tests, average %2, best %3, %4 this week, %5 practice")
                                                .arg(got.testsTaken).arg(got.average).arg(got.best)
                                                .arg(got.lastSevenDays).arg(got.practiceRounds)));
    }

    void hardestFirst_data()
    {
        QTest::addColumn<HardWord>("harder");
        QTest::addColumn<HardWord>("easier");
        // 1 of 1 wrong outranks 5 of 10, though it has fewer wrong answers.
        QTest::newRow("larger share wrong") << Word("b", 1, 1) << Word("a", 5, 10);
        // Both are half wrong, so the larger wrong count decides.
        QTest::newRow("same share, more wrong") << Word("b", 2, 4) << Word("a", 1, 2);
        // With share and count equal, the question decides, "a" before "b".
        QTest::newRow("all the same: by question") << Word("a", 1, 3) << Word("b", 1, 3);
        // 1 of 3 is more than 3 of 10, and here "b" comes first, so the share must decide and not
        // the question.
        QTest::newRow("thirds are exact") << Word("b", 1, 3) << Word("a", 3, 10);
    }
    void hardestFirst()
    {
        QFETCH(HardWord, harder);
        QFETCH(HardWord, easier);
        // True one way only, and false for a word against itself, as a strict ordering used for
        // sorting must be.
        QVERIFY(HardestFirst(harder, easier));
        QVERIFY(!HardestFirst(easier, harder));
        QVERIFY(!HardestFirst(harder, harder));
    }

    void message_data()
    {
        QTest::addColumn<HistoryOutcome>("outcome");
        QTest::addColumn<bool>("toldBefore");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("toldAfter");
        const QString failed = QStringLiteral("The test could not be recorded in the history file /x: disk full.");
        QTest::newRow("recorded, nothing to say") << HistoryOutcome{true, {}} << false << QString() << false;
        QTest::newRow("first failure is shown") << HistoryOutcome{false, failed} << false << failed << true;
        // A failure after one was already shown returns nothing to show, but the flag stays set.
        QTest::newRow("later failures are not") << HistoryOutcome{false, failed} << true << QString() << true;
        QTest::newRow("a file set aside is told")
            << HistoryOutcome{true, QStringLiteral("kept as /x.damaged")} << false
            << QStringLiteral("kept as /x.damaged") << true;
        // Good news after a failure: said even after one was shown.
        QTest::newRow("an earlier test recorded at last")
            << HistoryOutcome{true, {}, 1} << true
            << QStringLiteral("1 earlier test that could not be recorded then is recorded now.") << true;
        // The set-aside notice and the count are joined by a newline, with the plural wording for
        // 2.
        QTest::newRow("earlier tests recorded at last, first message")
            << HistoryOutcome{true, QStringLiteral("kept as /x.damaged"), 2} << false
            << QStringLiteral("kept as /x.damaged\n2 earlier tests that could not be recorded then are recorded now.")
            << true;
        // The failure itself is not shown again, yet the good news about earlier tests still is.
        QTest::newRow("earlier tests recorded, this one not")
            << HistoryOutcome{false, failed, 3} << true
            << QStringLiteral("3 earlier tests that could not be recorded then are recorded now.") << true;
    }
    void message()
    {
        QFETCH(HistoryOutcome, outcome);
        QFETCH(bool, toldBefore);
        QFETCH(QString, shown);
        QFETCH(bool, toldAfter);
        // When the user has already been told, a non-empty message is expected as a prefixed
        // warning instead; ignoreMessage also fails the test if that warning never comes.
        if (toldBefore && !outcome.message.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("QuellOrn history: ") + outcome.message));
        bool told = toldBefore;
        // told is passed by reference and may be set by the call.
        QCOMPARE(HistoryMessage(outcome, told), shown);
        QCOMPARE(told, toldAfter);
    }

    // Of three failed recordings in a run, the first is shown in a message
    // box; every test is handed to the history.
    void recordShowsOneMessageARun()
    {
        TestQuiz t;
        FakeHistory history;
        // Five outcomes for five recordings: "first" is shown in a message box, and "second" and
        // "third" only go to the log as warnings.
        history.outcomes = {{true, {}}, {false, "first"}, {false, "second"}, {true, {}}, {false, "third"}};
        QTest::ignoreMessage(QtWarningMsg, "QuellOrn history: second");
        QTest::ignoreMessage(QtWarningMsg, "QuellOrn history: third");
        bool told = false;
        TestLog log;
        for (int percent : {10, 20, 30, 40, 50}) {
            log.percent = percent;
            RecordInHistory(t.quiz, history, log, told);
        }
        QCOMPARE(t.windows.messages, QStringList{"first"});
        // Each recording reached the store, whatever its outcome, and the last one carries the
        // last percent.
        QCOMPARE(history.recorded.size(), 5);
        QCOMPARE(history.recorded.last().percent, 50);
    }
};

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(TestHistoryRules)
#include "test_history_rules.moc"
