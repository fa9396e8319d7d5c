// SPDX-License-Identifier: MIT
#include "windows/undo_actions.h"

#include <QAction>
#include <QUndoStack>

QAction *CreateUndoAction(QUndoStack *stack, QObject *parent)
{
    auto *action = new QAction(parent);
    const auto name = [action](const QString &step) {
        action->setText(step.isEmpty() ? UndoActions::tr("&Undo") : UndoActions::tr("&Undo %1").arg(step));
    };
    name(stack->undoText());
    action->setEnabled(stack->canUndo());
    QObject::connect(stack, &QUndoStack::undoTextChanged, action, name);
    QObject::connect(stack, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::undo);
    return action;
}

QAction *CreateRedoAction(QUndoStack *stack, QObject *parent)
{
    auto *action = new QAction(parent);
    const auto name = [action](const QString &step) {
        action->setText(step.isEmpty() ? UndoActions::tr("&Redo") : UndoActions::tr("&Redo %1").arg(step));
    };
    name(stack->redoText());
    action->setEnabled(stack->canRedo());
    QObject::connect(stack, &QUndoStack::redoTextChanged, action, name);
    QObject::connect(stack, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::redo);
    return action;
}
