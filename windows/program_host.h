// SPDX-License-Identifier: MIT
// What the main window needs from outside itself: a message box that blocks
// until it is answered, the open-file dialog, the folder chooser, and ending
// the program. The
// standard one shows Qt's dialogs and ends the event loop; GUI tests pass one
// that records instead, so nothing blocks.
#pragma once

#include <QString>

class ImportPreviewDialog;
class QWidget;

class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    // OK only, titled with the program's name.
    virtual void showMessage(const QString &message) = 0;
    // The chosen path, or an empty text when the user cancels.
    virtual QString chooseFile(const QString &filter, const QString &startFolder) = 0;
    // A folder chosen in a dialog over `over`, or an empty text when the user cancels.
    virtual QString chooseFolder(QWidget *over, const QString &title, const QString &startFolder) = 0;
    virtual void endProgram() = 0;
    // Shows the import preview until it is answered: true when the learner loads the list.
    virtual bool confirmImport(ImportPreviewDialog &preview) = 0;
};

class StandardProgramHost : public ProgramHost {
public:
    void showMessage(const QString &message) override;
    QString chooseFile(const QString &filter, const QString &startFolder) override;
    QString chooseFolder(QWidget *over, const QString &title, const QString &startFolder) override;
    void endProgram() override;
    bool confirmImport(ImportPreviewDialog &preview) override;
};
