#include "kpropertymodel.h"

#include "kpropertyparts.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

namespace {

constexpr const char kClassInfoPrefix[] = "kproperty:";

} // namespace

// Receives the targets' notify signals, whichever they are, and tells the
// model which object sent which; its slot stays out of the model's own
// meta-object, which QML sees.
class KPropertyRelay : public QObject
{
    Q_OBJECT
public:
    explicit KPropertyRelay(KPropertyModel *model) : QObject(model), m_model(model) {}

public slots:
    void notified() { m_model->propertyNotified(sender(), senderSignalIndex()); }

private:
    KPropertyModel *m_model;
};

KPropertyModel::KPropertyModel(QObject *parent) : QAbstractListModel(parent), m_relay(new KPropertyRelay(this))
{
}

KPropertyModel::~KPropertyModel()
{
    if (m_shortcutWindow)
        m_shortcutWindow->removeEventFilter(this);
}

QVariantList KPropertyModel::targets() const
{
    QVariantList list;
    for (const QPointer<QObject> &t : m_targets) {
        if (t)
            list << QVariant::fromValue<QObject *>(t.data());
    }
    return list;
}

void KPropertyModel::setTargets(const QVariantList &targets)
{
    QList<QPointer<QObject>> next;
    for (const QVariant &v : targets) {
        QObject *object = v.value<QObject *>();
        if (object && !next.contains(object))
            next << object;
        else if (!object && !v.isNull())
            qWarning().noquote() << "KPropertyModel: a target is no object but" << kparts::describeValue(v) << "; it is left out";
    }
    if (next == m_targets)
        return;
    m_targets = next;
    rebuild();
    emit targetsChanged();
}

void KPropertyModel::setDescription(const QVariantMap &description)
{
    if (description == m_description)
        return;
    m_description = description;
    rebuild();
    emit descriptionChanged();
}

void KPropertyModel::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    applyFilter();
    emit filterChanged();
    emit countChanged();
}

void KPropertyModel::setUndoStack(QUndoStack *stack)
{
    if (stack == m_undoStack)
        return;
    m_undoStack = stack;
    emit undoStackChanged();
}

int KPropertyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> KPropertyModel::roleNames() const
{
    return {
        {NameRole, "name"}, {LabelRole, "label"}, {KindRole, "kind"}, {ValueRole, "value"},
        {MixedRole, "mixed"}, {WritableRole, "writable"}, {EnumKeysRole, "enumKeys"},
        {EnumValuesRole, "enumValues"}, {GroupRole, "group"}, {DepthRole, "depth"}, {TipRole, "tip"},
        {HasRangeRole, "hasRange"}, {MinRole, "min"}, {MaxRole, "max"}, {DigitsRole, "digits"},
        {StepRole, "step"}, {RangeTypeRole, "rangeType"}, {EditorRole, "editor"}, {RevisionRole, "revision"},
    };
}

QVariant KPropertyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Entry &e = m_entries.at(m_rows.at(index.row()));
    switch (role) {
    case NameRole: return QString::fromLatin1(e.name);
    case Qt::DisplayRole:
    case LabelRole: return e.label;
    case KindRole: return int(e.kind);
    case ValueRole: return rowValue(e, nullptr);
    case MixedRole: {
        bool mixed = false;
        rowValue(e, &mixed);
        return mixed;
    }
    case WritableRole: return e.writable;
    case EnumKeysRole:
    case EnumValuesRole: {
        QVariantList list;
        if (e.kind == Enumeration && e.metaEnum.isValid()) {
            for (int i = 0; i < e.metaEnum.keyCount(); ++i)
                list << (role == EnumKeysRole ? QVariant(QString::fromLatin1(e.metaEnum.key(i))) : QVariant(e.metaEnum.value(i)));
        } else if (e.kind == Enumeration) {
            for (int i = 0; i < e.options.size(); ++i)
                list << (role == EnumKeysRole ? QVariant(e.options.at(i)) : QVariant(i));
        }
        return list;
    }
    case GroupRole: return e.group;
    case DepthRole: {
        int depth = 0;
        for (int p = e.parent; p >= 0; p = m_entries.at(p).parent)
            ++depth;
        return depth;
    }
    case TipRole: return e.tip;
    case HasRangeRole: return e.hasRange;
    case MinRole: return qIsFinite(e.min) ? e.min : 0.0;
    case MaxRole: return qIsFinite(e.max) ? e.max : 0.0;
    // The input rows' rule types: 1 at least min, 2 at most max, 3 both.
    case RangeTypeRole: return (qIsFinite(e.min) ? 1 : 0) + (qIsFinite(e.max) ? 2 : 0);
    case RevisionRole: return e.revision;
    case EditorRole: return editorOf(e);
    case DigitsRole: return e.digits >= 0 ? e.digits : e.kind == Real ? 2 : 0;
    case StepRole: return e.step > 0 ? e.step : e.kind == Integer ? 1.0 : e.hasRange ? (e.max - e.min) / 100 : 0.1;
    default: return {};
    }
}

