#pragma once

#include <QAccessible>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqml.h>

class QQmlEngine;

// Tells the controls when a screen reader is on, so that they make their
// Accessible objects only then: most sessions never run one, and an
// Accessible object in every row and cell would cost them all. Follows
// Qt's activation of accessibility; once on it stays on, since the
// controls expose themselves once.
class KAccessibility : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Accessibility)
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    // The key and reader helpers (Helpers.qml): expose(item, role, name,
    // press) and activateByKeys(item, activate). Made on first use: most
    // controls never call them.
    Q_PROPERTY(QJSValue helpers READ helpers CONSTANT FINAL)
public:
    explicit KAccessibility(QQmlEngine *engine, QObject *parent = nullptr);
    ~KAccessibility() override;
    static KAccessibility *create(QQmlEngine *engine, QJSEngine *);

    bool active() const { return m_active; }
    QJSValue helpers();
    void accessibilityActiveChanged(bool active) override;

signals:
    void activeChanged();

private:
    QQmlEngine *m_engine;
    QJSValue m_helpers;
    bool m_active;
};
