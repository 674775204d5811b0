#include "demotablemodel.h"

DemoTableModel::DemoTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int DemoTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 0;
}

int DemoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 0;
}

QVariant DemoTableModel::data(const QModelIndex &, int) const
{
    return {};
}
