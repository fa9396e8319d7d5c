// SPDX-License-Identifier: MIT
// Engine figures: reading a bank, drawing a test, and one check-and-next step,
// over bank sizes 10, 100 and 999.
#include "engine/quiz/bank.h"
#include "tests/bank_files.h"
#include "engine/quiz/test_run.h"
#include "tests/fakes.h"

#include <benchmark/benchmark.h>

namespace {

// Writes a bank of range(0) records once, then times only the read; resetting recordCounter before
// each read makes every iteration read into the same starting state instead of after the records
// of the one before.
void ReadBank(benchmark::State &run)
{
    TestQuiz t;
    t.write("bank.txt", BankText("Bench", Records(int(run.range(0)))));
    const QString path = t.path("bank.txt");
    for (auto _ : run) {
        t.state.recordCounter = 0;
        benchmark::DoNotOptimize(ReadBankFile(t.state, path));
    }
    // Lets Complexity() fit the time against the record counts 10, 100 and 999.
    run.SetComplexityN(run.range(0));
}
BENCHMARK(ReadBank)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond)->Complexity();

void Draw(benchmark::State &run)
{
    TestQuiz t;
    const int n = int(run.range(0));
    FillBank(t, n, 10);
    // A fixed seed makes every run draw the same tests.
    t.random.seed(1);
    // The test length is capped at 30: a bank of 10 draws 10 of 10, and one of 999 draws 30 of
    // 999.
    const int length = std::min(n, 30);
    for (auto _ : run)
        DrawTest(t.quiz, length);
    run.SetLabel(QStringLiteral("%1 of %2").arg(length).arg(n).toStdString());
}
BENCHMARK(Draw)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond);

void CheckAndNext(benchmark::State &run)
{
    TestQuiz t;
    FillBank(t, int(run.range(0)), 10);
    t.state.questionsPerTest = 10;
    StartTest(t.quiz);
    for (auto _ : run) {
        // Past question 10 the test is over; the restart and the cleared window records are kept
        // out of the time.
        if (t.state.currentQuestion > 10) {
            run.PauseTiming();
            t.windows.shown.clear();
            t.windows.log.clear();
            StartTest(t.quiz);
            run.ResumeTiming();
        }
        // Types the stored answer of the current question, so each first Enter checks a right
        // answer.
        t.windows.answer = t.state.testAnswers[t.state.currentQuestion];
        AnswerBoxKey(t.quiz, kEnterKey);
        AnswerBoxKey(t.quiz, kEnterKey);
    }
}
BENCHMARK(CheckAndNext)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
