#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QUndoCommand>
#include <QVariant>

// One edit of a property panel: the property of each object it wrote, with
// the values before and after. It holds the objects, not the panel, so a
// shared stack outlives the panel; an object gone since is skipped.
class KPropertyCommand : public QUndoCommand
{
public:
    struct Change
    {
        QPointer<QObject> object;
        QMetaProperty property;
        QVariant before, after;
    };

    // serial 0: a step of its own; otherwise later commands of the same
    // serial on the same properties merge into this one.
    KPropertyCommand(const QString &text, QList<Change> changes, quint64 serial);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    QList<Change> m_changes;
    quint64 m_serial;
    bool m_done = true; // pushed after the write it records
};
