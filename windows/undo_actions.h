// SPDX-License-Identifier: MIT
// Undo and Redo entries for an undo stack, named after the step they take
// back or do again. QUndoStack::createUndoAction puts the caption it is given
// in front of the step's text ("&Undo Change Title"), an order a translation
// cannot turn round; these read the whole entry from one translatable text
// with the step as %1, so Dutch can say "Titel wijzigen &ongedaan maken".
// Each entry is enabled while its stack can take that step, and takes it when
// triggered.
#pragma once

#include <QCoreApplication>

class QAction;
class QObject;
class QUndoStack;

struct UndoActions {
    Q_DECLARE_TR_FUNCTIONS(UndoActions)
};

QAction *CreateUndoAction(QUndoStack *stack, QObject *parent);
QAction *CreateRedoAction(QUndoStack *stack, QObject *parent);
