#include "kaccessibility.h"

KAccessibility::KAccessibility(QObject *parent)
    : QObject(parent)
    , m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

KAccessibility::~KAccessibility()
{
    QAccessible::removeActivationObserver(this);
}

void KAccessibility::accessibilityActiveChanged(bool active)
{
    if (!active || m_active)
        return;
    m_active = true;
    emit activeChanged();
}
