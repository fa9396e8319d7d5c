// SPDX-License-Identifier: MIT
// History figures: the first recording of a run (loading the module and
// Qt SQL), the first recording of a run into a big history (opening it, with
// its checks), recording one 30-answer test, and reading what the Progress
// window shows over 10,000 tests and 300,000 answers of one bank: its three
// queries, the hardest words alone, the figures from the loaded list, and
// the window itself filled from them. The cards: the memories of a whole
// list of 999 pairs (the Practice menu's due count), recording a test into
// the big history with its cards, and opening the big history as the first
// version left it, which reviews its 300,000 answers again (and as the
// second left it, which replays them for the cards' texts and lists). The
// due words of every list: their count over every card, and the 30 most
// overdue. SQLite's quick_check over the big history, and the first due
// count of a run, which does not wait for it. Sharing: the records of three
// computers' journals, 100,000 answers each, merged into an empty history,
// and one new test of another computer merged into the big history; the
// same three journals read from a shared folder by a computer that joins it,
// and the pass after each test of that computer then.
#include "engine/journal/journal_file.h"
#include "engine/journal/journal_share.h"
#include "history/lazy_history.h"
#include "progress/lazy_progress.h"
#include "tests/history_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

const QString kProgramFolder = QStringLiteral(PROGRAM_FOLDER);
const QString kBank = QStringLiteral("/banks/dutch.txt");
constexpr int kBigTests = 10000;

// A test of 30 of 500 words, about 70 percent right, `daysAgo` days back.
TestLog BigLog(int n)
{
    TestLog log;
    log.bankPath = kBank;
    log.bankTitle = QStringLiteral("Dutch");
    log.finished = true;
    log.length = 30;
    log.finishedUtc = QDateTime::currentDateTimeUtc().addSecs(-qint64(kBigTests - n) * 3000);
    for (int i = 0; i < 30; ++i) {
        const int word = (n * 31 + i * 17) % 500;
        const bool right = (n + i * word) % 10 < 7;
        log.answers << LoggedAnswer{QStringLiteral("vraag %1").arg(word), QStringLiteral("answer %1").arg(word),
                                    right ? QStringLiteral("answer %1").arg(word) : QStringLiteral("wrong %1").arg(n),
                                    right};
        log.rightCount += right;
    }
    log.percent = log.rightCount * 100 / 30;
    return log;
}

const QString &BigPath()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath("history.sqlite");
    return path;
}

// The big history, built once for the run and closed before the program
// ends: its store lives in the module, which is unloaded with the
// application.
std::unique_ptr<LazyHistory> &BigHistory()
{
    static std::unique_ptr<LazyHistory> history;
    return history;
}

LazyHistory &Big()
{
    std::unique_ptr<LazyHistory> &history = BigHistory();
    if (!history) {
        history = std::make_unique<LazyHistory>(kProgramFolder, BigPath());
        for (int n = 0; n < kBigTests; ++n)
            history->record(BigLog(n));
    }
    return *history;
}

void FirstRecord(benchmark::State &run)
{
    QTemporaryDir folder;
    for (auto _ : run) {
        LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
        benchmark::DoNotOptimize(history.record(BigLog(0)));
    }
}
// Only the first iteration of the run loads the modules: measured once.
BENCHMARK(FirstRecord)->Iterations(1)->Unit(benchmark::kMillisecond);

void RecordTest(benchmark::State &run)
{
    QTemporaryDir folder;
    LazyHistory history(kProgramFolder, folder.filePath("history.sqlite"));
    int n = 0;
    for (auto _ : run)
        benchmark::DoNotOptimize(history.record(BigLog(n++)));
}
BENCHMARK(RecordTest)->Unit(benchmark::kMicrosecond);

void ProgressData(benchmark::State &run)
{
    LazyHistory &history = Big();
    const QString bank = run.range(0) ? kBank : QString();
    for (auto _ : run) {
        benchmark::DoNotOptimize(history.tests(bank));
        benchmark::DoNotOptimize(FiguresOf(history.tests(bank), QDateTime::currentDateTimeUtc()));
        benchmark::DoNotOptimize(history.hardestWords(kBank, 10));
    }
    run.SetLabel(run.range(0) ? "this bank" : "all banks");
}
BENCHMARK(ProgressData)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void TestsList(benchmark::State &run)
{
    LazyHistory &history = Big();
    for (auto _ : run)
        benchmark::DoNotOptimize(history.tests(kBank));
}
BENCHMARK(TestsList)->Unit(benchmark::kMillisecond);

