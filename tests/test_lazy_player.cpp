// SPDX-License-Identifier: MIT
// The player main() uses: the real one is loaded from the program folder on
// the event loop's next pass after the first cue; until then the latest cue
// waits, and a stop drops it. Held, it waits for release.
#include "sound/lazy_player.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

// What the fake player module was asked to do since the test began; null
// when the module cannot be loaded. The module stays in the process once
// loaded (QLibrary and QPluginLoader unload only when told to), so its log
// outlives each test and every player a test makes; each test starts it empty.
static QStringList *FakeLog()
{
    QLibrary module(QStringLiteral(FAKE_PLAYER_FOLDER "/quellorn_player"));
    auto log = reinterpret_cast<QStringList *(*)()>(module.resolve("quellorn_fake_log"));
    return log ? log() : nullptr;
}

class TestLazyPlayer : public QObject {
    Q_OBJECT
private slots:
    // Each test makes its own player and starts with an empty log, so it
    // passes alone and in any order.
    void init()
    {
        QStringList *log = FakeLog();
        QVERIFY(log);
        log->clear();
    }

    void loadsOnTheEventLoopAndPlaysTheLatestCue()
    {
        LazyPlayer player(QStringLiteral(FAKE_PLAYER_FOLDER));
        player.play(QStringLiteral("/x/Qtune.wav"), 3);
        player.play(QStringLiteral("/x/Qcool.wav"), 3);
        QStringList *log = FakeLog();
        QVERIFY(log);
        QVERIFY(!player.hasPlayer());
        QVERIFY(log->isEmpty()); // nothing made or played before the event loop runs
        QCoreApplication::processEvents();
        QVERIFY(player.hasPlayer());
        QCOMPARE(*log, (QStringList{"created", "play Qcool.wav 3"}));
        player.play(QStringLiteral("/x/Qwrong.wav"), 3); // loaded: plays at once
        player.stop(2);
        QCOMPARE(log->mid(2), (QStringList{"play Qwrong.wav 3", "stop 2"}));
    }

    void stopDropsAWaitingCue()
    {
        QStringList *log = FakeLog();
        QVERIFY(log);
        LazyPlayer player(QStringLiteral(FAKE_PLAYER_FOLDER));
        player.play(QStringLiteral("/x/Qtune.wav"), 3);
        player.stop(2);
        QCoreApplication::processEvents();
        QVERIFY(!player.hasPlayer());
        QCOMPARE(*log, QStringList());
    }

    void silentWithoutTheModule()
    {
        QStringList *log = FakeLog();
        QVERIFY(log);
        // Why it stays silent is said once, and only once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QuellOrn plays no sound: .+")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QTemporaryDir empty;
        LazyPlayer player(empty.path());
        player.play(QStringLiteral("/x/Qgood.wav"), 3);
        QVERIFY(!player.hasPlayer());
        QCoreApplication::processEvents();
        QVERIFY(!player.hasPlayer()); // no player was made
        player.play(QStringLiteral("/x/Qwrong.wav"), 3);
        player.stop(2);
        QCoreApplication::processEvents();
        QVERIFY(!player.hasPlayer());
        QCOMPARE(*log, QStringList()); // and no other module stood in for it
    }

    // At start-up the cues wait, unloaded, until the first frame is painted.
    void aHeldPlayerLoadsOnlyWhenReleased()
    {
        QStringList *log = FakeLog();
        QVERIFY(log);
        LazyPlayer player(QStringLiteral(FAKE_PLAYER_FOLDER));
        player.hold();
        player.play(QStringLiteral("/x/Qtune.wav"), 3);
        QCoreApplication::processEvents();
        QVERIFY(!player.hasPlayer());
        player.play(QStringLiteral("/x/Qgood.wav"), 3); // replaces the waiting cue
        QCoreApplication::processEvents();
        QCOMPARE(*log, QStringList());
        player.release();
        QVERIFY(!player.hasPlayer()); // loaded on the next pass, not inside release
        QCoreApplication::processEvents();
        QVERIFY(player.hasPlayer());
        QCOMPARE(*log, (QStringList{"created", "play Qgood.wav 3"}));
    }

    void releasingWithNothingWaitingLoadsNothing()
    {
        QStringList *log = FakeLog();
        QVERIFY(log);
        LazyPlayer player(QStringLiteral(FAKE_PLAYER_FOLDER));
        player.hold();
        player.play(QStringLiteral("/x/Qtune.wav"), 3);
        player.stop(2); // the start tune switched off before the first frame
        player.release();
        QCoreApplication::processEvents();
        QVERIFY(!player.hasPlayer());
        QCOMPARE(*log, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestLazyPlayer)
#include "test_lazy_player.moc"
