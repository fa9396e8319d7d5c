// SPDX-License-Identifier: MIT
#include "windows/handed_files.h"

#include "engine/quiz/bank.h"
#include "engine/lists/list_messages.h"
#include "engine/quiz/quiz.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

HandedFiles::HandedFiles(QWidget &window, Quiz &quiz) : QObject(&window), window(window), quiz(quiz)
{
    setObjectName(QStringLiteral("handedFiles"));
}

void HandedFiles::add(const QString &path)
{
    waiting.append(path);
    // The window is enabled again when the welcome dialog's OK has run and
    // when a dialog goes, and a test ends behind the results dialog.
    if (!watching) {
        watching = true;
        window.installEventFilter(this);
    }
    openWaiting();
}

// Each time the window is enabled again, on the event loop: after the engine
// operation that enabled it has finished.
bool HandedFiles::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window && event->type() == QEvent::EnabledChange && window.isEnabled())
        QTimer::singleShot(0, this, &HandedFiles::openWaiting);
    return false;
}

void HandedFiles::openWaiting()
{
    if (waiting.isEmpty() || opening || quiz.state.welcomeDone == 0 || !window.isEnabled()
        || quiz.run.underWay)
        return;
    // A load can show messages, and a file handed over behind one of them is
    // loaded after this one rather than inside it.
    opening = true;
    while (!waiting.isEmpty())
        LoadBankFile(quiz, waiting.takeFirst());
    emit opened();
    opening = false;
}
