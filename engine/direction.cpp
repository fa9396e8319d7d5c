// SPDX-License-Identifier: MIT
#include "engine/direction.h"

#include "engine/answer.h"

QString AnswerAsWritten(const Quiz &quiz, int slot)
{
    // Loaded banks keep their answers as written; without that (a bank put
    // straight into the state) the comparing form is all there is.
    const QString &written = quiz.learning.bankAnswerTexts[slot];
    return written.isNull() ? quiz.state.bankAnswers[slot] : written;
}

void PrepareDrawnTest(Quiz &quiz, int length)
{
    QuizState &s = quiz.state;
    LearningState &l = quiz.learning;
    for (int k = 1; k <= length; ++k) {
        const int slot = s.testOrder[k];
        l.testOtherWay[k] = l.otherWayRound;
        if (l.otherWayRound) {
            s.testQuestions[k] = AnswerAsWritten(quiz, slot);
            s.testAnswers[k] = AnswerForm(s.bankQuestions[slot]);
            l.testRightAnswers[k] = s.bankQuestions[slot];
        } else {
            l.testRightAnswers[k] = AnswerAsWritten(quiz, slot);
        }
    }
}

void SetOtherWayRound(Quiz &quiz, bool on)
{
    quiz.learning.otherWayRound = on;
    quiz.windows.setTicked(Element::OtherWayRoundMenu, on);
}
