#include "scores.h"

#include "control_states.h"
#include "../sound/sound_cues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const Verdict kVerdicts[] = {
    {0, VerdictFace::Angry, QStringLiteral("WHAT?!"), QStringLiteral("You didn't even get one right!"),
     QStringLiteral("I would study a lot if I were you!"), QStringLiteral("Q0.wav")},
    {1, VerdictFace::Sad, QStringLiteral("RESULT"), QStringLiteral("You got %1 percent right!"),
     QStringLiteral("You definately need practice!"), QStringLiteral("Qmosw.wav")},
    {30, VerdictFace::Plain, QStringLiteral("RESULT"), QStringLiteral("You got %1 percent right."),
     QStringLiteral("A bit rusty, but getting there."), QStringLiteral("Qhalf.wav")},
    {70, VerdictFace::Smiling, QStringLiteral("RESULT"), QStringLiteral("You got %1 percent right!"),
     QStringLiteral("Good Work! keep at it!"), QStringLiteral("Qmost.wav")},
    {100, VerdictFace::Grinning, QStringLiteral("WOW!!"), QStringLiteral("You got all the questions right!"),
     QStringLiteral("Excellent work!!"), QStringLiteral("Q100.wav")},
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

qint64 RoundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value)); // default rounding mode: to even
}

int PercentRight(int right, int length)
{
    if (length < 1)
        return 0;
    // A length lowered during a test can leave more right answers than questions.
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

void FinishTest(Quiz &quiz)
{
    QuizState &s = quiz.state;
    WindowOps &w = quiz.windows;
    s.lastPercent = static_cast<qint16>(PercentRight(s.rightCount, s.questionsPerTest));

    w.setText(Element::Heading, QStringLiteral("QUELLORN"));
    w.setText(Element::ProgressLine, QStringLiteral("You currently have 0 out of 0 questions right."));
    ApplyControlState(w, ControlState::Idle);
    w.setText(Element::QuestionBox, QString());
    w.setText(Element::AnswerBox, QString());

    AddToAverage(s.sessionTotal, s.sessionCount, s.sessionAverage, s.lastPercent);
    w.setText(Element::SessionLine,
              QStringLiteral("This session's average pass rate is %1 percent.").arg(s.sessionAverage));
    AddToAverage(s.allTimeTotal, s.allTimeCount, s.allTimeAverage, s.lastPercent);
    w.setText(Element::AllTimeLine, QStringLiteral("All time average is %1").arg(s.allTimeAverage));

    const Verdict &verdict = VerdictFor(s.lastPercent);
    w.setVerdictFace(verdict.face);
    w.setText(Element::ResultHeadline, verdict.headline);
    w.setText(Element::ResultMessage,
              verdict.message.contains(u"%1") ? verdict.message.arg(s.lastPercent) : verdict.message);
    w.setText(Element::ResultComment, verdict.comment);
    s.resultSound = quiz.programFile(verdict.sound);

    w.showDialog(Dialog::Results);
    w.setMainWindowEnabled(false);
    if (s.soundSetting == 1)
        PlayFile(quiz, s.resultSound);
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
    quiz.windows.setText(Element::SessionLine,
                         QStringLiteral("This session's average pass rate is 0 percent."));
    quiz.windows.setText(Element::AllTimeLine,
                         QStringLiteral("All time average is %1").arg(s.allTimeAverage));
    quiz.windows.setMainWindowEnabled(true);
    quiz.windows.hideDialog(Dialog::Reset);
}