QVariant KPropertyModel::entryValue(const Entry &e, int target) const
{
    const Target &t = e.targets.at(target);
    if (!t.object)
        return {};
    const QVariant whole = t.property.read(t.object);
    if (e.part >= 0) {
        const Entry &group = m_entries.at(e.parent);
        if (group.kind == Flags) {
            const int bits = group.metaEnum.value(e.part);
            return (whole.toInt() & bits) == bits;
        }
        return kparts::part(whole, group.kind, e.part);
    }
    switch (e.kind) {
    case Enumeration: return whole.toInt();
    case Url: return whole.toUrl().toString();
    case Integer: return whole.toLongLong();
    default: break;
    }
    if (kparts::isGroup(e.kind))
        return kparts::summary(whole, e.kind, e.metaEnum);
    return whole;
}

QVariant KPropertyModel::rowValue(const Entry &e, bool *mixed) const
{
    QVariant first;
    int found = 0;
    for (int t = 0; t < e.targets.size(); ++t) {
        if (!e.targets.at(t).object)
            continue;
        const QVariant v = entryValue(e, t);
        if (found++ == 0) {
            first = v;
            if (!mixed)
                return first;
        } else if (!kparts::sameValue(first, v)) {
            *mixed = true;
            return first;
        }
    }
    return first;
}

QVariant KPropertyModel::valueAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? rowValue(m_entries.at(m_rows.at(row)), nullptr) : QVariant();
}

bool KPropertyModel::mixedAt(int row) const
{
    bool mixed = false;
    if (row >= 0 && row < m_rows.size())
        rowValue(m_entries.at(m_rows.at(row)), &mixed);
    return mixed;
}

QVariant KPropertyModel::shownValueAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    bool mixed = false;
    const QVariant v = rowValue(m_entries.at(m_rows.at(row)), &mixed);
    return mixed ? QVariant() : v;
}

// The Korel input row a panel shows for the entry. The slider and the
// colour picker take no read-only state, so read-only numbers get a field.
QString KPropertyModel::editorOf(const Entry &e)
{
    switch (e.kind) {
    case Integer: return QStringLiteral("int");
    case Real: return e.hasRange && e.writable ? QStringLiteral("slider") : QStringLiteral("float");
    case String: case Url: return QStringLiteral("string");
    case Bool: return QStringLiteral("bool");
    case Enumeration: return QStringLiteral("enum");
    case Colour: return QStringLiteral("colour");
    default: return QStringLiteral("text");
    }
}

