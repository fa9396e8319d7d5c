// SPDX-License-Identifier: MIT
#include "engine/quiz/due_practice.h"

#include "engine/memory/history.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/practice.h"

#include <QSet>

#include <algorithm>

namespace {

// A round of due words, the most overdue first: every round of due words
// starts alike.
void StartDueRound(Quiz &quiz, const QList<AskedWord> &due)
{
    StartPracticeRound(quiz, due, RoundOrder::AsGiven, WrongWords::AgainUntilRight);
}

} // namespace

QList<AskedWord> CardsOfBank(const Quiz &quiz)
{
    QList<AskedWord> cards;
    QSet<CardKey> seen;
    for (int slot = 1; slot <= quiz.state.bankSize; ++slot) {
        const AskedWord word = BankWordAsked(quiz, slot, quiz.preferences.otherWayRound);
        const CardKey key = CardKeyOf(word);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        cards << word;
    }
    return cards;
}

int DueWordCount(Quiz &quiz, qint64 today)
{
    if (!quiz.history)
        return 0;
    const QList<CardKey> keys = KeysOf(CardsOfBank(quiz));
    return ForecastOf(keys, quiz.history->memories(keys), today).today();
}

void PractiseDueWords(Quiz &quiz, qint64 today)
{
    if (quiz.run.underWay)
        return;
    const QList<AskedWord> cards = CardsOfBank(quiz);
    const QList<CardKey> keys = KeysOf(cards);
    const QHash<CardKey, CardMemory> memories =
        quiz.history ? quiz.history->memories(keys) : QHash<CardKey, CardMemory>{};
    const int most = qBound(1, int(quiz.state.questionsPerTest), kTestSlots);
    const QList<AskedWord> due = DueWords(cards, memories, today, most);
    if (due.isEmpty()) {
        quiz.windows.messageBox(NothingDueMessage(ForecastOf(keys, memories, today), today));
        return;
    }
    StartDueRound(quiz, due);
}

int DueWordCountOfAllLists(Quiz &quiz, qint64 today)
{
    return quiz.history ? quiz.history->dueCount(today) : 0;
}

namespace {

// What is said when no word of any list is due: why, when the history cannot
// be read; else when the next are due.
QString NothingDueOfAllLists(HistoryStore *history, qint64 today)
{
    const DueForecast forecast = history ? history->forecastOfAll(today) : DueForecast{};
    if (history && !history->problem().isEmpty())
        return history->problem();
    if (forecast.nextCount == 0)
        return Quiz::tr("No words of any list have been asked yet.");
    return NothingDueMessage(forecast, today);
}

} // namespace

void PractiseDueWordsOfAllLists(Quiz &quiz, qint64 today)
{
    if (quiz.run.underWay)
        return;
    const int most = qBound(1, int(quiz.state.questionsPerTest), kTestSlots);
    const QList<KeptCard> due = quiz.history ? quiz.history->dueCards(today, most) : QList<KeptCard>{};
    if (due.isEmpty()) {
        const QString problem = quiz.history ? quiz.history->problem() : QString();
        quiz.windows.messageBox(problem.isEmpty() ? NothingDueOfAllLists(quiz.history, today) : problem);
        return;
    }
    QList<AskedWord> words;
    for (const KeptCard &card : due) {
        AskedWord word = card.word;
        word.listTitle = card.listTitle;
        word.listPath = card.listPath;
        words << word;
    }
    StartDueRound(quiz, words);
    RunningTest &run = quiz.run;
    // Filed under no list file: the round is none of its lists' tests.
    //: The name a round of the words due in every list is recorded under in the history.
    run.log.bankTitle = Quiz::tr("Due words of all lists");
    run.log.bankPath.clear();
    quiz.windows.setText(Element::TitleLine, run.log.bankTitle);
}
