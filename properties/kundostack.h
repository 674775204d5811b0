#pragma once

#include <QQmlEngine>
#include <QUndoStack>

// Qt GUI's undo stack as a QML type, so that an application can make one
// and share it between panels (undo(), redo(), canUndo, undoText, ...).
struct KUndoStackForeign
{
    Q_GADGET
    QML_FOREIGN(QUndoStack)
    QML_NAMED_ELEMENT(KUndoStack)
};
