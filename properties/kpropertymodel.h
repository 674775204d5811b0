#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QUndoStack>
#include <QVariantMap>

#include <QQuickItem>

// The properties of one or more objects as rows: one row per property, read
// from the objects' meta-objects, with the kind of editor each wants. Value
// groups (point, size, rect, vectors, font), flags and owned sub-objects get
// a group row followed by one row per part. Several targets share the
// properties they all have; a row whose targets disagree is mixed.
class KPropertyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList targets READ targets WRITE setTargets NOTIFY targetsChanged)
    Q_PROPERTY(QVariantMap description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QUndoStack *undoStack READ undoStack WRITE setUndoStack NOTIFY undoStackChanged)
    Q_PROPERTY(QQuickItem *shortcutScope READ shortcutScope WRITE setShortcutScope NOTIFY shortcutScopeChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Kind {
        Integer,
        Real,
        String,
        Bool,
        Enumeration,
        Flags,
        Colour,
        Url,
        Point,
        Size,
        Rect,
        Vector2D,
        Vector3D,
        Font,
        Object,
    };
    Q_ENUM(Kind)

    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        KindRole,
        ValueRole,
        MixedRole,
        WritableRole,
        EnumKeysRole,
        EnumValuesRole,
        GroupRole,
        DepthRole,
        TipRole,
        HasRangeRole,
        MinRole,
        MaxRole,
        DigitsRole,
        StepRole,
        RangeTypeRole,
        EditorRole,
        RevisionRole,
    };

    explicit KPropertyModel(QObject *parent = nullptr);
    ~KPropertyModel() override;

    QVariantList targets() const;
    void setTargets(const QVariantList &targets);
    QVariantMap description() const { return m_description; }
    void setDescription(const QVariantMap &description);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QUndoStack *undoStack() const { return m_undoStack; }
    void setUndoStack(QUndoStack *stack);
    QQuickItem *shortcutScope() const;
    void setShortcutScope(QQuickItem *scope);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The value role (or the edit role) writes as setValue() does, as a step of its own.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Writes value into the row's property of every target. A value already
    // held by all writes nothing; one the property does not take is refused
    // with a warning and the row shows the held value again. With merge, a
    // write continues the undo step of the previous one on the same
    // property until endEdit(). Returns whether anything was written.
    Q_INVOKABLE bool setValue(int row, const QVariant &value, bool merge);
    // Ends the current run of merged writes: the next one starts a new step.
    Q_INVOKABLE void endEdit();
    // What the row shows now, read from the targets: a delegate refreshes
    // from these when its revision changes.
    Q_INVOKABLE QVariant valueAt(int row) const;
    Q_INVOKABLE bool mixedAt(int row) const;
    // The value shown, or undefined where the targets disagree: one call
    // for what a delegate needs on completion.
    Q_INVOKABLE QVariant shownValueAt(int row) const;

    struct Target
    {
        QPointer<QObject> object; // the object holding the property
        QMetaProperty property;
    };

signals:
    void targetsChanged();
    void descriptionChanged();
    void filterChanged();
    void undoStackChanged();
    void shortcutScopeChanged();
    void countChanged();
    // Tab or Backtab pressed inside shortcutScope: the panel moves the focus
    // from row to row itself, since most rows are not made yet.
    void tabPressed(bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class KPropertyRelay;
    void propertyNotified(QObject *sender, int signal);
    void objectDestroyed(QObject *object);

    struct Entry
    {
        QByteArray path;      // "position" or "material.roughness"
        QByteArray name;      // the last name of the path, or the part's name
        Kind kind = Integer;
        int part = -1;        // the part of a value group, or the bit of a flag
        int parent = -1;      // the entry of the group row
        QList<Target> targets;
        QMetaEnum metaEnum;   // enumerations and flags
        QStringList options;  // an integer's choices from the description, valued 0, 1, ...
        QString label, group, tip;
        bool writable = false;
        bool hasRange = false;
        double min = 0, max = 0, step = 0;
        int digits = -1;
        double order = 0;
        bool hidden = false;
        int revision = 0;     // counts the notices, so a delegate sees each one
    };

    void rebuild();
    static QString editorOf(const Entry &e);
    // The rows of the properties the holders share, as blocks of a head and
    // its parts, parents counted from the start of out.
    void addObjectProperties(const QList<QObject *> &holders, const QByteArray &prefix, QList<Entry> &out, int depth);
    void describe(Entry &e, const QMetaObject *meta, bool classDescribes, int declaration,
                  const QByteArray &prefix) const;
    QList<int> filteredRows() const;
    void applyFilter();
    void indexRows();
    QVariant entryValue(const Entry &e, int target) const;
    QVariant rowValue(const Entry &e, bool *mixed) const;
    void notifyEntry(int entry);

    QList<QPointer<QObject>> m_targets;
    QList<QObject *> m_watched; // targets and sub-objects whose destruction rebuilds the rows
    QVariantMap m_description;
    QString m_filter;
    QPointer<QUndoStack> m_undoStack;
    QPointer<QQuickItem> m_shortcutScope;
    QPointer<QObject> m_shortcutWindow;
    QList<Entry> m_entries;
    QList<int> m_rows;       // the entries shown, in order
    QList<int> m_rowOfEntry; // -1 where filtered out
    QHash<QPair<QObject *, int>, QList<int>> m_notifiers; // (object, signal) -> entries
    quint64 m_editSerial = 1;
    QObject *m_relay;
};