void HardestWords(benchmark::State &run)
{
    LazyHistory &history = Big();
    for (auto _ : run)
        benchmark::DoNotOptimize(history.hardestWords(kBank, 10));
}
BENCHMARK(HardestWords)->Unit(benchmark::kMillisecond);

void FiguresFromList(benchmark::State &run)
{
    const QList<HistoryEntry> entries = Big().tests(kBank);
    for (auto _ : run)
        benchmark::DoNotOptimize(FiguresOf(entries, QDateTime::currentDateTimeUtc()));
}
BENCHMARK(FiguresFromList)->Unit(benchmark::kMillisecond);

// The window read afresh and painted, as opening or refreshing it does.
void ProgressWindowShown(benchmark::State &run)
{
    LazyHistory &history = Big();
    LazyProgress progress(kProgramFolder, history, [](const QStringList &) {});
    QWidget *window = progress.open(kBank, QStringLiteral("Dutch"), nullptr);
    if (!window) {
        run.SkipWithError(qPrintable(progress.problem()));
        return;
    }
    for (auto _ : run) {
        progress.refresh(kBank, QStringLiteral("Dutch"));
        benchmark::DoNotOptimize(window->grab());
    }
    delete window;
}
BENCHMARK(ProgressWindowShown)->Unit(benchmark::kMillisecond);

// The Practice menu's due count: the memories of every pair of a list of
// 999, of which the big history knows 500.
void DueCountMemories(benchmark::State &run)
{
    LazyHistory &history = Big();
    QList<CardKey> keys;
    for (int word = 0; word < 999; ++word)
        keys << CardKey{QStringLiteral("vraag %1").arg(word), QStringLiteral("answer %1").arg(word), false};
    for (auto _ : run)
        benchmark::DoNotOptimize(history.memories(keys));
    run.SetLabel(std::to_string(history.memories(keys).size()) + " known");
}
BENCHMARK(DueCountMemories)->Unit(benchmark::kMillisecond);

// The Practice menu's count of the due words of every list: every card the
// big history knows (500) is counted in the index of the due days.
void DueCountOfAllLists(benchmark::State &run)
{
    LazyHistory &history = Big();
    const qint64 today = LocalToday() + run.range(0);
    for (auto _ : run)
        benchmark::DoNotOptimize(history.dueCount(today));
    run.SetLabel(std::to_string(history.dueCount(today)) + " due");
}
// Today, and a year on, when every card is due.
BENCHMARK(DueCountOfAllLists)->Arg(0)->Arg(365)->Unit(benchmark::kMillisecond);

// The round of the due words of every list: the 30 most overdue, with their
// texts and lists.
void DueCardsOfAllLists(benchmark::State &run)
{
    LazyHistory &history = Big();
    const qint64 today = LocalToday() + run.range(0);
    for (auto _ : run)
        benchmark::DoNotOptimize(history.dueCards(today, 30));
    run.SetLabel(std::to_string(history.dueCards(today, 30).size()) + " of " + std::to_string(history.dueCount(today)));
}
BENCHMARK(DueCardsOfAllLists)->Arg(0)->Arg(365)->Unit(benchmark::kMillisecond);

