// SPDX-License-Identifier: MIT
// Push buttons of the windows. Like the labels (windows/fit_label.h), their
// boxes were sized for narrow fonts; where the desktop's font is larger or
// wider the caption is drawn smaller rather than cut off at both ends. The size
// is worked out when the button is first painted, so building a window
// measures no text. MakeButton (windows/layout.h) makes every button one.
#pragma once

#include <QPushButton>

class FitButton : public QPushButton {
public:
    FitButton(const QString &text, QWidget *parent);

    // The room its caption has: the button less its frame.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fitted = false;
};
