// SPDX-License-Identifier: MIT
// The way through the six dialogs in front of the main window. Each dialog is
// built the first time it is needed, placed on its first showing, shown with
// the main window disabled behind it and hidden with the keyboard handed
// back. What the learner chooses in one runs the engine operation it stands
// for; No, and the one-button dialogs that only inform, close it. The main
// window owns one and shows and hides dialogs through it when the engine asks.
#pragma once

#include "engine/quiz/quiz.h"
#include "windows/dialogs.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class DialogFlow : public QObject {
    Q_OBJECT

public:
    // The dialogs stand over `window` and run their operations on `quiz`;
    // both must outlive the flow.
    DialogFlow(QWidget &window, Quiz &quiz);
    ~DialogFlow() override;

    // Built and wired the first time it is needed, then only shown and hidden.
    ProtocolDialog *dialog(Dialog which);
    ResultsDialog &results();
    // As a menu entry opens it: shown, with the window behind it disabled.
    void open(Dialog which);
    void show(Dialog which);
    void hide(Dialog which);
    // The dialogs on screen, in the order of Dialog.
    QList<ProtocolDialog *> shown() const;
    void hideAll();

signals:
    // Another list may be loaded or its cards' memory changed: the welcome
    // dialog's OK loaded the default bank, or the results of a test or round
    // that was just recorded went.
    void listChanged();
    // A test has started: the answer box takes the keyboard.
    void testStarted();

private:
    void wire(Dialog which, ProtocolDialog *box);
    void confirm(Dialog which);
    void close(Dialog which);
    void place(ProtocolDialog &box);

    QWidget &window;
    Quiz &quiz;
    QPointer<QWidget> focusBeforeDialog;
    // Indexed by Dialog. Building all six before the window shows would cost
    // more than the rest of the window.
    std::array<std::unique_ptr<ProtocolDialog>, 6> dialogs;
};
