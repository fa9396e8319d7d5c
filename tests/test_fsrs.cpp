// SPDX-License-Identifier: MIT
// The FSRS-6 memory model. Every expected figure is worked out by hand from
// the published formulas, with python3 as the calculator; the arithmetic is
// in the comment on its row. Abbreviations: f = 0.9^(-1/w20) - 1 = 0.693509,
// D0(4) = w4 - e^(3 w5) + 1 = 2.482439, R = (1 + f t / S)^(-w20).
#include "engine/memory/fsrs.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Grade)
Q_DECLARE_METATYPE(CardMemory)
Q_DECLARE_METATYPE(CardStage)

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

CardMemory Card(double stability, double difficulty, qint64 lastDay, int reviews, qint64 dueDay = 0)
{
    return {stability, difficulty, lastDay, dueDay, reviews};
}

bool Near(double actual, double expected)
{
    return std::abs(actual - expected) < 1e-5;
}

} // namespace

class TestFsrs : public QObject {
    Q_OBJECT
private slots:
    void review_data()
    {
        QTest::addColumn<CardMemory>("card");
        QTest::addColumn<Grade>("grade");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("difficulty");
        QTest::addColumn<qint64>("dueDay");

        const CardMemory fresh;
        // S0 = w2; D0(3) = 7.0114 - e^(0.57*2) + 1; interval round(3.2602) = 3
        QTest::newRow("first Good") << fresh << Grade::Good << qint64(100) << 3.2602 << 4.884632 << qint64(103);
        // S0 = w0; D0(1) = w4; interval max(1, round(0.2172)) = 1
        QTest::newRow("first Again") << fresh << Grade::Again << qint64(100) << 0.2172 << 7.0114 << qint64(101);
        // S0 = w1; D0(2) = 8.0114 - e^0.57
        QTest::newRow("first Hard") << fresh << Grade::Hard << qint64(100) << 1.1771 << 6.243133 << qint64(101);
        // S0 = w3; D0(4) = 8.0114 - e^1.71; interval 16
        QTest::newRow("first Easy") << fresh << Grade::Easy << qint64(100) << 16.1507 << 2.482439 << qint64(116);

        const CardMemory firstGood = Card(3.2602, 4.884632, 100, 1, 103);
        // t = 3: R = (1 + f*3/3.2602)^-0.2 = 0.906001;
        // S = 3.2602*(e^1.5261*(11-4.884632)*3.2602^-0.112*(e^(1.0178*(1-R))-1) + 1) = 11.326707;
        // D = 0.0069*2.482439 + 0.9931*4.884632 (Good: no step, only mean reversion); interval 11
        QTest::newRow("second Good on the due day")
            << firstGood << Grade::Good << qint64(103) << 11.326707 << 4.868057 << qint64(114);

        const CardMemory longInterval = Card(30, 5, 100, 5, 130);
        // t = S = 30, so R = 0.9.
        // S = 1.849*5^-0.1133*(31^0.3127-1)*e^(2.2934*0.1) = 3.733483 (below the cap 30/e^(0.7536*0.3332));
        // D = 0.0069*2.482439 + 0.9931*(5 + 2*2.0966*(10-5)/9) = 7.296110; interval 4
        QTest::newRow("Again after 30 days")
            << longInterval << Grade::Again << qint64(130) << 3.733483 << 7.296110 << qint64(134);
        // S = 30*(e^1.5261*6*30^-0.112*(e^(1.0178*0.1)-1) + 1) = 90.612593; D = 0.0069*2.482439 + 0.9931*5
        QTest::newRow("Good after 30 days")
            << longInterval << Grade::Good << qint64(130) << 90.612593 << 4.982629 << qint64(221);
        // as Good, the increase times w15: 43.280219; D = 0.0069*2.482439 + 0.9931*(5 + 2.0966*5/9)
        QTest::newRow("Hard after 30 days")
            << longInterval << Grade::Hard << qint64(130) << 43.280219 << 6.139370 << qint64(173);
        // as Good, the increase times w16: 211.862025; D = 0.0069*2.482439 + 0.9931*(5 - 2.0966*5/9)
        QTest::newRow("Easy after 30 days")
            << longInterval << Grade::Easy << qint64(130) << 211.862025 << 3.825888 << qint64(342);

        const CardMemory firstAgain = Card(0.2172, 7.0114, 100, 1, 101);
        // t = 10: R = (1 + f*10/0.2172)^-0.2 = 0.497145;
        // 1.849*7.0114^-0.1133*(1.2172^0.3127-1)*e^(2.2934*(1-R)) = 0.297837 is above the cap
        // 0.2172/e^(0.7536*0.3332) = 0.168970, which wins;
        // D = 0.0069*2.482439 + 0.9931*(7.0114 + 2*2.0966*(10-7.0114)/9) = 8.362964
        QTest::newRow("Again never raises stability")
            << firstAgain << Grade::Again << qint64(110) << 0.168970 << 8.362964 << qint64(111);

        // S = 3.2602 * e^(0.7536*(3-3+0.3332)) * 3.2602^-0.1437 = 3.2602*1.084671; interval 4
        QTest::newRow("Good again the same day")
            << firstGood << Grade::Good << qint64(100) << 3.536244 << 4.868057 << qint64(104);
        // the increase e^(0.7536*0.3332)*10^-0.1437 = 0.923318 is below 1, so S stays 10
        QTest::newRow("Good the same day keeps a large stability")
            << Card(10, 5, 100, 3, 110) << Grade::Good << qint64(100) << 10.0 << 4.982629 << qint64(110);
        // the increase e^(0.7536*(2-3+0.3332))*3.2602^-0.1437 = 0.510521 is below 1 and Hard is a pass, so
        // S stays 3.2602; D = 0.0069*2.482439 + 0.9931*(4.884632 + 2.0966*(10-4.884632)/9) = 6.051488
        QTest::newRow("Hard the same day keeps the stability")
            << firstGood << Grade::Hard << qint64(100) << 3.2602 << 6.051488 << qint64(103);
        // S = 3.2602 * e^(0.7536*(1-3+0.3332)) * 3.2602^-0.1437 = 3.2602*0.240286;
        // D = 0.0069*2.482439 + 0.9931*(4.884632 + 2*2.0966*(10-4.884632)/9) = 7.234919
        QTest::newRow("Again the same day")
            << firstGood << Grade::Again << qint64(100) << 0.783382 << 7.234919 << qint64(101);
        // a day before the last review counts as the same day, as above
        QTest::newRow("a day before the last review")
            << firstGood << Grade::Good << qint64(99) << 3.536244 << 4.868057 << qint64(103);

        // S and D read as 0.001 and 10: R = (1 + f*1/0.001)^-0.2 = 0.270187;
        // S = 0.001*(e^1.5261*1*0.001^-0.112*(e^(1.0178*(1-R))-1) + 1) = 0.011987;
        // D = 0.0069*2.482439 + 0.9931*10 = 9.948129
        QTest::newRow("stored state out of range")
            << Card(notANumber, 50, 100, 3) << Grade::Good << qint64(101) << 0.011987 << 9.948129 << qint64(102);
        // as "first Good": a negative count is no review
        QTest::newRow("negative review count")
            << Card(5, 5, 90, -4) << Grade::Good << qint64(100) << 3.2602 << 4.884632 << qint64(103);
    }
    void review()
    {
        QFETCH(CardMemory, card);
        QFETCH(Grade, grade);
        QFETCH(qint64, day);
        QFETCH(double, stability);
        QFETCH(double, difficulty);
        QFETCH(qint64, dueDay);

        const CardMemory next = Review(card, grade, day);
        QVERIFY2(Near(next.stability, stability), qPrintable(QString::number(next.stability, 'f', 6)));
        QVERIFY2(Near(next.difficulty, difficulty), qPrintable(QString::number(next.difficulty, 'f', 6)));
        QCOMPARE(next.dueDay, dueDay);
        QCOMPARE(next.lastDay, day);
        QCOMPARE(next.reviews, std::max(card.reviews, 0) + 1);

        // The program's own grading: wrong is Again, right is Good.
        if (grade == Grade::Again || grade == Grade::Good) {
            const CardMemory graded = Review(card, grade == Grade::Good, day);
            QCOMPARE(graded.stability, next.stability);
            QCOMPARE(graded.difficulty, next.difficulty);
            QCOMPARE(graded.dueDay, next.dueDay);
        }
    }

