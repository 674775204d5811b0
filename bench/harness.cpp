#include "harness.h"

#include "census.h"
#include "pairs.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bench {

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

struct Memory { double rssKiB = 0, heapKiB = 0; };

Memory memoryNow()
{
    Memory m;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> f = statm.readAll().split(' ');
        if (f.size() > 1)
            m.rssKiB = f.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1024.0;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 mi = mallinfo2();
    m.heapKiB = double(mi.uordblks + mi.hblkhd) / 1024.0;
#endif
    return m;
}

void trimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0); // hand freed pages back, so the resident set grows by what is new
#endif
}

MessageTrap *g_trap = nullptr;
QString *g_debugSink = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (g_debugSink && type == QtDebugMsg) {
        g_debugSink->append(msg).append(QLatin1Char('\n'));
        return;
    }
    if (g_trap && type != QtDebugMsg && type != QtInfoMsg) {
        if (g_trap->count++ == 0)
            g_trap->first = msg;
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, ctx, msg);
}

// Interrupts the engine's script if a call runs longer than its limit, so a
// selection function that is quadratic in the rows cannot hold the run up.
class Watchdog
{
public:
    Watchdog(QJSEngine *engine, int ms) : m_engine(engine)
    {
        m_thread = std::thread([this, ms] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; })) {
                m_fired = true;
                m_engine->setInterrupted(true);
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
        if (m_fired)
            m_engine->setInterrupted(false);
    }
    bool fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    QJSEngine *m_engine;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false, m_fired = false;
};

constexpr int kCallLimitMs = 10000;

QString firstError(QQmlComponent *c)
{
    const QList<QQmlError> errors = c->errors();
    return errors.isEmpty() ? QStringLiteral("unknown error") : errors.first().toString();
}

} // namespace

Renderer renderer()
{
    return qgetenv("KOREL_BENCH_RENDERER") == "rhi" ? Renderer::Rhi : Renderer::Software;
}

void prepareProcess()
{
    if (renderer() == Renderer::Rhi) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RHI_BACKEND", "opengl");
        qunsetenv("QT_QUICK_BACKEND");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
}

QString controlsStyle()
{
    const QString style = qEnvironmentVariable("KOREL_BENCH_STYLE");
    return style.isEmpty() ? QStringLiteral("Basic") : style;
}

void installMessageHandler()
{
    g_previousHandler = qInstallMessageHandler(messageHandler);
}

void setTrap(MessageTrap *trap)
{
    g_trap = trap;
}

void setDebugSink(QString *sink)
{
    g_debugSink = sink;
}

const char *engineName(EngineKind kind)
{
    return kind == EngineKind::Plain ? "QQmlEngine" : "QQmlApplicationEngine";
}

Harness::Harness(EngineKind kind)
    : m_engine(kind == EngineKind::Plain ? new QQmlEngine : new QQmlApplicationEngine)
{
    m_engine->addImportPath(QStringLiteral(KOREL_QML_DIR));
    m_window.resize(1280, 800);
    m_window.setColor(Qt::black);
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] { ++m_frames; });
    m_window.show();
    frame();
}

Harness::~Harness()
{
    delete m_data;
}

QString Harness::graphicsInfo() const
{
    switch (m_window.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software: return QStringLiteral("software");
    case QSGRendererInterface::OpenGL: return QStringLiteral("OpenGL");
    case QSGRendererInterface::Vulkan: return QStringLiteral("Vulkan");
    default: return QStringLiteral("other");
    }
}

