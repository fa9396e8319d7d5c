// SPDX-License-Identifier: MIT
// AfterFirstFrame: the work runs once, after every window on show has been
// painted.
#include "windows/first_frame.h"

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
};

QTEST_MAIN(TestFirstFrame)
#include "test_first_frame.moc"