void KPropertyModel::rebuild()
{
    for (QObject *o : std::as_const(m_watched)) {
        disconnect(o, nullptr, this, nullptr);
        disconnect(o, nullptr, m_relay, nullptr);
    }
    m_watched.clear();
    m_notifiers.clear();

    QList<QObject *> live;
    for (const QPointer<QObject> &t : std::as_const(m_targets)) {
        if (t)
            live << t.data();
    }
    beginResetModel();
    m_entries.clear();
    if (!live.isEmpty())
        addObjectProperties(live, QByteArray(), m_entries, 0);

    // Rows by group, the groups in the order of their first row; the rows
    // without one come first, under no head.
    QStringList groups{QString()};
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.parent < 0 && !groups.contains(e.group))
            groups << e.group;
    }
    // Each top-level entry carries its parts and sub-rows right after it.
    QList<Entry> flat = std::move(m_entries);
    m_entries.clear();
    QList<QList<int>> blocks(groups.size());
    for (int i = 0; i < flat.size(); ++i) {
        if (flat.at(i).parent < 0)
            blocks[groups.indexOf(flat.at(i).group)] << i;
    }
    for (const QList<int> &block : std::as_const(blocks)) {
        for (int head : block) {
            const int base = int(m_entries.size());
            int end = head + 1;
            while (end < flat.size() && flat.at(end).parent >= 0)
                ++end;
            for (int i = head; i < end; ++i) {
                Entry &e = flat[i];
                if (e.parent >= 0)
                    e.parent = base + (e.parent - head);
                m_entries << std::move(e);
            }
        }
    }

    // By index: a connection by QMetaMethod checks the signatures again for
    // each of what may be a thousand properties.
    const int notified = m_relay->metaObject()->indexOfSlot("notified()");
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (e.part >= 0)
            continue;
        for (const Target &t : e.targets) {
            if (!t.property.hasNotifySignal())
                continue;
            const QPair<QObject *, int> key(t.object.data(), t.property.notifySignalIndex());
            auto it = m_notifiers.find(key);
            if (it == m_notifiers.end()) {
                it = m_notifiers.insert(key, {});
                QMetaObject::connect(t.object.data(), t.property.notifySignalIndex(), m_relay, notified);
            }
            it->append(i);
        }
    }
    for (QObject *o : std::as_const(m_watched))
        connect(o, &QObject::destroyed, this, [this](QObject *dying) { objectDestroyed(dying); });
    m_rows = filteredRows();
    indexRows();
    endResetModel();
    emit countChanged();
}

void KPropertyModel::addObjectProperties(const QList<QObject *> &holders, const QByteArray &prefix,
                                         QList<Entry> &out, int depth)
{
    for (QObject *h : holders) {
        if (!m_watched.contains(h))
            m_watched << h;
    }
    const QMetaObject *meta = holders.first()->metaObject();
    // Most classes (QML objects among them) describe none of their properties.
    bool classDescribes = false;
    for (int i = 0; i < meta->classInfoCount() && !classDescribes; ++i)
        classDescribes = qstrncmp(meta->classInfo(i).name(), kClassInfoPrefix, sizeof(kClassInfoPrefix) - 1) == 0;
    struct Block { double order; QList<Entry> entries; };
    QList<Block> blocks;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty first = meta->property(i);
        const std::optional<Kind> kind = kparts::kindOf(first);
        if (!first.isReadable() || !kind || (*kind == Object && depth > 0))
            continue;
        Entry e;
        e.name = first.name();
        e.path = prefix + e.name;
        e.kind = *kind;
        e.parent = -1;
        e.writable = first.isWritable() && *kind != Object;
        bool shared = true;
        for (QObject *h : holders) {
            // Objects of the first one's class have the property at the same
            // index; a search by name is linear in the class's properties.
            const int index = h->metaObject() == meta ? i : h->metaObject()->indexOfProperty(e.name.constData());
            const QMetaProperty p = h->metaObject()->property(index);
            if (index < 0 || kparts::kindOf(p) != kind || p.metaType() != first.metaType()) {
                shared = false;
                break;
            }
            e.writable = e.writable && p.isWritable();
            e.targets << Target{h, p};
        }
        if (!shared)
            continue;
        if (first.isEnumType())
            e.metaEnum = first.enumerator();
        describe(e, meta, classDescribes, i, prefix);
        if (e.hidden)
            continue;

        Block block{e.order, {e}};
        if (kparts::isGroup(e.kind) && e.kind != Object) {
            const QList<QByteArray> parts = e.kind == Flags ? QList<QByteArray>() : kparts::partNames(e.kind);
            const int count = e.kind == Flags ? e.metaEnum.keyCount() : int(parts.size());
            for (int p = 0; p < count; ++p) {
                // Flags: one row per single flag; the zero key sets nothing.
                if (e.kind == Flags && (e.metaEnum.value(p) == 0 || qPopulationCount(uint(e.metaEnum.value(p))) != 1))
                    continue;
                Entry part = e;
                part.name = e.kind == Flags ? QByteArray(e.metaEnum.key(p)) : parts.at(p);
                part.path = e.path + '.' + part.name;
                part.kind = e.kind == Flags ? Bool : kparts::partKind(e.kind, first.metaType(), p);
                part.part = p;
                part.parent = 0;
                part.label = e.kind == Flags ? QString::fromLatin1(part.name) : kparts::labelOf(part.name);
                part.tip.clear();
                part.hasRange = false;
                part.digits = -1;
                part.step = 0;
                describe(part, meta, classDescribes, i, prefix);
                if (!part.hidden)
                    block.entries << part;
            }
        } else if (e.kind == Object) {
            // Sub-objects the targets own are shown in place; others are
            // references elsewhere (a parent, a sibling) and left out.
            QList<QObject *> subs;
            for (QObject *h : holders) {
                QObject *sub = e.targets.at(subs.size()).property.read(h).value<QObject *>();
                if (!sub || sub->parent() != h || holders.contains(sub))
                    break;
                subs << sub;
            }
            if (subs.size() != holders.size())
                continue;
            QList<Entry> children;
            addObjectProperties(subs, e.path + '.', children, depth + 1);
            for (Entry &c : children) {
                // Rows of the sub-object's value groups keep their own head.
                c.parent = c.parent < 0 ? 0 : c.parent + 1;
                if (c.group.isEmpty())
                    c.group = e.group;
                block.entries << c;
            }
        }
        blocks << std::move(block);
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block &a, const Block &b) { return a.order < b.order; });
    for (Block &b : blocks) {
        const int base = int(out.size());
        for (Entry &e : b.entries) {
            // Within a block, parents count from the block's head.
            if (e.parent >= 0)
                e.parent += base;
            out << std::move(e);
        }
    }
}

