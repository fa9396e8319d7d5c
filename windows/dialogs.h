// SPDX-License-Identifier: MIT
// The six dialogs in front of the main window: About, start a test, end the
// test, results, welcome and reset the scores. MainWindow creates each once,
// shows and hides it, and wires its buttons to the engine; the dialogs
// themselves only lay out their controls and map keys to buttons.
//
// They are top-level windows without a parent: the main window is disabled
// while one is up, and a child of it would be disabled too.
#pragma once

#include "windows/fit_label.h"
#include "windows/picture_box.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

class ProtocolDialog : public QDialog {
    Q_OBJECT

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

class AboutDialog : public ProtocolDialog {
    Q_OBJECT
public:
    AboutDialog();
    QPushButton *continueButton;
};

// Would you like to start a new test?
class StartTestDialog : public ProtocolDialog {
    Q_OBJECT
public:
    StartTestDialog();
    QPushButton *yesButton, *noButton;
};

// Are you sure you wish to end the test?
class EndTestDialog : public ProtocolDialog {
    Q_OBJECT
public:
    EndTestDialog();
    QPushButton *yesButton, *noButton;
};

// The results of a finished test. Five verdict faces are kept hidden; the
// verdict copies one of them into the verdict box.
class ResultsDialog : public ProtocolDialog {
    Q_OBJECT
public:
    ResultsDialog();
    PictureBox *verdictBox, *grinningFace, *smilingFace, *plainFace, *sadFace, *angryFace;
    FitLabel *headlineLabel, *messageLabel, *commentLabel;
    QPushButton *okButton;
};

class WelcomeDialog : public ProtocolDialog {
    Q_OBJECT
public:
    WelcomeDialog();
    QPushButton *okButton;
};

// Reset all scores to zero?
class ResetScoresDialog : public ProtocolDialog {
    Q_OBJECT
public:
    ResetScoresDialog();
    QPushButton *yesButton, *noButton;
};
