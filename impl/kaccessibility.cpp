/*
 * Tells QML whether accessibility is active and hands out a helper object built from QML on
 * demand. The constructor samples the current state and registers for later changes.
 */
#include "kaccessibility.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

KAccessibility::KAccessibility(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

KAccessibility::~KAccessibility()
{
    QAccessible::removeActivationObserver(this);
}

KAccessibility *KAccessibility::create(QQmlEngine *engine, QJSEngine *)
{
    return new KAccessibility(engine);
}

QJSValue KAccessibility::helpers()
{
    // A failed load leaves m_helpers undefined, so the next call tries again.
    if (m_helpers.isUndefined()) {
        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/Korel/impl/Helpers.qml")));
        QObject *helpers = component.create();
        if (!helpers) {
            qWarning().noquote() << "Korel.impl: the key and reader helpers did not load:" << component.errorString();
            return QJSValue();
        }
        // The parent ties the object's lifetime to this one, and C++ ownership keeps the
        // JavaScript garbage collector from deleting it.
        helpers->setParent(this);
        QQmlEngine::setObjectOwnership(helpers, QQmlEngine::CppOwnership);
        m_helpers = m_engine->newQObject(helpers);
    }
    return m_helpers;
}

void KAccessibility::accessibilityActiveChanged(bool active)
{
    if (!active || m_active)
        return;
    m_active = true;
    emit activeChanged();
}
