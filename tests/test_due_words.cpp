// SPDX-License-Identifier: MIT
// The due words: the bank's cards as the next test asks them, the forecast
// of a list of cards on a given day, the due words in their order, what is
// said when none is due, and Practise Due Words over a history of memories.
#include "engine/base/answer.h"
#include "engine/memory/due_words.h"
#include "engine/quiz/due_practice.h"
#include "tests/fakes.h"
#include "tests/memory_history.h"
#include "windows/translations.h"

#include <QDate>
#include <QtTest>

#include <limits>
#include <numeric>

namespace {

const qint64 kToday = QDate(2026, 3, 2).toJulianDay();

// Cards "q1" → "a1", "q2" → "a2", ...
QList<AskedWord> Cards(int n)
{
    QList<AskedWord> cards;
    for (int k = 1; k <= n; ++k)
        cards << AskedWord{QStringLiteral("q%1").arg(k), QStringLiteral("a%1").arg(k), false};
    return cards;
}

// One memory a card, in the cards' order, separated by spaces: "-" never
// answered; "d" or "d/s" due d days from today (negative: overdue) with
// stability s (5 unless given); "max" and "min" the furthest due days a
// stored memory may hold.
QHash<CardKey, CardMemory> Memories(const QList<AskedWord> &cards, const QString &written)
{
    QHash<CardKey, CardMemory> memories;
    const QStringList parts = written.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part == u'-')
            continue;
        CardMemory memory;
        if (part == QLatin1String("max") || part == QLatin1String("min")) {
            memory = MemoryDueOn(0);
            memory.dueDay = part == QLatin1String("max") ? std::numeric_limits<qint64>::max()
                                                         : std::numeric_limits<qint64>::min();
        } else {
            const QStringList dueAndStability = part.split(u'/');
            memory = MemoryDueOn(kToday + dueAndStability[0].toInt(),
                                 dueAndStability.size() > 1 ? dueAndStability[1].toDouble() : 5);
        }
        memories.insert(CardKeyOf(cards[i]), memory);
    }
    return memories;
}

QStringList Questions(const QList<AskedWord> &words)
{
    QStringList questions;
    for (const AskedWord &word : words)
        questions << word.question;
    return questions;
}

// Keys as text, so that a difference shows.
QStringList Written(const QList<CardKey> &keys)
{
    QStringList written;
    for (const CardKey &key : keys)
        written << key.question + u'>' + key.answer + (key.otherWayRound ? QStringLiteral(" (other way)") : QString());
    return written;
}

// A bank of the given questions, each answered "A" and the question.
void Bank(TestQuiz &t, const QStringList &questions, int length = 10)
{
    for (int i = 1; i <= questions.size(); ++i) {
        t.state.bankQuestions[i] = questions[i - 1];
        t.quiz.bank.answerTexts[i] = u'A' + questions[i - 1];
        t.state.bankAnswers[i] = AnswerForm(t.quiz.bank.answerTexts[i]);
    }
    t.state.bankSize = t.state.recordCounter = qint16(questions.size());
    t.state.bankTitle = QStringLiteral("Words");
    t.state.questionsPerTest = qint16(length);
    t.state.sessionCount = t.state.allTimeCount = 1;
}

} // namespace

Q_DECLARE_METATYPE(CardKey)

