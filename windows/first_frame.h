// SPDX-License-Identifier: MIT
// Work that can wait until the program is on screen: AfterFirstFrame runs it
// once every window shown at the time has been painted for the first time
// and that paint has gone to the display server, so loading a heavy module
// (the sound player) does not hold the first frame back. FirstFrame keeps
// the main window's own first-frame rules; main() and the main window use
// them.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

void AfterFirstFrame(std::function<void()> work);

// The first frame of one window, as the main window needs it: an activation
// before the window's first paint waits for that paint, so what an
// activation brings up (the welcome dialog) comes up over a window that is
// on the screen; and some work waits until every window on show has been
// painted (AfterFirstFrame). Some platforms (and window managers) never
// report the first activation: the first showing stands in for it.
class FirstFrame : public QObject {
public:
    // `activated` runs on each activation of `window` from its first paint
    // on; `afterFirstFrame` runs once, after its first frame.
    FirstFrame(QWidget &window, std::function<void()> activated, std::function<void()> afterFirstFrame);

    // Whether `afterFirstFrame` has run.
    bool isOnScreen() const { return onScreen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activation();

    QWidget &window;
    std::function<void()> activated;
    std::function<void()> afterFirstFrame;
    bool shown = false;
    bool painted = false;
    bool activationWaiting = false;
    bool onScreen = false;
};
