// SPDX-License-Identifier: MIT
// The program's pictures (faces, warning sign, icon, About illustration) and
// the picture boxes that show them. Each picture is read from the compiled-in
// resources once and drawn from its vector form, so it stays sharp at any
// pixel ratio. MainWindow and the dialogs place the boxes; the engine picks
// faces through MainWindow.
#pragma once

#include <QFrame>
#include <QIcon>

class QSvgRenderer;

struct Picture {
    QSvgRenderer *renderer;
    QString description; // what the picture shows, for screen readers
};

// Read once, then shared; the renderers live as long as the application.
const Picture &LoadPicture(const QString &fileName);

QIcon ProgramIcon();

// Makes picture boxes known to screen readers as graphics. main() calls it
// once, before any window is built.
void InstallPictureAccessibility();

// To screen readers a picture box is a graphic named by what it shows.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    // Sunken: the border of a picture box; without it the picture stands on
    // the window like an image.
    enum class Border { None, Sunken };
    PictureBox(QWidget *parent, const char *name, const QRect &box, Border border);

    void setPicture(const Picture &picture);
    // The picture in `fileName`, read when first copied from this box.
    void setPictureLater(const QString &fileName);
    void copyFrom(const PictureBox &other);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Picture *shown = nullptr;
    QString unread;
};

// A hidden, bordered box holding one picture, for a visible box to copy from.
PictureBox *HiddenPicture(QWidget *parent, const char *name, const QRect &box, const QString &fileName);
