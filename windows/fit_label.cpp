#include "windows/fit_label.h"

namespace {

constexpr qreal kSmallestPointSize = 6;

} // namespace

FitLabel::FitLabel(QWidget *parent, const char *name, const QRect &box, const QString &text,
                   Qt::Alignment alignment, const QString &family, qreal pointSize, bool bold)
    : QLabel(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(box);
    setAlignment(alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    designed = font();
    if (!family.isEmpty())
        designed.setFamily(family);
    if (pointSize > 0)
        designed.setPointSizeF(pointSize);
    designed.setBold(bold);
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
        QFont font = designed;
        const int room = contentsRect().width();
        while (QFontMetrics(font).horizontalAdvance(text()) > room
               && font.pointSizeF() - 0.5 >= kSmallestPointSize)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        if (font != this->font())
            setFont(font);
    }
    QLabel::paintEvent(event);
}
