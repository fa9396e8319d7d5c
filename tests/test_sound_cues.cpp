// SPDX-License-Identifier: MIT
// The sound setting, its menu entry and which cue plays when.
#include "tests/fakes.h"
#include "engine/quiz/sound_cues.h"

#include <QtTest>

// Drives the cue functions against the TestQuiz fakes: the sound fields in its state go in, and
// the fake player, random source and windows record what came out.
class TestSoundCues : public QObject {
    Q_OBJECT
private slots:
    // r is the one random number a cue draws. For a right answer it picks by thirds: below 1/3 the
    // first file, from 1/3 up to 2/3 the second, from 2/3 the last. For example, 0.3333333 still
    // gives Qcool.wav while exactly 1/3 gives Qgood.wav. Wrong answers are checked only at 0, 0.5
    // and just under 1.
    void answerCueChoice_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("file");
        QTest::newRow("right, r 0") << 0.0 << true << "Qcool.wav";
        QTest::newRow("right, just under a third") << 0.3333333 << true << "Qcool.wav";
        QTest::newRow("right, a third") << 1.0 / 3.0 << true << "Qgood.wav";
        QTest::newRow("right, just under two thirds") << 0.6666666 << true << "Qgood.wav";
        QTest::newRow("right, two thirds") << 2.0 / 3.0 << true << "Qgroov.wav";
        QTest::newRow("right, just under 1") << 0.9999999 << true << "Qgroov.wav";
        QTest::newRow("wrong, r 0") << 0.0 << false << "Qwrong.wav";
        QTest::newRow("wrong, middle") << 0.5 << false << "Qwrong2.wav";
        QTest::newRow("wrong, just under 1") << 0.9999999 << false << "Qgrumbl.wav";
    }
    void answerCueChoice()
    {
        QFETCH(double, r);
        QFETCH(bool, right);
        TestQuiz t;
        // Only setting 1 plays anything; see silentUnlessOn.
        t.state.soundSetting = 1;
        // The flags must reach the player unchanged, as checked below.
        t.state.soundFlags = 3;
        t.random.useSequence({r});
        PlayAnswerCue(t.quiz, right);
        // value(0) yields an empty string when nothing played, so a silent cue fails the
        // comparison instead of reading out of range.
        QTEST(t.player.played.value(0), "file");
        QCOMPARE(t.player.flags, QList<int>{3});
        // Exactly one random number is drawn per cue, whichever branch is taken.
        QCOMPARE(t.random.taken, 1);
    }

    void silentUnlessOn()
    {
        // 2 is off; 0, -1 and 7 lie outside the two known settings and must act like off, without
        // even a draw from the random source.
        for (qint16 setting : {0, 2, -1, 7}) {
            TestQuiz t;
            t.state.soundSetting = setting;
            PlayAnswerCue(t.quiz, true);
            PlayAnswerCue(t.quiz, false);
            SetupSoundEntry(t.quiz);
            QVERIFY(t.player.played.isEmpty());
            QCOMPARE(t.random.taken, 0);
        }
    }

    void entryAndToggle_data()
    {
        QTest::addColumn<qint16>("setting");
        QTest::addColumn<QString>("caption");       // after start-up; empty: left as designed
        QTest::addColumn<bool>("tune");
        QTest::addColumn<qint16>("toggled");
        QTest::addColumn<QString>("toggledCaption"); // empty: unchanged
        QTest::newRow("on") << qint16(1) << "Sound On" << true << qint16(2) << "Sound Off";
        QTest::newRow("off") << qint16(2) << "Sound Off" << false << qint16(1) << "Sound On";
        // Settings other than 1 and 2 neither write the menu entry nor change when toggled.
        QTest::newRow("0: inert") << qint16(0) << "" << false << qint16(0) << "";
        QTest::newRow("3: inert") << qint16(3) << "" << false << qint16(3) << "";
    }
    void entryAndToggle()
    {
        QFETCH(qint16, setting);
        QFETCH(QString, caption);
        QFETCH(QString, toggledCaption);
        TestQuiz t;
        t.state.soundSetting = setting;
        SetupSoundEntry(t.quiz);
        QCOMPARE(t.windows.texts.value(Element::SoundMenu), caption);
        if (!caption.isEmpty())
            QCOMPARE(t.windows.ticked.value(Element::SoundMenu), setting == 1);
        else
            QVERIFY(!t.windows.ticked.contains(Element::SoundMenu));
        QFETCH(bool, tune);
        // Only start-up with sound on plays the tune.
        QCOMPARE(t.player.played, tune ? QStringList{"Qtune.wav"} : QStringList{});

        // Cleared so the checks below see only what ToggleSound writes, not what SetupSoundEntry
        // left behind.
        t.windows.texts.clear();
        t.windows.ticked.clear();
        ToggleSound(t.quiz);
        QTEST(t.state.soundSetting, "toggled");
        QCOMPARE(t.windows.texts.value(Element::SoundMenu), toggledCaption);
        if (!toggledCaption.isEmpty())
            QCOMPARE(t.windows.ticked.value(Element::SoundMenu), t.state.soundSetting == 1);
        else
            QVERIFY(t.windows.ticked.isEmpty());

        ToggleSound(t.quiz); // twice: back where it was
        QCOMPARE(t.state.soundSetting, setting);
        QCOMPARE(t.player.stops, 0); // turning sound off does not stop a cue
    }
};

QTEST_GUILESS_MAIN(TestSoundCues)
#include "test_sound_cues.moc"