// The big history as the first or second version of the program left it:
// the second's cards had no texts or list, and no answer a list of its own;
// the first had no cards, and each answer's direction was its test's.
const QString &BigOldPath(int version)
{
    static QTemporaryDir folder;
    static QHash<int, QString> paths;
    if (paths.contains(version))
        return paths[version];
    Big();
    const QString path = folder.filePath(QStringLiteral("version%1.sqlite").arg(version));
    Sql(BigPath(), QStringLiteral("VACUUM INTO '%1'").arg(path));
    for (const char *index : {"tests_by_record", "tests_in_order", "tests_unjournaled", "answers_by_card"})
        Sql(path, QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
    for (const char *column : {"record_id", "day", "computer_id", "made_here", "journaled", "finished", "digest"})
        Sql(path, QStringLiteral("ALTER TABLE tests DROP COLUMN %1").arg(QLatin1String(column)));
    for (const char *column : {"card_question", "card_answer"})
        Sql(path, QStringLiteral("ALTER TABLE answers DROP COLUMN %1").arg(QLatin1String(column)));
    Sql(path, QStringLiteral("ALTER TABLE answers DROP COLUMN list_title"));
    Sql(path, QStringLiteral("ALTER TABLE answers DROP COLUMN list_path"));
    Sql(path, QStringLiteral("DROP INDEX cards_by_due"));
    for (const char *column : {"shown", "expected", "list_title", "list_path"})
        Sql(path, QStringLiteral("ALTER TABLE cards DROP COLUMN %1").arg(QLatin1String(column)));
    if (version == 1) {
        Sql(path, QStringLiteral("DROP TABLE cards"));
        Sql(path, QStringLiteral("ALTER TABLE answers DROP COLUMN other_way_round"));
    }
    Sql(path, QStringLiteral("PRAGMA user_version=%1").arg(version));
    return paths[version] = path;
}

// Opening it: the cards are made (or, from the second version, given their
// texts and lists) by reviewing every answer again, in one transaction, and
// the file is closed (which writes the log back into it). Each run works on
// a fresh copy.
void MigrateBigHistory(benchmark::State &run)
{
    const QString &old = BigOldPath(int(run.range(0)));
    run.SetLabel(run.range(0) == 1 ? "from the first version" : "from the second version");
    QTemporaryDir folder;
    const QList<CardKey> key = {CardKey{QStringLiteral("vraag 1"), QStringLiteral("answer 1"), false}};
    int n = 0;
    for (auto _ : run) {
        run.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("history%1.sqlite").arg(n++));
        QFile::copy(old, path);
        run.ResumeTiming();
        // The module is loaded already (by Big()): this opens the file.
        LazyHistory history(kProgramFolder, path);
        if (history.memories(key).isEmpty()) {
            run.SkipWithError(qPrintable(history.problem()));
            return;
        }
    }
}
BENCHMARK(MigrateBigHistory)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

// The check each run makes of the whole history, on a thread of its own
// from the first use on; the first recording waits for its verdict.
void QuickCheckBigHistory(benchmark::State &run)
{
    Big();
    for (auto _ : run)
        benchmark::DoNotOptimize(Sql(BigPath(), QStringLiteral("PRAGMA quick_check")));
}
BENCHMARK(QuickCheckBigHistory)->Unit(benchmark::kMillisecond);

