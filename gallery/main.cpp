#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include "demo.h"

namespace {

// Runs the event loop until pred() holds or the timeout passes.
template <typename Pred>
bool waitFor(Pred pred, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void settle(QQuickWindow *window, int ms)
{
    // A few frames, so that bindings, layouts and images have settled.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        window->requestUpdate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The previous page goes with deleteLater, which a nested loop never runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Renders every page (or the one asked for) to DIR/<page>.png; 1 when a page fails.
int screenshots(QQuickWindow *window, const QString &dir, const QString &only)
{
    QDir().mkpath(dir);
    const QVariantList pages = window->property("pages").toList();
    int failures = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const QString name = pages.at(i).toMap().value("name").toString();
        if (!only.isEmpty() && name.compare(only, Qt::CaseInsensitive) != 0)
            continue;
        window->setProperty("currentIndex", i);
        const bool loaded = waitFor([&] { return window->property("pageStatus").toString() != "loading"; });
        if (!loaded || window->property("pageStatus").toString() != "ready") {
            qCritical("page %s failed to load", qPrintable(name));
            ++failures;
            continue;
        }
        const QSize want = window->property("pageSize").toSize();
        window->resize(want);
        settle(window, 400);
        const QImage image = window->grabWindow();
        const QString file = QDir(dir).filePath(name + ".png");
        if (image.isNull() || !image.save(file)) {
            qCritical("could not write %s", qPrintable(file));
            ++failures;
            continue;
        }
        qInfo("wrote %s (%dx%d)", qPrintable(file), image.width(), image.height());
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName("korel-gallery");

    QCommandLineParser parser;
    parser.setApplicationDescription("Every Korel control on pages.");
    parser.addHelpOption();
    QCommandLineOption shotOption("screenshot", "Render every page to DIR/<page>.png and exit.", "DIR");
    QCommandLineOption pageOption("page", "Open (or render) only the page NAME.", "NAME");
    QCommandLineOption styleOption("style", "Qt Quick Controls style (default Basic).", "STYLE", "Basic");
    parser.addOptions({shotOption, pageOption, styleOption});
    parser.process(app);

    // The gallery chooses its style explicitly; the controls themselves choose none.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE") || parser.isSet(styleOption))
        QQuickStyle::setStyle(parser.value(styleOption));

    korelDemoRegisterTypes();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(KOREL_QML_DIR));
    const bool screenshotMode = parser.isSet(shotOption);
    engine.setInitialProperties({{"screenshotMode", screenshotMode}});
    engine.load(QUrl(QStringLiteral("qrc:/KorelGallery/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 2;

    const QString only = parser.value(pageOption);
    if (screenshotMode) {
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(screenshots(window, parser.value(shotOption), only)); });
    } else if (!only.isEmpty()) {
        const QVariantList pages = window->property("pages").toList();
        for (int i = 0; i < pages.size(); ++i)
            if (pages.at(i).toMap().value("name").toString().compare(only, Qt::CaseInsensitive) == 0)
                window->setProperty("currentIndex", i);
    }
    return app.exec();
}
