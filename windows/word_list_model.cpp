// SPDX-License-Identifier: MIT
#include "windows/word_list_model.h"

#include "engine/lists/question_file_writer.h"
#include "windows/shown_text.h"
#include "windows/word_headings.h"

#include <QApplication>
#include <QBrush>
#include <QCollator>
#include <QIcon>
#include <QStyle>
#include <QUndoCommand>

#include <algorithm>

// The commands reach the model's unrecorded operations through this base.
class WordListCommand : public QUndoCommand {
public:
    // The model owns the undo stack that owns every command, so this reference is valid as long as
    // any command exists.
    WordListCommand(WordListModel &model, const QString &text) : QUndoCommand(text), model(model) {}

protected:
    // These call the raw operations, which change the list without pushing a command; a redo or
    // undo that pushed again would record itself.
    void setTitle(const QString &title) { model.rawSetTitle(title); }
    void setCell(int row, int column, const QString &text) { model.rawSetCell(row, column, text); }
    void insert(int row, const QList<WordPair> &pairs) { model.rawInsert(row, pairs); }
    void remove(int row, int count) { model.rawRemove(row, count); }
    void move(int from, int to) { model.rawMove(from, to); }
    void replaceAll(const QList<WordPair> &pairs) { model.rawReplaceAll(pairs); }
    const WordList &list() const { return model.wordList(); }

private:
    WordListModel &model;
};

