// SPDX-License-Identifier: MIT
#include "windows/framed_text_box.h"

#include <QPainter>

namespace {

// The border, then a gap the text area's edge may round into.
constexpr int kBorder = 1;
constexpr int kGap = 1;

} // namespace

FramedTextBox::FramedTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(kBorder + kGap, kBorder + kGap, kBorder + kGap, kBorder + kGap);
}

bool FramedTextBox::event(QEvent *event)
{
    // The scroll area paints its frame in event(), not in paintEvent() (which
    // paints the text area); the border goes on after it.
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const qreal width = this->width(), height = this->height();
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const QColor line = palette().color(QPalette::Mid);
        painter.fillRect(QRectF(0, 0, width, kBorder), line);
        painter.fillRect(QRectF(0, height - kBorder, width, kBorder), line);
        painter.fillRect(QRectF(0, 0, kBorder, height), line);
        painter.fillRect(QRectF(width - kBorder, 0, kBorder, height), line);
    }
    return handled;
}
