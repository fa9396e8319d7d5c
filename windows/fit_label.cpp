// SPDX-License-Identifier: MIT
#include "windows/fit_label.h"

namespace {

constexpr qreal kSmallestPointSize = 6;

} // namespace

QFont FitFont(const QFont &designed, const QString &text, const QSize &room)
{
    auto fits = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) > room.width())
            return false;
        // The line is centred on its box, and a box lower than the line loses
        // the line's top and bottom. What matters is whether that takes
        // anything of the letters themselves: a large heading in a tight box
        // keeps its size while its capitals and tails stay inside.
        const int baseline = (room.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(text);
        return ink.isEmpty() || (baseline + ink.top() >= 0 && baseline + ink.bottom() < room.height());
    };
    QFont font = designed;
    while (!fits(font) && font.pointSizeF() - 0.5 >= kSmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

FitLabel::FitLabel(QWidget *parent, const char *name, const QRect &box, const QString &text,
                   Qt::Alignment alignment, const LabelFont &look)
    : QLabel(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(box);
    setAlignment(alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    designed = font();
    if (!look.family.isEmpty())
        designed.setFamily(look.family);
    if (look.points > 0)
        designed.setPointSizeF(look.points);
    designed.setBold(look.bold);
    setFont(designed);
    setFittedText(text);
}

void FitLabel::setFittedText(const QString &text)
{
    fitted = false;
    setText(text);
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    if (!fitted) {
        fitted = true;
        const QFont font = FitFont(designed, text(), contentsRect().size());
        if (font != this->font())
            setFont(font);
    }
    QLabel::paintEvent(event);
}