    void difficultyStaysInRange_data()
    {
        QTest::addColumn<Grade>("grade");
        QTest::addColumn<double>("difficulty");
        // Each step is D' = w7*D0(4) + (1-w7)*(D - w6*(G-3)*(10-D)/9), a line in D.
        // Again: D' = 0.530404*D + 4.644080, from D0(1) = 7.0114 toward 4.644080/(1-0.530404) = 9.889541,
        // reached to 1e-13 after 49 steps
        QTest::newRow("50 Agains") << Grade::Again << 9.889541;
        // Good: D' = 2.482439 + 0.9931*(D - 2.482439), so
        // D = 2.482439 + (4.884632 - 2.482439)*0.9931^49 = 4.193494
        QTest::newRow("50 Goods") << Grade::Good << 4.193494;
        // Easy: from 1, 0.0069*2.482439 + 0.9931*(1 - 2.0966) = -1.071926 would fall below 1
        QTest::newRow("50 Easys") << Grade::Easy << 1.0;
    }
    void difficultyStaysInRange()
    {
        QFETCH(Grade, grade);
        QFETCH(double, difficulty);

        CardMemory card;
        for (qint64 day = 1; day <= 50; ++day) {
            card = Review(card, grade, day);
            QVERIFY2(card.difficulty >= 1 && card.difficulty <= 10, qPrintable(QString::number(card.difficulty)));
        }
        QVERIFY2(Near(card.difficulty, difficulty), qPrintable(QString::number(card.difficulty, 'f', 6)));
    }

