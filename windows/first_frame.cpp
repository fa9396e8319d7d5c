// SPDX-License-Identifier: MIT
#include "windows/first_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Watches every event of the application until each visible top-level
// window has had its first expose, which is when Qt paints it and hands the
// picture to the display server.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(std::function<void()> work) : work(std::move(work)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            exposed.insert(static_cast<QWindow *>(watched));
            if (allExposed())
                finish();
        }
        return false;
    }

private:
    bool allExposed() const
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::all_of(windows.begin(), windows.end(), [this](const QWidget *window) {
            return !window->isVisible() || !window->windowHandle()
                   || exposed.contains(window->windowHandle());
        });
    }

    // The expose being filtered is painted once this filter returns. The
    // paint leaves for the display server when the event loop next gets
    // ready to wait (Qt flushes the display connection then), so the work
    // waits for that, and then for one more pass. A window shown in the
    // meantime (a dialog over the main window) is waited for too.
    void finish()
    {
        qApp->removeEventFilter(this);
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) {
            runWork();
            return;
        }
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (allExposed())
                    runWork();
                else
                    qApp->installEventFilter(this);
            });
        }, Qt::SingleShotConnection);
    }

    void runWork()
    {
        const std::function<void()> now = std::move(work);
        deleteLater();
        now();
    }

    std::function<void()> work;
    QSet<QWindow *> exposed;
};

} // namespace

void AfterFirstFrame(std::function<void()> work)
{
    auto *watch = new FirstFrameWatch(std::move(work));
    // A program (or a test) that ends before its first frame takes the
    // watch with it.
    watch->setParent(qApp);
    qApp->installEventFilter(watch);
}

FirstFrame::FirstFrame(QWidget &window, std::function<void()> activated, std::function<void()> afterFirstFrame)
    : QObject(&window), window(window), activated(std::move(activated)), afterFirstFrame(std::move(afterFirstFrame))
{
    window.installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &window)
        return false;
    switch (event->type()) {
    case QEvent::ActivationChange:
        // Qt marks the window active before it sends the change.
        if (window.isActiveWindow())
            activation();
        break;
    case QEvent::Paint:
        if (!painted) {
            painted = true;
            // On the next pass of the event loop: by then this frame, painted
            // once this filter returns, has gone to the screen.
            if (activationWaiting) {
                activationWaiting = false;
                QTimer::singleShot(0, this, [this] { activated(); });
            }
        }
        break;
    case QEvent::Show:
        if (!shown) {
            shown = true;
            QMetaObject::invokeMethod(this, [this] { activation(); }, Qt::QueuedConnection);
            AfterFirstFrame([frame = QPointer<FirstFrame>(this)] {
                if (!frame)
                    return;
                frame->onScreen = true;
                frame->afterFirstFrame();
            });
        }
        break;
    default: break;
    }
    return false;
}

void FirstFrame::activation()
{
    if (painted)
        activated();
    else
        activationWaiting = true;
}