void KPropertyModel::describe(Entry &e, const QMetaObject *meta, bool classDescribes, int declaration,
                              const QByteArray &prefix) const
{
    QVariantMap d = m_description.isEmpty() ? QVariantMap() : m_description.value(QString::fromLatin1(e.path)).toMap();
    if (d.isEmpty() && classDescribes) {
        // A class describes its own properties: the path from the class.
        const QByteArray key = kClassInfoPrefix + e.path.mid(prefix.size());
        const int info = meta->indexOfClassInfo(key.constData());
        if (info >= 0) {
            QJsonParseError error{};
            const QJsonDocument json = QJsonDocument::fromJson(meta->classInfo(info).value(), &error);
            if (!json.isObject())
                qWarning().noquote() << "KPropertyModel:" << meta->className() << "describes" << e.path
                                     << "with no JSON object:" << error.errorString();
            d = json.object().toVariantMap();
        }
    }
    e.label = d.value(QStringLiteral("label"), e.label.isEmpty() ? kparts::labelOf(e.name) : e.label).toString();
    // The rows of a value group stay in its group.
    if (e.part < 0)
        e.group = d.value(QStringLiteral("group")).toString();
    e.tip = d.value(QStringLiteral("tip"), e.tip).toString();
    e.order = d.contains(QStringLiteral("order")) ? d.value(QStringLiteral("order")).toDouble() : declaration;
    e.hidden = d.value(QStringLiteral("hidden")).toBool();
    // An integer with named choices is chosen from a list.
    const QStringList options = d.value(QStringLiteral("options")).toStringList();
    if (e.kind == Integer && !options.isEmpty()) {
        e.kind = Enumeration;
        e.options = options;
    }
    const bool hasMin = d.contains(QStringLiteral("min")), hasMax = d.contains(QStringLiteral("max"));
    e.min = d.value(QStringLiteral("min"), -qInf()).toDouble();
    e.max = d.value(QStringLiteral("max"), qInf()).toDouble();
    e.hasRange = hasMin && hasMax;
    e.digits = d.value(QStringLiteral("digits"), e.digits).toInt();
    e.step = d.value(QStringLiteral("step"), e.step).toDouble();
}

