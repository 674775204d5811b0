#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>

// One row object of a demo list: the fields its cells show and the selection
// flag edit_select, each with a change signal so the cells follow.
class DemoListRow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool edit_select READ editSelect WRITE setEditSelect NOTIFY editSelectChanged)
public:
    DemoListRow(int row, QObject *parent);

    QString name() const;
    double value() const;
    QString note() const { return m_note; }
    void setNote(const QString &note);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    bool editSelect() const { return m_editSelect; }
    void setEditSelect(bool selected);

signals:
    void noteChanged();
    void checkedChanged();
    void editSelectChanged();

private:
    int m_row;
    QString m_note;
    bool m_checked;
    bool m_editSelect = false;
};

// Makes `count` row objects for a list view's model (an object list): built
// in C++ because creating a hundred thousand QML objects takes seconds. The
// rows are a list property: a list view shows a QList<QObject *> as plain
// values, with no fields for the cells to read.
class DemoListRows : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QQmlListProperty<DemoListRow> rows READ rows NOTIFY rowsChanged)
public:
    explicit DemoListRows(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    // Replaces every row with fresh, unselected ones.
    void setCount(int count);
    QQmlListProperty<DemoListRow> rows();

signals:
    void countChanged();
    void rowsChanged();

private:
    QList<DemoListRow *> m_rows;
};
