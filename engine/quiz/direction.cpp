// SPDX-License-Identifier: MIT
#include "engine/quiz/direction.h"

#include "engine/base/answer.h"

QString AnswerAsWritten(const Quiz &quiz, int slot)
{
    // Loaded banks keep their answers as written; without that (a bank put
    // straight into the state) the comparing form is all there is.
    const QString &written = quiz.bank.answerTexts[slot];
    return written.isNull() ? quiz.state.bankAnswers[slot] : written;
}

AskedWord BankWordAsked(const Quiz &quiz, int slot, bool otherWayRound)
{
    const QString &question = quiz.state.bankQuestions[slot];
    const QString answer = AnswerAsWritten(quiz, slot);
    return otherWayRound ? AskedWord{answer, question, true} : AskedWord{question, answer, false};
}

void PrepareDrawnTest(Quiz &quiz, int length)
{
    QuizState &s = quiz.state;
    const bool otherWayRound = quiz.preferences.otherWayRound;
    for (int k = 1; k <= length; ++k) {
        const AskedWord word = BankWordAsked(quiz, s.testOrder[k], otherWayRound);
        quiz.run.otherWay[k] = otherWayRound;
        if (otherWayRound) {
            s.testQuestions[k] = word.question;
            s.testAnswers[k] = AnswerForm(word.rightAnswer);
        }
        quiz.run.rightAnswers[k] = word.rightAnswer;
    }
}

void SetOtherWayRound(Quiz &quiz, bool on)
{
    quiz.preferences.otherWayRound = on;
    quiz.windows.setTicked(Element::OtherWayRoundMenu, on);
}
