// korel-bench: what a Korel control costs next to the Qt Quick Controls type a
// developer would otherwise write, under the same style (Basic).
//
// For each pair it creates N instances in a visible window's content item,
// renders one frame, destroys them, and reports per instance:
//   - time: creation, first frame, destruction (median over repetitions);
//   - QObjects and QQuickItems still alive after the first frame, counted
//     exactly through Qt's object hooks (so they do not depend on noise);
//   - resident set and heap growth, in a fresh child process.
// It also times select-all and a full recount on the 100 000-row views, and
// the cold start of a page holding one of every type (engine creation to
// first frame, each run in a fresh child process of this program).
//
//   korel-bench [--quick] [--reps R] [--only NAME[,NAME...]] [--no-cold]
//               [--detail] [--list] [--try NAME=FILE ...]
// Children:
//   korel-bench --cold-start korel|qtquick|import|theme [--skip NAME[,NAME...]]
//   korel-bench --memory NAME,korel|qt,N

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QAbstractItemModel>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "demo.h"

#ifdef KOREL_BENCH_QHOOKS_HEADER
#include <private/qhooks_p.h>
#else
// The hook table is exported by QtCore and its layout is versioned; without
// the private headers installed, declare the two entries this program uses.
QT_BEGIN_NAMESPACE
namespace QHooks {
enum HookIndex { HookDataVersion = 0, HookDataSize = 1, QtVersion = 2, AddQObject = 3, RemoveQObject = 4 };
typedef void (*AddQObjectCallback)(QObject *);
typedef void (*RemoveQObjectCallback)(QObject *);
}
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE
#endif

namespace {

// ---------------------------------------------------------------- the pairs

enum class Kind { Cheap, Normal, View };

struct Entry
{
    const char *name;        // our type; also the row label and the --only key
    const char *counterpart; // what it is compared with
    Kind kind;
    const char *imports;     // extra imports of both documents
    const char *baseClass;   // our instance must be one (catches placeholder documents)
    const char *korel;       // object declaration of ours
    const char *qt;          // object declaration of the counterpart
};

// Both sides get the same size, text and model, so that they draw the same
// amount. The views share one 100 000-row array (list) and one 100 000 x 6
// item model (table), published as benchRows and benchTable.
const Entry kEntries[] = {
    {"KButton", "Button", Kind::Cheap, "", "QQuickButton",
     R"(KButton { text: "Button" })",
     R"(Button { text: "Button"; width: 80; height: 40 })"},
    {"KButtonSvg", "Button+icon", Kind::Cheap, "", "QQuickButton",
     R"(KButtonSvg { iconSource: "qrc:/Controls/Icons/check.svg" })",
     R"(Button { icon.source: "@ICON@"; icon.width: 30; icon.height: 30; display: AbstractButton.IconOnly; width: 40; height: 40 })"},
    {"KTextBox", "TextField", Kind::Cheap, "", "QQuickTextField",
     R"(KTextBox { text: "Text" })",
     R"(TextField { text: "Text"; width: 100; height: 40 })"},
    {"KCheckBox", "CheckBox", Kind::Cheap, "", "QQuickCheckBox",
     R"(KCheckBox { text: "Check" })",
     R"(CheckBox { text: "Check" })"},
    {"KSwitch", "Switch", Kind::Cheap, "", "QQuickSwitch",
     R"(KSwitch { })",
     R"(Switch { width: 60; height: 30 })"},
    {"KSlider", "Slider", Kind::Cheap, "", "QQuickSlider",
     R"(KSlider { width: 200; value: 0.5 })",
     R"(Slider { width: 200; value: 0.5 })"},
    {"KComboBox", "ComboBox", Kind::Normal, "", "QQuickComboBox",
     R"(KComboBox { width: 150; height: 32; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })",
     R"(ComboBox { width: 150; height: 32; textRole: "name"; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })"},
    {"KInputFloat", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputFloat { kname: "Float"; kvalue: 1.5 })",
     R"(Row { spacing: 4
          Label { text: "Float"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "1.5"; width: 100; height: 32 } })"},
    {"KInputString", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputString { kname: "String"; kvalue: "Text" })",
     R"(Row { spacing: 4
          Label { text: "String"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "Text"; width: 100; height: 32 } })"},
    {"KInputBool", "Row{Label,CheckBox}", Kind::Normal, "", nullptr,
     R"(KInputBool { kname: "Bool"; kvalue: true })",
     R"(Row { spacing: 4
          Label { text: "Bool"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          CheckBox { checked: true; width: 100; height: 32 } })"},
    {"KListView", "ListView+delegates", Kind::View, "", "QQuickRectangle",
     R"(KListView {
          id: klist; width: 600; height: 400
          kselectEnable: true
          kcolumnNameArray: ["", "Name", "Value"]
          kcolumnWidthArray: [100, 1, 1]
          model: benchRows
          delegate: KListRow {
              kview: klist
              krow: Row {
                  KListCellSelect { }
                  KListCellText { ktext: model.name }
                  KListCellText { ktext: model.value }
              }
          }
        })",
     R"(ListView {
          id: qlist; width: 600; height: 400; clip: true
          model: benchRows
          ScrollBar.vertical: ScrollBar { }
          headerPositioning: ListView.OverlayHeader
          header: Rectangle {
              z: 2; width: qlist.width; height: 30; color: "#303030"
              Row { height: parent.height
                  CheckBox { width: 100; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Name"; width: 250; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Value"; width: 250; anchors.verticalCenter: parent.verticalCenter } }
          }
          delegate: CheckDelegate {
              width: qlist.width; height: 40
              checked: model.edit_select
              text: (index + 1) + "  " + model.name + "  " + model.value
          }
        })"},
    {"KTableView", "TableView+delegates", Kind::View, "import Qt.labs.qmlmodels\n", "QQuickRectangle",
     R"(KTableView {
          id: ktable; width: 600; height: 400
          kselectEnable: true
          kcolumnNameArray: ["", "A", "B", "C", "D", "E"]
          kcolumnWidthArray: [100, 1, 1, 1, 1, 1]
          model: benchTable
          delegate: DelegateChooser {
              DelegateChoice { column: 0; KTableCellSelect { kview: ktable } }
              DelegateChoice { KTableCellText { kview: ktable; ktext: model.display === undefined ? "" : model.display } }
          }
        })",
     R"(Column {
          width: 600; height: 400
          Rectangle {
              width: parent.width; height: 40; color: "#303030"
              Row { height: parent.height
                  CheckBox { width: 100; anchors.verticalCenter: parent.verticalCenter }
                  Repeater { model: ["A", "B", "C", "D", "E"]
                      Label { text: modelData; width: 100; anchors.verticalCenter: parent.verticalCenter } } }
          }
          TableView {
              id: qtable; width: parent.width; height: parent.height - 40; clip: true
              model: benchTable
              columnWidthProvider: function (column) { return column === 0 ? 100 : (width - 100) / 5 }
              delegate: DelegateChooser {
                  DelegateChoice { column: 0
                      CheckDelegate { implicitHeight: 40; checked: !!model.edit_select; text: row + 1 } }
                  DelegateChoice {
                      ItemDelegate { implicitHeight: 40; text: model.display === undefined ? "" : model.display } }
              }
          }
        })"},
};

