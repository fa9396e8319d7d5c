// SPDX-License-Identifier: MIT
#include "windows/fit_button.h"

#include "windows/fit_label.h"

#include <QStyleOptionButton>

// Fits the caption once, on the first paint: mnemonic ampersands are stripped from the caption,
// FitFont measures it against the style's contents rectangle, and the font is replaced only when
// it must shrink.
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
        // Set before setFont below, so a repaint that setFont may cause does not measure again.
        fitted = true;
        // The mnemonic's ampersand is not drawn; of "&&" one is.
        const QString text = this->text();
        QString caption;
        caption.reserve(text.size());
        for (qsizetype at = 0; at < text.size(); ++at) {
            // "a&&b" keeps its first '&' because another follows and drops the second, giving
            // "a&b"; "&Yes" gives "Yes".
            if (text.at(at) != u'&' || (at + 1 < text.size() && text.at(at + 1) == u'&'))
                caption += text.at(at);
        }
        const QFont font = FitFont(this->font(), caption, captionRect().size());
        if (font != this->font())
            setFont(font);
    }
    QPushButton::paintEvent(event);
}
