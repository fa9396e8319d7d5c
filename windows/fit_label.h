// SPDX-License-Identifier: MIT
// Labels of the windows. The boxes were sized for narrow fonts; where the
// desktop's font is wider, or the engine writes a long line (a heading with a
// long answer), the text is drawn smaller rather than cut off. Used by MainWindow
// and the dialogs for every label. The size is worked out when the label is
// first painted, not when its text is set: measuring text loads the fonts,
// and that need not happen before the window is on the screen.
#pragma once

#include <QLabel>

// The designed font, made smaller in half points (down to 6 pt) until the text
// fits the room: no wider, and its letters, centred, no taller. FitLabel and
// FitButton use it.
QFont FitFont(const QFont &designed, const QString &text, const QSize &room);

// A label's designed font: an empty family keeps the window's font, 0 points
// its size.
struct LabelFont {
    QString family = {};
    qreal points = 0;
    bool bold = false;
};

class FitLabel : public QLabel {
public:
    FitLabel(QWidget *parent, const char *name, const QRect &box, const QString &text,
             Qt::Alignment alignment, const LabelFont &look = {});

    void setFittedText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont designed;
    bool fitted = false;
};
