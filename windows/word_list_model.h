// SPDX-License-Identifier: MIT
// The word-list editor's table: the pairs of a WordList as two editable
// columns (question, answer) plus its title, with the list's warnings shown
// in the cells they concern (icon, tint, tool tip). Every change is a command
// on the model's undo stack, so the window's actions, cell edits and undo /
// redo all go through the operations below. WordListEditor owns one.
#pragma once

#include "engine/lists/word_list.h"
#include "engine/lists/word_list_checks.h"

#include <QAbstractTableModel>
#include <QUndoStack>

class WordListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { QuestionColumn, AnswerColumn, ColumnCount };

    explicit WordListModel(const WordList &list, QObject *parent = nullptr);

    const WordList &wordList() const { return list; }
    QUndoStack *undoStack() { return &undo; }
    const QList<RowWarning> &warnings() const { return currentWarnings; }
    // The line the warning line and the cell's tool tip show; rows count from 1.
    static QString warningText(const RowWarning &warning, int pairCount);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A line break in the value becomes a blank; an unchanged value is no step.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The undoable operations; each is one step on the undo stack.
    void setTitle(const QString &title);
    void addRow(int row);
    void appendPastedPairs(const QList<WordPair> &pairs);
    void removePairs(QList<int> rows);
    void movePair(int from, int to);
    // Letter case aside, in the user's language's order; equal ones keep theirs.
    // Sorting a list that is already in that order is no step.
    void sortBy(Column column, Qt::SortOrder order);
    void trimAnswers();

signals:
    void titleChanged(const QString &title);
    void warningsChanged();

private:
    friend class WordListCommand;

    void rawSetTitle(const QString &title);
    void rawSetCell(int row, int column, const QString &text);
    void rawInsert(int row, const QList<WordPair> &pairs);
    void rawRemove(int row, int count);
    void rawMove(int from, int to);
    void rawReplaceAll(const QList<WordPair> &pairs);
    void checkList();

    WordList list;
    QUndoStack undo;
    QList<RowWarning> currentWarnings;
    // Per row: which columns have a warning, as bits 1 << column.
    QList<int> warnedColumns;
};