    void interval_data()
    {
        QTest::addColumn<double>("stability");
        QTest::addColumn<int>("days");
        // At the desired retention of 90% the interval is the stability itself.
        QTest::newRow("zero") << 0.0 << 1;
        QTest::newRow("below one day") << 0.2172 << 1;
        QTest::newRow("rounds down") << 3.2602 << 3;
        QTest::newRow("rounds up") << 3.6 << 4;
        QTest::newRow("three weeks") << 21.4 << 21;
        QTest::newRow("negative") << -5.0 << 1;
        QTest::newRow("not a number") << notANumber << 1;
        QTest::newRow("at most a hundred years") << 1e300 << 36500;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 36500;
    }
    void interval()
    {
        QFETCH(double, stability);
        QTEST(NextInterval(stability), "days");
    }

    void retrievability_data()
    {
        QTest::addColumn<CardMemory>("card");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<double>("recall");
        QTest::newRow("never asked") << Card(0, 0, 0, 0) << qint64(100) << 0.0;
        QTest::newRow("the same day") << Card(30, 5, 100, 2) << qint64(100) << 1.0;
        QTest::newRow("a day before") << Card(30, 5, 100, 2) << qint64(99) << 1.0;
        QTest::newRow("t = S") << Card(30, 5, 100, 2) << qint64(130) << 0.9;
        // (1 + f*3/3.2602)^-0.2
        QTest::newRow("t = 3, S = 3.2602") << Card(3.2602, 5, 100, 1) << qint64(103) << 0.906001;
        // (1 + f*60/30)^-0.2
        QTest::newRow("t = 2S") << Card(30, 5, 100, 2) << qint64(160) << 0.840289;
        // S read as 0.001: (1 + f*1/0.001)^-0.2
        QTest::newRow("stability not a number") << Card(notANumber, 5, 100, 2) << qint64(101) << 0.270187;
    }
    void retrievability()
    {
        QFETCH(CardMemory, card);
        QFETCH(qint64, day);
        QFETCH(double, recall);
        const double actual = Retrievability(card, day);
        QVERIFY2(Near(actual, recall), qPrintable(QString::number(actual, 'f', 6)));
    }

    void stage_data()
    {
        QTest::addColumn<CardMemory>("card");
        QTest::addColumn<CardStage>("stage");
        QTest::newRow("never asked") << Card(0, 0, 0, 0) << CardStage::New;
        QTest::newRow("never asked, stale stability") << Card(40, 5, 0, 0) << CardStage::New;
        QTest::newRow("first Good") << Card(3.2602, 5, 100, 1) << CardStage::Learning;
        QTest::newRow("just under three weeks") << Card(20.99, 5, 100, 4) << CardStage::Learning;
        QTest::newRow("three weeks") << Card(21, 5, 100, 4) << CardStage::Known;
        QTest::newRow("stability not a number") << Card(notANumber, 5, 100, 4) << CardStage::Learning;
    }
    void stage()
    {
        QFETCH(CardMemory, card);
        QTEST(CardStageOf(card), "stage");
    }

    void due_data()
    {
        QTest::addColumn<CardMemory>("card");
        QTest::addColumn<qint64>("day");
        QTest::addColumn<bool>("due");
        QTest::newRow("never asked") << Card(0, 0, 0, 0, 0) << qint64(100) << false;
        QTest::newRow("the day before") << Card(3, 5, 97, 1, 100) << qint64(99) << false;
        QTest::newRow("on the due day") << Card(3, 5, 97, 1, 100) << qint64(100) << true;
        QTest::newRow("overdue") << Card(3, 5, 97, 1, 100) << qint64(140) << true;
    }
    void due()
    {
        QFETCH(CardMemory, card);
        QFETCH(qint64, day);
        QTEST(DueOn(card, day), "due");
    }

    void order_data()
    {
        QTest::addColumn<CardMemory>("first");
        QTest::addColumn<CardMemory>("second");
        QTest::addColumn<bool>("before");
        const CardMemory dueLongAgo = Card(3, 5, 87, 2, 90);
        const CardMemory dueToday = Card(3, 5, 97, 2, 100);
        // Both due on day 100, last seen on day 90: R = (1 + f*10/S)^-0.2 is lower for the smaller S.
        const CardMemory weak = Card(5, 5, 90, 2, 100);
        const CardMemory strong = Card(10, 5, 90, 2, 100);
        QTest::newRow("longer overdue first") << dueLongAgo << dueToday << true;
        QTest::newRow("shorter overdue after") << dueToday << dueLongAgo << false;
        QTest::newRow("same due day: less recall first") << weak << strong << true;
        QTest::newRow("same due day: more recall after") << strong << weak << false;
        QTest::newRow("not before itself") << weak << weak << false;
    }
    void order()
    {
        QFETCH(CardMemory, first);
        QFETCH(CardMemory, second);
        QTEST(MoreOverdue(first, second, 100), "before");
    }
};

QTEST_APPLESS_MAIN(TestFsrs)
#include "test_fsrs.moc"
