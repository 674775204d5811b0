#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#ifdef KOREL_STATIC
#include <QtQml/qqmlextensionplugin.h>
// The static plugins are linked in; this names them to the engine.
Q_IMPORT_QML_PLUGIN(KorelPlugin)
Q_IMPORT_QML_PLUGIN(KorelPropertiesPlugin)
#endif

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // For scripted runs: show the window once, then leave.
    const bool quitAfterFirstFrame = app.arguments().contains(QStringLiteral("--quit-after-first-frame"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/PropertyEditor/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (quitAfterFirstFrame) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window)
            return 1;
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
    }
    return app.exec();
}
