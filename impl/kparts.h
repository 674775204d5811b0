#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QQmlComponent>
#include <QtQml/qqml.h>

// Hands the controls the components of this module's documents, one per
// engine, made the first time a control asks: a control makes its tip,
// frame or mark only when it first shows one, and a component held by every
// control would cost every instance.
//   Parts.component("CheckMark").createObject(box, { ... })
class KParts : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Parts)
    QML_SINGLETON
    // The rules the list and the table view share (views.mjs), loaded on
    // first use.
    Q_PROPERTY(QJSValue views READ views CONSTANT FINAL)
    // The rules the property input rows share (inputs.mjs), the same way.
    Q_PROPERTY(QJSValue inputs READ inputs CONSTANT FINAL)
public:
    explicit KParts(QQmlEngine *engine, QObject *parent = nullptr);
    static KParts *create(QQmlEngine *engine, QJSEngine *);

    // The component of this module's document <name>.qml; null, with a
    // warning naming the errors, when there is no such document.
    Q_INVOKABLE QQmlComponent *component(const QString &name);
    // Whether a QML function of the object may still be called: a view's
    // released delegate stays among the content's children until it is
    // deleted, its context already cleared.
    Q_INVOKABLE static bool alive(QObject *object);
    QJSValue views();
    QJSValue inputs();

private:
    QQmlEngine *m_engine;
    QHash<QString, QQmlComponent *> m_components;
    QJSValue module(QJSValue &loaded, const char *file, const char *what);

    QJSValue m_views;
    QJSValue m_inputs;
};
