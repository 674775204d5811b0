#include "kparts.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {
// Where the module's qmldir puts its compiled documents.
constexpr const char *kDocuments = "qrc:/qt-project.org/imports/Korel/impl/";
} // namespace

KParts::KParts(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

KParts *KParts::create(QQmlEngine *engine, QJSEngine *)
{
    return new KParts(engine);
}

QQmlComponent *KParts::component(const QString &name)
{
    if (QQmlComponent *known = m_components.value(name))
        return known;
    auto *component = new QQmlComponent(m_engine, QUrl(QLatin1String(kDocuments) + name + QLatin1String(".qml")),
                                        QQmlComponent::PreferSynchronous, this);
    if (component->isError()) {
        qWarning().noquote() << "Korel.impl: no part" << name << "\n" << component->errorString();
        delete component;
        return nullptr;
    }
    m_components.insert(name, component);
    return component;
}

QJSValue KParts::views()
{
    if (m_views.isUndefined()) {
        m_views = m_engine->importModule(QStringLiteral(":/qt-project.org/imports/Korel/impl/views.mjs"));
        if (m_views.isError())
            qWarning().noquote() << "Korel.impl: the views' rules did not load:" << m_views.toString();
    }
    return m_views;
}

bool KParts::alive(QObject *object)
{
    const QQmlContext *context = object ? qmlContext(object) : nullptr;
    return context && context->isValid();
}
