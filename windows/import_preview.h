// SPDX-License-Identifier: MIT
// The import preview: before a word list of another format becomes the
// question file, the learner sees its title, its format, the first rows as
// they will be asked, the number of pairs and what is wrong with them, and
// chooses whether the first row only names the columns and which columns are
// question and answer. Enter loads the list wherever the focus is but on
// Cancel, Escape keeps the current one. Long fields are shown cut.
// The main window shows it through its ProgramHost.
#pragma once

#include "engine/lists/imported_table.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class ImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    ImportPreviewDialog(const QString &path, const ImportedTable &table, const ImportChoices &choices,
                        QWidget *parent = nullptr);

    ImportChoices choices() const;

private:
    void buildHeading(QBoxLayout *layout, const QString &path);
    void buildColumnChoices(QBoxLayout *layout);
    void buildRows(QBoxLayout *layout);
    void buildButtons(QBoxLayout *layout);
    void setChoices(const ImportChoices &choices);
    void swapColumns();
    void refresh();
    QString formatText() const;
    QString separatorName() const;
    QString columnLabel(int column) const;

    const ImportedTable &table;
    QCheckBox *headerBox;
    QComboBox *questionBox, *answerBox;
    QTableWidget *rows;
    QLabel *countLabel, *warningsLabel;
    QPushButton *loadButton;
};
