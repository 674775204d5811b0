#include "children.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#ifdef KOREL_BENCH_CALLGRIND
#include <valgrind/callgrind.h>
#endif

namespace bench {
namespace {

QStringList g_engineArgs, g_tryArgs;
constexpr int kChildTimeoutMs = 600000;

// Starts up to `parallel` processes at once; `done` reads each one's result.
void runAll(std::vector<std::unique_ptr<QProcess>> &procs, int parallel,
            const std::function<void(size_t, QProcess &, bool finished)> &done)
{
    size_t next = 0, finished = 0;
    std::vector<size_t> running;
    while (finished < procs.size()) {
        while (next < procs.size() && int(running.size()) < std::max(1, parallel)) {
            procs[next]->start();
            running.push_back(next++);
        }
        const size_t i = running.front();
        running.erase(running.begin());
        QProcess &p = *procs[i];
        const bool ok = p.waitForFinished(kChildTimeoutMs);
        if (!ok) {
            p.kill();
            p.waitForFinished();
        }
        done(i, p, ok);
        ++finished;
    }
}

QString errorLines(QProcess &p)
{
    static const QRegularExpression valgrindLine(QStringLiteral("^==\\d+==.*$"), QRegularExpression::MultilineOption);
    QString err = QString::fromUtf8(p.readAllStandardError());
    err.remove(valgrindLine);
    return err.trimmed().section(QLatin1Char('\n'), 0, 2);
}

// Instrumentation starts and stops at the client requests around the
// measured phases, so the rest of the process runs at a fraction of
// callgrind's cost. Its output file is not needed where the total it prints
// is the figure: that counts the instrumented phases only. Per thread, the
// main thread's file (suffix -01) holds its own count.
QStringList callgrindArguments(const QString &perThreadFile = QString())
{
    QStringList args{QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no")};
    if (perThreadFile.isEmpty())
        return args << QStringLiteral("--callgrind-out-file=/dev/null");
    return args << QStringLiteral("--separate-threads=yes") << QStringLiteral("--callgrind-out-file=") + perThreadFile;
}

double mainThreadCount(const QString &perThreadFile)
{
    QFile f(perThreadFile + QStringLiteral("-01"));
    if (!f.open(QIODevice::ReadOnly))
        return NAN;
    static const QRegularExpression re(QStringLiteral("^totals:\\s*([0-9]+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() : NAN;
}

double collected(QProcess &p, const QString &err)
{
    Q_UNUSED(p);
    static const QRegularExpression re(QStringLiteral("Collected\\s*:\\s*([0-9]+)"));
    const QRegularExpressionMatch m = re.match(err);
    return m.hasMatch() ? m.captured(1).toDouble() : NAN;
}

} // namespace

void setChildArguments(const QStringList &engineArgs, const QStringList &tryArgs)
{
    g_engineArgs = engineArgs;
    g_tryArgs = tryArgs;
}

// ---------------------------------------------------------------- memory

namespace {
QString sideArg(const Entry &e, Side side, int n)
{
    return QStringLiteral("%1,%2,%3").arg(QString::fromLatin1(e.name), QLatin1String(sideName(side))).arg(n);
}
} // namespace

void memoryChild(const Entry &e, Side side, int n, SideResult &r)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(QStringList{QStringLiteral("--memory"), sideArg(e, side, n)} + g_engineArgs + g_tryArgs);
    p.start();
    if (!p.waitForFinished(kChildTimeoutMs)) {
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

namespace {
// "NAME,korel|qt|look,N" -> the row, or nullptr.
const Entry *parseArg(const QString &arg, Side *side, int *n)
{
    const QStringList a = arg.split(QLatin1Char(','));
    const Entry *e = a.size() == 3 ? findEntry(a.at(0)) : nullptr;
    *n = std::max(1, a.value(2).toInt());
    return e && parseSide(a.at(1), side) ? e : nullptr;
}

// Compiles and probes one side in the child, with the data its row needs.
QQmlComponent *prepare(Harness &h, const Entry &e, Side side)
{
    const QString dataError = h.loadData(e.kind == Kind::View ? kListRows : 0);
    if (!dataError.isEmpty()) {
        std::fprintf(stderr, "korel-bench: shared models failed: %s\n", qPrintable(dataError));
        return nullptr;
    }
    QString why;
    QQmlComponent *c = h.compile(e, side, &why);
    if (!c || !h.probe(c, e, side, &why)) {
        std::fprintf(stderr, "korel-bench: %s\n", qPrintable(why));
        return nullptr;
    }
    return c;
}
} // namespace

int memoryMain(Harness &h, const QString &arg)
{
    Side side = Side::Korel;
    int n = 0;
    const Entry *e = parseArg(arg, &side, &n);
    if (!e) {
        std::fprintf(stderr, "korel-bench: --memory takes NAME,korel|qt|look,N\n");
        return 2;
    }
    QQmlComponent *c = prepare(h, *e, side);
    QString why;
    double rss = 0, heap = 0;
    if (!c || !h.memory(c, n, &rss, &heap, &why)) {
        std::fprintf(stderr, "korel-bench: %s\n", qPrintable(why));
        return 1;
    }
    std::printf("memory-kib %.3f heap-kib %.3f\n", rss, heap);
    return 0;
}

// ---------------------------------------------------------------- instructions

namespace {
// Warm-up rounds like the timed runs' first: caches filled, heap grown. Under
// the RHI three, so that no shader or pipeline is built in the frame that
// counts: with two, llvmpipe still compiles some of its variants there
// (most of the count, when Mesa's shader cache on disk is empty).
bool warmUp(Harness &h, QQmlComponent *c, int n)
{
    for (int round = 0; round < (renderer() == Renderer::Rhi ? 3 : 1); ++round) {
        SideResult scratch;
        if (!h.repetition(c, n, scratch)) {
            std::fprintf(stderr, "korel-bench: %s\n", qPrintable(scratch.why));
            return false;
        }
        h.settle();
    }
    return true;
}
} // namespace

int instructionInstancesFor(Kind kind)
{
    switch (kind) {
    case Kind::Cheap: return 200;
    case Kind::Normal: return 50;
    case Kind::View: return 4;
    }
    return 50;
}

bool callgrindAvailable(QString *why)
{
#ifndef KOREL_BENCH_CALLGRIND
    *why = QStringLiteral("built without valgrind/callgrind.h (install valgrind and rebuild)");
    return false;
#else
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        *why = QStringLiteral("no valgrind on the PATH (scripts/bench.sh --instructions installs it)");
        return false;
    }
    return true;
#endif
}

void instructionChildren(std::vector<InstructionJob> &jobs, int parallel)
{
    const bool perThread = renderer() == Renderer::Rhi;
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> procs;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const InstructionJob &j = jobs[i];
        auto p = std::make_unique<QProcess>();
        p->setProgram(QStandardPaths::findExecutable(QStringLiteral("valgrind")));
        p->setArguments(callgrindArguments(perThread ? dir.filePath(QString::number(i)) : QString())
                        + QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--instructions-child"),
                                      sideArg(*j.entry, j.side, j.n)}
                        + g_engineArgs + g_tryArgs);
        procs.push_back(std::move(p));
    }
    runAll(procs, parallel, [&](size_t i, QProcess &p, bool finished) {
        InstructionJob &j = jobs[i];
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const double total = perThread ? mainThreadCount(dir.filePath(QString::number(i))) : collected(p, err);
        const bool ok = finished && p.exitCode() == 0 && !std::isnan(total)
                        && QString::fromUtf8(p.readAllStandardOutput()).contains(QLatin1String("instructions-measured"));
        if (ok)
            j.result->instructions = total / j.n;
        else
            j.why = finished ? QStringLiteral("callgrind child failed") : QStringLiteral("callgrind child timed out");
    });
}

int instructionsMain(Harness &h, const QString &arg)
{
    Side side = Side::Korel;
    int n = 0;
    const Entry *e = parseArg(arg, &side, &n);
    if (!e) {
        std::fprintf(stderr, "korel-bench: --instructions-child takes NAME,korel|qt|look,N\n");
        return 2;
    }
#ifndef KOREL_BENCH_CALLGRIND
    std::fprintf(stderr, "korel-bench: built without callgrind's client requests\n");
    return 1;
#else
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "korel-bench: --instructions-child runs under callgrind\n");
        return 1;
    }
    QQmlComponent *c = prepare(h, *e, side);
    if (!c || !warmUp(h, c, n))
        return 1;
    QQuickItem *container = h.newContainer();
    QString why;
    CALLGRIND_START_INSTRUMENTATION;
    bool ok = h.populate(c, container, n, &why);
    ok = ok && h.frame();
    CALLGRIND_STOP_INSTRUMENTATION;
    if (!ok) {
        std::fprintf(stderr, "korel-bench: %s\n", qPrintable(why.isEmpty() ? QStringLiteral("no frame rendered") : why));
        return 1;
    }
    std::printf("instructions-measured %d\n", n);
    std::fflush(stdout);
    delete container;
    return 0;
#endif
}

