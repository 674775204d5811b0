#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <koreltranslations.h>

#ifdef KOREL_STATIC
#include <QtQml/qqmlextensionplugin.h>
// The static plugins are linked in; this names them to the engine.
Q_IMPORT_QML_PLUGIN(KorelPlugin)
Q_IMPORT_QML_PLUGIN(KorelPropertiesPlugin)
Q_IMPORT_QML_PLUGIN(KorelStylePlugin)
#endif

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // For scripted runs: show the window once, then leave.
    const bool quitAfterFirstFrame = app.arguments().contains(QStringLiteral("--quit-after-first-frame"));

    // Korel's texts in the user's language, before the engine creates the controls.
    Korel::installTranslator();

    QQmlApplicationEngine engine;
#ifdef KOREL_QML_IMPORT_DIR
    engine.addImportPath(QStringLiteral(KOREL_QML_IMPORT_DIR));
#endif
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
