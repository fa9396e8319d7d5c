// SPDX-License-Identifier: MIT
// The accented letters at hand: which letters a list's texts use and in what
// order, which side of the bank they come from, and when Ctrl+1 to Ctrl+9
// type one.
#include "engine/quiz/accents.h"
#include "engine/base/answer.h"
#include "engine/quiz/direction.h"
#include "engine/quiz/test_run.h"
#include "tests/fakes.h"

#include <QtTest>

namespace {

// Ten words asked "ça k", answered "Über k" as written.
void Bank(TestQuiz &t)
{
    for (int i = 1; i <= 10; ++i) {
        t.state.bankQuestions[i] = QStringLiteral("ça %1").arg(i);
        t.quiz.bank.answerTexts[i] = QStringLiteral("Über %1").arg(i);
        t.state.bankAnswers[i] = AnswerForm(t.quiz.bank.answerTexts[i]);
    }
    t.state.bankSize = t.state.recordCounter = 10;
    t.state.questionsPerTest = 10;
}

} // namespace

class TestAccents : public QObject {
    Q_OBJECT
private slots:
    void accentedLetters_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("no list") << QStringList() << QStringList();
        QTest::newRow("plain ASCII") << QStringList{"huis", "Boom 12!"} << QStringList();
        QTest::newRow("most frequent first") << QStringList{"über", "café", "müde"} << QStringList{"ü", "é"};
        QTest::newRow("ties in the letters' order") << QStringList{"ü", "é", "à"} << QStringList{"à", "é", "ü"};
        QTest::newRow("upper and lower case apart") << QStringList{"Één", "één"} << QStringList{"é", "É"};
        QTest::newRow("not only Latin") << QStringList{"Straße", "ωß", "ω"} << QStringList{"ß", "ω"};
        QTest::newRow("signs, symbols and numbers are no letters")
            << QStringList{"naïef € 5 – ½ × « »"} << QStringList{"ï"};
        // The accent is a mark of its own after a plain "e": no letter to type.
        QTest::newRow("a combining accent") << QStringList{"cafe\u0301"} << QStringList();
        QTest::newRow("a letter beyond 16 bits is one letter")
            << QStringList{QStringLiteral("\U0001D49C"), QString(QChar(0xD835))} << QStringList{"\U0001D49C"};
        QTest::newRow("at most nine, the most frequent kept")
            << QStringList{"àáâãäåæçèé", "é"} << QStringList{"é", "à", "á", "â", "ã", "ä", "å", "æ", "ç"};
    }
    void accentedLetters()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, letters);
        QCOMPARE(AccentedLetters(texts), letters);
    }

    // The side the learner types, and when a key types a letter.
    void lettersToType_data()
    {
        QTest::addColumn<bool>("otherWayRound"); // the choice when the test starts
        QTest::addColumn<bool>("testRuns");
        QTest::addColumn<bool>("toggled");       // the choice flipped afterwards
        QTest::addColumn<QString>("letter");     // the one letter of that side
        QTest::addColumn<QString>("typed");      // what Ctrl+1 types
        QTest::newRow("answers as written between tests") << false << false << false << "Ü" << "";
        QTest::newRow("questions, the other way round") << true << false << false << "ç" << "";
        QTest::newRow("a changed choice counts between tests") << false << false << true << "ç" << "";
        QTest::newRow("answers in a test") << false << true << false << "Ü" << "Ü";
        QTest::newRow("questions in a test the other way round") << true << true << false << "ç" << "ç";
        QTest::newRow("a test keeps its own direction") << false << true << true << "Ü" << "Ü";
        QTest::newRow("a test the other way round keeps it") << true << true << true << "ç" << "ç";
    }
    void lettersToType()
    {
        QFETCH(bool, otherWayRound);
        QFETCH(bool, testRuns);
        QFETCH(bool, toggled);
        QFETCH(QString, letter);
        QFETCH(QString, typed);
        TestQuiz t;
        Bank(t);
        SetOtherWayRound(t.quiz, otherWayRound);
        if (testRuns)
            StartTest(t.quiz);
        if (toggled)
            SetOtherWayRound(t.quiz, !otherWayRound);
        QCOMPARE(AccentedLettersToType(t.quiz), QStringList{letter});
        QCOMPARE(AccentKeyLetter(t.quiz, 1), typed);
        QCOMPARE(AccentKeyLetter(t.quiz, 2), QString()); // one letter only
    }

    void noLetterAfterAnswerOrOnceTheTestEnds()
    {
        TestQuiz t;
        Bank(t);
        StartTest(t.quiz);
        QCOMPARE(AccentKeyLetter(t.quiz, 1), QStringLiteral("Ü"));
        CheckAnswer(t.quiz);
        QCOMPARE(AccentKeyLetter(t.quiz, 1), QString());
        NextQuestion(t.quiz);
        QCOMPARE(AccentKeyLetter(t.quiz, 1), QStringLiteral("Ü"));
        EndTest(t.quiz);
        QCOMPARE(AccentKeyLetter(t.quiz, 1), QString());
    }
};

QTEST_GUILESS_MAIN(TestAccents)
#include "test_accents.moc"
