// SPDX-License-Identifier: MIT
#include "windows/word_list_editor.h"

#include "engine/quiz/bank.h"
#include "engine/lists/word_list_checks.h"
#include "engine/lists/save_as_writers.h"
#include "windows/menu_entry.h"
#include "windows/picture_box.h"
#include "windows/undo_actions.h"
#include "windows/word_list_model.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The table, with a way to take over what is typed in a cell that is still
// being edited, so Save and the row actions see it.
class WordTable : public QTableView {
public:
    using QTableView::QTableView;

    // The typed text is written to the model before the cell editor closes; without this, Save or
    // a row action would use the cell's old value. NoHint leaves the current cell where it is.
    void finishEditing()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

namespace {

// The warning line shows this many; the cells show them all.
constexpr int kShownWarnings = 4;

// Both paths must be non-empty, so an empty sourcePath never matches. Comparing absolute paths
// makes a relative and an absolute name of one file equal.
bool SameFile(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

EditorHost::Unsaved StandardEditorHost::askAboutUnsaved(QWidget *editor, const QString &listName)
{
    const auto answer = QMessageBox::question(
        editor, WordListEditor::tr("Word List Editor"),
        //: %1 is the list's name.
        WordListEditor::tr("Save the changes to %1 before closing?").arg(listName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Any answer other than Save or Discard counts as Cancel, including closing the box with
    // Escape.
    switch (answer) {
    case QMessageBox::Save: return Unsaved::Save;
    case QMessageBox::Discard: return Unsaved::Discard;
    default: return Unsaved::Cancel;
    }
}

EditorHost::SaveChoice StandardEditorHost::chooseSavePath(QWidget *editor, const QString &suggestedPath)
{
    QFileDialog dialog(editor, WordListEditor::tr("Save Word List"), suggestedPath);
    dialog.setNameFilters(SaveFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the chosen filter's suffix before it looks for a file of
    // that name, so its question about replacing one is about the file that
    // is written.
    auto takeSuffixOf = [&dialog](const QString &filter) { dialog.setDefaultSuffix(SaveSuffix(filter)); };
    // filterSelected only fires when the user changes the filter, so the first filter's suffix is
    // set by hand on the next line.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    takeSuffixOf(dialog.selectedNameFilter());
    // A cancelled dialog returns an empty choice; saveAs reads an empty path as "not saved".
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

bool StandardEditorHost::askToReplace(QWidget *editor, const QString &path)
{
    // No is the default button, so pressing Enter never replaces a file.
    return QMessageBox::question(editor, WordListEditor::tr("Save Word List"),
                                 //: %1 is the file's path.
                                 WordListEditor::tr("%1 already exists. Do you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// The public constructor creates and owns a StandardEditorHost that asks with real dialogs.
WordListEditor::WordListEditor(const WordList &list, const QString &path, Saving saving, QWidget *parent)
    : WordListEditor(std::make_unique<StandardEditorHost>(), nullptr, list, path, saving, parent)
{
}

// The host is only borrowed and must outlive the editor.
WordListEditor::WordListEditor(EditorHost &host, const WordList &list, const QString &path, Saving saving,
                               QWidget *parent)
    : WordListEditor(nullptr, &host, list, path, saving, parent)
{
}

// `host` refers to the given host when there is one, otherwise to the owned one. AsCopy keeps the
// opened file only as sourcePath and leaves path empty, so Save has nowhere to write until a new
// name is chosen.
WordListEditor::WordListEditor(std::unique_ptr<EditorHost> ownHost, EditorHost *givenHost, const WordList &list,
                               const QString &path, Saving saving, QWidget *parent)
    : QMainWindow(parent), ownHost(std::move(ownHost)), host(givenHost ? *givenHost : *this->ownHost),
      path(saving == Saving::AsCopy ? QString() : path), sourcePath(saving == Saving::AsCopy ? path : QString()),
      listModel(new WordListModel(list, this))
{
    setObjectName(QStringLiteral("wordListEditor"));
    listModel->setObjectName(QStringLiteral("wordListModel"));
    setWindowIcon(ProgramIcon());
    // Controls come first: the actions are attached to the table, find box and buttons, and to the
    // button row that buildControls creates.
    buildControls();
    buildActions();

    connect(listModel, &WordListModel::warningsChanged, this, &WordListEditor::updateWarnings);
    // The title can change without typing, for example through Undo. The text is replaced only
    // when it differs, so a box that already shows the title keeps its cursor.
    connect(listModel, &WordListModel::titleChanged, this, [this](const QString &title) {
        if (titleBox->text() != title)
            titleBox->setText(title);
    });
    // textEdited fires only for the user's typing, not for setText, so the box and the model never
    // echo each other.
    connect(titleBox, &QLineEdit::textEdited, listModel, &WordListModel::setTitle);
    QUndoStack *undo = listModel->undoStack();
    // cleanChanged toggles the [*] unsaved mark in the title.
    connect(undo, &QUndoStack::cleanChanged, this, &WordListEditor::updateTitle);
    // Any step on the stack (an edit, Undo or Redo) drops the shown save problem, which may no
    // longer hold, and refreshes the warnings and the row actions.
    connect(undo, &QUndoStack::indexChanged, this, [this] {
        problem.clear();
        updateWarnings();
        updateActions();
    });
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WordListEditor::updateActions);
    connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this, &WordListEditor::updateActions);
    connect(listModel, &QAbstractItemModel::modelReset, this, &WordListEditor::updateActions);

    // The signals only report changes, so the title, warnings and actions are filled in once for
    // the starting list.
    updateTitle();
    updateWarnings();
    updateActions();
    resize(640, 560);
}

WordListEditor::~WordListEditor()
{
    // The children outlive this part of the window; what they report while
    // they go must not reach it.
    listModel->disconnect(this);
    table->selectionModel()->disconnect(this);
    listModel->undoStack()->disconnect(this);
}

// A new list has no pairs and no path, so its first Save asks where to save.
WordListEditor *WordListEditor::openNew()
{
    return open(WordList{tr("New word list"), {}}, QString(), Saving::ToItsFile);
}

WordListEditor *WordListEditor::open(const WordList &list, const QString &path, Saving saving)
{
    // The editor has no parent; WA_DeleteOnClose deletes it once it is closed, after which the
    // returned pointer is no longer valid.
    auto *editor = new WordListEditor(list, path, saving);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    return editor;
}

void WordListEditor::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("editorClient"));
    setCentralWidget(client);

    QGridLayout *top = buildTitleAndFind(client);
    buildTable(client);
    QHBoxLayout *warnings = buildWarningLine(client);
    rowButtons = new QHBoxLayout;
    auto *layout = new QVBoxLayout(client);
    layout->addLayout(top);
    // Stretch factor 1 gives the table all the extra height.
    layout->addWidget(table, 1);
    layout->addLayout(warnings);
    layout->addLayout(rowButtons);

    // A permanent status-bar widget is not covered by the temporary messages that Save, Find, Copy
    // and Paste show.
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    statusBar()->addPermanentWidget(countLabel);
}

// The title box, and the find box with its button, above the table.
QGridLayout *WordListEditor::buildTitleAndFind(QWidget *client)
{
    titleBox = new QLineEdit(listModel->wordList().title, client);
    titleBox->setObjectName(QStringLiteral("titleBox"));
    //: Said by a screen reader: the box with the list's title.
    titleBox->setAccessibleName(tr("Title"));
    auto *titleLabel = new QLabel(tr("&Title:"), client);
    // The buddy gets the focus from the label's mnemonic, Alt+T.
    titleLabel->setBuddy(titleBox);

    findBox = new QLineEdit(client);
    findBox->setObjectName(QStringLiteral("findBox"));
    //: Said by a screen reader: the box with the text to find.
    findBox->setAccessibleName(tr("Find"));
    findBox->setPlaceholderText(tr("A word in a question or answer"));
    findBox->setClearButtonEnabled(true);
    auto *findLabel = new QLabel(tr("F&ind:"), client);
    findLabel->setBuddy(findBox);
    findButton = new QToolButton(client);
    findButton->setObjectName(QStringLiteral("findButton"));

    auto *top = new QGridLayout;
    top->addWidget(titleLabel, 0, 0);
    // The title box spans two columns, so it reaches as far right as the find box and its button
    // together.
    top->addWidget(titleBox, 0, 1, 1, 2);
    top->addWidget(findLabel, 1, 0);
    top->addWidget(findBox, 1, 1);
    top->addWidget(findButton, 1, 2);
    return top;
}

void WordListEditor::buildTable(QWidget *client)
{
    table = new WordTable(client);
    table->setObjectName(QStringLiteral("wordTable"));
    //: Said by a screen reader: the table of word pairs.
    table->setAccessibleName(tr("Words"));
    table->setModel(listModel);
    // Single cells can be selected; selectedRows turns the selection into whole rows for Copy and
    // Delete.
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table instead of moving from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Room for the text and a small warning icon, not the style's roomier rows.
    table->verticalHeader()->setDefaultSectionSize(
        std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_SmallIconSize)) + 8);
    // A header click sorts by that column; sortBy reverses the order on a second click on the same
    // column.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &WordListEditor::sortBy);
}

// The warning line under the table: an icon, the warnings, and the button
// that trims blanks when there are blanks to trim.
QHBoxLayout *WordListEditor::buildWarningLine(QWidget *client)
{
    warningIcon = new QLabel(client);
    warningIcon->setObjectName(QStringLiteral("warningIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    warningIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize, iconSize));
    warningIcon->setAlignment(Qt::AlignTop);
    warningLabel = new QLabel(client);
    warningLabel->setObjectName(QStringLiteral("warningLabel"));
    //: Said by a screen reader: the line with the list's warnings.
    warningLabel->setAccessibleName(tr("Warnings"));
    warningLabel->setWordWrap(true);
    // Plain text, so nothing in a warning is ever read as rich-text markup.
    warningLabel->setTextFormat(Qt::PlainText);
    // The warnings can be selected and copied but not edited.
    warningLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    warningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    trimButton = new QToolButton(client);
    trimButton->setObjectName(QStringLiteral("trimButton"));

    auto *warnings = new QHBoxLayout;
    warnings->addWidget(warningIcon, 0, Qt::AlignTop);
    warnings->addWidget(warningLabel, 1);
    warnings->addWidget(trimButton, 0, Qt::AlignTop);
    return warnings;
}

void WordListEditor::buildActions()
{
    buildFileMenu();
    buildEditMenu();
    buildRowsMenu();
    addRowButtons();
}

void WordListEditor::buildFileMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("editorFileMenu"));
    saveAction = AddMenuEntry(fileMenu, "saveAction", tr("&Save"), QKeySequence::Save);
    saveAsAction = AddMenuEntry(fileMenu, "saveAsAction", tr("Save &As…"), QKeySequence::SaveAs);
    // Ctrl+L saves and then, through savedAndLoaded, loads the list for the next test.
    saveAndLoadAction = AddMenuEntry(fileMenu, "saveAndLoadAction", tr("Save and &Load for the Next Test"),
                                     QKeySequence(Qt::CTRL | Qt::Key_L));
    //: Short text of the tool button that saves the list and loads it for the next test.
    saveAndLoadAction->setIconText(tr("Save and Load"));
    fileMenu->addSeparator();
    closeAction = AddMenuEntry(fileMenu, "closeAction", tr("&Close"), QKeySequence::Close);
    connect(saveAction, &QAction::triggered, this, &WordListEditor::save);
    connect(saveAsAction, &QAction::triggered, this, &WordListEditor::saveAs);
    connect(saveAndLoadAction, &QAction::triggered, this, &WordListEditor::saveAndLoad);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
}

void WordListEditor::buildEditMenu()
{
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("editorEditMenu"));
    // These entries come from CreateUndoAction and CreateRedoAction, so a translation can place
    // the step's name anywhere in the caption.
    undoAction = CreateUndoAction(listModel->undoStack(), this);
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = CreateRedoAction(listModel->undoStack(), this);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcut(QKeySequence::Redo);
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    copyAction = AddMenuEntry(editMenu, "copyAction", tr("&Copy Rows"), QKeySequence::Copy);
    pasteAction = AddMenuEntry(editMenu, "pasteAction", tr("&Paste Rows"), QKeySequence::Paste);
    editMenu->addSeparator();
    findAction = AddMenuEntry(editMenu, "findAction", tr("&Find"), QKeySequence::Find);
    findNextAction = AddMenuEntry(editMenu, "findNextAction", tr("Find &Next"), QKeySequence::FindNext);
    // Copy and paste are the table's: in a text box they keep their usual meaning.
    for (QAction *action : {copyAction, pasteAction}) {
        // Copy and Paste act only while the focus is in the table or one of its cell editors.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        table->addAction(action);
    }
    connect(copyAction, &QAction::triggered, this, &WordListEditor::copyRows);
    connect(pasteAction, &QAction::triggered, this, &WordListEditor::pasteRows);
    // The box's text is selected, so typing replaces the last search.
    connect(findAction, &QAction::triggered, this, [this] {
        findBox->setFocus(Qt::ShortcutFocusReason);
        findBox->selectAll();
    });
    connect(findNextAction, &QAction::triggered, this, &WordListEditor::findNext);
    // Enter in the find box finds the next match, like Find Next.
    connect(findBox, &QLineEdit::returnPressed, this, &WordListEditor::findNext);
    // The find button takes the text, icon and state of the Find Next action.
    findButton->setDefaultAction(findNextAction);
}

void WordListEditor::buildRowsMenu()
{
    //: Menu of the rows of word pairs: add, delete, move, sort.
    QMenu *rowsMenu = menuBar()->addMenu(tr("&Rows"));
    rowsMenu->setObjectName(QStringLiteral("editorRowsMenu"));
    addRowAction = AddMenuEntry(rowsMenu, "addRowAction", tr("&Add Row"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    deleteRowsAction = AddMenuEntry(rowsMenu, "deleteRowsAction", tr("&Delete Rows"), QKeySequence::Delete);
    moveUpAction = AddMenuEntry(rowsMenu, "moveUpAction", tr("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up));
    moveDownAction = AddMenuEntry(rowsMenu, "moveDownAction", tr("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down));
    rowsMenu->addSeparator();
    sortByQuestionAction = AddMenuEntry(rowsMenu, "sortByQuestionAction", tr("Sort by &Question"));
    sortByAnswerAction = AddMenuEntry(rowsMenu, "sortByAnswerAction", tr("Sort by A&nswer"));
    rowsMenu->addSeparator();
    trimAction = AddMenuEntry(rowsMenu, "trimAction", tr("&Trim Blanks from Answers"));
    //: Short text of the tool button that removes blanks around the answers.
    trimAction->setIconText(tr("Trim Blanks"));
    // Delete removes rows only from within the table, so in a text box it still deletes
    // characters.
    deleteRowsAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table->addAction(deleteRowsAction);
    connect(addRowAction, &QAction::triggered, this, &WordListEditor::addRow);
    connect(deleteRowsAction, &QAction::triggered, this, &WordListEditor::deleteRows);
    connect(moveUpAction, &QAction::triggered, this, [this] { moveRow(-1); });
    connect(moveDownAction, &QAction::triggered, this, [this] { moveRow(1); });
    connect(sortByQuestionAction, &QAction::triggered, this, [this] {
        // Resetting sortedColumn makes the menu entry always sort ascending, because sortBy
        // reverses the order only when the column equals sortedColumn.
        sortedColumn = -1;
        sortBy(WordListModel::QuestionColumn);
    });
    connect(sortByAnswerAction, &QAction::triggered, this, [this] {
        sortedColumn = -1;
        sortBy(WordListModel::AnswerColumn);
    });
    connect(trimAction, &QAction::triggered, this, [this] {
        // Text still being typed is committed first, so its blanks are trimmed too.
        table->finishEditing();
        listModel->trimAnswers();
    });
    // The trim button shows and hides with the warnings, in updateWarnings.
    trimButton->setDefaultAction(trimAction);
}

// The row actions and the saving ones as buttons under the table.
void WordListEditor::addRowButtons()
{
    auto addButton = [this](QAction *action) {
        auto *button = new QToolButton(centralWidget());
        // Each button's name comes from its action's name: "addRowAction" becomes "addRowButton".
        button->setObjectName(action->objectName().replace(QLatin1String("Action"), QLatin1String("Button")));
        button->setDefaultAction(action);
        rowButtons->addWidget(button);
    };
    for (QAction *action : {addRowAction, deleteRowsAction, moveUpAction, moveDownAction})
        addButton(action);
    // The stretch pushes the Save buttons to the right edge.
    rowButtons->addStretch(1);
    for (QAction *action : {saveAction, saveAndLoadAction})
        addButton(action);
}

bool WordListEditor::isModified() const
{
    // Modified means the undo stack has moved away from the state marked clean at the last save;
    // undoing back to that state counts as unmodified.
    return !listModel->undoStack()->isClean();
}

bool WordListEditor::save()
{
    table->finishEditing();
    // A new list or a copy has no path, so Save asks for one; otherwise it writes in the format
    // the file was last saved in.
    if (path.isEmpty())
        return saveAs();
    return saveTo(path, pathFormat);
}

bool WordListEditor::saveAs()
{
    table->finishEditing();
    // The size is checked before the file dialog, so the user is not asked for a name that could
    // not be saved anyway.
    if (refuseWhenTooLong())
        return false;
    const EditorHost::SaveChoice chosen = host.chooseSavePath(this, suggestedPath());
    if (chosen.path.isEmpty())
        return false;
    const SaveTarget target = SaveTargetFor(chosen.path, chosen.filter);
    // A dialog that did not add the suffix itself asked about another name.
    if (target.path != chosen.path && QFileInfo::exists(target.path) && !host.askToReplace(this, target.path))
        return false;
    // A copy, for example of the default list or of an imported file, may not be written over the
    // file it came from; the user must pick another name.
    if (SameFile(target.path, sourcePath)) {
        showProblem(tr("Not saved: this is a copy of %1. Save it under a new name.")
                        .arg(QDir::toNativeSeparators(sourcePath)));
        return false;
    }
    return saveTo(target.path, target.format);
}

bool WordListEditor::saveAndLoad()
{
    // Nothing is emitted when saving fails or the file dialog is cancelled. On success, `path`
    // holds the file that was just written.
    if (!save())
        return false;
    emit savedAndLoaded(path);
    return true;
}

bool WordListEditor::saveTo(const QString &target, WordListFormat format)
{
    // Checked again here because save() reaches saveTo without going through saveAs.
    if (refuseWhenTooLong())
        return false;
    QString error;
    if (!SaveWordListAs(listModel->wordList(), target, format, &error)) {
        //: %1 is why, as the system reported it.
        showProblem(tr("Not saved. %1").arg(error));
        return false;
    }
    // From now on the editor stands for the written file: it is no longer a copy, and later Saves
    // write here in this format.
    path = target;
    pathFormat = format;
    sourcePath.clear();
    problem.clear();
    // The current undo state becomes the saved one; undoing past it marks the list modified again.
    listModel->undoStack()->setClean();
    // updateTitle is called even when the stack was already clean, because cleanChanged does not
    // fire then and the path may have changed.
    updateTitle();
    updateWarnings();
    //: %1 is the file's path.
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool WordListEditor::refuseWhenTooLong()
{
    const int pairs = listModel->rowCount();
    // A list with exactly kMaxBankFilePairs pairs is still saved.
    if (pairs <= kMaxBankFilePairs)
        return false;
    showProblem(tr("Not saved: the list has %1 pairs and one list can hold at most %2. "
                   "Delete rows or split the list.")
                    .arg(pairs)
                    .arg(kMaxBankFilePairs));
    return true;
}

QString WordListEditor::suggestedPath() const
{
    if (!path.isEmpty())
        return path;
    // The documents folder is used when it exists; otherwise the home folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // A new list is named after its title; a copy after its source file without the last suffix,
    // so "french.words.txt" gives "french.words".
    QString name = sourcePath.isEmpty() ? listModel->wordList().title.trimmed() : QFileInfo(sourcePath).completeBaseName();
    // Characters no file system takes in a name.
    static const QRegularExpression notInNames(QStringLiteral("[\\\\/:*?\"<>|]"));
    // Each forbidden character becomes a space, then simplified trims and joins the spaces: "A/B:
    // verbs" becomes "A B  verbs" and then "A B verbs".
    name.replace(notInNames, QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty())
        //: A list's name in a file name when it has no title.
        name = tr("word list");
    // The suggestion always ends in .txt; the dialog's filter and SaveTargetFor decide the file
    // that is written.
    return QDir(folder).filePath(name + QStringLiteral(".txt"));
}

// The name used in the window title and in the question about unsaved changes.
QString WordListEditor::listName() const
{
    if (!path.isEmpty())
        return QFileInfo(path).fileName();
    if (!sourcePath.isEmpty())
        //: %1 is the name of the file the list was copied from.
        return tr("copy of %1").arg(QFileInfo(sourcePath).fileName());
    //: The name of a new list that was never saved.
    return tr("untitled list");
}

void WordListEditor::updateTitle()
{
    //: %1 is the list's name; [*] marks unsaved changes and must stay.
    setWindowTitle(tr("%1[*] – QuellOrn Word List Editor").arg(listName()));
    // Qt shows the [*] placeholder only while the window is marked modified.
    setWindowModified(isModified());
    // The file the window stands for, where the platform shows one: where
    // Save writes, empty while the list must be saved under a new name.
    setWindowFilePath(path);
}

void WordListEditor::showProblem(const QString &text)
{
    // The problem stays on the warning line until the next step on the undo stack or the next
    // successful save.
    problem = text;
    updateWarnings();
}

// The problem comes first, then at most kShownWarnings warnings. With 7 warnings, 4 are listed,
// followed by "… and 3 more".
void WordListEditor::updateWarnings()
{
    const QList<RowWarning> &warnings = listModel->warnings();
    const int pairs = listModel->rowCount();
    QStringList lines;
    if (!problem.isEmpty())
        lines << problem;
    for (qsizetype i = 0; i < warnings.size() && i < kShownWarnings; ++i)
        lines << WordListModel::warningText(warnings.at(i), pairs);
    if (warnings.size() > kShownWarnings)
        //: %1 is the number of warnings not listed.
        lines << tr("… and %1 more: see the marked cells.").arg(warnings.size() - kShownWarnings);
    // The icon shows only when there is a real problem or warning; otherwise the line gives a hint
    // that depends on whether the list has any pairs.
    const bool warned = !lines.isEmpty();
    if (!warned)
        lines << (pairs == 0 ? tr("No words yet: add a row, or paste rows from a spreadsheet or a text.")
                             : tr("No problems found."));
    warningLabel->setText(lines.join(u'\n'));
    warningIcon->setVisible(warned);
    // Trimming is offered only while some answer has blanks at its end.
    const bool blanks = std::any_of(warnings.begin(), warnings.end(), [](const RowWarning &w) {
        return w.kind == WordListWarning::BlankAtAnswerEnd;
    });
    trimAction->setEnabled(blanks);
    trimButton->setVisible(blanks);
    // %n picks the plural form from the installed translation, such as "1 pair" or "2 pairs".
    countLabel->setText(tr("%n pair(s)", nullptr, pairs));
}

void WordListEditor::updateActions()
{
    // A row of -1 means there is no current cell, which disables both move actions.
    const int row = table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    const int pairs = listModel->rowCount();
    // Delete and Copy need at least one selected row, moving needs a row on that side of the
    // current one, and sorting needs at least two pairs.
    deleteRowsAction->setEnabled(!selectedRows().isEmpty());
    moveUpAction->setEnabled(row > 0);
    moveDownAction->setEnabled(row >= 0 && row + 1 < pairs);
    copyAction->setEnabled(!selectedRows().isEmpty());
    sortByQuestionAction->setEnabled(pairs > 1);
    sortByAnswerAction->setEnabled(pairs > 1);
}

QList<int> WordListEditor::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    if (rows.isEmpty() && table->currentIndex().isValid() && table->selectionModel()->isSelected(table->currentIndex()))
        rows.append(table->currentIndex().row());
    // The rows come back ascending, so deleteRows can take rows.first() as the topmost deleted
    // row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void WordListEditor::selectRow(int row)
{
    const QModelIndex cell = listModel->index(row, WordListModel::QuestionColumn);
    table->setCurrentIndex(cell);
    // The whole row is selected, not only the question cell.
    table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(cell);
}

void WordListEditor::addRow()
{
    table->finishEditing();
    const QModelIndex current = table->currentIndex();
    // The new row goes below the current one (current row 2 gives row 3), or at the end when there
    // is no current cell.
    const int row = current.isValid() ? current.row() + 1 : listModel->rowCount();
    listModel->addRow(row);
    const QModelIndex cell = listModel->index(row, WordListModel::QuestionColumn);
    table->setCurrentIndex(cell);
    table->scrollTo(cell);
    table->setFocus(Qt::OtherFocusReason);
    // The question cell opens for typing at once.
    table->edit(cell);
}

void WordListEditor::deleteRows()
{
    table->finishEditing();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    listModel->removePairs(rows);
    // The row that moved up into the first deleted place is selected, or the last row when the
    // deletion reached the end. With 10 rows, deleting 8 and 9 leaves 8 rows, and min(8, 7)
    // selects row 7.
    if (listModel->rowCount() > 0)
        selectRow(std::min(rows.first(), listModel->rowCount() - 1));
}

void WordListEditor::moveRow(int by)
{
    table->finishEditing();
    const QModelIndex current = table->currentIndex();
    if (!current.isValid())
        return;
    // `by` is -1 or +1; a move past either end does nothing.
    const int to = current.row() + by;
    if (to < 0 || to >= listModel->rowCount())
        return;
    listModel->movePair(current.row(), to);
    // The cursor follows the moved pair and stays in the same column.
    const QModelIndex cell = listModel->index(to, current.column());
    table->setCurrentIndex(cell);
    table->scrollTo(cell);
}

void WordListEditor::sortBy(int column)
{
    table->finishEditing();
    // A second click on the same header turns the order round.
    sortOrder = (column == sortedColumn && sortOrder == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                            : Qt::AscendingOrder;
    sortedColumn = column;
    listModel->sortBy(WordListModel::Column(column), sortOrder);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(column, sortOrder);
}

void WordListEditor::findNext()
{
    // Blanks around the search text are ignored; an empty search only puts the focus in the find
    // box.
    const QString wanted = findBox->text().trimmed();
    if (wanted.isEmpty()) {
        findBox->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    const int pairs = listModel->rowCount();
    const int cells = pairs * WordListModel::ColumnCount;
    const QModelIndex current = table->currentIndex();
    // Cells are numbered row by row as row * ColumnCount + column. The search starts just after
    // the current cell, or at cell 0 when there is none (start -1).
    const int start = current.isValid() ? current.row() * WordListModel::ColumnCount + current.column() : -1;
    // The modulo wraps around, so every cell is visited at most once, with the current cell last.
    // With no pairs, cells is 0, the loop never runs and the not-found message is shown.
    for (int step = 1; step <= cells; ++step) {
        const int cell = (start + step) % cells;
        const QModelIndex index = listModel->index(cell / WordListModel::ColumnCount, cell % WordListModel::ColumnCount);
        // EditRole gives the stored text of the cell, which is matched regardless of case.
        if (index.data(Qt::EditRole).toString().contains(wanted, Qt::CaseInsensitive)) {
            table->setCurrentIndex(index);
            table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            table->scrollTo(index);
            //: %1 is a row number.
            statusBar()->showMessage(tr("Found in row %1").arg(index.row() + 1));
            return;
        }
    }
    //: %1 is the text looked for.
    statusBar()->showMessage(tr("\"%1\" is not in the list").arg(wanted));
}

void WordListEditor::copyRows()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    QList<WordPair> pairs;
    // The pairs are copied in row order, whatever order the selection was made in.
    for (int row : rows)
        pairs.append(listModel->wordList().pairs.at(row));
    QGuiApplication::clipboard()->setText(TextFromPairs(pairs));
    statusBar()->showMessage(tr("Copied %n row(s)", nullptr, int(rows.size())));
}

void WordListEditor::pasteRows()
{
    table->finishEditing();
    // Clipboard text that yields no pairs leaves the list unchanged and shows how to copy rows.
    const QList<WordPair> pairs = PairsFromText(QGuiApplication::clipboard()->text());
    if (pairs.isEmpty()) {
        statusBar()->showMessage(tr("Nothing to paste: copy rows of a spreadsheet, or lines of text "
                                    "with a tab or a comma between question and answer."));
        return;
    }
    // Pasted pairs always go at the end, not at the cursor.
    const int first = listModel->rowCount();
    listModel->appendPastedPairs(pairs);
    const QModelIndex top = listModel->index(first, 0);
    const QModelIndex bottom = listModel->index(listModel->rowCount() - 1, WordListModel::ColumnCount - 1);
    table->setCurrentIndex(top);
    table->selectionModel()->select(QItemSelection(top, bottom), QItemSelectionModel::ClearAndSelect);
    // Scrolling to the bottom and then to the top leaves the first pasted row in view, with as
    // many of the others below it as fit.
    table->scrollTo(bottom);
    table->scrollTo(top);
    statusBar()->showMessage(tr("Pasted %n row(s) at the end", nullptr, int(pairs.size())));
}

void WordListEditor::closeEvent(QCloseEvent *event)
{
    // A value still being typed counts as a change before the editor decides whether to ask.
    table->finishEditing();
    if (!isModified()) {
        event->accept();
        return;
    }
    switch (host.askAboutUnsaved(this, listName())) {
    case EditorHost::Unsaved::Save:
        // A save that fails, or whose file dialog is cancelled, keeps the window open with its
        // changes.
        if (save())
            event->accept();
        else
            event->ignore();
        return;
    case EditorHost::Unsaved::Discard:
        event->accept();
        return;
    case EditorHost::Unsaved::Cancel:
        event->ignore();
        return;
    }
}
