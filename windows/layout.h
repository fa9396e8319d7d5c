// SPDX-License-Identifier: MIT
// Placing controls on the windows. Positions and sizes are designed in twips;
// at 96 dots per inch 15 twips make one pixel. MainWindow and the dialogs build
// their controls with these.
#pragma once

#include "windows/fit_button.h"

#include <QGroupBox>
#include <QRect>
#include <QSize>

constexpr int Px(int twips)
{
    return twips / 15;
}

constexpr QRect TwipRect(int x, int y, int width, int height)
{
    return QRect(Px(x), Px(y), Px(width), Px(height));
}

constexpr QSize TwipSize(int width, int height)
{
    return QSize(Px(width), Px(height));
}

inline QPushButton *MakeButton(QWidget *parent, const char *name, const QString &text, const QRect &box)
{
    auto *button = new FitButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(box);
    return button;
}

inline QGroupBox *MakeFrame(QWidget *parent, const char *name, const QString &caption, const QRect &box)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(box);
    return frame;
}
