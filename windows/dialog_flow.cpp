// SPDX-License-Identifier: MIT
#include "windows/dialog_flow.h"

#include "engine/quiz/bank.h"
#include "engine/lists/list_messages.h"
#include "engine/quiz/scores.h"
#include "engine/quiz/test_run.h"

#include <QScreen>
#include <QWindow>

DialogFlow::DialogFlow(QWidget &window, Quiz &quiz) : QObject(&window), window(window), quiz(quiz)
{
    setObjectName(QStringLiteral("dialogFlow"));
}

DialogFlow::~DialogFlow() = default;

ProtocolDialog *DialogFlow::dialog(Dialog which)
{
    std::unique_ptr<ProtocolDialog> &box = dialogs[static_cast<size_t>(which)];
    if (!box) {
        switch (which) {
        case Dialog::About: box = std::make_unique<AboutDialog>(); break;
        case Dialog::Start: box = std::make_unique<StartTestDialog>(); break;
        case Dialog::EndTest: box = std::make_unique<EndTestDialog>(); break;
        case Dialog::Results: box = std::make_unique<ResultsDialog>(); break;
        case Dialog::Welcome: box = std::make_unique<WelcomeDialog>(); break;
        case Dialog::Reset: box = std::make_unique<ResetScoresDialog>(); break;
        }
        wire(which, box.get());
    }
    return box.get();
}

ResultsDialog &DialogFlow::results()
{
    return *static_cast<ResultsDialog *>(dialog(Dialog::Results));
}

void DialogFlow::wire(Dialog which, ProtocolDialog *box)
{
    connect(box, &ProtocolDialog::confirmed, this, [this, which] { confirm(which); });
    connect(box, &ProtocolDialog::declined, this, [this, which] { close(which); });
}

// The engine operation hides the dialog itself, or shows the next one.
void DialogFlow::confirm(Dialog which)
{
    switch (which) {
    case Dialog::Welcome:
        LoadDefaultBank(quiz);
        emit listChanged();
        break;
    case Dialog::Start:
        StartTest(quiz);
        emit testStarted();
        break;
    case Dialog::EndTest: EndTest(quiz); break;
    case Dialog::Reset: ResetScores(quiz); break;
    case Dialog::Results:
    case Dialog::About: close(which); break;
    }
}

void DialogFlow::open(Dialog which)
{
    show(which);
    window.setEnabled(false);
}

void DialogFlow::close(Dialog which)
{
    window.setEnabled(true);
    hide(which);
    // A test or round has just been recorded.
    if (which == Dialog::Results)
        emit listChanged();
}

void DialogFlow::show(Dialog which)
{
    // Disabling the window behind the dialog takes the focus from its
    // controls; it is given back when the dialog goes.
    if (QWidget *focused = window.focusWidget())
        focusBeforeDialog = focused;
    ProtocolDialog *box = dialog(which);
    if (!box->placed)
        place(*box);
    box->show();
    box->raise();
    box->activateWindow();
}

void DialogFlow::place(ProtocolDialog &box)
{
    const bool overWindow = box.placement == ProtocolDialog::Placement::OverMainWindow && window.isVisible();
    const QScreen *where = window.screen();
    QRect frame(QPoint(), box.size());
    if (overWindow)
        frame.moveCenter(window.frameGeometry().center());
    else if (where)
        frame.moveCenter(where->availableGeometry().center());
    box.move(frame.topLeft());
    if (!box.inTaskBar && window.windowHandle()) {
        // Tied to the main window, a window manager keeps it out of the
        // task bar and above the main window.
        box.winId();
        box.windowHandle()->setTransientParent(window.windowHandle());
    }
    box.placed = true;
}

void DialogFlow::hide(Dialog which)
{
    dialog(which)->hide();
    // The keyboard goes back to the main window, whichever window manager
    // (or none) decides what is active next.
    if (window.isVisible())
        window.activateWindow();
    if (focusBeforeDialog && focusBeforeDialog->isEnabled() && window.isEnabled())
        focusBeforeDialog->setFocus(Qt::OtherFocusReason);
}

QList<ProtocolDialog *> DialogFlow::shown() const
{
    QList<ProtocolDialog *> up;
    for (const auto &box : dialogs)
        if (box && box->isVisible())
            up << box.get();
    return up;
}

void DialogFlow::hideAll()
{
    for (const auto &box : dialogs)
        if (box)
            box->hide();
}
