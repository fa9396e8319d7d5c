// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: a bare Qt Widgets main window of the
// program's size with the same menus and controls, and nothing else: no
// engine, no settings file, no pictures, no sound.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Turns twips into pixels at 15 a pixel, truncating any remainder: (120, 0, 7215, 615) gives (8,
// 0, 481, 41).
QRect Twips(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

// Hands the widget to its parent, which then owns and deletes it, and sets its place relative to
// that parent. It returns the same typed pointer, so a caller can chain setAlignment or setFont on
// it.
template <typename W>
W *Place(QWidget *parent, const QRect &r, W *w)
{
    w->setParent(parent);
    w->setGeometry(r);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object has to exist before any widget is made.
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quellorn"));

    // The menus copy the program's entries and shortcuts only so that building them costs the
    // same; no action is connected to anything.
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Load question file"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    file->addSeparator();
    file->addAction(QStringLiteral("&Start Test"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    file->addAction(QStringLiteral("&Restart Test"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    file->addAction(QStringLiteral("&End Test"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    file->addSeparator();
    file->addAction(QStringLiteral("Reset all Scores"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    QMenu *option = window.menuBar()->addMenu(QStringLiteral("&Option"));
    QAction *sound = option->addAction(QStringLiteral("Sound on"));
    sound->setCheckable(true);
    // Sound starts ticked; the three test-length entries below can be ticked but none is.
    sound->setChecked(true);
    option->addSeparator();
    for (const char *entry : {"10 Questions per test", "20 Questions per test", "30 Questions per test"})
        option->addAction(QString::fromLatin1(entry))->setCheckable(true);
    QMenu *practice = window.menuBar()->addMenu(QStringLiteral("&Practice"));
    practice->addAction(QStringLiteral("&Review Last Test…"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    practice->addAction(QStringLiteral("&Practise Mistakes"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    practice->addAction(QStringLiteral("Pro&gress…"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    practice->addSeparator();
    practice->addAction(QStringLiteral("Ask the &Other Way Round"))->setCheckable(true);
    QMenu *lists = window.menuBar()->addMenu(QStringLiteral("&Lists"));
    lists->addAction(QStringLiteral("&New Word List…"));
    lists->addAction(QStringLiteral("&Edit Word List…"));
    QMenu *about = window.menuBar()->addMenu(QStringLiteral("&About"));
    about->addAction(QStringLiteral("&About Quellorn"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));

    // The client area has a fixed 499 by 302 pixels and no parent until setCentralWidget takes
    // ownership of it.
    auto *client = new QWidget;
    client->setFixedSize(499, 302);
    window.setCentralWidget(client);
    auto *frame2 = Place(client, Twips(120, 0, 7215, 615), new QGroupBox);
    // Placed in frame2's coordinates, so the twips count from the frame's corner and not from the
    // client's.
    Place(frame2, Twips(240, 240, 6735, 255), new QLabel)->setAlignment(Qt::AlignCenter);
    auto *frame1 = Place(client, Twips(120, 720, 7215, 2055), new QGroupBox);
    QFont big(QStringLiteral("Arial"), 14);
    big.setBold(true);
    Place(frame1, Twips(120, 360, 375, 375), new QLabel(QStringLiteral("Q:")))->setFont(big);
    Place(frame1, Twips(120, 1320, 375, 375), new QLabel(QStringLiteral("A:")))->setFont(big);
    Place(frame1, Twips(6120, 240, 975, 735), new QPushButton(QStringLiteral("Next >")));
    // The text boxes and the Answer button are children of the client, not of frame1. They lie
    // inside frame1's area (720 to 2775 twips down) and, being made after it, stack above it.
    Place(client, Twips(720, 960, 5415, 735), new QPlainTextEdit)->setReadOnly(true);
    Place(client, Twips(720, 1920, 5415, 735), new QLineEdit);
    Place(client, Twips(6240, 1920, 975, 735), new QPushButton(QStringLiteral("Answer >")));
    auto *results = Place(client, Twips(120, 2880, 7215, 1575), new QGroupBox(QStringLiteral("Results")));
    // An empty 69 by 69 label stands where the picture goes; no picture is loaded.
    Place(results, Twips(120, 360, 1035, 1035), new QLabel);
    Place(results, Twips(1440, 360, 5415, 375), new QLabel(QStringLiteral("QUELLORN")))
        ->setFont(QFont(QStringLiteral("Arial"), 16));
    Place(results, Twips(1440, 840, 5415, 255), new QLabel(QStringLiteral("You currently have 0 out of 0 Questions right.")));
    Place(results, Twips(1320, 1200, 3855, 255), new QLabel(QStringLiteral("This session's average pass rate is 0 percent.")));
    Place(results, Twips(5040, 1200, 2055, 255), new QLabel(QStringLiteral("All time average is 0")));

    // Fixing the window at its size hint, the menu bar plus the fixed client, stops it from being
    // resized.
    window.setFixedSize(window.sizeHint());
    window.show();
    // Runs the event loop until the window closes, and returns its exit code from main.
    return app.exec();
}
