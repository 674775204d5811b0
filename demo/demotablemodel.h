#pragma once

#include <QAbstractTableModel>

// An application item model of the kind a table view expects.
class DemoTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DemoTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
