// SPDX-License-Identifier: MIT
// A read-only text box (the main window's question box) that keeps its whole
// border at any scale. The style draws a text box's border as a one-pixel
// line on the box's edge; at a fractional scale (QT_SCALE_FACTOR=1.5) an edge
// that falls between two screen pixels loses half that line outside the box,
// and the text area, rounded outwards, covers the rest: the top and bottom
// lines vanish. Here the border is four strips drawn inside the box, one pixel
// clear of the text area, in the palette's colour for such lines.
#pragma once

#include <QPlainTextEdit>

class FramedTextBox : public QPlainTextEdit {
public:
    explicit FramedTextBox(QWidget *parent);

protected:
    bool event(QEvent *event) override;
};