namespace {

// QUndoStack merges consecutive commands with the same id, other than -1, through mergeWith; only
// the title command has one, so cell edits and row steps are never merged.
enum CommandId { TitleId = 1 };

class SetTitleCommand : public WordListCommand {
public:
    SetTitleCommand(WordListModel &model, const QString &before, const QString &after)
        //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
        : WordListCommand(model, WordListModel::tr("Change Title")), before(before), after(after)
    {
    }
    void redo() override { setTitle(after); }
    void undo() override { setTitle(before); }
    int id() const override { return TitleId; }
    // Typing a title is one step, not one a letter.
    bool mergeWith(const QUndoCommand *other) override
    {
        // The stack only offers a command with the same id, so other is a SetTitleCommand. This
        // command keeps its own before and takes the newer after: typing "ab" into an empty title
        // gives "" to "a", then "a" to "ab", merged into "" to "ab", which one Undo reverses.
        after = static_cast<const SetTitleCommand *>(other)->after;
        return true;
    }

private:
    QString before, after;
};

class SetCellCommand : public WordListCommand {
public:
    SetCellCommand(WordListModel &model, int row, int column, const QString &before, const QString &after)
        : WordListCommand(model, column == WordListModel::QuestionColumn
                                     //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
                                     ? WordListModel::tr("Edit Question")
                                     //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
                                     : WordListModel::tr("Edit Answer")),
          row(row), column(column), before(before), after(after)
    {
    }
    // The row and column stay valid because the stack undoes and redoes in order, so the list has
    // the same shape each time this runs.
    void redo() override { setCell(row, column, after); }
    void undo() override { setCell(row, column, before); }

private:
    int row, column;
    QString before, after;
};

// Adding a row and pasting rows.
class InsertRowsCommand : public WordListCommand {
public:
    InsertRowsCommand(WordListModel &model, const QString &text, int row, const QList<WordPair> &pairs)
        : WordListCommand(model, text), row(row), pairs(pairs)
    {
    }
    void redo() override { insert(row, pairs); }
    // Undo removes exactly the rows redo inserted, at the same place.
    void undo() override { remove(row, int(pairs.size())); }

private:
    int row;
    QList<WordPair> pairs;
};

class RemoveRowsCommand : public WordListCommand {
public:
    // rows: ascending, each once.
    RemoveRowsCommand(WordListModel &model, const QList<int> &rows)
        //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
        : WordListCommand(model, WordListModel::tr("Delete Rows")), rows(rows)
    {
        // The pairs are copied before any removal, in the same order as rows, so undo can put each
        // one back.
        for (int row : rows)
            pairs.append(list().pairs.at(row));
    }
    void redo() override
    {
        // Removes from the highest row down so earlier removals don't shift rows still to go: for
        // rows {1, 3}, removing 1 first would move the old row 3 to 2.
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            remove(rows.at(i), 1);
    }
    void undo() override
    {
        // Reinserts in ascending order, each at its old index: for {1, 3}, inserting at 1 restores
        // rows up to 2, so the insert at 3 lands where the row was.
        for (qsizetype i = 0; i < rows.size(); ++i)
            insert(rows.at(i), {pairs.at(i)});
    }

private:
    QList<int> rows;
    QList<WordPair> pairs;
};

class MoveRowCommand : public WordListCommand {
public:
    MoveRowCommand(WordListModel &model, int from, int to)
        //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
        : WordListCommand(model, WordListModel::tr("Move Row")), from(from), to(to)
    {
    }
    void redo() override { move(from, to); }
    // QList::move puts the item at index to, so moving it from to back to from restores the order.
    void undo() override { move(to, from); }

private:
    int from, to;
};

class SortCommand : public WordListCommand {
public:
    // before is taken here, while the list is still unsorted, since pushing the command runs redo.
    SortCommand(WordListModel &model, const QList<WordPair> &sorted)
        //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
        : WordListCommand(model, WordListModel::tr("Sort")), before(model.wordList().pairs), after(sorted)
    {
    }
    void redo() override { replaceAll(after); }
    void undo() override { replaceAll(before); }

private:
    QList<WordPair> before, after;
};

class TrimAnswersCommand : public WordListCommand {
public:
    TrimAnswersCommand(WordListModel &model, const QList<int> &rows)
        //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
        : WordListCommand(model, WordListModel::tr("Trim Blanks")), rows(rows)
    {
        // The untrimmed answers are kept so undo restores them exactly; redo trims its copies.
        for (int row : rows)
            answers.append(list().pairs.at(row).answer);
    }
    void redo() override
    {
        // Each setCell emits dataChanged and rechecks the whole list, once per trimmed row.
        for (qsizetype i = 0; i < rows.size(); ++i)
            setCell(rows.at(i), WordListModel::AnswerColumn, answers.at(i).trimmed());
    }
    void undo() override
    {
        for (qsizetype i = 0; i < rows.size(); ++i)
            setCell(rows.at(i), WordListModel::AnswerColumn, answers.at(i));
    }

private:
    QList<int> rows;
    QStringList answers;
};

// Which column a warning marks; TooManyPairs concerns the whole list, so it gets -1 and marks no
// cell.
int WarnedColumn(WordListWarning kind)
{
    switch (kind) {
    case WordListWarning::EmptyQuestion:
    case WordListWarning::RepeatedQuestion:
        return WordListModel::QuestionColumn;
    case WordListWarning::EmptyAnswer:
    case WordListWarning::BlankAtAnswerEnd:
        return WordListModel::AnswerColumn;
    case WordListWarning::TooManyPairs:
        break;
    }
    return -1;
}

// Any column other than QuestionColumn means the answer.
QString &Field(WordPair &pair, int column)
{
    return column == WordListModel::QuestionColumn ? pair.question : pair.answer;
}

const QString &Field(const WordPair &pair, int column)
{
    return column == WordListModel::QuestionColumn ? pair.question : pair.answer;
}

} // namespace

WordListModel::WordListModel(const WordList &list, QObject *parent) : QAbstractTableModel(parent), list(list)
{
    // Warnings are worked out at once, so the first view already shows the list's marks.
    checkList();
}