int instancesFor(Kind kind, bool quick)
{
    switch (kind) {
    case Kind::Cheap: return quick ? 2000 : 10000;
    case Kind::Normal: return quick ? 300 : 1000;
    case Kind::View: return quick ? 20 : 100;
    }
    return 1000;
}

constexpr int kListRows = 100000;
constexpr double kTimeGoal = 1.25, kCountGoal = 1.25, kColdGoal = 1.2, kSelectGoalMs = 50;

// Replacement documents for our side of a row (--try NAME=FILE), to weigh a
// change to a control without rebuilding the plugin.
QHash<QString, QString> g_tries;
QStringList g_tryArgs; // handed on to the memory children

QString documentText(const Entry &e, bool korel)
{
    if (korel && g_tries.contains(QString::fromLatin1(e.name)))
        return g_tries.value(QString::fromLatin1(e.name));
    QString text = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport KorelDemo 1.0\n");
    text += QString::fromUtf8(e.imports);
    if (korel)
        text += QStringLiteral("import Korel 1.0\n");
    text += QString::fromUtf8(korel ? e.korel : e.qt);
    text.replace(QStringLiteral("@ICON@"), QUrl::fromLocalFile(QStringLiteral(KOREL_ICON_FILE)).toString());
    return text;
}

// ---------------------------------------------------------------- numbers

double median(std::vector<double> v)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// CPU time of the calling thread, or of the whole process, in ns. The
// machine may be shared: CPU time leaves out the time the scheduler gives to
// others, which wall time would add as noise. Creation, layout and the
// basic render loop's frame all run on the calling thread.
class CpuClock
{
public:
    explicit CpuClock(clockid_t id = CLOCK_THREAD_CPUTIME_ID) : m_id(id) { restart(); }
    void restart() { m_start = now(); }
    qint64 nsecsElapsed() const { return now() - m_start; }

private:
    qint64 now() const
    {
        timespec ts{};
        clock_gettime(m_id, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    clockid_t m_id;
    qint64 m_start = 0;
};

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

// ---------------------------------------------------------------- object census

namespace census {
bool on = false;
Qt::HANDLE mainThread = nullptr;
QSet<QObject *> live;
QHooks::AddQObjectCallback previousAdd = nullptr;
QHooks::RemoveQObjectCallback previousRemove = nullptr;

void added(QObject *o)
{
    if (on && QThread::currentThreadId() == mainThread)
        live.insert(o);
    if (previousAdd)
        previousAdd(o);
}

void removed(QObject *o)
{
    if (on && QThread::currentThreadId() == mainThread)
        live.remove(o);
    if (previousRemove)
        previousRemove(o);
}

void install()
{
    mainThread = QThread::currentThreadId();
    previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
    previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}
} // namespace census

// "KButton_QMLTYPE_12" -> "KButton", so that the histograms read as types.
QString typeName(const QObject *o)
{
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    QString name = QString::fromLatin1(o->metaObject()->className());
    name.remove(suffix);
    return name;
}

// ---------------------------------------------------------------- messages

// Warnings raised while a side runs are counted and the first one kept, so a
// half-written document shows up in the notes instead of flooding the output.
struct MessageTrap
{
    int count = 0;
    QString first;
};
MessageTrap *g_trap = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (g_trap && type != QtDebugMsg && type != QtInfoMsg) {
        if (g_trap->count++ == 0)
            g_trap->first = msg;
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, ctx, msg);
}

// ---------------------------------------------------------------- the harness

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

struct SideResult
{
    bool ok = false;
    QString why;                  // when not ok
    std::vector<double> create, frame, destroy; // per instance, µs
    double rssKiB = NAN, heapKiB = NAN;          // per instance, from a fresh process
    double objects = NAN, items = NAN;
    QHash<QString, double> histogram; // live objects per instance by type
    MessageTrap messages;

