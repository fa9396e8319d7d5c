// SPDX-License-Identifier: MIT
#include "windows/program_host.h"

#include "windows/import_preview.h"
#include "windows/picture_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

void StandardProgramHost::showMessage(const QString &message)
{
    // Without a parent: the main window may be disabled behind a dialog, and
    // a child of it would be disabled too.
    //: Title of the program's message boxes: its name.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("ProgramHost", "QuellOrn"), message,
                    QMessageBox::Ok);
    box.setWindowIcon(ProgramIcon());
    box.exec();
}

QString StandardProgramHost::chooseFile(const QString &filter, const QString &startFolder)
{
    QFileDialog dialog(nullptr, QCoreApplication::translate("MainWindow", "Load question file"), startFolder,
                       filter);
    // Qt's own dialog matches its patterns without regard to letter case, so
    // "*.Txt" also lists dutch.txt and WORDS.TXT; a desktop's dialog may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowIcon(ProgramIcon());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString StandardProgramHost::chooseFolder(QWidget *over, const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(over, title, startFolder, QFileDialog::ShowDirsOnly);
}

void StandardProgramHost::endProgram()
{
    QCoreApplication::exit(0);
}

bool StandardProgramHost::confirmImport(ImportPreviewDialog &preview)
{
    return preview.exec() == QDialog::Accepted;
}
