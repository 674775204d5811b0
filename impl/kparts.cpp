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
    return module(m_views, "views.mjs", "the views' rules");
}

QJSValue KParts::inputs()
{
    return module(m_inputs, "inputs.mjs", "the input rows' rules");
}

// One of this module's script modules, loaded on first use.
QJSValue KParts::module(QJSValue &loaded, const char *file, const char *what)
{
    if (loaded.isUndefined()) {
        loaded = m_engine->importModule(QStringLiteral(":/qt-project.org/imports/Korel/impl/") + QLatin1String(file));
        if (loaded.isError())
            qWarning().noquote() << "Korel.impl:" << what << "did not load:" << loaded.toString();
    }
    return loaded;
}

bool KParts::alive(QObject *object)
{
    const QQmlContext *context = object ? qmlContext(object) : nullptr;
    return context && context->isValid();
}
