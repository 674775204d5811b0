/*
 * Serves a flat table whose cell values are computed from the row number or read from a per-row
 * record. The selection lives twice, as a flag in each row and as the running count m_selected, so
 * the select-all state is known without a scan. Whatever changes a flag must also adjust the
 * count, then compare the select-all state before and after to decide whether to signal it.
 * Changes of shape go through a model reset, while edits go through notifyRows.
 */
#include "demotablemodel.h"

namespace {

QString nameOf(int row)
{
    return QStringLiteral("Item %1").arg(row + 1);
}

// A repeatable number per row, so pages and tests see stable values.
double valueOf(int row)
{
    // Row 27 gives 999 and so 99.9; row 28 gives 1036, wraps to 36 and yields 3.6.
    return (row * 37 % 1000) / 10.0;
}

} // namespace

DemoTableModel::DemoTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    setRows(20);
}

void DemoTableModel::setRows(int rows)
{
    rows = qMax(0, rows);
    // Read before the rows are replaced: afterwards the state is false for any row count.
    const bool wasAll = kselectAll();
    beginResetModel();
    m_rows.assign(size_t(rows), Row{});
    for (int i = 0; i < rows; ++i) {
        m_rows[size_t(i)].checked = i % 3 == 0;
        m_rows[size_t(i)].note = QStringLiteral("Note %1").arg(i + 1);
    }
    // The fresh rows are unselected, so the count returns to zero before views read the model
    // again.
    m_selected = 0;
    endResetModel();
    emit rowsChanged();
    if (wasAll != kselectAll())
        emit kselectAllChanged();
}

void DemoTableModel::setColumns(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
    emit columnsChanged();
}

bool DemoTableModel::kselectAll() const
{
    // Without the empty check, a table of no rows would compare 0 with 0 and count as fully
    // selected.
    return !m_rows.empty() && m_selected == rows();
}

void DemoTableModel::setKselectAll(bool selected)
{
    const bool wasAll = kselectAll();
    for (Row &row : m_rows)
        row.selected = selected;
    m_selected = selected ? rows() : 0;
    // One notification for the whole range, however many rows there are.
    if (!m_rows.empty())
        notifyRows(0, rows() - 1, {EditSelectRole, Qt::DisplayRole});
    // Clearing 5 selected rows of 20 changes cells but not this state, so only the rows are
    // notified.
    if (wasAll != kselectAll())
        emit kselectAllChanged();
}

int DemoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int DemoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DemoTableModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes outside the current rows and columns, so the unchecked vector access below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int r = index.row();
    const Row &row = m_rows[size_t(r)];
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 carries the selection flag, which is what the view counts.
        if (index.column() == 0)
            return row.selected;
        // The row is shown from one but the column from zero: row 2, column 3 reads "3, 3".
        return QStringLiteral("%1, %2").arg(r + 1).arg(index.column());
    case EditSelectRole:
        return row.selected;
    case NameRole:
        return nameOf(r);
    case ValueRole:
        return valueOf(r);
    case NoteRole:
        return row.note;
    case CheckedRole:
        return row.checked;
    default:
        return {};
    }
}

bool DemoTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const int r = index.row();
    Row &row = m_rows[size_t(r)];
    switch (role) {
    case EditSelectRole: {
        const bool selected = value.toBool();
        // Setting the same value again must not move m_selected, or the count would drift from the
        // flags.
        if (selected == row.selected)
            return true;
        const bool wasAll = kselectAll();
        row.selected = selected;
        m_selected += selected ? 1 : -1;
        notifyRows(r, r, {EditSelectRole, Qt::DisplayRole});
        if (wasAll != kselectAll())
            emit kselectAllChanged();
        return true;
    }
    case NoteRole:
        row.note = value.toString();
        notifyRows(r, r, {NoteRole});
        return true;
    case CheckedRole:
        row.checked = value.toBool();
        notifyRows(r, r, {CheckedRole});
        return true;
    // Computed roles are refused, and so is Qt::EditRole, the default when a caller names no role.
    default:
        return false;
    }
}

Qt::ItemFlags DemoTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> DemoTableModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(EditSelectRole, "edit_select");
    names.insert(NameRole, "name");
    names.insert(ValueRole, "value");
    names.insert(NoteRole, "note");
    names.insert(CheckedRole, "checked");
    return names;
}

void DemoTableModel::notifyRows(int first, int last, const QList<int> &roles)
{
    // With no columns there is no last cell to name, as its column would be -1.
    if (m_columns > 0)
        emit dataChanged(index(first, 0), index(last, m_columns - 1), roles);
}
