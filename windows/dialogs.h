// SPDX-License-Identifier: MIT
// The six dialogs in front of the main window: About, start a test, end the
// test, results, welcome and reset the scores. The dialog flow
// (dialog_flow.h) creates each once, shows and hides it, and turns what the
// learner chose in it into engine operations; the dialogs themselves only lay
// out their controls, map keys to buttons and say which one was pressed.
//
// They are top-level windows without a parent: the main window is disabled
// while one is up, and a child of it would be disabled too.
#pragma once

#include "engine/quiz/window_ops.h"
#include "windows/fit_label.h"
#include "windows/picture_box.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

class ProtocolDialog : public QDialog {
    Q_OBJECT

public:
    enum class Placement { ScreenCentre, OverMainWindow };
    struct Frame {
        Placement placement;
        bool inTaskBar = false;
        bool titleBar = true;
    };

    const Placement placement;
    const bool inTaskBar;
    bool placed = false; // the place is chosen on the first showing and kept

    // Escape, and a close request from the window system (there is no close
    // box, but a window manager can still send one), press the Escape
    // button, so every way out of the dialog is one of its own buttons.
    void reject() override;

signals:
    // Enter's button (OK, Yes, Continue) was pressed. In a dialog of one
    // button, Escape presses it too.
    void confirmed();
    // The other button (No) was pressed, by click or by Escape. Either way
    // the dialog stays up: whoever runs the flow hides it.
    void declined();

protected:
    ProtocolDialog(const char *name, const QString &caption, QSize client, const Frame &frame);

    // Enter presses `enter`, the default button; the focus starts on it at
    // every showing.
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
};

// Would you like to start a new test?
class StartTestDialog : public ProtocolDialog {
    Q_OBJECT
public:
    StartTestDialog();
};

// Are you sure you wish to end the test?
class EndTestDialog : public ProtocolDialog {
    Q_OBJECT
public:
    EndTestDialog();
};

// The results of a finished test. Five verdict faces are kept hidden; the
// verdict copies one of them into the verdict box.
class ResultsDialog : public ProtocolDialog {
    Q_OBJECT
public:
    ResultsDialog();
    // The headline, message or comment label; nullptr for any other element.
    FitLabel *line(Element element) const;
    void setVerdictFace(VerdictFace face);

private:
    PictureBox *verdictBox, *grinningFace, *smilingFace, *plainFace, *sadFace, *angryFace;
    FitLabel *headlineLabel, *messageLabel, *commentLabel;
};

class WelcomeDialog : public ProtocolDialog {
    Q_OBJECT
public:
    WelcomeDialog();
};

// Reset all scores to zero?
class ResetScoresDialog : public ProtocolDialog {
    Q_OBJECT
public:
    ResetScoresDialog();
};
