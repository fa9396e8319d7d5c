// SPDX-License-Identifier: MIT
#include "windows/fit_button.h"

#include "windows/fit_label.h"

#include <QRegularExpression>
#include <QStyleOptionButton>

FitButton::FitButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QRect FitButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void FitButton::paintEvent(QPaintEvent *event)
{
    if (!fitted) {
        fitted = true;
        // The mnemonic's ampersand is not drawn.
        QString caption = text();
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QFont font = FitFont(this->font(), caption, captionRect().size());
        if (font != this->font())
            setFont(font);
    }
    QPushButton::paintEvent(event);
}
