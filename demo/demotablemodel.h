#pragma once

#include <QAbstractTableModel>
#include <vector>

// An application item model of the kind a table view expects: the selection
// flag in the role edit_select (and as column 0's display data), and the
// property kselectAll that selects or clears every row at once.
class DemoTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(bool kselectAll READ kselectAll WRITE setKselectAll NOTIFY kselectAllChanged)
public:
    enum Role {
        EditSelectRole = Qt::UserRole + 1,
        NameRole,
        ValueRole,
        NoteRole,
        CheckedRole,
    };
    Q_ENUM(Role)

    explicit DemoTableModel(QObject *parent = nullptr);

    int rows() const { return int(m_rows.size()); }
    // Replaces every row with fresh, unselected ones.
    void setRows(int rows);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    // True while every row (of at least one) is selected.
    bool kselectAll() const;
    // True selects every row, false clears every row.
    void setKselectAll(bool selected);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();
    void columnsChanged();
    void kselectAllChanged();

private:
    struct Row
    {
        bool selected = false;
        bool checked = false;
        QString note;
    };

    // Every column of the rows from first to last, for the given roles.
    void notifyRows(int first, int last, const QList<int> &roles);

    std::vector<Row> m_rows;
    int m_columns = 4;
    int m_selected = 0;
};