    double total() const { return median(create) + median(frame); }
};

struct SelectResult
{
    bool ok = false;
    QString why;
    std::vector<double> selectMs, recountMs;
    int rows = 0;
};

class Harness
{
public:
    Harness()
    {
        m_engine.addImportPath(QStringLiteral(KOREL_QML_DIR));
        m_window.resize(1280, 800);
        m_window.setColor(Qt::black);
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_window, [this] { ++m_frames; });
        m_window.show();
        frame();
    }

    QString graphicsInfo() const
    {
        const char *api = "unknown";
        switch (m_window.rendererInterface()->graphicsApi()) {
        case QSGRendererInterface::Software: api = "software"; break;
        case QSGRendererInterface::OpenGL: api = "OpenGL"; break;
        case QSGRendererInterface::Vulkan: api = "Vulkan"; break;
        default: api = "other"; break;
        }
        return QString::fromLatin1(api);
    }

    // The shared models; returns an error text, empty on success.
    QString loadData()
    {
        QQmlComponent c(&m_engine);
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
                property DemoTableModel benchTable: DemoTableModel { rows: 100000; columns: 6 }
                Component.onCompleted: benchRows.append(benchArray)
            })").arg(kListRows).toUtf8(), QUrl(QStringLiteral("file:///korel-bench/BenchData.qml")));
        m_data = c.create();
        if (!m_data)
            return c.errorString().trimmed();
        m_context = new QQmlContext(m_engine.rootContext(), &m_engine);
        m_context->setContextObject(m_data);
        return {};
    }

    int tableRows() const
    {
        auto *model = m_data ? m_data->property("benchTable").value<QObject *>() : nullptr;
        auto *table = qobject_cast<QAbstractItemModel *>(model);
        return table ? table->rowCount() : 0;
    }

    // Compiles one side; on failure says why.
    QQmlComponent *compile(const Entry &e, bool korel, QString *why)
    {
        return compile(documentText(e, korel), QString::fromLatin1(e.name) + (korel ? "" : "_qt"), why);
    }

    QQmlComponent *compile(const QString &text, const QString &name, QString *why)
    {
        auto *c = new QQmlComponent(&m_engine, &m_engine);
        c->setData(text.toUtf8(), QUrl(QStringLiteral("file:///korel-bench/%1.qml").arg(name)));
        if (c->isError()) {
            *why = firstError(c);
            delete c;
            return nullptr;
        }
        return c;
    }

    // Creates one instance and checks that it is the real control, not a placeholder.
    bool probe(QQmlComponent *c, const Entry &e, bool korel, QString *why)
    {
        auto *container = new QQuickItem(m_window.contentItem());
        const bool ok = populate(c, container, 1, why);
        if (ok && korel && e.baseClass) {
            QObject *o = container->childItems().value(0);
            if (!o || !o->inherits(e.baseClass)) {
                *why = QStringLiteral("placeholder document (%1 is no %2)")
                           .arg(o ? typeName(o) : QStringLiteral("nothing"), QString::fromLatin1(e.baseClass));
                delete container;
                return false;
            }
        }
        delete container;
        settle();
        return ok;
    }

    // One repetition: create n, first frame, destroy; per-instance figures.
    bool repetition(QQmlComponent *c, int n, SideResult &r)
    {
        settle();
        auto *container = new QQuickItem(m_window.contentItem());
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

    // Resident set and heap growth per instance, n instances through their
    // first frame. Meant for a fresh process, where nothing freed earlier is
    // there to be reused.
    bool memory(QQmlComponent *c, int n, double *rssKiB, double *heapKiB, QString *why)
    {
        settle();
        trimHeap();
        const Memory before = memoryNow();
        auto *container = new QQuickItem(m_window.contentItem());
        if (!populate(c, container, n, why) || !frame())
            return false;
        const Memory after = memoryNow();
        *rssKiB = (after.rssKiB - before.rssKiB) / n;
        *heapKiB = (after.heapKiB - before.heapKiB) / n;
        return true;
    }

    // Objects and items alive per instance after the first frame.
    void count(QQmlComponent *c, int n, SideResult &r)
    {
        settle();
        auto *container = new QQuickItem(m_window.contentItem());
        census::live.clear();
        census::on = true;
        QString why;
        const bool ok = populate(c, container, n, &why) && frame();
        census::on = false;
        if (ok) {
            int items = 0;
            QHash<QString, int> byType;
            for (QObject *o : std::as_const(census::live)) {
                if (qobject_cast<QQuickItem *>(o))
                    ++items;
                // The instances' own roots are named after the inline documents.
                ++byType[o->parent() == container ? QStringLiteral("(the instance itself)") : typeName(o)];
            }
            r.objects = double(census::live.size()) / n;
            r.items = double(items) / n;
            for (auto it = byType.cbegin(); it != byType.cend(); ++it)
                r.histogram.insert(it.key(), double(it.value()) / n);
        }
        census::live.clear();
        delete container;
        settle();
    }

    // Select-all and a full recount through the view's own functions.
    void select(QQmlComponent *c, const Entry &e, int reps, int expectedRows, SelectResult &r)
    {
        auto *container = new QQuickItem(m_window.contentItem());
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
            Watchdog dog(&m_engine, kCallLimitMs);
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

private:
    static QString firstError(QQmlComponent *c)
    {
        const QList<QQmlError> errors = c->errors();
        return errors.isEmpty() ? QStringLiteral("unknown error") : errors.first().toString();
    }

    // Lays the instances out in a grid without overlap, running down past the
    // window's bottom: every instance is polished and gets its scene graph
    // nodes, the ones in the window are painted, and no painter time goes into
    // instances hiding each other.
    bool populate(QQmlComponent *c, QQuickItem *container, int n, QString *why)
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

    bool frame()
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
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame();
        m_engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQmlContext *m_context = nullptr;
    QObject *m_data = nullptr;
    int m_frames = 0;
};

// ---------------------------------------------------------------- cold start

// The pages: "korel" holds our types, "qtquick" the counterparts; "import"
// is the counterparts' page importing Korel too, and "theme" that page with
// one binding to the theme, which tell what loading the plugin and creating
// the theme add.
const QStringList kColdVariants{QStringLiteral("korel"), QStringLiteral("qtquick"), QStringLiteral("import"),
                                QStringLiteral("theme")};

QString pageText(const QString &variant, const QStringList &skip)
{
    const bool korel = variant == QLatin1String("korel");
    QString text = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Qt.labs.qmlmodels\n"
                                  "import KorelDemo 1.0\n");
    if (variant != QLatin1String("qtquick"))
        text += QStringLiteral("import Korel 1.0\n");
    text += QStringLiteral(R"(
Window {
    width: 1600; height: 1200; visible: true; color: "black"
    property ListModel benchRows: ListModel { }
    property DemoTableModel benchTable: DemoTableModel { rows: 1000; columns: 6 }
    Component.onCompleted: {
        for (let i = 0; i < 1000; ++i)
            benchRows.append({ name: "Row " + (i + 1), value: i, edit_select: false })
    }
    Flow {
        anchors.fill: parent; spacing: 4
)");
    for (const Entry &e : kEntries) {
        if (skip.contains(QString::fromLatin1(e.name), Qt::CaseInsensitive))
            continue;
        text += QString::fromUtf8(korel ? e.korel : e.qt).replace(
                    QStringLiteral("@ICON@"), QUrl::fromLocalFile(QStringLiteral(KOREL_ICON_FILE)).toString());
        text += QLatin1Char('\n');
    }
    if (variant == QLatin1String("theme"))
        text += QStringLiteral("Rectangle { width: 4; height: 4; color: KTheme.text_color }\n");
    text += QStringLiteral("    }\n}\n");
    return text;
}

// Child process: engine creation to first frame of the page, in ms, on stdout.
int coldStart(const QString &variant, const QStringList &skip)
{
    if (!kColdVariants.contains(variant)) {
        std::fprintf(stderr, "korel-bench: --cold-start takes one of %s\n", qPrintable(kColdVariants.join(QLatin1Char(' '))));
        return 2;
    }
    const QByteArray page = pageText(variant, skip).toUtf8();
    QElapsedTimer t;
    t.start();
    CpuClock cpu(CLOCK_PROCESS_CPUTIME_ID); // the type loader works on a thread of its own
    auto *engine = new QQmlEngine;
    engine->addImportPath(QStringLiteral(KOREL_QML_DIR));
    QQmlComponent c(engine);
    c.setData(page, QUrl(QStringLiteral("file:///korel-bench/ColdStart.qml")));
    QObject *root = c.create();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        std::fprintf(stderr, "korel-bench: page failed: %s\n", qPrintable(c.errorString().trimmed()));
        return 1;
    }
    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
    QTimer watchdog;
    watchdog.start(100);
    while (!framed && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms = t.nsecsElapsed() / 1e6, cpuMs = cpu.nsecsElapsed() / 1e6;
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

struct ColdResult
{
    bool ok = false;
    QString why;
    QHash<QString, std::vector<double>> ms, cpu; // wall and process CPU time, by variant
};

bool runChild(const QString &variant, const QStringList &skip, double *ms, double *cpuMs, QString *why)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    QStringList args{QStringLiteral("--cold-start"), variant};
    if (!skip.isEmpty())
        args << QStringLiteral("--skip") << skip.join(QLatin1Char(','));
    p.setArguments(args);
    p.start();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        *why = QStringLiteral("%1 child timed out").arg(variant);
        return false;
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral("cold-start-ms ([0-9.]+) cpu-ms ([0-9.]+)"));
    const QRegularExpressionMatch m = re.match(out);
    if (p.exitCode() != 0 || !m.hasMatch()) {
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        *why = QStringLiteral("%1 page: %2").arg(variant, err.section(QLatin1Char('\n'), 0, 2));
        return false;
    }
    *ms = m.captured(1).toDouble();
    *cpuMs = m.captured(2).toDouble();
    return true;
}

// Memory per instance, measured in a fresh child process.
void memoryChild(const Entry &e, bool korel, int n, SideResult &r)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(QStringList{QStringLiteral("--memory"),
                               QStringLiteral("%1,%2,%3").arg(QString::fromLatin1(e.name), korel ? "korel" : "qt").arg(n)}
                   + g_tryArgs);
    p.start();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return;
    }
    static const QRegularExpression re(QStringLiteral("memory-kib ([-0-9.]+) heap-kib ([-0-9.]+)"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (p.exitCode() == 0 && m.hasMatch()) {
        r.rssKiB = m.captured(1).toDouble();
        r.heapKiB = m.captured(2).toDouble();
    }
}

ColdResult coldStarts(int runs, const QStringList &skip)
{
    ColdResult r;
    for (int i = 0; i <= runs; ++i) { // run 0 warms the file cache
        // Rotate the order so that no variant always follows the same one.
        for (int k = 0; k < kColdVariants.size(); ++k) {
            const QString &variant = kColdVariants.at((i + k) % kColdVariants.size());
            double ms = 0, cpuMs = 0;
            if (!runChild(variant, skip, &ms, &cpuMs, &r.why))
                return r;
            if (i > 0) {
                r.ms[variant].push_back(ms);
                r.cpu[variant].push_back(cpuMs);
            }
        }
    }
    r.ok = true;
    return r;
}

// ---------------------------------------------------------------- printing

QString num(double v, int prec = 1)
{
    return std::isnan(v) ? QStringLiteral("n/a") : QString::number(v, 'f', prec);
}

QString signedNum(double v)
{
    return std::isnan(v) ? QStringLiteral("n/a") : (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 1);
}

QString ratio(double ours, double theirs, double goal, bool *over = nullptr)
{
    if (std::isnan(ours) || std::isnan(theirs) || theirs <= 0)
        return QStringLiteral("n/a");
    const double q = ours / theirs;
    const bool bad = q > goal;
    if (over && bad)
        *over = true;
    return QString::number(q, 'f', 2) + (bad ? QStringLiteral("x!") : QStringLiteral("x "));
}

void out(const QString &line)
{
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString cell(const QString &s, int w) { return s.rightJustified(w); }

void progress(const QString &s)
{
    std::fprintf(stderr, "korel-bench: %s\n", qPrintable(s));
}

struct Row
{
    const Entry *entry;
    int n = 0;
    SideResult korel, qt;
    bool selectRan = false;
    std::vector<std::pair<QString, SelectResult>> selects; // by model kind
};

} // namespace

int main(int argc, char *argv[])
{
    // Headless and single-threaded rendering, with no idle wait before a frame,
    // so that a frame costs what it renders.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    korelDemoRegisterTypes();
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("korel-bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Korel controls next to their Qt Quick Controls counterparts."));
    parser.addHelpOption();
    const QCommandLineOption quickOpt(QStringLiteral("quick"), QStringLiteral("Fewer instances (2000, 300, 20 per row) and cold starts."));
    const QCommandLineOption repsOpt(QStringLiteral("reps"), QStringLiteral("Measured repetitions (default 3)."), QStringLiteral("R"));
    const QCommandLineOption onlyOpt(QStringLiteral("only"),
        QStringLiteral("Run only these rows (our type names) and/or 'cold', comma separated."), QStringLiteral("NAMES"));
    const QCommandLineOption noColdOpt(QStringLiteral("no-cold"), QStringLiteral("Skip the cold start."));
    const QCommandLineOption detailOpt(QStringLiteral("detail"), QStringLiteral("Also print every sample and the live objects by type."));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("List the rows and exit."));
    const QCommandLineOption coldOpt(QStringLiteral("cold-start"), QStringLiteral("Child: time one cold start of the page."), QStringLiteral("korel|qtquick|import|theme"));
    const QCommandLineOption skipOpt(QStringLiteral("skip"), QStringLiteral("Child: leave these types off the page."), QStringLiteral("NAMES"));
    const QCommandLineOption tryOpt(QStringLiteral("try"),
        QStringLiteral("Measure the document in FILE (imports included) as our side of row NAME; repeatable."), QStringLiteral("NAME=FILE"));
    const QCommandLineOption memoryOpt(QStringLiteral("memory"), QStringLiteral("Child: memory per instance of one side."), QStringLiteral("NAME,korel|qt,N"));
    parser.addOptions({quickOpt, repsOpt, onlyOpt, noColdOpt, detailOpt, listOpt, coldOpt, skipOpt, memoryOpt, tryOpt});
    parser.process(app);

    for (const QString &t : parser.values(tryOpt)) {
        const QString name = t.section(QLatin1Char('='), 0, 0), file = t.section(QLatin1Char('='), 1);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "korel-bench: cannot read %s\n", qPrintable(file));
            return 2;
        }
        g_tries.insert(name, QString::fromUtf8(f.readAll()));
        g_tryArgs << QStringLiteral("--try") << t;
    }

    if (parser.isSet(coldOpt))
        return coldStart(parser.value(coldOpt), parser.value(skipOpt).split(QLatin1Char(','), Qt::SkipEmptyParts));

    if (parser.isSet(listOpt)) {
        for (const Entry &e : kEntries)
            out(QStringLiteral("%1 / %2").arg(QString::fromLatin1(e.name), QString::fromLatin1(e.counterpart)));
        out(QStringLiteral("cold"));
        return 0;
    }

    const bool quick = parser.isSet(quickOpt);
    const bool detail = parser.isSet(detailOpt);
    const int reps = parser.isSet(repsOpt) ? std::max(1, parser.value(repsOpt).toInt()) : 3;
    const int coldRuns = quick ? 5 : 11;
    QStringList only = parser.value(onlyOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &s : only)
        s = s.trimmed();
    for (const QString &s : std::as_const(only)) {
        bool known = s.compare(QLatin1String("cold"), Qt::CaseInsensitive) == 0;
        for (const Entry &e : kEntries)
            known = known || s.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0;
        if (!known) {
            std::fprintf(stderr, "korel-bench: no row %s (see --list)\n", qPrintable(s));
            return 2;
        }
    }
    auto wanted = [&](const QString &name) { return only.isEmpty() || only.contains(name, Qt::CaseInsensitive); };
    const bool runCold = !parser.isSet(noColdOpt) && wanted(QStringLiteral("cold"));

    census::install();
    g_previousHandler = qInstallMessageHandler(messageHandler);

    Harness h;
    const QString dataError = h.loadData();
    if (!dataError.isEmpty()) {
        std::fprintf(stderr, "korel-bench: shared models failed: %s\n", qPrintable(dataError));
        return 1;
    }

    if (parser.isSet(memoryOpt)) {
        const QStringList a = parser.value(memoryOpt).split(QLatin1Char(','));
        const Entry *e = nullptr;
        for (const Entry &x : kEntries)
            e = a.value(0) == QLatin1String(x.name) ? &x : e;
        if (!e || a.size() != 3) {
            std::fprintf(stderr, "korel-bench: --memory takes NAME,korel|qt,N\n");
            return 2;
        }
        const bool korel = a.at(1) == QLatin1String("korel");
        QString why;
        double rss = 0, heap = 0;
        QQmlComponent *c = h.compile(*e, korel, &why);
        if (!c || !h.probe(c, *e, korel, &why) || !h.memory(c, std::max(1, a.at(2).toInt()), &rss, &heap, &why)) {
            std::fprintf(stderr, "korel-bench: %s\n", qPrintable(why));
            return 1;
        }
        std::printf("memory-kib %.3f heap-kib %.3f\n", rss, heap);
        return 0;
    }

    out(QStringLiteral("korel-bench: Qt %1 (built against %2), style Basic, platform %3, render loop %4, %5 rendering")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QGuiApplication::platformName(),
                 QString::fromLocal8Bit(qgetenv("QSG_RENDER_LOOP")), h.graphicsInfo()));
    QString cpu = QStringLiteral("unknown CPU");
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        static const QRegularExpression model(QStringLiteral("^model name\\s*:\\s*(.*)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = model.match(QString::fromUtf8(cpuinfo.readAll()));
        if (m.hasMatch())
            cpu = m.captured(1).trimmed();
    }
    out(QStringLiteral("Machine: %1 logical CPUs, %2.").arg(QThread::idealThreadCount()).arg(cpu));
    out(QStringLiteral("%1 measured repetitions after one warm-up; medians. Table model: %2 rows.")
            .arg(reps).arg(h.tableRows()));

    std::vector<Row> rows;
    QStringList coldSkip;
    for (const Entry &e : kEntries) {
        const bool measure = wanted(QString::fromLatin1(e.name));
        if (!measure && !runCold)
            continue;
        Row row;
        row.entry = &e;
        row.n = instancesFor(e.kind, quick);

        QQmlComponent *comp[2] = {nullptr, nullptr};
        SideResult *side[2] = {&row.korel, &row.qt};
        for (int s = 0; s < 2; ++s) {
            MessageTrap trap;
            g_trap = &trap;
            QString why;
            comp[s] = h.compile(e, s == 0, &why);
            if (comp[s] && !h.probe(comp[s], e, s == 0, &why))
                comp[s] = nullptr;
            g_trap = nullptr;
            side[s]->ok = comp[s] != nullptr;
            side[s]->why = why;
            side[s]->messages = trap;
        }
        if (!row.korel.ok)
            coldSkip << QString::fromLatin1(e.name);
        if (!measure)
            continue;

        progress(QStringLiteral("%1 x %2").arg(QString::fromLatin1(e.name)).arg(row.n));
        // Warm-up, then repetitions alternating the two sides.
        for (int rep = 0; rep <= reps; ++rep) {
            for (int s = 0; s < 2; ++s) {
                if (!side[s]->ok)
                    continue;
                // Warnings are reported for the warm-up; later ones repeat them.
                MessageTrap discard;
                g_trap = rep == 0 ? &side[s]->messages : &discard;
                SideResult scratch;
                // The warm-up compiles, fills the caches and grows the heap; a
                // thousand instances do that as well as ten thousand.
                const bool ok = rep == 0 ? h.repetition(comp[s], std::min(row.n, 1000), scratch)
                                         : h.repetition(comp[s], row.n, *side[s]);
                g_trap = nullptr;
                if (!ok) {
                    side[s]->ok = false;
                    side[s]->why = rep == 0 ? scratch.why : side[s]->why;
                }
            }
        }
        const int censusN = e.kind == Kind::View ? 5 : 100; // the counts are exact: a few instances do
        for (int s = 0; s < 2; ++s) {
            if (side[s]->ok)
                h.count(comp[s], censusN, *side[s]);
        }
        for (int s = 0; s < 2; ++s) {
            if (side[s]->ok)
                memoryChild(e, s == 0, row.n, *side[s]);
        }
        if (e.kind == Kind::View && row.korel.ok) {
            row.selectRan = true;
            struct Variant { QString label; QQmlComponent *comp; int rows; QString why; };
            std::vector<Variant> variants;
            if (QString::fromLatin1(e.name) == QLatin1String("KTableView")) {
                variants.push_back({QStringLiteral("item model"), comp[0], h.tableRows(), {}});
            } else {
                variants.push_back({QStringLiteral("ListModel"), comp[0], kListRows, {}});
                // The object-list kind: the same rows as an array of objects.
                QString text = documentText(e, true);
                text.replace(QStringLiteral("model: benchRows"), QStringLiteral("model: benchArray"))
                    .replace(QStringLiteral("model.name"), QStringLiteral("modelData.name"))
                    .replace(QStringLiteral("model.value"), QStringLiteral("modelData.value"));
                Variant v{QStringLiteral("array"), nullptr, kListRows, {}};
                v.comp = h.compile(text, QStringLiteral("KListViewArray"), &v.why);
                variants.push_back(v);
            }
            for (const Variant &v : variants) {
                SelectResult result;
                if (!v.comp) {
                    result.why = v.why;
                } else {
                    MessageTrap trap;
                    g_trap = &trap;
                    h.select(v.comp, e, reps, v.rows, result);
                    g_trap = nullptr;
                    if (trap.count)
                        result.why += QStringLiteral("%1%2 warnings, first: %3")
                                          .arg(result.why.isEmpty() ? "" : "; ").arg(trap.count).arg(trap.first);
                }
                row.selects.emplace_back(v.label, result);
            }
        }
        rows.push_back(std::move(row));
    }

    // ------------------------------------------------------------ tables
    QStringList notes, overGoal;
    out(QString());
    out(QStringLiteral("Per instance: time = creation + first frame (µs of the main thread's CPU time); objects and items alive after the first frame; "
                       "resident set growth (KiB, in a fresh process). Ratio = Korel / Qt; '!' = over goal (time and counts 1.25x)."));
    out(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14")
            .arg(QStringLiteral("type").leftJustified(12), QStringLiteral("counterpart").leftJustified(20),
                 cell(QStringLiteral("N"), 6), cell(QStringLiteral("K µs"), 8), cell(QStringLiteral("Qt µs"), 8),
                 cell(QStringLiteral("ratio"), 7), cell(QStringLiteral("K obj"), 7), cell(QStringLiteral("Qt obj"), 7),
                 cell(QStringLiteral("ratio"), 7), cell(QStringLiteral("K item"), 7), cell(QStringLiteral("Qt item"), 7),
                 cell(QStringLiteral("ratio"), 7), cell(QStringLiteral("K KiB"), 7), cell(QStringLiteral("Qt KiB"), 7)));
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.entry->name);
        const double kt = r.korel.ok ? r.korel.total() : NAN, qt = r.qt.ok ? r.qt.total() : NAN;
        bool overT = false, overO = false, overI = false;
        const QString rt = ratio(kt, qt, kTimeGoal, &overT);
        const QString ro = ratio(r.korel.objects, r.qt.objects, kCountGoal, &overO);
        const QString ri = ratio(r.korel.items, r.qt.items, kCountGoal, &overI);
        out(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14")
                .arg(name.leftJustified(12), QString::fromLatin1(r.entry->counterpart).leftJustified(20),
                     cell(QString::number(r.n), 6), cell(num(kt), 8), cell(num(qt), 8), cell(rt, 7),
                     cell(num(r.korel.objects), 7), cell(num(r.qt.objects), 7), cell(ro, 7),
                     cell(num(r.korel.items), 7), cell(num(r.qt.items), 7), cell(ri, 7),
                     cell(num(r.korel.rssKiB, 2), 7), cell(num(r.qt.rssKiB, 2), 7)));
        QStringList what;
        if (overT) what << QStringLiteral("time");
        if (overO) what << QStringLiteral("objects");
        if (overI) what << QStringLiteral("items");
        if (!what.isEmpty())
            overGoal << QStringLiteral("%1 (%2)").arg(name, what.join(QStringLiteral(", ")));
        for (const SideResult *s : {&r.korel, &r.qt}) {
            const QString who = s == &r.korel ? name : QString::fromLatin1(r.entry->counterpart);
            if (!s->ok)
                notes << QStringLiteral("%1: n/a: %2").arg(who, s->why);
            if (s->messages.count)
                notes << QStringLiteral("%1: %2 warnings, first: %3").arg(who).arg(s->messages.count).arg(s->messages.first);
        }
    }

    out(QString());
    out(QStringLiteral("Breakdown per instance (µs of CPU time): creation / first frame / destruction; malloc heap growth (KiB, in a fresh process)."));
    out(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
            .arg(QStringLiteral("type").leftJustified(12), cell(QStringLiteral("K create"), 9), cell(QStringLiteral("Qt create"), 9),
                 cell(QStringLiteral("K frame"), 9), cell(QStringLiteral("Qt frame"), 9), cell(QStringLiteral("K destroy"), 9),
                 cell(QStringLiteral("Qt destroy"), 10), cell(QStringLiteral("K heap"), 8), cell(QStringLiteral("Qt heap"), 8)));
    for (const Row &r : rows) {
        auto m = [](const SideResult &s, const std::vector<double> &v) { return s.ok ? median(v) : NAN; };
        out(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                .arg(QString::fromLatin1(r.entry->name).leftJustified(12),
                     cell(num(m(r.korel, r.korel.create)), 9), cell(num(m(r.qt, r.qt.create)), 9),
                     cell(num(m(r.korel, r.korel.frame)), 9), cell(num(m(r.qt, r.qt.frame)), 9),
                     cell(num(m(r.korel, r.korel.destroy)), 9), cell(num(m(r.qt, r.qt.destroy)), 10),
                     cell(num(r.korel.heapKiB, 2), 8), cell(num(r.qt.heapKiB, 2), 8)));
    }

    bool anySelect = false;
    for (const Row &r : rows)
        anySelect = anySelect || r.entry->kind == Kind::View;
    if (anySelect) {
        out(QString());
        out(QStringLiteral("Select-all and full recount (ms of CPU time, goal under %1 ms each)").arg(kSelectGoalMs));
        for (const Row &r : rows) {
            if (r.entry->kind != Kind::View)
                continue;
            const QString name = QString::fromLatin1(r.entry->name);
            if (!r.selectRan) {
                out(QStringLiteral("%1 n/a (%2)").arg(name.leftJustified(12), r.korel.why));
                continue;
            }
            for (const auto &[kind, sel] : r.selects) {
                const QString label = QStringLiteral("%1 %2").arg(name, kind).leftJustified(22);
                if (!sel.ok) {
                    out(QStringLiteral("%1 n/a (%2)").arg(label, sel.why));
                    continue;
                }
                const double s = median(sel.selectMs), c = median(sel.recountMs);
                const bool badS = s >= kSelectGoalMs, badC = c >= kSelectGoalMs;
                out(QStringLiteral("%1 rows %2  select-all %3 ms%4  recount %5 ms%6")
                        .arg(label).arg(sel.rows).arg(cell(num(s, 2), 8), badS ? "!" : " ", cell(num(c, 2), 8), badC ? "!" : " "));
                if (badS) overGoal << QStringLiteral("%1 (%2) select-all").arg(name, kind);
                if (badC) overGoal << QStringLiteral("%1 (%2) recount").arg(name, kind);
                if (!sel.why.isEmpty())
                    notes << QStringLiteral("%1 (%2) selection: %3").arg(name, kind, sel.why);
            }
        }
    }

    if (runCold) {
        progress(QStringLiteral("cold start, %1 runs per page").arg(coldRuns));
        const ColdResult c = coldStarts(coldRuns, coldSkip);
        out(QString());
        const int onPage = int(std::size(kEntries)) - int(coldSkip.size());
        out(QStringLiteral("Cold start: engine creation to first frame of a page with one of each of %1 types (ms, goal 1.2x)")
                .arg(onPage));
        if (!c.ok) {
            out(QStringLiteral("n/a (%1)").arg(c.why));
        } else {
            bool over = false;
            const double k = median(c.ms.value("korel")), q = median(c.ms.value("qtquick"));
            const double kc = median(c.cpu.value("korel")), qc = median(c.cpu.value("qtquick"));
            const double imp = median(c.cpu.value("import")), theme = median(c.cpu.value("theme"));
            out(QStringLiteral("wall time, median:  korel %1 ms   qtquick %2 ms   ratio %3").arg(num(k), num(q), ratio(k, q, kColdGoal, &over)));
            out(QStringLiteral("CPU time, median:   korel %1 ms   qtquick %2 ms   ratio %3").arg(num(kc), num(qc), ratio(kc, qc, kColdGoal)));
            // A rough split: on a shared machine a few ms either way are noise.
            out(QStringLiteral("  rough split (CPU medians): the qtquick page importing Korel %1 ms (%2 ms for importing the module), "
                               "with one theme binding %3 ms (%4 ms for creating KTheme); our controls %5 ms")
                    .arg(num(imp), signedNum(imp - qc), num(theme), signedNum(theme - imp), signedNum(kc - theme)));
            if (over)
                overGoal << QStringLiteral("cold start");
            if (detail) {
                for (const QString &variant : kColdVariants) {
                    QStringList v;
                    for (int i = 0; i < c.ms.value(variant).size(); ++i)
                        v << num(c.ms.value(variant).at(i)) + QLatin1Char('/') + num(c.cpu.value(variant).at(i));
                    out(QStringLiteral("  %1 samples (wall/CPU): %2").arg(variant, v.join(QLatin1Char(' '))));
                }
            }
        }
        if (!coldSkip.isEmpty())
            out(QStringLiteral("left off the page (not ready): %1").arg(coldSkip.join(QStringLiteral(", "))));
    }

    if (detail) {
        out(QString());
        out(QStringLiteral("Live objects per instance by type (Korel | Qt), and samples (µs per instance, create+frame):"));
        for (const Row &r : rows) {
            out(QStringLiteral("%1 vs %2").arg(QString::fromLatin1(r.entry->name), QString::fromLatin1(r.entry->counterpart)));
            QSet<QString> types;
            for (auto it = r.korel.histogram.cbegin(); it != r.korel.histogram.cend(); ++it) types.insert(it.key());
            for (auto it = r.qt.histogram.cbegin(); it != r.qt.histogram.cend(); ++it) types.insert(it.key());
            QStringList sorted(types.cbegin(), types.cend());
            std::sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
                const double da = r.korel.histogram.value(a) - r.qt.histogram.value(a);
                const double db = r.korel.histogram.value(b) - r.qt.histogram.value(b);
                return da != db ? da > db : a < b;
            });
            for (const QString &t : std::as_const(sorted))
                out(QStringLiteral("    %1 %2 | %3").arg(t.leftJustified(36), cell(num(r.korel.histogram.value(t), 2), 7),
                                                         cell(num(r.qt.histogram.value(t), 2), 7)));
            for (const SideResult *s : {&r.korel, &r.qt}) {
                QStringList v;
                for (size_t i = 0; i < s->create.size(); ++i)
                    v << num(s->create[i] + s->frame[i]);
                out(QStringLiteral("    samples %1: %2").arg(s == &r.korel ? "K " : "Qt", v.join(QLatin1Char(' '))));
            }
        }
    }

    out(QString());
    out(overGoal.isEmpty() ? QStringLiteral("Over goal: none")
                           : QStringLiteral("Over goal: %1").arg(overGoal.join(QStringLiteral("; "))));
    if (!notes.isEmpty()) {
        out(QStringLiteral("Notes:"));
        for (const QString &n : std::as_const(notes))
            out(QStringLiteral("  ") + n);
    }
    return 0;
}
