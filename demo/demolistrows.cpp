#include "demolistrows.h"

DemoListRow::DemoListRow(int row, QObject *parent)
    : QObject(parent), m_row(row), m_note(QStringLiteral("Note %1").arg(row + 1)), m_checked(row % 3 == 0)
{
}

QString DemoListRow::name() const
{
    return QStringLiteral("Item %1").arg(m_row + 1);
}

double DemoListRow::value() const
{
    return (m_row * 37 % 1000) / 10.0;
}

void DemoListRow::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    emit noteChanged();
}

void DemoListRow::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void DemoListRow::setEditSelect(bool selected)
{
    if (selected == m_editSelect)
        return;
    m_editSelect = selected;
    emit editSelectChanged();
}

DemoListRows::DemoListRows(QObject *parent) : QObject(parent)
{
    setCount(20);
}

void DemoListRows::setCount(int count)
{
    count = qMax(0, count);
    const QList<DemoListRow *> old = m_rows;
    QList<DemoListRow *> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(new DemoListRow(i, this));
    m_rows = rows;
    const bool countChange = old.size() != m_rows.size();
    emit rowsChanged();
    if (countChange)
        emit countChanged();
    // Views may still hold the old rows until they have taken the new list.
    for (QObject *row : old)
        row->deleteLater();
}

QQmlListProperty<DemoListRow> DemoListRows::rows()
{
    return QQmlListProperty<DemoListRow>(this, &m_rows);
}
