// SPDX-License-Identifier: MIT
#include "windows/undo_actions.h"

#include <QAction>
#include <QUndoStack>

namespace {

// One direction through the stack: its captions and the stack's members for it.
struct StepKind {
    const char *caption;      // with no step to take
    const char *namedCaption; // %1 is the step
    // Member-function pointers, so a single CreateStepAction serves both directions.
    QString (QUndoStack::*text)() const;
    bool (QUndoStack::*possible)() const;
    void (QUndoStack::*textChanged)(const QString &);
    void (QUndoStack::*possibleChanged)(bool);
    void (QUndoStack::*take)();
};

// QT_TRANSLATE_NOOP only marks the captions for the translation tools under the "UndoActions"
// context; UndoActions::tr translates them when the entry is named, in that same context.
const StepKind kUndo = {QT_TRANSLATE_NOOP("UndoActions", "&Undo"), QT_TRANSLATE_NOOP("UndoActions", "&Undo %1"),
                        &QUndoStack::undoText, &QUndoStack::canUndo, &QUndoStack::undoTextChanged,
                        &QUndoStack::canUndoChanged, &QUndoStack::undo};
const StepKind kRedo = {QT_TRANSLATE_NOOP("UndoActions", "&Redo"), QT_TRANSLATE_NOOP("UndoActions", "&Redo %1"),
                        &QUndoStack::redoText, &QUndoStack::canRedo, &QUndoStack::redoTextChanged,
                        &QUndoStack::canRedoChanged, &QUndoStack::redo};

QAction *CreateStepAction(QUndoStack *stack, QObject *parent, const StepKind &kind)
{
    auto *action = new QAction(parent);
    // An empty step text gives the plain caption. Otherwise the step fills %1: with the step
    // "Change Title", English shows "&Undo Change Title".
    const auto name = [action, &kind](const QString &step) {
        action->setText(step.isEmpty() ? UndoActions::tr(kind.caption) : UndoActions::tr(kind.namedCaption).arg(step));
    };
    // The entry is named and enabled from the stack's present state first, because the signals
    // connected below only report later changes.
    name((stack->*kind.text)());
    action->setEnabled((stack->*kind.possible)());
    // The action is the context of the text connection, so it ends when the action is deleted.
    QObject::connect(stack, kind.textChanged, action, name);
    QObject::connect(stack, kind.possibleChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, stack, kind.take);
    return action;
}

} // namespace

QAction *CreateUndoAction(QUndoStack *stack, QObject *parent)
{
    return CreateStepAction(stack, parent, kUndo);
}

QAction *CreateRedoAction(QUndoStack *stack, QObject *parent)
{
    return CreateStepAction(stack, parent, kRedo);
}
