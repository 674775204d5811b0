// korel-bench: what a Korel control costs next to the Qt Quick Controls type a
// developer would otherwise write, under the same style (Basic).
//
// For each row (pairs.cpp) it takes three sides, ours, the stock counterpart
// and that counterpart dressed in plain QML to our look; for each it creates N
// instances in a visible window's content item, renders one frame, destroys
// them, and reports per instance (harness.cpp, report.cpp):
//   - instructions of creation and the first frame, counted by callgrind in a
//     child process (--instructions): the figure that holds still;
//   - time: creation, first frame, destruction (median over repetitions);
//   - QObjects and QQuickItems still alive after the first frame, counted
//     exactly through Qt's object hooks (census.cpp);
//   - resident set and heap growth, in a fresh child process;
//   - under the RHI renderer (--renderer rhi), the render batches of 200
//     instances, as the renderer reports them (QSG_RENDERER_DEBUG=render).
// It also times select-all and a full recount on the 100 000-row views, and
// the cold start of a page holding one of every type, in a QApplication and
// in a QGuiApplication (children.cpp, coldstart.cpp).
//
//   korel-bench [--quick] [--reps R] [--only NAME[,NAME...]] [--no-cold]
//               [--instructions] [--engine application|plain] [--jobs J]
//               [--renderer software|rhi] [--detail] [--list] [--try NAME=FILE ...]
// Children:
//   korel-bench --memory NAME,korel|qt|look,N
//   korel-bench --batches NAME,korel|qt|look,N
//   valgrind --tool=callgrind korel-bench --instructions-child NAME,korel|qt|look,N

#include "children.h"
#include "census.h"
#include "harness.h"
#include "pairs.h"
#include "report.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

#include "demo.h"

using namespace bench;

namespace {

QString machineLine()
{
    QString cpu = QStringLiteral("unknown CPU");
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        static const QRegularExpression model(QStringLiteral("^model name\\s*:\\s*(.*)$"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = model.match(QString::fromUtf8(cpuinfo.readAll()));
        if (m.hasMatch())
            cpu = m.captured(1).trimmed();
    }
    return QStringLiteral("Machine: %1 logical CPUs, %2.").arg(QThread::idealThreadCount()).arg(cpu);
}

// The object-list kind of KListView's row: the same rows as an array of objects.
QString arrayVariant(const Entry &e)
{
    QString text = documentText(e, Side::Korel);
    text.replace(QStringLiteral("model: benchRows"), QStringLiteral("model: benchArray"))
        .replace(QStringLiteral("model.name"), QStringLiteral("modelData.name"))
        .replace(QStringLiteral("model.value"), QStringLiteral("modelData.value"));
    return text;
}

void measureSelection(Harness &h, const Entry &e, QQmlComponent *ours, int reps, Row &row)
{
    row.selectRan = true;
    struct Variant { QString label; QQmlComponent *comp; int rows; QString why; };
    std::vector<Variant> variants;
    if (QString::fromLatin1(e.name) == QLatin1String("KTableView")) {
        variants.push_back({QStringLiteral("item model"), ours, h.tableRows(), {}});
    } else {
        variants.push_back({QStringLiteral("ListModel"), ours, kListRows, {}});
        Variant v{QStringLiteral("array"), nullptr, kListRows, {}};
        v.comp = h.compile(arrayVariant(e), QStringLiteral("KListViewArray"), &v.why);
        variants.push_back(v);
    }
    for (const Variant &v : variants) {
        SelectResult result;
        if (!v.comp) {
            result.why = v.why;
        } else {
            MessageTrap trap;
            setTrap(&trap);
            h.select(v.comp, e, reps, v.rows, result);
            setTrap(nullptr);
            if (trap.count)
                result.why += QStringLiteral("%1%2 warnings, first: %3")
                                  .arg(result.why.isEmpty() ? "" : "; ").arg(trap.count).arg(trap.first);
        }
        row.selects.emplace_back(v.label, result);
    }
}

// The renderer is chosen before the application object exists, and the
// children inherit it through the environment.
bool chooseRenderer(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        QByteArray value;
        if (a == "--renderer" && i + 1 < argc)
            value = argv[i + 1];
        else if (a.startsWith("--renderer="))
            value = a.mid(11);
        else
            continue;
        if (value != "software" && value != "rhi")
            return false;
        qputenv("KOREL_BENCH_RENDERER", value);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!chooseRenderer(argc, argv)) {
        std::fprintf(stderr, "korel-bench: --renderer takes software or rhi\n");
        return 2;
    }
    bench::prepareProcess();
    QQuickStyle::setStyle(bench::controlsStyle());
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
    const QCommandLineOption instrOpt(QStringLiteral("instructions"),
        QStringLiteral("Also count instructions per instance (creation and first frame) and per cold start under callgrind."));
    const QCommandLineOption engineOpt(QStringLiteral("engine"),
        QStringLiteral("QQmlApplicationEngine with its file selector (application, the default) or a bare QQmlEngine (plain)."),
        QStringLiteral("application|plain"), QStringLiteral("application"));
    const QCommandLineOption jobsOpt(QStringLiteral("jobs"), QStringLiteral("Callgrind children run at once (default 4)."), QStringLiteral("J"));
    const QCommandLineOption detailOpt(QStringLiteral("detail"), QStringLiteral("Also print every sample and the live objects by type."));
    const QCommandLineOption rendererOpt(QStringLiteral("renderer"),
        QStringLiteral("The software renderer offscreen (software, the default), or the RHI's OpenGL renderer on xcb "
                       "(rhi; needs a display, e.g. Xvfb), which also counts render batches."),
        QStringLiteral("software|rhi"), QStringLiteral("software"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("List the rows and exit."));
    const QCommandLineOption tryOpt(QStringLiteral("try"),
        QStringLiteral("Measure the document in FILE (imports included) as our side of row NAME; repeatable."), QStringLiteral("NAME=FILE"));
    const QCommandLineOption memoryOpt(QStringLiteral("memory"), QStringLiteral("Child: memory per instance of one side."), QStringLiteral("NAME,korel|qt|look,N"));
    const QCommandLineOption batchesOpt(QStringLiteral("batches"), QStringLiteral("Child: render batches of one side."), QStringLiteral("NAME,korel|qt|look,N"));
    const QCommandLineOption instrChildOpt(QStringLiteral("instructions-child"),
        QStringLiteral("Child, under callgrind: count one side's creation and first frame."), QStringLiteral("NAME,korel|qt|look,N"));
    parser.addOptions({quickOpt, repsOpt, onlyOpt, noColdOpt, instrOpt, engineOpt, jobsOpt, rendererOpt, detailOpt,
                       listOpt, memoryOpt, batchesOpt, instrChildOpt, tryOpt});
    parser.process(app);

    const QString engineArg = parser.value(engineOpt);
    if (engineArg != QLatin1String("application") && engineArg != QLatin1String("plain")) {
        std::fprintf(stderr, "korel-bench: --engine takes application or plain\n");
        return 2;
    }
    const EngineKind engine = engineArg == QLatin1String("plain") ? EngineKind::Plain : EngineKind::Application;
    QStringList tryArgs;
    for (const QString &t : parser.values(tryOpt)) {
        const QString name = t.section(QLatin1Char('='), 0, 0), file = t.section(QLatin1Char('='), 1);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "korel-bench: cannot read %s\n", qPrintable(file));
            return 2;
        }
        setTry(name, QString::fromUtf8(f.readAll()));
        tryArgs << QStringLiteral("--try") << t;
    }
    setChildArguments({QStringLiteral("--engine"), engineArg}, tryArgs);

