// korel-bench-scroll: a property panel over an object of 1 000 properties
// (int, real, string, bool and colour in turn), opened (given the object as
// its target, through the frame that shows it) and scrolled from top to bottom, in the benchmark's set-up (offscreen, basic render loop, Basic
// style, QQmlApplicationEngine). Prints the CPU time of opening (creation
// and first frame) and of every scroll frame: the longest, the median, and
// how many frames took over 16 ms.
//
//   korel-bench-scroll [--step PIXELS] [--height PIXELS]   (default 102: three rows a frame; 820)

#include "harness.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <cstdio>

namespace {

QByteArray document(int properties, int height)
{
    static const char *types[] = {"int", "real", "string", "bool", "color"};
    static const char *values[] = {"1", "0.5", "\"Text\"", "true", "\"#ff0000\""};
    QByteArray object = "QtObject {\n";
    for (int i = 0; i < properties; ++i)
        object += QByteArray("property ") + types[i % 5] + " p" + QByteArray::number(i) + ": " + values[i % 5] + "\n";
    object += "}\n";
    return "import QtQuick\nimport Korel.Properties\n"
           "Window {\n width: 420; height: " + QByteArray::number(height) + "; visible: true\n"
           " property QtObject object: " + object +
           " KPropertyPanel { objectName: \"panel\"; anchors.fill: parent }\n}\n";
}

// One frame of the basic render loop; the CPU time of the thread it took.
double frameMs(QQuickWindow *window)
{
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    bench::CpuClock clock;
    window->update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(c);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::prepareProcess();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption stepOpt(QStringLiteral("step"), QStringLiteral("Pixels scrolled per frame."), QStringLiteral("PIXELS"), QStringLiteral("102"));
    const QCommandLineOption heightOpt(QStringLiteral("height"), QStringLiteral("Height of the window."), QStringLiteral("PIXELS"), QStringLiteral("820"));
    parser.addOption(stepOpt);
    parser.addOption(heightOpt);
    parser.addHelpOption();
    parser.process(app);
    const double step = parser.value(stepOpt).toDouble();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(KOREL_QML_DIR));
    engine.loadData(document(1000, parser.value(heightOpt).toInt()));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    auto *panel = window ? window->findChild<QQuickItem *>(QStringLiteral("panel")) : nullptr;
    if (!panel) {
        std::fprintf(stderr, "korel-bench-scroll: the page did not load\n");
        return 1;
    }
    frameMs(window);
    // Opening: the panel given its target, through the frame that shows it.
    bench::CpuClock open;
    panel->setProperty("target", window->property("object"));
    const double openMs = open.nsecsElapsed() / 1e6 + frameMs(window);

    QQuickItem *list = nullptr;
    std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
        if (qstrcmp(item->metaObject()->className(), "QQuickListView") == 0)
            list = item;
        for (QQuickItem *child : item->childItems())
            find(child);
    };
    find(window->contentItem());
    if (!list) {
        std::fprintf(stderr, "korel-bench-scroll: no list in the panel\n");
        return 1;
    }
    std::vector<double> frames;
    const double end = list->property("contentHeight").toDouble() - list->height();
    for (double y = step; y <= end + step; y += step) {
        list->setProperty("contentY", std::min(y, end));
        frames.push_back(frameMs(window));
    }
    // The last row must have been made: the frames above made the rows.
    QQuickItem *last = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last),
                              Q_ARG(int, list->property("count").toInt() - 1));
    if (!last || last->property("kname").toString().isEmpty()) {
        std::fprintf(stderr, "korel-bench-scroll: the last row was not made\n");
        return 1;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const long over = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; });
    std::printf("KPropertyPanel, 1000 properties, Qt %s: open %.1f ms CPU; %zu scroll frames of %.0f px: "
                "median %.2f ms, longest %.2f ms, %ld over 16 ms\n",
                qVersion(), openMs, frames.size(), step, sorted[sorted.size() / 2], sorted.back(), over);
    return 0;
}