QString Harness::loadData(int rows)
{
    QQmlComponent c(m_engine.get());
    c.setData(QStringLiteral(R"(
        import QtQml
        import QtQml.Models
        import KorelDemo 1.0
        QtObject {
            property var benchArray: {
                const rows = []
                for (let i = 0; i < %1; ++i)
                    rows.push({ name: "Row " + (i + 1), value: i, edit_select: false })
                return rows
            }
            property ListModel benchRows: ListModel { }
            property DemoTableModel benchTable: DemoTableModel { rows: %1; columns: 6 }
            Component.onCompleted: benchRows.append(benchArray)
        })").arg(rows).toUtf8(), QUrl(QStringLiteral("file:///korel-bench/BenchData.qml")));
    m_data = c.create();
    if (!m_data)
        return c.errorString().trimmed();
    m_context = new QQmlContext(m_engine->rootContext(), m_engine.get());
    m_context->setContextObject(m_data);
    return {};
}

int Harness::tableRows() const
{
    auto *model = m_data ? m_data->property("benchTable").value<QObject *>() : nullptr;
    auto *table = qobject_cast<QAbstractItemModel *>(model);
    return table ? table->rowCount() : 0;
}

QQmlComponent *Harness::compile(const Entry &e, Side side, QString *why)
{
    const QString suffix = side == Side::Korel ? QString() : QLatin1Char('_') + QLatin1String(sideName(side));
    return compile(documentText(e, side), QString::fromLatin1(e.name) + suffix, why);
}

QQmlComponent *Harness::compile(const QString &text, const QString &name, QString *why)
{
    auto *c = new QQmlComponent(m_engine.get(), m_engine.get());
    c->setData(text.toUtf8(), QUrl(QStringLiteral("file:///korel-bench/%1.qml").arg(name)));
    if (c->isError()) {
        *why = firstError(c);
        delete c;
        return nullptr;
    }
    return c;
}

bool Harness::probe(QQmlComponent *c, const Entry &e, Side side, QString *why)
{
    auto *container = newContainer();
    const bool ok = populate(c, container, 1, why);
    if (ok && side == Side::Korel && e.baseClass) {
        QObject *o = container->childItems().value(0);
        if (!o || !o->inherits(e.baseClass)) {
            *why = QStringLiteral("placeholder document (%1 is no %2)")
                       .arg(o ? census::typeName(o) : QStringLiteral("nothing"), QString::fromLatin1(e.baseClass));
            delete container;
            return false;
        }
    }
    delete container;
    settle();
    return ok;
}

bool Harness::repetition(QQmlComponent *c, int n, SideResult &r)
{
    settle();
    auto *container = newContainer();
    CpuClock t;
    QString why;
    if (!populate(c, container, n, &why)) {
        r.why = why;
        delete container;
        return false;
    }
    const qint64 created = t.nsecsElapsed();
    t.restart();
    if (!frame()) {
        r.why = QStringLiteral("no frame rendered");
        delete container;
        return false;
    }
    const qint64 rendered = t.nsecsElapsed();
    t.restart();
    delete container;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 destroyed = t.nsecsElapsed();

    r.create.push_back(created / 1000.0 / n);
    r.frame.push_back(rendered / 1000.0 / n);
    r.destroy.push_back(destroyed / 1000.0 / n);
    return true;
}

bool Harness::memory(QQmlComponent *c, int n, double *rssKiB, double *heapKiB, QString *why)
{
    settle();
    trimHeap();
    const Memory before = memoryNow();
    auto *container = newContainer();
    if (!populate(c, container, n, why) || !frame())
        return false;
    const Memory after = memoryNow();
    *rssKiB = (after.rssKiB - before.rssKiB) / n;
    *heapKiB = (after.heapKiB - before.heapKiB) / n;
    return true;
}

bool Harness::count(QQmlComponent *c, int n, Counts &counts, QString *why)
{
    settle();
    auto *container = newContainer();
    census::start();
    bool ok = populate(c, container, n, why);
    if (ok && !frame()) {
        *why = QStringLiteral("no frame rendered");
        ok = false;
    }
    const QSet<QObject *> live = census::stop();
    if (ok) {
        int items = 0;
        QHash<QString, int> byType;
        for (QObject *o : live) {
            if (qobject_cast<QQuickItem *>(o))
                ++items;
            // The instances' own roots are named after the inline documents.
            ++byType[o->parent() == container ? QStringLiteral("(the instance itself)") : census::typeName(o)];
        }
        counts.objects = double(live.size()) / n;
        counts.items = double(items) / n;
        counts.histogram.clear();
        for (auto it = byType.cbegin(); it != byType.cend(); ++it)
            counts.histogram.insert(it.key(), double(it.value()) / n);
    }
    delete container;
    settle();
    return ok;
}

void Harness::select(QQmlComponent *c, const Entry &e, int reps, int expectedRows, SelectResult &r)
{
    auto *container = newContainer();
    QString why;
    if (!populate(c, container, 1, &why) || !frame()) {
        r.why = why.isEmpty() ? QStringLiteral("no frame rendered") : why;
        delete container;
        return;
    }
    QObject *view = container->childItems().value(0);
    const QMetaObject *mo = view->metaObject();
    for (const char *fn : {"kselectAllDo(QVariant)", "kselectUpdate()"}) {
        if (mo->indexOfMethod(fn) < 0) {
            r.why = QStringLiteral("%1 has no %2").arg(QString::fromLatin1(e.name), QString::fromLatin1(fn));
            delete container;
            settle();
            return;
        }
    }
    if (expectedRows <= 0) {
        r.why = QStringLiteral("the model has no rows");
        delete container;
        settle();
        return;
    }
    r.rows = expectedRows;
    // Runs one call of the view's under the watchdog; false if it was stopped.
    auto call = [&](const char *fn, const QVariant *arg, double *ms) {
        Watchdog dog(m_engine.get(), kCallLimitMs);
        CpuClock t;
        if (arg)
            QMetaObject::invokeMethod(view, fn, Q_ARG(QVariant, *arg));
        else
            QMetaObject::invokeMethod(view, fn);
        if (ms)
            *ms = t.nsecsElapsed() / 1e6;
        if (dog.fired())
            r.why = QStringLiteral("%1 stopped after %2 s").arg(QString::fromLatin1(fn)).arg(kCallLimitMs / 1000);
        return !dog.fired();
    };
    const QVariant yes(true), no(false);
    for (int i = 0; i <= reps; ++i) { // the first round warms up
        double selectMs = 0, recountMs = 0;
        if (!call("kselectAllDo", &yes, &selectMs))
            break;
        const int afterSelect = view->property("kselectRows").toInt();
        if (!call("kselectUpdate", nullptr, &recountMs))
            break;
        const int counted = view->property("kselectRows").toInt();
        const bool all = view->property("kselectAll").toBool();
        if (!call("kselectAllDo", &no, nullptr) || !call("kselectUpdate", nullptr, nullptr))
            break;
        const int cleared = view->property("kselectRows").toInt();
        frame();
        if (afterSelect != expectedRows || counted != expectedRows || !all || cleared != 0) {
            r.why = QStringLiteral("wrong result: kselectRows %1 after select-all, %2 after recount "
                                   "(kselectAll %3), %4 after clearing; expected %5")
                        .arg(afterSelect).arg(counted).arg(all ? "true" : "false").arg(cleared).arg(expectedRows);
            break;
        }
        if (i > 0) {
            r.selectMs.push_back(selectMs);
            r.recountMs.push_back(recountMs);
        }
    }
    r.ok = r.why.isEmpty();
    delete container;
    settle();
}

QQuickItem *Harness::newContainer()
{
    return new QQuickItem(m_window.contentItem());
}

// Lays the instances out in a grid without overlap, running down past the
// window's bottom: every instance is polished and gets its scene graph
// nodes, the ones in the window are painted, and no painter time goes into
// instances hiding each other.
bool Harness::populate(QQmlComponent *c, QQuickItem *container, int n, QString *why)
{
    QSizeF pitch;
    int columns = 1;
    for (int i = 0; i < n; ++i) {
        QObject *o = c->beginCreate(m_context);
        if (!o) {
            *why = firstError(c);
            return false;
        }
        o->setParent(container);
        auto *item = qobject_cast<QQuickItem *>(o);
        if (item)
            item->setParentItem(container);
        c->completeCreate();
        if (!item)
            continue;
        if (i == 0) {
            pitch = QSizeF(std::max<qreal>(1, std::ceil(item->width()) + 4),
                           std::max<qreal>(1, std::ceil(item->height()) + 4));
            columns = std::max(1, int(m_window.width() / pitch.width()));
        }
        item->setPosition(QPointF((i % columns) * pitch.width(), (i / columns) * pitch.height()));
    }
    return true;
}

bool Harness::frame()
{
    const int target = m_frames + 1;
    m_window.update();
    QElapsedTimer t;
    t.start();
    QTimer watchdog; // wakes the wait below should no frame come
    watchdog.start(100);
    while (m_frames < target) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Between measurements: deferred deletions, an empty frame, garbage.
void Harness::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame();
    m_engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace bench
