#include "kpropertycommand.h"

KPropertyCommand::KPropertyCommand(const QString &text, QList<Change> changes, quint64 serial)
    : QUndoCommand(text), m_changes(std::move(changes)), m_serial(serial)
{
}

void KPropertyCommand::undo()
{
    for (const Change &c : std::as_const(m_changes)) {
        if (c.object)
            c.property.write(c.object, c.before);
    }
}

void KPropertyCommand::redo()
{
    // The first redo is the push: the panel has written already.
    if (m_done) {
        m_done = false;
        return;
    }
    for (const Change &c : std::as_const(m_changes)) {
        if (c.object)
            c.property.write(c.object, c.after);
    }
}

int KPropertyCommand::id() const
{
    return m_serial ? 0x4b50 : -1;
}

bool KPropertyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const KPropertyCommand *>(other);
    if (next->m_serial != m_serial || next->m_changes.size() != m_changes.size())
        return false;
    for (qsizetype i = 0; i < m_changes.size(); ++i) {
        const Change &a = m_changes.at(i), &b = next->m_changes.at(i);
        if (a.object != b.object || a.property.propertyIndex() != b.property.propertyIndex())
            return false;
    }
    bool same = true;
    for (qsizetype i = 0; i < m_changes.size(); ++i) {
        m_changes[i].after = next->m_changes.at(i).after;
        same = same && m_changes[i].after == m_changes[i].before;
    }
    // Moved back to where it started: no step at all.
    setObsolete(same);
    return true;
}