    if (parser.isSet(listOpt)) {
        for (int i = 0; i < kEntryCount; ++i)
            out(QStringLiteral("%1 / %2").arg(QString::fromLatin1(kEntries[i].name), QString::fromLatin1(kEntries[i].counterpart)));
        out(QStringLiteral("cold"));
        return 0;
    }

    census::install();
    installMessageHandler();
    if (parser.isSet(memoryOpt)) {
        Harness h(engine);
        return memoryMain(h, parser.value(memoryOpt));
    }
    if (parser.isSet(instrChildOpt)) {
        Harness h(engine);
        return instructionsMain(h, parser.value(instrChildOpt));
    }
    if (parser.isSet(batchesOpt)) {
        Harness h(engine);
        return batchesMain(h, parser.value(batchesOpt));
    }

    const bool quick = parser.isSet(quickOpt);
    const int reps = parser.isSet(repsOpt) ? std::max(1, parser.value(repsOpt).toInt()) : 3;
    const int jobs = parser.isSet(jobsOpt) ? std::max(1, parser.value(jobsOpt).toInt()) : 4;
    const int coldRuns = quick ? 5 : 11;
    QStringList only = parser.value(onlyOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &s : only)
        s = s.trimmed();
    for (const QString &s : std::as_const(only)) {
        if (s.compare(QLatin1String("cold"), Qt::CaseInsensitive) != 0 && !findEntry(s)) {
            std::fprintf(stderr, "korel-bench: no row %s (see --list)\n", qPrintable(s));
            return 2;
        }
    }
    auto wanted = [&](const QString &name) { return only.isEmpty() || only.contains(name, Qt::CaseInsensitive); };
    const bool runCold = !parser.isSet(noColdOpt) && wanted(QStringLiteral("cold"));

    ReportOptions report;
    report.detail = parser.isSet(detailOpt);
    report.instructions = parser.isSet(instrOpt);
    if (report.instructions && !callgrindAvailable(&report.instructionsWhy))
        report.instructions = false;