// ---------------------------------------------------------------- batches

bool batchChild(const Entry &e, Side side, int n, SideResult &r)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QSG_RENDERER_DEBUG"), QStringLiteral("render"));
    p.setProcessEnvironment(env);
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(QStringList{QStringLiteral("--batches"), sideArg(e, side, n)} + g_engineArgs + g_tryArgs);
    p.start();
    if (!p.waitForFinished(kChildTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    static const QRegularExpression re(QStringLiteral("batches opaque ([0-9]+) alpha ([0-9]+)"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (p.exitCode() != 0 || !m.hasMatch())
        return false;
    r.opaqueBatches = m.captured(1).toInt();
    r.alphaBatches = m.captured(2).toInt();
    return true;
}

int batchesMain(Harness &h, const QString &arg)
{
    Side side = Side::Korel;
    int n = 0;
    const Entry *e = parseArg(arg, &side, &n);
    if (!e) {
        std::fprintf(stderr, "korel-bench: --batches takes NAME,korel|qt|look,N\n");
        return 2;
    }
    QQmlComponent *c = prepare(h, *e, side);
    if (!c || !warmUp(h, c, n))
        return 1;
    QQuickItem *container = h.newContainer();
    QString why, report;
    setDebugSink(&report);
    const bool ok = h.populate(c, container, n, &why) && h.frame();
    setDebugSink(nullptr);
    // The renderer's report of the frame: "-> Opaque: N nodes in B batches..."
    // and the same for alpha; the last frame's pair counts.
    static const QRegularExpression re(QStringLiteral("Opaque: [0-9]+ nodes in ([0-9]+) batches.*\\n.*"
                                                      "Alpha: [0-9]+ nodes in ([0-9]+) batches"));
    QRegularExpressionMatch last;
    for (auto it = re.globalMatch(report); it.hasNext();)
        last = it.next();
    if (!ok || !last.hasMatch()) {
        std::fprintf(stderr, "korel-bench: %s\n",
                     ok ? "no batch report (QSG_RENDERER_DEBUG=render under the RHI renderer)" : qPrintable(why));
        return 1;
    }
    std::printf("batches opaque %s alpha %s\n", qPrintable(last.captured(1)), qPrintable(last.captured(2)));
    std::fflush(stdout);
    delete container;
    return 0;
}

// ---------------------------------------------------------------- cold start

const char *appName(AppKind kind)
{
    return kind == AppKind::Widgets ? "QApplication" : "QGuiApplication";
}

ColdResult coldStarts(AppKind app, int runs, const QStringList &skip, bool instructions, int parallel)
{
    ColdResult r;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).dir().filePath(
        app == AppKind::Widgets ? QStringLiteral("korel-bench-cold-widgets") : QStringLiteral("korel-bench-cold-gui"));
    static const QRegularExpression re(QStringLiteral("cold-start-ms ([0-9.]+) cpu-ms ([0-9.]+)"));
    auto makeChild = [&](const QString &variant, bool underCallgrind) {
        auto p = std::make_unique<QProcess>();
        QStringList args{variant};
        if (!skip.isEmpty())
            args << QStringLiteral("--skip") << skip.join(QLatin1Char(','));
        args += g_engineArgs;
        if (underCallgrind) {
            p->setProgram(QStandardPaths::findExecutable(QStringLiteral("valgrind")));
            p->setArguments(callgrindArguments() + QStringList{program} + args);
        } else {
            p->setProgram(program);
            p->setArguments(args);
        }
        return p;
    };

    // Timed runs one at a time, in rotating order, so that no variant always
    // follows the same one; run 0 warms the file cache.
    for (int i = 0; i <= runs; ++i) {
        for (int k = 0; k < kColdVariants.size(); ++k) {
            const QString &variant = kColdVariants.at((i + k) % kColdVariants.size());
            auto p = makeChild(variant, false);
            p->start();
            if (!p->waitForFinished(kChildTimeoutMs)) {
                p->kill();
                p->waitForFinished();
                r.why = QStringLiteral("%1 child timed out").arg(variant);
                return r;
            }
            const QRegularExpressionMatch m = re.match(QString::fromUtf8(p->readAllStandardOutput()));
            if (p->exitCode() != 0 || !m.hasMatch()) {
                r.why = QStringLiteral("%1 page: %2").arg(variant, errorLines(*p));
                return r;
            }
            if (i > 0)
                r.samples[variant].push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
    }
    if (instructions) {
        // One count per variant: it does not move between runs.
        std::vector<std::unique_ptr<QProcess>> procs;
        for (const QString &variant : kColdVariants)
            procs.push_back(makeChild(variant, true));
        runAll(procs, parallel, [&](size_t i, QProcess &p, bool finished) {
            const QString &variant = kColdVariants.at(int(i));
            const QString err = QString::fromUtf8(p.readAllStandardError());
            const double total = collected(p, err);
            if (!finished || p.exitCode() != 0 || std::isnan(total)) {
                r.why = QStringLiteral("%1 page under callgrind failed").arg(variant);
                return;
            }
            r.instructions.insert(variant, total);
        });
        if (!r.why.isEmpty())
            return r;
    }
    r.ok = true;
    return r;
}

} // namespace bench