QString WordListModel::warningText(const RowWarning &warning, int pairCount)
{
    // Rows are stored from 0 but shown from 1.
    const int row = warning.row + 1;
    switch (warning.kind) {
    case WordListWarning::TooManyPairs:
        return tr("The list has %1 pairs, but one list can hold at most %2: it can't be saved like this. "
                  "Delete rows or split the list.")
            .arg(pairCount)
            .arg(kMaxBankFilePairs);
    case WordListWarning::EmptyQuestion:
        //: %1 is a row number.
        return tr("Row %1: the question is empty.").arg(row);
    case WordListWarning::EmptyAnswer:
        //: %1 is a row number.
        return tr("Row %1: the answer is empty.").arg(row);
    case WordListWarning::RepeatedQuestion:
        //: %1 and %2 are row numbers.
        return tr("Row %1: the same question is in row %2.").arg(row).arg(warning.otherRow + 1);
    case WordListWarning::BlankAtAnswerEnd:
        //: %1 is a row number.
        return tr("Row %1: the answer starts or ends with a blank, so it can never be typed right.").arg(row);
    }
    // Only reached for a value outside the enum.
    return QString();
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : int(list.pairs.size());
}

int WordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index past the last pair.
    if (!index.isValid() || index.row() >= list.pairs.size())
        return {};
    const int row = index.row(), column = index.column();
    // value() gives 0 for a row out of range; column 1 tests bit 2, column 0 bit 1.
    const bool warned = warnedColumns.value(row) & (1 << column);
    switch (role) {
    case Qt::DisplayRole:
        // The view lays out all it is shown: a field of megabytes would
        // freeze the window. It is edited whole.
        return ShownText(Field(list.pairs.at(row), column));
    case Qt::EditRole:
        // Editing gets the whole field, while DisplayRole gets the shortened text.
        return Field(list.pairs.at(row), column);
    case Qt::DecorationRole:
        if (warned)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        break;
    case Qt::BackgroundRole:
        if (warned)
            return QBrush(QColor(0xff, 0xf0, 0xb8));
        break;
    case Qt::ForegroundRole:
        // Dark text on the light tint, whatever the palette.
        if (warned)
            return QBrush(Qt::black);
        break;
    case Qt::ToolTipRole:
        if (warned) {
            QStringList lines;
            // Collects each warning for this row and column, one per line of the tip.
            for (const RowWarning &warning : currentWarnings)
                if (warning.row == row && WarnedColumn(warning.kind) == column)
                    lines << warningText(warning, rowCount());
            return lines.join(u'\n');
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == QuestionColumn ? QuestionHeading() : AnswerHeading();
}

Qt::ItemFlags WordListModel::flags(const QModelIndex &index) const
{
    // Every valid cell is editable.
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool WordListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= list.pairs.size())
        return false;
    // Compares with the whole field, not the shortened shown text.
    const QString before = data(index, Qt::EditRole).toString();
    const QString after = OneLine(value.toString());
    // An unchanged value still returns true, so the view takes the edit as accepted without a step
    // on the stack.
    if (after != before)
        undo.push(new SetCellCommand(*this, index.row(), index.column(), before, after));
    return true;
}

void WordListModel::setTitle(const QString &title)
{
    const QString after = OneLine(title);
    // Compared after OneLine, so a title that only differs before that conversion makes no step.
    if (after != list.title)
        undo.push(new SetTitleCommand(*this, list.title, after));
}

void WordListModel::addRow(int row)
{
    //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
    undo.push(new InsertRowsCommand(*this, tr("Add Row"), std::clamp(row, 0, rowCount()), {WordPair{}}));
}

void WordListModel::appendPastedPairs(const QList<WordPair> &pairs)
{
    // An empty paste makes no undo step.
    if (pairs.isEmpty())
        return;
    QList<WordPair> lines = pairs;
    // Each pasted field is made one line, like a typed cell.
    for (WordPair &pair : lines)
        pair = {OneLine(pair.question), OneLine(pair.answer)};
    //: An undo step, shown after "Undo" and "Redo" in the Edit menu.
    undo.push(new InsertRowsCommand(*this, tr("Paste Rows"), rowCount(), lines));
}

