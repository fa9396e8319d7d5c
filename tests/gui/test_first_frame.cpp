// SPDX-License-Identifier: MIT
// AfterFirstFrame: the work runs once, after every window on show has been
// painted. FirstFrame: a window's activations wait for its first paint, its
// first showing counts as one, and its after-the-frame work runs once. The
// main window reads the kept direction after its first frame.
#include "windows/first_frame.h"

#include "engine/quiz/learner_choices.h"
#include "tests/gui/gui_quiz.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Counts the paints a widget has had.
class Painted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Keeps activations from the window it watches, as some window managers do.
class NoActivations : public QObject {
public:
    int swallowed = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ActivationChange)
            return false;
        ++swallowed;
        return true;
    }
};

class TestFirstFrame : public QObject {
    Q_OBJECT
private slots:
    void runsOnceEveryWindowOnShowIsPainted()
    {
        Painted main, dialog;
        main.resize(200, 100);
        dialog.resize(100, 50);
        int runs = 0;
        bool allPainted = false;
        QEventLoop loop;
        AfterFirstFrame([&] {
            ++runs;
            allPainted = main.paints > 0 && dialog.paints > 0;
            loop.quit();
        });
        main.show();
        dialog.show();
        // A guard against a hang only; the work normally ends the loop.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(runs, 1);
        QVERIFY(allPainted);
        // Later paints run nothing more.
        QWidget another;
        another.show();
        QVERIFY(QTest::qWaitForWindowExposed(&another));
        main.update();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    // As the welcome dialog comes up once the main window has been painted.
    void waitsForAWindowShownAfterTheFirstPaint()
    {
        Painted main, dialog;
        main.resize(200, 100);
        dialog.resize(100, 50);
        bool dialogPainted = false;
        QEventLoop loop;
        AfterFirstFrame([&] {
            dialogPainted = dialog.paints > 0;
            loop.quit();
        });
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTimer::singleShot(0, &dialog, [&] { dialog.show(); });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialogPainted);
    }

    void aWindowThatIsNeverShownDoesNotHoldItBack()
    {
        QWidget shown, hidden;
        hidden.winId(); // has a native window, but is never shown
        bool ran = false;
        QEventLoop loop;
        AfterFirstFrame([&] {
            ran = true;
            loop.quit();
        });
        shown.show();
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(ran);
    }

    // As the main window's first activation brings the welcome dialog up.
    void anActivationWaitsForTheFirstPaint()
    {
        Painted window;
        window.resize(200, 100);
        QList<int> paintsAtActivation;
        QList<int> paintsAfterFrame;
        QEventLoop loop;
        FirstFrame frame(window, [&] { paintsAtActivation << window.paints; }, [&] {
            paintsAfterFrame << window.paints;
            loop.quit();
        });
        QVERIFY(!frame.isOnScreen());
        window.show();
        // A guard against a hang only; the work after the frame ends the loop.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(frame.isOnScreen());
        QTRY_VERIFY(!paintsAtActivation.isEmpty());
        QCOMPARE(paintsAfterFrame.size(), 1);
        QVERIFY(paintsAfterFrame.first() > 0);
        for (int paints : std::as_const(paintsAtActivation))
            QVERIFY(paints > 0);

        // Once painted, an activation runs at once; a change to inactive runs nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const qsizetype before = paintsAtActivation.size();
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(paintsAtActivation.size(), before + 1);
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(paintsAtActivation.size(), before + 1);
        QCOMPARE(paintsAfterFrame.size(), 1);
    }

    // Some window managers never report the first activation.
    void theFirstShowingStandsInForAnActivation()
    {
        Painted window;
        window.resize(200, 100);
        int activations = 0;
        QEventLoop loop;
        FirstFrame frame(window, [&] { ++activations; }, [&] { loop.quit(); });
        // Installed later, so it sees the events first, and keeps every
        // activation from the window.
        NoActivations swallow;
        window.installEventFilter(&swallow);
        window.show();
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(frame.isOnScreen());
        QTRY_COMPARE(activations, 1);
        QVERIFY(swallow.swallowed > 0);
    }

    // Read after the first frame: the choice only ticks a menu entry.
    void theMainWindowTicksTheKeptDirectionOnceOnScreen()
    {
        // Settings of this test's own, away from other tests running meanwhile.
        QTemporaryDir settingsFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        {
            GuiQuiz before;
            RestoreOtherWayRound(before.quiz);
            if (!before.entry("otherWayRoundAction")->isChecked())
                ToggleOtherWayRound(before.quiz);
            QVERIFY(before.entry("otherWayRoundAction")->isChecked());
        }
        GuiQuiz g;
        g.writeFiles(10);
        QAction *entry = g.entry("otherWayRoundAction");
        StartUp(g.quiz, 0);
        QVERIFY(!entry->isChecked());
        QEventLoop loop;
        connect(entry, &QAction::toggled, &loop, &QEventLoop::quit);
        g.form.show();
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(entry->isChecked());
    }
};

QTEST_MAIN(TestFirstFrame)
#include "test_first_frame.moc"
