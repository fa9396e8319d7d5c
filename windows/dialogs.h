// The six dialogs in front of the main window: About (Form2), start a test
// (Form3), end the test (Form4), results (Form5), welcome (Form6) and reset
// the scores (Form7). Form1 creates each once, shows and hides it, and wires
// its buttons to the engine; the dialogs themselves only lay out their
// controls and map keys to buttons.
//
// They are top-level windows without a parent: the main window is disabled
// while one is up, and a child of it would be disabled too.
#pragma once

#include "fit_label.h"
#include "picture_box.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

class ProtocolDialog : public QDialog {
public:
    enum class Placement { ScreenCentre, OverMainWindow };

    const Placement placement;
    const bool inTaskBar;
    bool placed = false; // the place is chosen on the first showing and kept

    // Enter presses this one; the focus starts on it at every showing.
    QPushButton *defaultButton() const { return enterButton; }

    // Escape, and a close request from the window system (there is no close
    // box, but a window manager can still send one), press this button, so
    // every way out of the dialog runs one of its own button's actions.
    void reject() override;

protected:
    ProtocolDialog(const char *name, const QString &caption, QSize client, Placement placement,
                   bool inTaskBar, bool titleBar = true);

    void setKeys(QPushButton *enter, QPushButton *escape);
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *enterButton = nullptr;
    QPushButton *escapeButton = nullptr;
};

// About.
class Form2 : public ProtocolDialog {
public:
    Form2();
    QGroupBox *Frame1;
    PictureBox *Picture1;
    FitLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QPushButton *Command1; // Continue
};

// Would you like to start a new test?
class Form3 : public ProtocolDialog {
public:
    Form3();
    PictureBox *Image1;
    FitLabel *Label1;
    QPushButton *Command1, *Command2; // Yes, No
};

// Are you sure you wish to end the test?
class Form4 : public ProtocolDialog {
public:
    Form4();
    PictureBox *Image1;
    FitLabel *Label1, *Label2;
    QPushButton *Command1, *Command2; // Yes, No
};

// The results of a finished test. Picture2..Picture6 hold the five verdict
// faces, hidden; the verdict copies one of them into Picture1.
class Form5 : public ProtocolDialog {
public:
    Form5();
    PictureBox *Picture1, *Picture2, *Picture3, *Picture4, *Picture5, *Picture6;
    FitLabel *Label1, *Label2, *Label3; // headline, message, comment
    QPushButton *Command1;              // OK
};

// Welcome.
class Form6 : public ProtocolDialog {
public:
    Form6();
    PictureBox *Image1;
    FitLabel *Label1;
    QPushButton *Command1; // OK
};

// Reset all scores to zero?
class Form7 : public ProtocolDialog {
public:
    Form7();
    PictureBox *Image1;
    FitLabel *Label1;
    QPushButton *Command1, *Command2; // Yes, No
};
