#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqml.h>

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
public:
    explicit KAccessibility(QObject *parent = nullptr);
    ~KAccessibility() override;

    bool active() const { return m_active; }
    void accessibilityActiveChanged(bool active) override;

signals:
    void activeChanged();

private:
    bool m_active;
};