void WordListModel::removePairs(QList<int> rows)
{
    // Sorting, dropping duplicates and rows out of range gives what RemoveRowsCommand needs: {3,
    // 1, 3, 9} on five rows becomes {1, 3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
    if (!rows.isEmpty())
        undo.push(new RemoveRowsCommand(*this, rows));
}

void WordListModel::movePair(int from, int to)
{
    // Both rows must exist; moving a row onto itself is no step.
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    undo.push(new MoveRowCommand(*this, from, to));
}

void WordListModel::sortBy(Column column, Qt::SortOrder order)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode orders digit runs by value, so "item 2" sorts before "item 10".
    collator.setNumericMode(true);
    QList<WordPair> sorted = list.pairs;
    // stable_sort keeps the order of equal fields; descending uses compared > 0 instead of
    // reversing, so equal ones keep their order there too.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const WordPair &a, const WordPair &b) {
        const int compared = collator.compare(Field(a, column), Field(b, column));
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    // An already sorted list gives an equal copy and no step.
    if (sorted != list.pairs)
        undo.push(new SortCommand(*this, sorted));
}

void WordListModel::trimAnswers()
{
    QList<int> rows;
    // Only rows whose answer changes when trimmed are taken, so the step undoes no more than it
    // changed.
    for (int row = 0; row < rowCount(); ++row)
        if (list.pairs.at(row).answer != list.pairs.at(row).answer.trimmed())
            rows.append(row);
    if (!rows.isEmpty())
        undo.push(new TrimAnswersCommand(*this, rows));
}

void WordListModel::rawSetTitle(const QString &title)
{
    list.title = title;
    emit titleChanged(title);
}

void WordListModel::rawSetCell(int row, int column, const QString &text)
{
    Field(list.pairs[row], column) = text;
    const QModelIndex cell = index(row, column);
    // Only the text roles change here; the warning roles are sent by checkList below.
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    checkList();
}

void WordListModel::rawInsert(int row, const QList<WordPair> &pairs)
{
    // The last row is inclusive: inserting 3 pairs at row 2 announces rows 2 to 4.
    beginInsertRows({}, row, row + int(pairs.size()) - 1);
    for (qsizetype i = 0; i < pairs.size(); ++i)
        list.pairs.insert(row + i, pairs.at(i));
    endInsertRows();
    checkList();
}

void WordListModel::rawRemove(int row, int count)
{
    // Removing 2 rows at 5 announces rows 5 to 6.
    beginRemoveRows({}, row, row + count - 1);
    list.pairs.remove(row, count);
    endRemoveRows();
    checkList();
}

void WordListModel::rawMove(int from, int to)
{
    // Qt's destination is the row the moved one goes in front of, counted
    // before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    list.pairs.move(from, to);
    endMoveRows();
    checkList();
}

void WordListModel::rawReplaceAll(const QList<WordPair> &pairs)
{
    // A reset, since after a sort any row may hold any pair.
    beginResetModel();
    list.pairs = pairs;
    endResetModel();
    checkList();
}

void WordListModel::checkList()
{
    // Every change recomputes all warnings from the whole list, not only near the changed cell.
    currentWarnings = WordListWarnings(list);
    // One zeroed entry per pair, so the bits always match the current rows.
    warnedColumns = QList<int>(list.pairs.size(), 0);
    for (const RowWarning &warning : std::as_const(currentWarnings)) {
        const int column = WarnedColumn(warning.kind);
        // A warning with no column stays in currentWarnings for the warning line but marks no
        // cell.
        if (column >= 0)
            warnedColumns[warning.row] |= 1 << column;
    }
    // With no pairs there is no valid index for the range, so the signal is skipped.
    if (!list.pairs.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {Qt::DecorationRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::ToolTipRole});
    // Sent even for an empty list, so the window can update the warning line after any change.
    emit warningsChanged();
}
