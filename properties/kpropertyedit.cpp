// The edits of KPropertyModel: writes through the meta-properties, undo
// steps, and the keys a panel takes from the window (undo, redo, Tab).

#include "kpropertymodel.h"

#include "kpropertycommand.h"
#include "kpropertyparts.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

QQuickItem *KPropertyModel::shortcutScope() const
{
    return m_shortcutScope;
}

void KPropertyModel::setShortcutScope(QQuickItem *scope)
{
    if (scope == m_shortcutScope)
        return;
    if (m_shortcutScope)
        disconnect(m_shortcutScope, nullptr, this, nullptr);
    m_shortcutScope = scope;
    // The window's key events are watched: a focused text field would keep
    // Ctrl+Z for its own text otherwise.
    auto follow = [this](QQuickWindow *window) {
        if (m_shortcutWindow)
            m_shortcutWindow->removeEventFilter(this);
        m_shortcutWindow = window;
        if (window)
            window->installEventFilter(this);
    };
    follow(scope ? scope->window() : nullptr);
    if (scope)
        connect(scope, &QQuickItem::windowChanged, this, follow);
    emit shortcutScopeChanged();
}

bool KPropertyModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QAbstractListModel::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = (key->key() == Qt::Key_Tab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier))
            || key->key() == Qt::Key_Backtab;
    const bool undo = key->matches(QKeySequence::Undo) || (key->key() == Qt::Key_Z && mods == Qt::ControlModifier);
    const bool redo = key->matches(QKeySequence::Redo)
            || (key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
    auto *window = qobject_cast<QQuickWindow *>(watched);
    QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    if ((!undo && !redo && !tab) || (!tab && !m_undoStack) || !m_shortcutScope || !focus
            || (focus != m_shortcutScope && !m_shortcutScope->isAncestorOf(focus)))
        return QAbstractListModel::eventFilter(watched, event);
    if (tab) {
        if (event->type() == QEvent::KeyPress)
            emit tabPressed(key->key() == Qt::Key_Tab && mods == Qt::NoModifier);
        return event->type() == QEvent::KeyPress;
    }
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (redo)
            m_undoStack->redo();
        else
            m_undoStack->undo();
    }
    return true;
}

Qt::ItemFlags KPropertyModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    if (index.isValid() && index.row() < m_rows.size()) {
        const Entry &e = m_entries.at(m_rows.at(index.row()));
        if (e.writable && !kparts::isGroup(e.kind))
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool KPropertyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != ValueRole && role != Qt::EditRole))
        return false;
    return setValue(index.row(), value, false);
}

bool KPropertyModel::setValue(int row, const QVariant &value, bool merge)
{
    if (row < 0 || row >= m_rows.size()) {
        qWarning().noquote() << "KPropertyModel: setValue() for row" << row << "of" << m_rows.size() << "; nothing written";
        return false;
    }
    const int entry = m_rows.at(row);
    const Entry &e = m_entries.at(entry);
    if (!e.writable || kparts::isGroup(e.kind)) {
        qWarning().noquote() << "KPropertyModel:" << e.path << "cannot be written; nothing written";
        return false;
    }
    const Entry *group = e.part >= 0 ? &m_entries.at(e.parent) : nullptr;

    QList<KPropertyCommand::Change> changes;
    for (const Target &t : e.targets) {
        if (!t.object)
            continue;
        const QVariant held = t.property.read(t.object);
        QVariant next;
        if (group && group->kind == Flags) {
            const int bits = group->metaEnum.value(e.part);
            next = value.toBool() ? (held.toInt() | bits) : (held.toInt() & ~bits);
        } else if (group) {
            next = kparts::withPart(held, group->kind, e.part, value);
        } else if (e.kind == Enumeration) {
            bool ok = false;
            const int v = value.toInt(&ok);
            if (ok && (e.metaEnum.isValid() ? e.metaEnum.valueToKey(v) != nullptr : v >= 0 && v < e.options.size()))
                next = v;
        } else {
            next = value;
        }
        if (next.isValid() && !t.property.isEnumType() && next.metaType() != t.property.metaType()
                && !next.convert(t.property.metaType()))
            next = QVariant();
        if (!next.isValid() || (e.kind == Real && !qIsFinite(next.toDouble()))) {
            qWarning().noquote() << "KPropertyModel:" << e.path << "takes no" << kparts::describeValue(value)
                                 << "; it keeps" << kparts::describeValue(entryValue(e, int(&t - e.targets.constData())));
            notifyEntry(group ? e.parent : entry);
            return false;
        }
        if (kparts::sameValue(next, held))
            continue;
        changes << KPropertyCommand::Change{t.object, t.property, held, next};
    }
    for (KPropertyCommand::Change &c : changes) {
        const bool written = c.property.write(c.object, c.after);
        const QVariant now = c.property.read(c.object);
        if (!written || !kparts::sameValue(now, c.after))
            qWarning().noquote() << "KPropertyModel:" << e.path << "did not take" << kparts::describeValue(c.after)
                                 << "; it holds" << kparts::describeValue(now);
        c.after = now;
    }
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [](const KPropertyCommand::Change &c) { return kparts::sameValue(c.before, c.after); }),
                  changes.end());
    // The row shows what the property holds, whether or not it took the value.
    notifyEntry(group ? e.parent : entry);
    if (changes.isEmpty())
        return false;
    if (m_undoStack) {
        const QString label = e.part >= 0 ? group->label + QLatin1Char(' ') + e.label : e.label;
        //: Undo text of a property edit; %1 is the property's label
        //% "Change %1"
        const QString pattern = qtTrId("PropertyChange");
        // Without a catalogue the id shows, followed by the label as Korel's other texts are.
        const QString text = pattern.contains(QLatin1String("%1")) ? pattern.arg(label) : pattern + QLatin1Char(' ') + label;
        m_undoStack->push(new KPropertyCommand(text, changes, merge ? m_editSerial : 0));
    }
    return true;
}

void KPropertyModel::endEdit()
{
    ++m_editSerial;
}