// What the window pays at the first use of a run, the Practice menu's due
// count once the first frame is shown: opening the big history, which
// starts its quick_check on a thread of its own, and the memories of a list
// of 999 pairs. The check is not waited for; closing the history, which
// waits for it, is left out of the time.
void FirstDueCountInBigHistory(benchmark::State &run)
{
    Big();
    QList<CardKey> keys;
    for (int word = 0; word < 999; ++word)
        keys << CardKey{QStringLiteral("vraag %1").arg(word), QStringLiteral("answer %1").arg(word), false};
    for (auto _ : run) {
        auto history = std::make_unique<LazyHistory>(kProgramFolder, BigPath());
        benchmark::DoNotOptimize(history->memories(keys));
        run.PauseTiming();
        history.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(FirstDueCountInBigHistory)->Unit(benchmark::kMillisecond);

// What a run of the program pays at its first recording once the module is
// loaded: opening the big history, with the checks made on opening, waiting
// for the verdict of its quick_check, and recording one test. The big history stays open in Big() as well, as it
// would in another copy of the program. Last, as it adds tests to the big
// history.
void FirstRecordInBigHistory(benchmark::State &run)
{
    Big();
    // Each test the newest, as a test just finished is.
    static int n = 3 * kBigTests;
    for (auto _ : run) {
        LazyHistory history(kProgramFolder, BigPath());
        benchmark::DoNotOptimize(history.record(BigLog(n++)));
    }
}
BENCHMARK(FirstRecordInBigHistory)->Unit(benchmark::kMillisecond);

// The record of another computer's test: BigLog(n) of its own, with an id,
// a computer and a day.
TestLog OtherComputersLog(int computer, int n)
{
    TestLog log = BigLog(n);
    log.finishedUtc = log.finishedUtc.addSecs(computer * 600);
    log.recordId = QStringLiteral("%1%2").arg(computer, 8, 16, QLatin1Char('0')).arg(n, 24, 16, QLatin1Char('0'));
    log.computerId = QString(32, QLatin1Char('a' + computer));
    log.day = log.finishedUtc.toLocalTime().date().toJulianDay();
    return log;
}

// Three journals of 3,334 tests of 30 answers each (100,000 answers a
// computer, over the same 500 words) merged into an empty history at once:
// a computer that joins the shared folder. Each run on a new file.
void MergeThreeJournals(benchmark::State &run)
{
    QList<TestLog> records;
    for (int computer = 1; computer <= 3; ++computer)
        for (int n = 0; n < 3334; ++n)
            records << OtherComputersLog(computer, n);
    QTemporaryDir folder;
    int i = 0;
    for (auto _ : run) {
        LazyHistory history(kProgramFolder, folder.filePath(QStringLiteral("merged%1.sqlite").arg(i++)));
        const MergeOutcome outcome = history.merge(records);
        if (outcome.added != records.size()) {
            run.SkipWithError(qPrintable(history.problem()));
            return;
        }
    }
}
BENCHMARK(MergeThreeJournals)->Iterations(3)->Unit(benchmark::kMillisecond);

// One new test of another computer merged into the big history, kept open:
// its test, answers and words written and its 30 cards reviewed. The newest
// test of all reviews them as they are; one finished before the newest test
// held (it arrived late) replays each from its first answer (600 answers a
// card in the big history).
void MergeOneIntoBigHistory(benchmark::State &run)
{
    LazyHistory &history = Big();
    const bool late = run.range(0) != 0;
    static int n = 0; // every run of it merges records new to the history
    run.SetLabel(late ? "arrived late" : "the newest");
    for (auto _ : run) {
        ++n;
        const MergeOutcome outcome =
            history.merge({late ? OtherComputersLog(8, kBigTests / 2 + n) : OtherComputersLog(7, 5 * kBigTests + n)});
        if (outcome.added != 1) {
            run.SkipWithError(qPrintable(history.problem()));
            return;
        }
    }
}
BENCHMARK(MergeOneIntoBigHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One more test recorded into the big history, kept open: the cards of its
// 30 answers are read and written back with the test.
void RecordInBigHistory(benchmark::State &run)
{
    LazyHistory &history = Big();
    static int n = 6 * kBigTests; // the newest each time
    for (auto _ : run)
        benchmark::DoNotOptimize(history.record(BigLog(n++)));
}
BENCHMARK(RecordInBigHistory)->Unit(benchmark::kMillisecond);


// Three computers' journals in a shared folder, 3,334 tests of 30 answers
// each (about 11 MB a journal).
const QString &SharedFolder()
{
    static QTemporaryDir folder;
    static const bool written = [] {
        QDir(folder.path()).mkdir(QStringLiteral("QuellOrn"));
        for (int computer = 1; computer <= 3; ++computer) {
            const QString id(32, QLatin1Char('a' + computer));
            QByteArray bytes = JournalHeader(id, QStringLiteral("pc"));
            for (int n = 0; n < 3334; ++n)
                bytes += RecordLine(RecordOf(OtherComputersLog(computer, n)));
            QFile file(folder.filePath(QStringLiteral("QuellOrn/%1.journal").arg(id)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        return true;
    }();
    static const QString path = written ? folder.path() : QString();
    return path;
}

// A computer with an empty history joins the folder: every journal read,
// checked and merged. Then each test it records: the pass after it (its
// record appended to its journal, the journals' new lines read, nothing
// new to merge). Each computer's own journal goes afterwards, so every run
// finds the same folder.
void ShareThroughFolder(benchmark::State &run)
{
    const bool afterTest = run.range(0) != 0;
    run.SetLabel(afterTest ? "the pass after a test" : "joining the folder");
    QTemporaryDir home;
    static int computers = 0;
    std::unique_ptr<LazyHistory> history;
    std::unique_ptr<JournalShare> share;
    const auto leave = [&] {
        if (share)
            QFile::remove(QDir(SharedFolder()).filePath(
                QStringLiteral("QuellOrn/%1.journal").arg(share->computerId())));
        share.reset();
        history.reset();
    };
    const auto join = [&] {
        ++computers;
        history = std::make_unique<LazyHistory>(kProgramFolder,
                                                home.filePath(QStringLiteral("h%1.sqlite").arg(computers)));
        share = std::make_unique<JournalShare>(*history, home.filePath(QStringLiteral("c%1.conf").arg(computers)));
        return share->shareThrough(SharedFolder()) && share->status().computers.size() == 4;
    };
    if (afterTest && !join()) {
        run.SkipWithError("could not share");
        return;
    }
    static int n = 7 * kBigTests;
    for (auto _ : run) {
        if (afterTest) {
            history->record(BigLog(n++));
            share->afterTest();
            continue;
        }
        const bool joined = join();
        run.PauseTiming();
        leave();
        run.ResumeTiming();
        if (!joined) {
            run.SkipWithError("could not share");
            return;
        }
    }
    leave();
}
BENCHMARK(ShareThroughFolder)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ShareThroughFolder)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BigHistory().reset();
    return 0;
}
