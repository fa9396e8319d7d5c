// SPDX-License-Identifier: MIT
#include "engine/quiz/accents.h"

#include "engine/quiz/direction.h"

#include <QHash>

#include <algorithm>

QStringList AccentedLetters(const QStringList &texts)
{
    // Counts each code point across all texts; a letter that appears three times in one answer
    // counts three.
    QHash<char32_t, qsizetype> counts;
    for (const QString &text : texts) {
        // Code points, so a letter beyond the first 65536 is one letter; a
        // lone half of a surrogate pair is no letter.
        for (const char32_t c : text.toUcs4())
            if (c > 0x7f && QChar::isLetter(c))
                ++counts[c];
    }
    QList<char32_t> letters = counts.keys();
    // Most frequent first, lower code point on ties: with é and à seen five times each and ü
    // twice, the order is à (U+00E0), é (U+00E9), ü.
    std::sort(letters.begin(), letters.end(), [&counts](char32_t a, char32_t b) {
        const qsizetype countA = counts.value(a), countB = counts.value(b);
        return countA != countB ? countA > countB : a < b;
    });
    QStringList most;
    // mid() gives fewer than kAccentKeys letters when the texts hold fewer distinct ones, and none
    // for empty texts.
    for (const char32_t c : letters.mid(0, kAccentKeys))
        most << QString::fromUcs4(&c, 1);
    return most;
}

QStringList AccentedLettersToType(const Quiz &quiz)
{
    // A run under way reads the direction from its own log, so turning the preference mid-run
    // leaves the keys as they were.
    const bool otherWay = quiz.run.underWay ? quiz.run.log.otherWayRound : quiz.preferences.otherWayRound;
    QStringList texts;
    // Slots count from 1; bankSize is capped at kBankSlots so the loop never reads past the bank.
    for (int slot = 1; slot <= qMin<int>(quiz.state.bankSize, kBankSlots); ++slot)
        texts << BankWordAsked(quiz, slot, otherWay).rightAnswer;
    return AccentedLetters(texts);
}

QString AccentKeyLetter(const Quiz &quiz, int key)
{
    if (!quiz.run.underWay || quiz.state.answerMode != -1)
        return {};
    // value() gives an empty string for any key outside the list: Ctrl+7 with only five letters,
    // or key 0.
    return AccentedLettersToType(quiz).value(key - 1);
}
