// SPDX-License-Identifier: MIT
// Practice ▸ Share Progress Between Computers…: the folder the learner's
// progress is shared through (engine/journal/journal_share.h), chosen with
// the ProgramHost's folder chooser or turned off, the computers whose
// journals are in it, the records that could not be read and the problem of
// the last step. It shows what the share reports and follows its
// statusChanged; it keeps nothing itself.
// The main window keeps one and shows it; it is not modal, and has no parent,
// so it stays usable while the main window is disabled behind a dialog.
#pragma once

#include <QDialog>

struct ShareStatus;
class JournalShare;
class ProgramHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class ShareDialog : public QDialog {
    Q_OBJECT

public:
    enum Column { NameColumn, TestsColumn, LastAnswerColumn, ColumnCount };

    // The share and the host must outlive the dialog.
    ShareDialog(JournalShare &share, ProgramHost &host, QWidget *parent = nullptr);

private:
    void buildControls();
    void buildTable();
    void layOut();
    void chooseFolder();
    void stopSharing();
    void refresh();
    void showComputers(const ShareStatus &status);
    void fitHeight();

    JournalShare &share;
    ProgramHost &host;
    QLabel *explanationLabel, *folderLabel, *stateLabel, *computersLabel, *noComputersLabel, *skippedLabel,
        *problemLabel;
    QLineEdit *folderBox;
    QPushButton *chooseButton, *stopButton, *closeButton;
    QTableWidget *computerTable;
};