class TestDueWords : public QObject {
    Q_OBJECT
private slots:
    // English plural forms, as the program shows them.
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }

    void forecast_data()
    {
        QTest::addColumn<QString>("memories");
        QTest::addColumn<QList<int>>("perDay"); // today .. today + 7
        QTest::addColumn<QList<int>>("stages"); // new, learning, known
        QTest::addColumn<int>("nextIn");        // days from today
        QTest::addColumn<int>("nextCount");
        const QList<int> none = {0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("nothing answered") << "- -" << none << QList<int>{2, 0, 0} << 0 << 0;
        QTest::newRow("overdue cards are due today") << "-3 -1 0 -" << QList<int>{3, 0, 0, 0, 0, 0, 0, 0}
                                                     << QList<int>{1, 3, 0} << 0 << 0;
        QTest::newRow("a bar a day for a week") << "1 2 2 7 8 30" << QList<int>{0, 1, 2, 0, 0, 0, 0, 1}
                                                << QList<int>{0, 6, 0} << 1 << 1;
        QTest::newRow("the next due day past a gap") << "9 5/30 5 0" << QList<int>{1, 0, 0, 0, 0, 2, 0, 0}
                                                     << QList<int>{0, 3, 1} << 5 << 2;
        QTest::newRow("known from 21 days' stability") << "3/20.9 3/21 3/400" << QList<int>{0, 0, 0, 3, 0, 0, 0, 0}
                                                       << QList<int>{0, 1, 2} << 3 << 3;
        QTest::newRow("due days as far as a day goes") << "max min" << QList<int>{1, 0, 0, 0, 0, 0, 0, 0}
                                                       << QList<int>{0, 2, 0} << -1 << 1;
    }
    void forecast()
    {
        QFETCH(QString, memories);
        QFETCH(QList<int>, perDay);
        QFETCH(QList<int>, stages);
        QFETCH(int, nextIn);
        QFETCH(int, nextCount);
        const QList<AskedWord> cards = Cards(int(memories.split(u' ').size()));
        const DueForecast forecast = ForecastOf(KeysOf(cards), Memories(cards, memories), kToday);
        QCOMPARE(QList<int>(forecast.perDay.begin(), forecast.perDay.end()), perDay);
        QCOMPARE((QList<int>{forecast.newCards, forecast.learning, forecast.known}), stages);
        QCOMPARE(forecast.today(), perDay[0]);
        QCOMPARE(forecast.tomorrow(), perDay[1]);
        QCOMPARE(forecast.nextSevenDays(), std::accumulate(perDay.begin() + 1, perDay.end(), 0));
        // -1: the furthest day there is.
        QCOMPARE(forecast.nextDay, nextIn < 0 ? std::numeric_limits<qint64>::max() : nextCount ? kToday + nextIn : 0);
        QCOMPARE(forecast.nextCount, nextCount);
    }

    void dueWords_data()
    {
        QTest::addColumn<QString>("memories");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("due");
        QTest::newRow("the longest overdue first") << "0 -2 -1 -9" << 10 << QStringList{"q4", "q2", "q3", "q1"};
        QTest::newRow("on one due day, the less stable first") << "0/10 0/2 0/40" << 10 << QStringList{"q2", "q1", "q3"};
        QTest::newRow("equal ones keep the bank's order") << "0 -1 0" << 10 << QStringList{"q2", "q1", "q3"};
        // Past 16 the library's sort stops keeping equal ones in order.
        QStringList twenty;
        for (int k = 1; k <= 20; ++k)
            twenty << QStringLiteral("q%1").arg(k);
        QTest::newRow("twenty due on one day keep the bank's order")
            << QStringLiteral("0 ").repeated(20).trimmed() << 30 << twenty;
        QTest::newRow("new and later cards are not due") << "- 1 0 7 -" << 10 << QStringList{"q3"};
        QTest::newRow("no more than the test length") << "-1 -2 -3 -4" << 2 << QStringList{"q4", "q3"};
        QTest::newRow("nothing due") << "1 2 -" << 10 << QStringList{};
        QTest::newRow("a length of none") << "0" << 0 << QStringList{};
    }
    void dueWords()
    {
        QFETCH(QString, memories);
        QFETCH(int, most);
        QFETCH(QStringList, due);
        const QList<AskedWord> cards = Cards(int(memories.split(u' ').size()));
        QCOMPARE(Questions(DueWords(cards, Memories(cards, memories), kToday, most)), due);
    }

    void nothingDueMessage_data()
    {
        QTest::addColumn<int>("nextIn");
        QTest::addColumn<int>("nextCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("never asked") << 0 << 0 << "No words of this list have been asked yet.";
        QTest::newRow("tomorrow") << 1 << 12 << "No words are due. Next: tomorrow, 12 words.";
        QTest::newRow("one word") << 1 << 1 << "No words are due. Next: tomorrow, 1 word.";
        QTest::newRow("in days") << 3 << 2 << "No words are due. Next: in 3 days, 2 words.";
    }
    void nothingDueMessage()
    {
        QFETCH(int, nextIn);
        QFETCH(int, nextCount);
        QFETCH(QString, message);
        DueForecast forecast;
        forecast.nextDay = nextCount ? kToday + nextIn : 0;
        forecast.nextCount = nextCount;
        QCOMPARE(NothingDueMessage(forecast, kToday), message);
    }

    // When a word comes back, counted from today; a day far off or long past
    // does not overflow.
    void nextDueText_data()
    {
        QTest::addColumn<qint64>("dueDay");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << kToday << "today";
        QTest::newRow("overdue is today") << kToday - 3 << "today";
        QTest::newRow("tomorrow") << kToday + 1 << "tomorrow";
        QTest::newRow("the day after") << kToday + 2 << "in 2 days";
        QTest::newRow("a week") << kToday + 7 << "in 7 days";
        QTest::newRow("a year") << kToday + 365 << "in 365 days";
        QTest::newRow("the furthest day there is")
            << std::numeric_limits<qint64>::max() << QStringLiteral("in %1 days").arg(std::numeric_limits<int>::max());
        QTest::newRow("the earliest day there is") << std::numeric_limits<qint64>::min() << "today";
    }
    void nextDueText()
    {
        QFETCH(qint64, dueDay);
        QFETCH(QString, text);
        QCOMPARE(NextDueText(dueDay, kToday), text);
    }

    // As the next test asks them: either way round, a pair held twice once.
    void cardsOfBank_data()
    {
        QTest::addColumn<bool>("otherWayRound");
        QTest::addColumn<QStringList>("asked"); // question > right answer
        QTest::addColumn<QList<CardKey>>("keys");
        QTest::newRow("the usual way") << false << QStringList{"hond>Ahond", "kat>Akat"}
                                       << QList<CardKey>{{"hond", "ahond", false}, {"kat", "akat", false}};
        QTest::newRow("the other way round") << true << QStringList{"Ahond>hond", "Akat>kat"}
                                             << QList<CardKey>{{"ahond", "hond", true}, {"akat", "kat", true}};
    }
    void cardsOfBank()
    {
        QFETCH(bool, otherWayRound);
        QFETCH(QStringList, asked);
        QFETCH(QList<CardKey>, keys);
        TestQuiz t;
        // "hond" twice, "Hond" differs from it only in letter case.
        Bank(t, {"hond", "kat", "hond", "Hond"});
        t.quiz.preferences.otherWayRound = otherWayRound;
        QStringList seen;
        for (const AskedWord &word : CardsOfBank(t.quiz)) {
            QCOMPARE(word.otherWayRound, otherWayRound);
            seen << word.question + u'>' + word.rightAnswer;
        }
        // The third and fourth are the first card again (letter case aside).
        QCOMPARE(seen, asked);
        // Each way round a card of its own: a word asked the other way round
        // is not due because the usual way is.
        QCOMPARE(Written(KeysOf(CardsOfBank(t.quiz))), Written(keys));
        MemoryHistory history;
        t.quiz.history = &history;
        history.known.insert(CardKey{"hond", "ahond", false}, MemoryDueOn(kToday));
        QCOMPARE(DueWordCount(t.quiz, kToday), otherWayRound ? 0 : 1);
    }

    // Practise Due Words starts a round of the due words, most overdue first,
    // or says when the next are due; never while a test runs.
    void practiseDueWords()
    {
        TestQuiz t;
        MemoryHistory history;
        t.quiz.history = &history;
        Bank(t, {"een", "twee", "drie", "vier", "vijf"}, 10);
        QCOMPARE(DueWordCount(t.quiz, kToday), 0);
        PractiseDueWords(t.quiz, kToday);
        QCOMPARE(t.windows.messages, QStringList{"No words of this list have been asked yet."});

        const QList<AskedWord> cards = CardsOfBank(t.quiz);
        history.known = Memories(cards, "2 -1 2 -3 0");
        QCOMPARE(DueWordCount(t.quiz, kToday), 3);
        PractiseDueWords(t.quiz, kToday);
        QVERIFY(t.quiz.run.underWay);
        QVERIFY(t.quiz.run.log.practice);
        QCOMPARE(t.quiz.run.practiceLength, 3);
        QCOMPARE((QStringList{t.state.testQuestions[1], t.state.testQuestions[2], t.state.testQuestions[3]}),
                 (QStringList{"vier", "twee", "vijf"}));
        QCOMPARE(t.quiz.run.rightAnswers[1], QStringLiteral("Avier"));

        // A second round waits for this one to end.
        PractiseDueWords(t.quiz, kToday);
        QCOMPARE(t.state.testQuestions[1], QStringLiteral("vier"));
        QCOMPARE(t.windows.messages.size(), 1);

        t.quiz.run.underWay = false;
        history.known = Memories(cards, "1 - 1 - 4");
        PractiseDueWords(t.quiz, kToday);
        QCOMPARE(t.windows.messages.last(), QStringLiteral("No words are due. Next: tomorrow, 2 words."));
    }
};

QTEST_GUILESS_MAIN(TestDueWords)
#include "test_due_words.moc"
