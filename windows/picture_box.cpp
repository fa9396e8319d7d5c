#include "picture_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

const QHash<QString, QString> kDescriptions = {
    {QStringLiteral("face-neutral.svg"), QStringLiteral("Waiting")},
    {QStringLiteral("face-right.svg"), QStringLiteral("Right")},
    {QStringLiteral("face-wrong.svg"), QStringLiteral("Wrong")},
    {QStringLiteral("verdict-0.svg"), QStringLiteral("Angry face")},
    {QStringLiteral("verdict-low.svg"), QStringLiteral("Sad face")},
    {QStringLiteral("verdict-half.svg"), QStringLiteral("Neutral face")},
    {QStringLiteral("verdict-most.svg"), QStringLiteral("Smiling face")},
    {QStringLiteral("verdict-100.svg"), QStringLiteral("Grinning face")},
    {QStringLiteral("warning.svg"), QStringLiteral("Warning")},
    {QStringLiteral("icon.svg"), QStringLiteral("QuellOrn")},
    {QStringLiteral("about.svg"), QStringLiteral("Windmill and tulips")},
};

QAccessibleInterface *PictureAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

const Picture &LoadPicture(const QString &fileName)
{
    static QHash<QString, Picture> loaded;
    auto found = loaded.find(fileName);
    if (found == loaded.end()) {
        auto *renderer = new QSvgRenderer(QStringLiteral(":/pictures/") + fileName, qApp);
        found = loaded.insert(fileName, Picture{renderer, kDescriptions.value(fileName)});
    }
    return *found;
}

QIcon ProgramIcon()
{
    // Drawn into pixmaps here, so the icon needs no image plugin at run time;
    // drawn once, since every window of the program wears it.
    static const QIcon icon = [] {
        QSvgRenderer *renderer = LoadPicture(QStringLiteral("icon.svg")).renderer;
        QIcon drawn;
        for (int side : {16, 24, 32, 48, 64, 128}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer->render(&painter);
            drawn.addPixmap(pixmap);
        }
        return drawn;
    }();
    return icon;
}

PictureBox::PictureBox(QWidget *parent, const char *name, const QRect &box, bool bordered)
    : QFrame(parent)
{
    static const bool accessible = (QAccessible::installFactory(PictureAccessibility), true);
    Q_UNUSED(accessible);
    setObjectName(QLatin1String(name));
    setGeometry(box);
    if (bordered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void PictureBox::show(const Picture &picture)
{
    shown = &picture;
    setAccessibleName(picture.description);
    update();
}

PictureBox *HiddenPicture(QWidget *parent, const char *name, const QRect &box, const QString &fileName)
{
    auto *holder = new PictureBox(parent, name, box, true);
    holder->show(LoadPicture(fileName));
    holder->hide();
    return holder;
}

void PictureBox::copyFrom(const PictureBox &other)
{
    if (other.shown)
        show(*other.shown);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!shown)
        return;
    // At its own size, centred; scaled down only when the box is smaller.
    const QRect area = contentsRect();
    QSizeF size = shown->renderer->defaultSize();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(QRectF(area).center());
    QPainter painter(this);
    shown->renderer->render(&painter, target);
}
