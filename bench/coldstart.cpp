// The cold-start child: engine creation to the first frame of one page, in a
// fresh process. Built twice, as korel-bench-cold-widgets (a QApplication, as
// an application with the colour dialog has) and korel-bench-cold-gui (a
// QGuiApplication, not linked to Qt Widgets, so that whatever loads Widgets
// during the page pays for it here).
//
//   korel-bench-cold-* korel|qtquick|import|theme [--skip NAME[,NAME...]] [--engine plain]
// prints "cold-start-ms W cpu-ms C"; under callgrind it counts instructions
// in the same span only.

#include "harness.h"
#include "pairs.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#ifdef KOREL_COLD_WIDGETS
#include <QApplication>
using App = QApplication;
#else
#include <QGuiApplication>
using App = QGuiApplication;
#endif
#ifdef KOREL_BENCH_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <cstdio>

#include "demo.h"

int main(int argc, char *argv[])
{
    bench::prepareProcess();
    QQuickStyle::setStyle(bench::controlsStyle());
    korelDemoRegisterTypes();
    App app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    const QString variant = args.value(0);
    const int skipAt = args.indexOf(QStringLiteral("--skip"));
    const QStringList skip = skipAt >= 0 ? args.value(skipAt + 1).split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();
    const int engineAt = args.indexOf(QStringLiteral("--engine"));
    const bool plain = engineAt >= 0 && args.value(engineAt + 1) == QLatin1String("plain");
    if (!bench::kColdVariants.contains(variant)) {
        std::fprintf(stderr, "korel-bench: the cold start takes one of %s\n",
                     qPrintable(bench::kColdVariants.join(QLatin1Char(' '))));
        return 2;
    }
    const QByteArray page = bench::pageText(variant, skip).toUtf8();

    CALLGRIND_START_INSTRUMENTATION;
    QElapsedTimer t;
    t.start();
    bench::CpuClock cpu(CLOCK_PROCESS_CPUTIME_ID); // the type loader works on a thread of its own
    QQmlEngine *engine = plain ? new QQmlEngine : new QQmlApplicationEngine;
    engine->addImportPath(QStringLiteral(KOREL_QML_DIR));
    QQmlComponent c(engine);
    c.setData(page, QUrl(QStringLiteral("file:///korel-bench/ColdStart.qml")));
    QObject *root = c.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        CALLGRIND_STOP_INSTRUMENTATION;
        std::fprintf(stderr, "korel-bench: page failed: %s\n", qPrintable(c.errorString().trimmed()));
        return 1;
    }
    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
    QTimer watchdog;
    watchdog.start(100);
    while (!framed && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms = t.nsecsElapsed() / 1e6, cpuMs = cpu.nsecsElapsed() / 1e6;
    CALLGRIND_STOP_INSTRUMENTATION;
    if (!framed) {
        std::fprintf(stderr, "korel-bench: no frame rendered\n");
        return 1;
    }
    std::printf("cold-start-ms %.3f cpu-ms %.3f\n", ms, cpuMs);
    std::fflush(stdout);
    delete root;
    delete engine;
    return 0;
}
