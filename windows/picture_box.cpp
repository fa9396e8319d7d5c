// SPDX-License-Identifier: MIT
#include "windows/picture_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// What each picture shows, untranslated.
const QHash<QString, const char *> kDescriptions = {
    {QStringLiteral("face-neutral.svg"), QT_TRANSLATE_NOOP("PictureBox", "Waiting")},
    {QStringLiteral("face-right.svg"), QT_TRANSLATE_NOOP("PictureBox", "Right")},
    {QStringLiteral("face-wrong.svg"), QT_TRANSLATE_NOOP("PictureBox", "Wrong")},
    {QStringLiteral("verdict-0.svg"), QT_TRANSLATE_NOOP("PictureBox", "Angry face")},
    {QStringLiteral("verdict-low.svg"), QT_TRANSLATE_NOOP("PictureBox", "Sad face")},
    {QStringLiteral("verdict-half.svg"), QT_TRANSLATE_NOOP("PictureBox", "Neutral face")},
    {QStringLiteral("verdict-most.svg"), QT_TRANSLATE_NOOP("PictureBox", "Smiling face")},
    {QStringLiteral("verdict-100.svg"), QT_TRANSLATE_NOOP("PictureBox", "Grinning face")},
    {QStringLiteral("warning.svg"), QT_TRANSLATE_NOOP("PictureBox", "Warning")},
    {QStringLiteral("icon.svg"), QT_TRANSLATE_NOOP("PictureBox", "QuellOrn")},
    {QStringLiteral("about.svg"), QT_TRANSLATE_NOOP("PictureBox", "Windmill and tulips")},
};

// Installed as a Qt accessibility factory: a PictureBox becomes a Graphic, and returning nullptr
// for any other class leaves that object to Qt's other factories.
QAccessibleInterface *PictureAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

const Picture &LoadPicture(const QString &fileName)
{
    // Each file's renderer is made once, parented to the application so it lives as long as it;
    // later calls for the same name find it here.
    static QHash<QString, Picture> loaded;
    auto found = loaded.find(fileName);
    if (found == loaded.end()) {
        auto *renderer = new QSvgRenderer(QStringLiteral(":/pictures/") + fileName, qApp);
        // The description is translated under the PictureBox context, where the table's
        // QT_TRANSLATE_NOOP entries put their texts.
        found = loaded.insert(fileName, Picture{renderer, QCoreApplication::translate(
                                                           "PictureBox", kDescriptions.value(fileName))});
    }
    return *found;
}

void InstallPictureAccessibility()
{
    QAccessible::installFactory(PictureAccessibility);
}

QIcon ProgramIcon()
{
    // Drawn into pixmaps here, so the icon needs no image plugin at run time;
    // drawn once, since every window of the program wears it.
    static const QIcon icon = [] {
        QSvgRenderer *renderer = LoadPicture(QStringLiteral("icon.svg")).renderer;
        QIcon drawn;
        // One pixmap per common icon size, so each size is drawn from the vector form rather than
        // scaled from another bitmap.
        for (int side : {16, 24, 32, 48, 64, 128}) {
            QPixmap pixmap(side, side);
            // A new pixmap's contents are undefined; the transparent fill keeps whatever the
            // picture leaves unpainted see-through.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer->render(&painter);
            drawn.addPixmap(pixmap);
        }
        return drawn;
    }();
    return icon;
}

PictureBox::PictureBox(QWidget *parent, const char *name, const QRect &box, Border border)
    : QFrame(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(box);
    // With Border::None the QFrame keeps its default of no frame.
    if (border == Border::Sunken) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void PictureBox::setPicture(const Picture &picture)
{
    // Showing a read picture drops any pending file, so copyFrom takes this one.
    shown = &picture;
    unread.clear();
    // The name a screen reader gives this graphic.
    setAccessibleName(picture.description);
    update();
}

PictureBox *HiddenPicture(QWidget *parent, const char *name, const QRect &box, const QString &fileName)
{
    auto *holder = new PictureBox(parent, name, box, PictureBox::Border::Sunken);
    // A face that is not shown yet is not read before the first frame.
    holder->setPictureLater(fileName);
    holder->hide();
    return holder;
}

void PictureBox::setPictureLater(const QString &fileName)
{
    // Nothing is drawn until a picture is set; the file is read only when another box copies from
    // this one.
    shown = nullptr;
    unread = fileName;
}

void PictureBox::copyFrom(const PictureBox &other)
{
    // A read picture is copied as it is; a pending file is read now, through the shared cache; a
    // box with neither leaves this one unchanged.
    if (other.shown)
        setPicture(*other.shown);
    else if (!other.unread.isEmpty())
        setPicture(LoadPicture(other.unread));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // With no picture, only the frame is drawn.
    if (!shown)
        return;
    // At its own size, centred; scaled down only when the box is smaller.
    const QRect area = contentsRect();
    QSizeF size = shown->renderer->defaultSize();
    // For example, a 128 by 128 picture in a 64 by 48 area scales to 48 by 48 and is centred,
    // leaving 8 pixels on either side; a smaller picture keeps its own size.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(area).center());
    QPainter painter(this);
    shown->renderer->render(&painter, target);
}