QList<int> KPropertyModel::filteredRows() const
{
    const QString f = m_filter.trimmed();
    auto matches = [&](const Entry &e) {
        return f.isEmpty() || e.label.contains(f, Qt::CaseInsensitive)
                || QString::fromLatin1(e.name).contains(f, Qt::CaseInsensitive);
    };
    // A group row shows when it or one of its rows matches; all its rows show
    // when the group itself matches.
    QList<bool> show(m_entries.size(), false);
    for (int i = int(m_entries.size()) - 1; i >= 0; --i) {
        const Entry &e = m_entries.at(i);
        bool groupMatches = false;
        for (int p = e.parent; p >= 0 && !groupMatches; p = m_entries.at(p).parent)
            groupMatches = matches(m_entries.at(p));
        if (matches(e) || groupMatches)
            show[i] = true;
        if (show[i]) {
            for (int p = e.parent; p >= 0; p = m_entries.at(p).parent)
                show[p] = true;
        }
    }
    QList<int> rows;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (show.at(i))
            rows << i;
    }
    return rows;
}

void KPropertyModel::indexRows()
{
    m_rowOfEntry = QList<int>(m_entries.size(), -1);
    for (int r = 0; r < m_rows.size(); ++r)
        m_rowOfEntry[m_rows.at(r)] = r;
}

// Rows leave and come as ranges rather than through a reset, so the view
// keeps the rows that stay (and the one being edited).
void KPropertyModel::applyFilter()
{
    const QList<int> next = filteredRows();
    QList<bool> keep(m_entries.size(), false);
    for (int e : next)
        keep[e] = true;
    for (int end = int(m_rows.size()) - 1; end >= 0;) {
        if (keep.at(m_rows.at(end))) {
            --end;
            continue;
        }
        int first = end;
        while (first > 0 && !keep.at(m_rows.at(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), first, end);
        m_rows.remove(first, end - first + 1);
        endRemoveRows();
        end = first - 1;
    }
    // What is left is in order and a part of next: insert the gaps.
    for (int j = 0; j < next.size();) {
        if (j < m_rows.size() && m_rows.at(j) == next.at(j)) {
            ++j;
            continue;
        }
        // next[j] is new: the gap runs up to where m_rows[j] stands in next.
        const int stop = j < m_rows.size() ? int(next.indexOf(m_rows.at(j), j)) : int(next.size());
        beginInsertRows(QModelIndex(), j, stop - 1);
        m_rows.insert(j, stop - j, 0);
        for (int k = j; k < stop; ++k)
            m_rows[k] = next.at(k);
        endInsertRows();
        j = stop;
    }
    indexRows();
}

void KPropertyModel::notifyEntry(int entry)
{
    // The entry and the rows of its parts, which follow it.
    const QList<int> roles{ValueRole, MixedRole, RevisionRole};
    for (int i = entry; i < m_entries.size(); ++i) {
        if (i > entry && m_entries.at(i).parent != entry)
            break;
        ++m_entries[i].revision;
        const int row = m_rowOfEntry.at(i);
        if (row >= 0)
            emit dataChanged(index(row), index(row), roles);
    }
}

void KPropertyModel::propertyNotified(QObject *sender, int signal)
{
    const QList<int> entries = m_notifiers.value({sender, signal});
    for (int entry : entries) {
        if (m_entries.at(entry).kind == Object) {
            // Another sub-object: its rows are other rows.
            QMetaObject::invokeMethod(this, &KPropertyModel::rebuild, Qt::QueuedConnection);
            return;
        }
        notifyEntry(entry);
    }
}

void KPropertyModel::objectDestroyed(QObject *object)
{
    m_watched.removeAll(object);
    const bool wasTarget = m_targets.removeAll(nullptr) > 0;
    // Its rows go at once: nothing may read it from here on.
    for (Entry &e : m_entries) {
        for (Target &t : e.targets) {
            if (t.object == object)
                t.object = nullptr;
        }
    }
    rebuild();
    if (wasTarget)
        emit targetsChanged();
}


#include "kpropertymodel.moc"
