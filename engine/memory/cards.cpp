// SPDX-License-Identifier: MIT
#include "engine/memory/cards.h"

#include "engine/base/answer.h"

// Both overloads build a key the same way, so a logged answer and the asked word it came from are
// one card.
CardKey CardKeyOf(const LoggedAnswer &answer)
{
    return CardKey{AnswerForm(answer.question), AnswerForm(answer.rightAnswer), answer.otherWayRound};
}

CardKey CardKeyOf(const AskedWord &word)
{
    return CardKey{AnswerForm(word.question), AnswerForm(word.rightAnswer), word.otherWayRound};
}