    Harness h(engine);
    const QString dataError = h.loadData();
    if (!dataError.isEmpty()) {
        std::fprintf(stderr, "korel-bench: shared models failed: %s\n", qPrintable(dataError));
        return 1;
    }

    const bool rhi = renderer() == Renderer::Rhi;
    report.batches = rhi;
    out(QStringLiteral("korel-bench: Qt %1 (built against %2), style %7, %3, platform %4, render loop %5, %6 rendering")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(engineName(engine)),
                 QGuiApplication::platformName(), QString::fromLocal8Bit(qgetenv("QSG_RENDER_LOOP")), h.graphicsInfo(),
                 bench::controlsStyle()));
    out(machineLine());
    out(QStringLiteral("%1 measured repetitions after one warm-up; medians. Table model: %2 rows.")
            .arg(reps).arg(h.tableRows()));

    std::vector<Row> rows;
    for (int i = 0; i < kEntryCount; ++i) {
        const Entry &e = kEntries[i];
        const bool measure = wanted(QString::fromLatin1(e.name));
        if (!measure && !runCold)
            continue;
        Row row;
        row.entry = &e;
        row.n = instancesFor(e.kind, quick);

        QQmlComponent *comp[3] = {nullptr, nullptr, nullptr};
        SideResult *side[3] = {&row.korel, &row.qt, &row.look};
        for (int s = 0; s < 3; ++s) {
            MessageTrap trap;
            setTrap(&trap);
            QString why;
            comp[s] = h.compile(e, kSides[s], &why);
            if (comp[s] && !h.probe(comp[s], e, kSides[s], &why))
                comp[s] = nullptr;
            setTrap(nullptr);
            side[s]->ok = comp[s] != nullptr;
            side[s]->why = why;
            side[s]->messages = trap;
        }
        if (!row.korel.ok)
            report.coldSkip << QString::fromLatin1(e.name);
        if (!measure)
            continue;

        progress(QStringLiteral("%1 x %2").arg(QString::fromLatin1(e.name)).arg(row.n));
        // Warm-up, then repetitions alternating the sides.
        for (int rep = 0; rep <= reps; ++rep) {
            for (int s = 0; s < 3; ++s) {
                if (!side[s]->ok)
                    continue;
                // Warnings are reported for the warm-up; later ones repeat them.
                MessageTrap discard;
                setTrap(rep == 0 ? &side[s]->messages : &discard);
                SideResult scratch;
                // The warm-up compiles, fills the caches and grows the heap; a
                // thousand instances do that as well as ten thousand.
                const bool ok = rep == 0 ? h.repetition(comp[s], std::min(row.n, 1000), scratch)
                                         : h.repetition(comp[s], row.n, *side[s]);
                setTrap(nullptr);
                if (!ok) {
                    side[s]->ok = false;
                    side[s]->why = rep == 0 ? scratch.why : side[s]->why;
                }
            }
        }
        const int censusN = censusInstancesFor(e.kind);
        for (int s = 0; s < 3; ++s) {
            Counts counts;
            QString why;
            if (side[s]->ok && h.count(comp[s], censusN, counts, &why)) {
                side[s]->objects = counts.objects;
                side[s]->items = counts.items;
                side[s]->histogram = counts.histogram;
            }
        }
        for (int s = 0; s < 3; ++s) {
            if (side[s]->ok)
                memoryChild(e, kSides[s], row.n, *side[s]);
            if (side[s]->ok && rhi)
                batchChild(e, kSides[s], kBatchInstances, *side[s]);
        }
        if (e.kind == Kind::View && row.korel.ok)
            measureSelection(h, e, comp[0], reps, row);
        rows.push_back(std::move(row));
    }

    if (report.instructions) {
        std::vector<InstructionJob> instrJobs;
        for (Row &row : rows) {
            row.instructionsN = instructionInstancesFor(row.entry->kind);
            for (Side s : kSides) {
                SideResult &side = row.of(s);
                if (side.ok)
                    instrJobs.push_back({row.entry, s, row.instructionsN, &side, {}});
            }
        }
        progress(QStringLiteral("instructions under callgrind: %1 children, %2 at once").arg(instrJobs.size()).arg(jobs));
        instructionChildren(instrJobs, jobs);
        for (const InstructionJob &j : instrJobs) {
            if (!j.why.isEmpty())
                j.result->instructionsWhy = j.why;
        }
    }
    std::vector<ColdRun> cold;
    if (runCold) {
        for (AppKind app : {AppKind::Widgets, AppKind::Gui}) {
            progress(QStringLiteral("cold start in a %1, %2 runs per page%3")
                         .arg(QString::fromLatin1(appName(app))).arg(coldRuns)
                         .arg(report.instructions ? QStringLiteral(", then one under callgrind") : QString()));
            cold.push_back({app, coldStarts(app, coldRuns, report.coldSkip, report.instructions, jobs)});
        }
    }

    printReport(rows, cold, report);
    return 0;
}
