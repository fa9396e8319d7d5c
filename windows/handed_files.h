// SPDX-License-Identifier: MIT
// Files named on the command line, or handed over by later starts of the
// program, waiting for the main window to be idle: the welcome dialog's OK
// has loaded the default bank, no dialog is up and no test or practice round
// is under way. Then each is opened as the Load menu opens a chosen one, in
// the order they came. The main window owns the queue and adds to it
// (MainWindow::openHandedFile).
#pragma once

#include <QObject>
#include <QStringList>

class QWidget;
struct Quiz;

class HandedFiles : public QObject {
    Q_OBJECT

public:
    // Both must outlive the queue, which `window` owns.
    HandedFiles(QWidget &window, Quiz &quiz);

    // Opens the file at once if the window is idle, else when it is.
    void add(const QString &path);

signals:
    // One or more waiting files were opened.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openWaiting();

    QWidget &window;
    Quiz &quiz;
    QStringList waiting;
    bool opening = false;
    bool watching = false;
};
