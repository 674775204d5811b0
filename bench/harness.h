#pragma once

// The harness: one engine and one visible window in which a side's component
// is instantiated N times, shown for one frame and destroyed, with CPU
// clocks, memory, the object census and the views' selection calls.

#include <QHash>
#include <QQuickWindow>
#include <QString>

#include <memory>
#include <vector>

#include <time.h>

class QJSEngine;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;

namespace bench {

struct Entry;
enum class Side;

double median(std::vector<double> v);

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

// Warnings raised while a trap is set are counted and the first one kept, so
// a half-written document shows up in the notes instead of flooding the output.
struct MessageTrap
{
    int count = 0;
    QString first;
};
void installMessageHandler();
void setTrap(MessageTrap *trap);
// Debug messages (the renderer's own report) go to `sink` while it is set.
void setDebugSink(QString *sink);

// The software renderer on the offscreen platform, or the RHI's OpenGL
// renderer on xcb (under Xvfb, Mesa's llvmpipe), where batching shows. Chosen
// by KOREL_BENCH_RENDERER=rhi, which the child processes inherit.
enum class Renderer { Software, Rhi };
Renderer renderer();

// Before the application object: the renderer's platform, and single-threaded
// rendering with no idle wait before a frame, so that a frame costs what it
// renders. Settings the caller's environment already has stay.
void prepareProcess();

// The Qt Quick Controls style both sides run under: Basic, or the one named in
// KOREL_BENCH_STYLE (children inherit it), so the counterparts' column can be
// compared between styles, Korel.Style against Basic.
QString controlsStyle();

// Applications use QQmlApplicationEngine, whose file selector makes every
// image URL cost file look-ups; the plain engine is what the figures used to be.
enum class EngineKind { Application, Plain };
const char *engineName(EngineKind kind);

struct Counts
{
    double objects = 0, items = 0; // alive per instance after the first frame
    QHash<QString, double> histogram; // per instance by type
};

struct SideResult
{
    bool ok = false;
    QString why;                                 // when not ok
    std::vector<double> create, frame, destroy; // per instance, µs
    double rssKiB = NAN, heapKiB = NAN;          // per instance, from a fresh process
    double instructions = NAN;                   // per instance, creation and first frame, from callgrind
    QString instructionsWhy;                     // when they could not be counted
    double objects = NAN, items = NAN;
    int opaqueBatches = -1, alphaBatches = -1;   // of kBatchInstances, under the RHI renderer
    QHash<QString, double> histogram;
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
    explicit Harness(EngineKind kind = EngineKind::Application);
    ~Harness();

    QQmlEngine *engine() const { return m_engine.get(); }
    QString graphicsInfo() const;

    // The shared models with this many list and table rows; returns an
    // error text, empty on success.
    QString loadData(int rows = 100000);
    int tableRows() const;

    // Compiles one side; on failure says why.
    QQmlComponent *compile(const Entry &e, Side side, QString *why);
    QQmlComponent *compile(const QString &text, const QString &name, QString *why);

    // Creates one instance and checks that it is the real control, not a placeholder.
    bool probe(QQmlComponent *c, const Entry &e, Side side, QString *why);

    // One repetition: create n, first frame, destroy; per-instance times.
    bool repetition(QQmlComponent *c, int n, SideResult &r);

    // Resident set and heap growth per instance, n instances through their
    // first frame. Meant for a fresh process.
    bool memory(QQmlComponent *c, int n, double *rssKiB, double *heapKiB, QString *why);

    // Objects and items alive per instance after the first frame.
    bool count(QQmlComponent *c, int n, Counts &counts, QString *why);

    // Select-all and a full recount through the view's own functions.
    void select(QQmlComponent *c, const Entry &e, int reps, int expectedRows, SelectResult &r);

    // The pieces the measurements are made of, for callers that wrap
    // their own probes around creation and the first frame.
    QQuickItem *newContainer();
    bool populate(QQmlComponent *c, QQuickItem *container, int n, QString *why);
    bool frame();
    void settle();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QQuickWindow m_window;
    QQmlContext *m_context = nullptr;
    QObject *m_data = nullptr;
    int m_frames = 0;
};

} // namespace bench
