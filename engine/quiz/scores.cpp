// SPDX-License-Identifier: MIT
#include "engine/quiz/scores.h"

#include "engine/quiz/sound_cues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const Verdict kVerdicts[] = {
    {0, VerdictFace::Angry, QT_TRANSLATE_NOOP("Quiz", "WHAT?!"),
     QT_TRANSLATE_NOOP("Quiz", "You didn't even get one right!"),
     QT_TRANSLATE_NOOP("Quiz", "I would study a lot if I were you!"), "Q0.wav"},
    //: The results dialog's headline for a score between 1 and 99 percent.
    {1, VerdictFace::Sad, QT_TRANSLATE_NOOP("Quiz", "RESULT"), QT_TRANSLATE_NOOP("Quiz", "You got %1 percent right!"),
     QT_TRANSLATE_NOOP("Quiz", "You definately need practice!"), "Qmosw.wav"},
    {30, VerdictFace::Plain, QT_TRANSLATE_NOOP("Quiz", "RESULT"), QT_TRANSLATE_NOOP("Quiz", "You got %1 percent right."),
     QT_TRANSLATE_NOOP("Quiz", "A bit rusty, but getting there."), "Qhalf.wav"},
    {70, VerdictFace::Smiling, QT_TRANSLATE_NOOP("Quiz", "RESULT"), QT_TRANSLATE_NOOP("Quiz", "You got %1 percent right!"),
     QT_TRANSLATE_NOOP("Quiz", "Good Work! keep at it!"), "Qmost.wav"},
    {100, VerdictFace::Grinning, QT_TRANSLATE_NOOP("Quiz", "WOW!!"),
     QT_TRANSLATE_NOOP("Quiz", "You got all the questions right!"), QT_TRANSLATE_NOOP("Quiz", "Excellent work!!"),
     "Q100.wav"},
};

// Adds one finished test to a running average kept as a total and a count
// that stands one above the tests it covers. The fields have fixed widths and
// a hand-edited settings file can hold anything, so: a count below 1 counts as
// no tests yet; when the total or the count would overflow, the history is
// halved (total and tests together), which keeps the average; and the average
// shown is never outside 0..100.
template <typename Int, typename AverageInt>
void AddToAverage(Int &total, Int &count, AverageInt &average, int percent)
{
    constexpr qint64 top = std::numeric_limits<Int>::max();
    if (count < 1)
        count = 1;
    while (qint64(total) + percent > top || qint64(count) + 1 > top) {
        const qint64 tests = qint64(count) - 1;
        total = static_cast<Int>(RoundHalfEven(total / 2.0));
        count = static_cast<Int>(1 + tests / 2);
    }
    total = static_cast<Int>(total + percent);
    average = static_cast<AverageInt>(
        std::clamp<qint64>(RoundHalfEven(double(total) / double(count)), 0, 100));
    ++count;
}

} // namespace

int PercentRight(int right, int length)
{
    if (length < 1)
        return 0;
    // Never more than all: a hand-made caller could pass more right than asked.
    return static_cast<int>(std::clamp<qint64>(RoundHalfEven(100.0 / length * right), 0, 100));
}

const Verdict &VerdictFor(int percent)
{
    const Verdict *band = &kVerdicts[0];
    for (const Verdict &v : kVerdicts)
        if (percent >= v.lowest)
            band = &v;
    return *band;
}

void AddToAverages(Quiz &quiz, int percent)
{
    QuizState &s = quiz.state;
    AddToAverage(s.sessionTotal, s.sessionCount, s.sessionAverage, percent);
    AddToAverage(s.allTimeTotal, s.allTimeCount, s.allTimeAverage, percent);
    ShowAverages(quiz);
}

QString VerdictMessage(const Verdict &verdict, int percent)
{
    const QString message = Quiz::tr(verdict.message);
    return message.contains(u"%1") ? message.arg(percent) : message;
}

void ShowResults(Quiz &quiz, const Verdict &verdict, const QString &message)
{
    WindowOps &w = quiz.windows;
    w.setVerdictFace(verdict.face);
    w.setText(Element::ResultHeadline, Quiz::tr(verdict.headline));
    w.setText(Element::ResultMessage, message);
    w.setText(Element::ResultComment, Quiz::tr(verdict.comment));
    w.showDialog(Dialog::Results);
    w.setMainWindowEnabled(false);
    if (quiz.state.soundSetting == 1)
        PlayFile(quiz, quiz.programFile(QLatin1String(verdict.sound)));
}

void ShowAverages(Quiz &quiz)
{
    const QuizState &s = quiz.state;
    quiz.windows.setText(Element::SessionLine,
                         Quiz::tr("This session's average pass rate is %1 percent.").arg(s.sessionAverage));
    //: %1 is the average percentage of every test since the scores were last reset.
    quiz.windows.setText(Element::AllTimeLine, Quiz::tr("All time average is %1").arg(s.allTimeAverage));
}

void ResetScores(Quiz &quiz)
{
    QuizState &s = quiz.state;
    s.allTimeTotal = 0;
    s.allTimeAverage = 0;
    s.allTimeCount = 1;
    s.sessionTotal = 0;
    s.sessionAverage = 0;
    s.sessionCount = 1;
    ShowAverages(quiz);
    quiz.windows.setMainWindowEnabled(true);
    quiz.windows.hideDialog(Dialog::Reset);
}
