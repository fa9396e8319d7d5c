// SPDX-License-Identifier: MIT
// The word-list editor: a window of its own, beside the main window, where a
// learner makes or fixes a word list in a table (title, question / answer
// rows, add, delete, move, sort, find, paste from a spreadsheet, undo) and
// saves it in the program's bank format, or through Save As as a KVTML, CSV
// or TSV file (word_list_writers.h). Warnings are shown in the window, in
// the cells and on a line under the table, never in a box. The main window
// opens one per list and loads the saved file when "Save and Load" says so.
//
// What the editor asks of the user (save the changes? where to save?) goes
// through an EditorHost; the standard one shows Qt's dialogs, GUI tests pass
// one that answers at once.
#pragma once

#include "engine/lists/word_list.h"
#include "engine/lists/imported_table.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class WordListModel;
class WordTable;

class EditorHost {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~EditorHost() = default;
    // Closing with unsaved changes to the list shown as listName.
    virtual Unsaved askAboutUnsaved(QWidget *editor, const QString &listName) = 0;
    // Where to save, starting from suggestedPath: the path (empty when
    // cancelled) and the filter of SaveFilters chosen with it.
    struct SaveChoice {
        QString path;
        QString filter;
    };
    virtual SaveChoice chooseSavePath(QWidget *editor, const QString &suggestedPath) = 0;
    // Whether to write over the file at path, which already exists.
    virtual bool askToReplace(QWidget *editor, const QString &path) = 0;
};

class StandardEditorHost : public EditorHost {
public:
    Unsaved askAboutUnsaved(QWidget *editor, const QString &listName) override;
    SaveChoice chooseSavePath(QWidget *editor, const QString &suggestedPath) override;
    bool askToReplace(QWidget *editor, const QString &path) override;
};

class WordListEditor : public QMainWindow {
    Q_OBJECT

public:
    // AsCopy: the list is a copy (of the default list, or read from another
    // format) that is saved under a new name only; Save asks for one, and the
    // path it came from is refused.
    enum class Saving { ToItsFile, AsCopy };

    // path: the file the list was read from, or empty for a new list.
    WordListEditor(const WordList &list, const QString &path, Saving saving, QWidget *parent = nullptr);
    // The same with the host given; it must outlive the editor.
    WordListEditor(EditorHost &host, const WordList &list, const QString &path, Saving saving,
                   QWidget *parent = nullptr);
    ~WordListEditor() override;

    // Shown at once, without a parent, deleted when closed.
    static WordListEditor *openNew();
    static WordListEditor *open(const WordList &list, const QString &path, Saving saving);

    bool isModified() const;

public slots:
    bool save();
    bool saveAs();
    // Saves, then announces the saved file for the next test.
    bool saveAndLoad();

signals:
    void savedAndLoaded(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WordListEditor(std::unique_ptr<EditorHost> ownHost, EditorHost *givenHost, const WordList &list,
                   const QString &path, Saving saving, QWidget *parent);
    void buildControls();
    QGridLayout *buildTitleAndFind(QWidget *client);
    void buildTable(QWidget *client);
    QHBoxLayout *buildWarningLine(QWidget *client);
    void buildActions();
    void buildFileMenu();
    void buildEditMenu();
    void buildRowsMenu();
    void addRowButtons();
    bool saveTo(const QString &path, WordListFormat format);
    bool refuseWhenTooLong();
    QString suggestedPath() const;
    QString listName() const;
    void updateTitle();
    void updateWarnings();
    void updateActions();
    void showProblem(const QString &problem);
    QList<int> selectedRows() const;
    void selectRow(int row);
    void addRow();
    void deleteRows();
    void moveRow(int by);
    void sortBy(int column);
    void findNext();
    void copyRows();
    void pasteRows();

    std::unique_ptr<EditorHost> ownHost; // the standard one, unless one was given
    EditorHost &host;
    QString path;       // empty while the list must be saved under a new name
    WordListFormat pathFormat = WordListFormat::ProgramText; // what Save writes there
    QString sourcePath; // what a copy came from; never saved over
    QString problem;    // why the last save failed, until the next change

    WordListModel *listModel;
    QLineEdit *titleBox, *findBox;
    WordTable *table;
    QLabel *warningIcon, *warningLabel, *countLabel;
    QToolButton *trimButton, *findButton;
    QHBoxLayout *rowButtons;
    QAction *saveAction, *saveAsAction, *saveAndLoadAction, *closeAction;
    QAction *undoAction, *redoAction, *copyAction, *pasteAction, *findAction, *findNextAction;
    QAction *addRowAction, *deleteRowsAction, *moveUpAction, *moveDownAction;
    QAction *sortByQuestionAction, *sortByAnswerAction, *trimAction;
    int sortedColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};
