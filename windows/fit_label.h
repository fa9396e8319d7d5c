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

class FitLabel : public QLabel {
public:
    // An empty family keeps the window's font; pointSize 0 keeps its size.
    FitLabel(QWidget *parent, const char *name, const QRect &box, const QString &text,
             Qt::Alignment alignment, const QString &family = {}, qreal pointSize = 0,
             bool bold = false);

    void setFittedText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont designed;
    bool fitted = false;
};
