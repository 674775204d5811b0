#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QTranslator>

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

// The window's picture once two grabs a moment apart agree: on a slow
// machine (sanitizers, two loaded cores) a style's transitions may still be
// running after the fixed settling time. Gives up after a few seconds, for
// a page that animates for ever.
QImage steadyGrab(QQuickWindow *window)
{
    QImage image = window->grabWindow();
    for (int tries = 0; tries < 40; ++tries) {
        settle(window, 100);
        QImage again = window->grabWindow();
        if (again == image)
            break;
        image = std::move(again);
    }
    return image;
}

// The index of the page whose short name or sidebar title is `name`
// (case-insensitive); -1 when none is.
int pageIndex(const QVariantList &pages, const QString &name)
{
    for (int i = 0; i < pages.size(); ++i) {
        const QVariantMap page = pages.at(i).toMap();
        if (page.value("name").toString().compare(name, Qt::CaseInsensitive) == 0
            || page.value("title").toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Renders every entry of the window's list `listName` (or the one at `only`,
// when not -1) to DIR/<name>.png; 1 when one fails.
int screenshots(QQuickWindow *window, const char *listName, const QString &dir, int only)
{
    QDir().mkpath(dir);
    const QVariantList pages = window->property(listName).toList();
    int failures = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const QString name = pages.at(i).toMap().value("name").toString();
        if (only >= 0 && i != only)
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
        // A sample may ask for a click first, to show what opens on one.
        const QVariant click = pages.at(i).toMap().value("click");
        if (click.isValid()) {
            const QPointF at = click.toPointF();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
                QCoreApplication::sendEvent(window, &event);
            }
            settle(window, 400);
        }
        const QImage image = steadyGrab(window);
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

// Takes "--style NAME" (also "-style NAME", "--style=NAME") out of argv:
// QApplication would take it as a widget style, warn and drop it before the
// parser sees it. Returns NAME, or an empty string.
QString takeStyleArgument(int &argc, char **argv)
{
    QString style;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if ((arg == "--style" || arg == "-style") && i + 1 < argc) {
            style = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith("--style=") || arg.startsWith("-style=")) {
            style = QString::fromLocal8Bit(arg.mid(arg.indexOf('=') + 1));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return style;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString styleArgument = takeStyleArgument(argc, argv);
    QApplication app(argc, argv);
    app.setApplicationName("korel-gallery");

    QCommandLineParser parser;
    parser.setApplicationDescription("Every Korel control on pages.");
    parser.addHelpOption();
    QCommandLineOption shotOption("screenshot", "Render every page to DIR/<page>.png and exit.", "DIR");
    QCommandLineOption pageOption("page", "Open (or render) only the page NAME.", "NAME");
    QCommandLineOption styleOption("style", "Qt Quick Controls style: Korel.Style (the default), Basic or Fusion.",
                                   "STYLE", "Korel.Style");
    QCommandLineOption typeShotOption("type-shots", "Render one sample of every type to DIR/<type>.png and exit.", "DIR");
    QCommandLineOption langOption("lang", "Load the Korel catalogue korel_LANG.qm (for example en or de).", "LANG");
    QCommandLineOption folderOption("dialog-folder", "Folder the type pictures' file dialogs show (default /usr/share).",
                                    "DIR", "/usr/share");
    parser.addOptions({shotOption, pageOption, styleOption, typeShotOption, langOption, folderOption});
    parser.process(app);

    // Installed before any document loads, so the ids resolve from the first binding on.
    QTranslator translator;
    if (parser.isSet(langOption)) {
        const QString lang = parser.value(langOption);
        if (!translator.load("korel_" + lang, QStringLiteral(KOREL_TRANSLATIONS_DIR))) {
            const QStringList found = QDir(QStringLiteral(KOREL_TRANSLATIONS_DIR)).entryList({"korel_*.qm"});
            qCritical("no catalogue korel_%s.qm in %s; there are: %s", qPrintable(lang), KOREL_TRANSLATIONS_DIR,
                      qPrintable(found.join(", ")));
            return 2;
        }
        app.installTranslator(&translator);
    }

    // The gallery runs in Korel's own style unless told otherwise; the
    // controls themselves choose none.
    if (!styleArgument.isEmpty())
        QQuickStyle::setStyle(styleArgument);
    else if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(parser.value(styleOption));

    korelDemoRegisterTypes();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(KOREL_QML_DIR));
    const bool typeShots = parser.isSet(typeShotOption);
    const bool screenshotMode = parser.isSet(shotOption) || typeShots;
    // A picture is the same on every run: the text cursor stays lit instead of blinking.
    if (screenshotMode)
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (typeShots) {
        engine.setInitialProperties(
            {{"dialogFolder", QUrl::fromLocalFile(QDir(parser.value(folderOption)).absolutePath())}});
        engine.load(QUrl(QStringLiteral("qrc:/KorelGallery/TypeShots.qml")));
    } else {
        engine.setInitialProperties({{"screenshotMode", screenshotMode},
                                     {"language", parser.value(langOption)}});
        engine.load(QUrl(QStringLiteral("qrc:/KorelGallery/Main.qml")));
    }
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 2;

    if (typeShots) {
        QTimer::singleShot(0, &app, [&] {
            QCoreApplication::exit(screenshots(window, "shots", parser.value(typeShotOption), -1));
        });
        return app.exec();
    }

    int only = -1;
    if (parser.isSet(pageOption)) {
        const QVariantList pages = window->property("pages").toList();
        only = pageIndex(pages, parser.value(pageOption));
        if (only < 0) {
            QStringList known;
            for (const QVariant &page : pages)
                known << QString("  %1 (\"%2\")").arg(page.toMap().value("name").toString(),
                                                    page.toMap().value("title").toString());
            qCritical("no page \"%s\"; the pages are:\n%s", qPrintable(parser.value(pageOption)),
                      qPrintable(known.join('\n')));
            return 2;
        }
    }
    if (screenshotMode)
        QTimer::singleShot(0, &app, [&] { QCoreApplication::exit(screenshots(window, "pages", parser.value(shotOption), only)); });
    else if (only >= 0)
        window->setProperty("currentIndex", only);
    return app.exec();
}
