// Labels of the windows. The boxes were sized for narrow fonts; where the
// desktop's font is wider, or the engine writes a long line (a heading with a
// long answer), the text is drawn smaller rather than cut off. Used by Form1
// and the dialogs for every label.
#pragma once

#include <QLabel>

class FitLabel : public QLabel {
public:
    // An empty family keeps the window's font; pointSize 0 keeps its size.
    FitLabel(QWidget *parent, const char *name, const QRect &box, const QString &text,
             Qt::Alignment alignment, const QString &family = {}, qreal pointSize = 0,
             bool bold = false);

    void setFittedText(const QString &text);

private:
    QFont designed;
};
