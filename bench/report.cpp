#include "report.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {
namespace {

QString num(double v, int prec = 1)
{
    return std::isnan(v) ? QStringLiteral("n/a") : QString::number(v, 'f', prec);
}

QString signedNum(double v, int prec = 1)
{
    return std::isnan(v) ? QStringLiteral("n/a") : (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', prec);
}

// Korel / Qt; a '!' marks a ratio over its goal when `goal` is given.
QString ratio(double ours, double theirs, double goal = 0, bool *over = nullptr)
{
    if (std::isnan(ours) || std::isnan(theirs) || theirs <= 0)
        return QStringLiteral("n/a");
    const double q = ours / theirs;
    const bool bad = goal > 0 && q > goal;
    if (over && bad)
        *over = true;
    return QString::number(q, 'f', 2) + (bad ? QStringLiteral("x!") : QStringLiteral("x "));
}

QString cell(const QString &s, int w) { return s.rightJustified(w); }

// "ours/stock/dressed" of one figure.
QString triple(double k, double q, double l, int prec = 1)
{
    return QStringLiteral("%1/%2/%3").arg(num(k, prec), num(q, prec), num(l, prec));
}

QString batchText(const SideResult &s)
{
    return s.opaqueBatches < 0 ? QStringLiteral("n/a") : QStringLiteral("%1+%2").arg(s.opaqueBatches).arg(s.alphaBatches);
}

int batchTotal(const SideResult &s)
{
    return s.opaqueBatches < 0 ? -1 : s.opaqueBatches + s.alphaBatches;
}

void mainTable(const std::vector<Row> &rows, const ReportOptions &o, QStringList &overGoal, QStringList &notes)
{
    out(QString());
    const QString figure = o.instructions
        ? QStringLiteral("instructions (thousands) of creation and first frame, counted by callgrind on the instances of "
                         "column NI%1; time = creation + first frame (µs of the main thread's CPU time, N instances, medians)")
              .arg(o.batches ? QStringLiteral(" (the main thread: creation, polish, sync and render)") : QString())
        : QStringLiteral("time = creation + first frame (µs of the main thread's CPU time, N instances, medians)");
    out(QStringLiteral("Per instance: %1; objects and items alive after the first frame; resident set growth (KiB, in a "
                       "fresh process)%2. Three sides: K = Korel, Qt = the stock counterpart, look = the stock counterpart "
                       "dressed in plain QML to our look. '!' = over goal (%3 %4x Qt and %5x look, objects and items "
                       "%6x look%7).")
            .arg(figure,
                 o.batches ? QStringLiteral("; render batches of %1 instances, opaque+alpha").arg(kBatchInstances) : QString(),
                 o.instructions ? QStringLiteral("instructions") : QStringLiteral("time"))
            .arg(kPlainGoal).arg(kLookGoal).arg(kCountGoal)
            .arg(o.batches ? QStringLiteral(", batches %1 over Qt").arg(kBatchGoal) : QString()));
    QStringList head{QStringLiteral("type").leftJustified(12), QStringLiteral("counterpart").leftJustified(20)};
    if (o.instructions)
        head << cell(QStringLiteral("NI"), 4) << cell(QStringLiteral("K kIr"), 8) << cell(QStringLiteral("Qt kIr"), 8)
             << cell(QStringLiteral("look kIr"), 8) << cell(QStringLiteral("K/Qt"), 6) << cell(QStringLiteral("K/look"), 6);
    head << cell(QStringLiteral("N"), 6) << cell(QStringLiteral("K µs"), 7) << cell(QStringLiteral("Qt µs"), 7)
         << cell(QStringLiteral("look µs"), 7) << cell(QStringLiteral("K/Qt"), 6) << cell(QStringLiteral("K/look"), 6)
         << cell(QStringLiteral("obj K/Qt/look"), 17) << cell(QStringLiteral("K/look"), 6)
         << cell(QStringLiteral("item K/Qt/look"), 17) << cell(QStringLiteral("K/look"), 6)
         << cell(QStringLiteral("KiB K/Qt/look"), 23);
    if (o.batches)
        head << cell(QStringLiteral("batches K/Qt/look"), 23);
    out(head.join(QLatin1Char(' ')));
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.entry->name);
        auto total = [](const SideResult &s) { return s.ok ? s.total() : NAN; };
        const double kt = total(r.korel), qt = total(r.qt), lt = total(r.look);
        bool overT = false, overO = false, overI = false, overN = false, overB = false;
        QStringList line{name.leftJustified(12), QString::fromLatin1(r.entry->counterpart).leftJustified(20)};
        if (o.instructions) {
            const double ki = r.korel.instructions / 1000, qi = r.qt.instructions / 1000, li = r.look.instructions / 1000;
            line << cell(QString::number(r.instructionsN), 4) << cell(num(ki), 8) << cell(num(qi), 8) << cell(num(li), 8)
                 << cell(ratio(ki, qi, kPlainGoal, &overN), 6) << cell(ratio(ki, li, kLookGoal, &overN), 6);
        }
        const double timePlain = o.instructions ? 0 : kPlainGoal, timeLook = o.instructions ? 0 : kLookGoal;
        line << cell(QString::number(r.n), 6) << cell(num(kt), 7) << cell(num(qt), 7) << cell(num(lt), 7)
             << cell(ratio(kt, qt, timePlain, &overT), 6) << cell(ratio(kt, lt, timeLook, &overT), 6)
             << cell(triple(r.korel.objects, r.qt.objects, r.look.objects), 17)
             << cell(ratio(r.korel.objects, r.look.objects, kCountGoal, &overO), 6)
             << cell(triple(r.korel.items, r.qt.items, r.look.items), 17)
             << cell(ratio(r.korel.items, r.look.items, kCountGoal, &overI), 6)
             << cell(triple(r.korel.rssKiB, r.qt.rssKiB, r.look.rssKiB, 2), 23);
        if (o.batches) {
            const int kb = batchTotal(r.korel), qb = batchTotal(r.qt);
            overB = kb >= 0 && qb >= 0 && kb > qb + kBatchGoal;
            line << cell(QStringLiteral("%1/%2/%3%4").arg(batchText(r.korel), batchText(r.qt), batchText(r.look),
                                                          overB ? QStringLiteral("!") : QStringLiteral(" ")), 23);
        }
        out(line.join(QLatin1Char(' ')));
        QStringList what;
        if (overN) what << QStringLiteral("instructions");
        if (overT) what << QStringLiteral("time");
        if (overO) what << QStringLiteral("objects");
        if (overI) what << QStringLiteral("items");
        if (overB) what << QStringLiteral("batches");
        if (!what.isEmpty())
            overGoal << QStringLiteral("%1 (%2)").arg(name, what.join(QStringLiteral(", ")));
        for (Side side : kSides) {
            const SideResult &s = r.of(side);
            const QString who = side == Side::Korel ? name
                              : QString::fromLatin1(r.entry->counterpart) + (side == Side::Look ? QStringLiteral(" (look)") : QString());
            if (!s.ok)
                notes << QStringLiteral("%1: n/a: %2").arg(who, s.why);
            if (s.messages.count)
                notes << QStringLiteral("%1: %2 warnings, first: %3").arg(who).arg(s.messages.count).arg(s.messages.first);
            if (o.batches && s.ok && s.opaqueBatches < 0)
                notes << QStringLiteral("%1: batches n/a").arg(who);
        }
    }
}

void breakdown(const std::vector<Row> &rows)
{
    out(QString());
    out(QStringLiteral("Breakdown per instance (µs of CPU time), K/Qt/look: creation / first frame / destruction; malloc "
                       "heap growth (KiB, in a fresh process)."));
    out(QStringLiteral("%1 %2 %3 %4 %5")
            .arg(QStringLiteral("type").leftJustified(12), cell(QStringLiteral("create"), 20), cell(QStringLiteral("frame"), 20),
                 cell(QStringLiteral("destroy"), 20), cell(QStringLiteral("heap"), 23)));
    for (const Row &r : rows) {
        auto m = [&r](Side side, std::vector<double> SideResult::*v) {
            const SideResult &s = r.of(side);
            return s.ok ? median(s.*v) : NAN;
        };
        auto three = [&](std::vector<double> SideResult::*v) {
            return triple(m(Side::Korel, v), m(Side::Qt, v), m(Side::Look, v));
        };
        out(QStringLiteral("%1 %2 %3 %4 %5")
                .arg(QString::fromLatin1(r.entry->name).leftJustified(12), cell(three(&SideResult::create), 20),
                     cell(three(&SideResult::frame), 20), cell(three(&SideResult::destroy), 20),
                     cell(triple(r.korel.heapKiB, r.qt.heapKiB, r.look.heapKiB, 2), 23)));
    }
}

void selection(const std::vector<Row> &rows, QStringList &overGoal, QStringList &notes)
{
    bool any = false;
    for (const Row &r : rows)
        any = any || r.entry->kind == Kind::View;
    if (!any)
        return;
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

void coldStart(const std::vector<ColdRun> &cold, const ReportOptions &o, QStringList &overGoal)
{
    const int onPage = kEntryCount - int(o.coldSkip.size());
    for (const ColdRun &run : cold) {
        const ColdResult &c = run.result;
        const QString app = QString::fromLatin1(appName(run.app));
        const bool goal = run.app == AppKind::Widgets;
        out(QString());
        out(QStringLiteral("Cold start in a %1: engine creation to first frame of a page with one of each of %2 types, "
                           "against the stock page in the same kind of application%3")
                .arg(app).arg(onPage).arg(goal ? QStringLiteral(" (goal 1.2x)") : QString()));
        if (!c.ok) {
            out(QStringLiteral("n/a (%1)").arg(c.why));
            continue;
        }
        auto med = [&](const QString &variant, bool cpu) {
            std::vector<double> v;
            for (const ColdSample &s : c.samples.value(variant))
                v.push_back(cpu ? s.cpuMs : s.ms);
            return median(v);
        };
        const bool counted = c.instructions.size() == kColdVariants.size();
        bool overWall = false, overCount = false;
        const double k = med("korel", false), q = med("qtquick", false);
        out(QStringLiteral("  wall time, median:  korel %1 ms   qtquick %2 ms   ratio %3")
                .arg(num(k), num(q), ratio(k, q, counted ? 0 : (goal ? kColdGoal : 0), &overWall)));
        const double kc = med("korel", true), qc = med("qtquick", true);
        out(QStringLiteral("  CPU time, median:   korel %1 ms   qtquick %2 ms   ratio %3").arg(num(kc), num(qc), ratio(kc, qc)));
        // The split is a chain of differences in one measure, so its three
        // parts add up to the difference of the totals, sign for sign.
        double total[4];
        QString unit;
        int prec = 1;
        if (counted) {
            const double ki = c.instructions.value("korel") / 1e6, qi = c.instructions.value("qtquick") / 1e6;
            out(QStringLiteral("  instructions:       korel %1 M   qtquick %2 M   ratio %3")
                    .arg(num(ki), num(qi), ratio(ki, qi, goal ? kColdGoal : 0, &overCount)));
            for (int i = 0; i < 4; ++i)
                total[i] = c.instructions.value(kColdVariants.at(i)) / 1e6;
            unit = QStringLiteral("M instructions");
        } else {
            for (int i = 0; i < 4; ++i)
                total[i] = med(kColdVariants.at(i), true);
            unit = QStringLiteral("ms of CPU time, medians; a few ms either way are noise");
        }
        // kColdVariants: korel, qtquick, import, theme.
        const double kk = total[0], qq = total[1], imp = total[2], th = total[3];
        out(QStringLiteral("  split (%1): korel - qtquick = %2 = importing Korel %3 + creating KTheme %4 + our controls "
                           "instead of the stock ones %5")
                .arg(unit, signedNum(kk - qq, prec), signedNum(imp - qq, prec), signedNum(th - imp, prec),
                     signedNum(kk - th, prec)));
        if (goal && (overWall || overCount))
            overGoal << QStringLiteral("cold start (%1)").arg(app);
        if (o.detail) {
            for (const QString &variant : kColdVariants) {
                QStringList v;
                for (const ColdSample &s : c.samples.value(variant))
                    v << num(s.ms) + QLatin1Char('/') + num(s.cpuMs);
                out(QStringLiteral("  %1 samples (wall/CPU): %2").arg(variant, v.join(QLatin1Char(' '))));
            }
        }
    }
    if (!cold.empty() && !o.coldSkip.isEmpty())
        out(QStringLiteral("left off the pages (not ready): %1").arg(o.coldSkip.join(QStringLiteral(", "))));
}

void histograms(const std::vector<Row> &rows)
{
    out(QString());
    out(QStringLiteral("Live objects per instance by type (Korel | Qt | look), and samples (µs per instance, create+frame):"));
    for (const Row &r : rows) {
        out(QStringLiteral("%1 vs %2").arg(QString::fromLatin1(r.entry->name), QString::fromLatin1(r.entry->counterpart)));
        QSet<QString> types;
        for (Side side : kSides) {
            const QHash<QString, double> &h = r.of(side).histogram;
            for (auto it = h.cbegin(); it != h.cend(); ++it)
                types.insert(it.key());
        }
        QStringList sorted(types.cbegin(), types.cend());
        std::sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
            const double da = r.korel.histogram.value(a) - r.qt.histogram.value(a);
            const double db = r.korel.histogram.value(b) - r.qt.histogram.value(b);
            return da != db ? da > db : a < b;
        });
        for (const QString &t : std::as_const(sorted))
            out(QStringLiteral("    %1 %2 | %3 | %4").arg(t.leftJustified(36), cell(num(r.korel.histogram.value(t), 2), 7),
                                                          cell(num(r.qt.histogram.value(t), 2), 7),
                                                          cell(num(r.look.histogram.value(t), 2), 7)));
        for (Side side : kSides) {
            const SideResult &s = r.of(side);
            QStringList v;
            for (size_t i = 0; i < s.create.size(); ++i)
                v << num(s.create[i] + s.frame[i]);
            out(QStringLiteral("    samples %1: %2").arg(QString::fromLatin1(sideName(side)).leftJustified(5), v.join(QLatin1Char(' '))));
        }
    }
}

} // namespace

void out(const QString &line)
{
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void progress(const QString &s)
{
    std::fprintf(stderr, "korel-bench: %s\n", qPrintable(s));
}

void printReport(const std::vector<Row> &rows, const std::vector<ColdRun> &cold, const ReportOptions &o)
{
    QStringList notes, overGoal;
    if (!rows.empty()) {
        mainTable(rows, o, overGoal, notes);
        breakdown(rows);
        selection(rows, overGoal, notes);
    }
    coldStart(cold, o, overGoal);
    if (o.detail && !rows.empty())
        histograms(rows);
    if (!o.instructionsWhy.isEmpty())
        notes << QStringLiteral("instructions not counted: %1").arg(o.instructionsWhy);
    for (const Row &r : rows) {
        for (Side side : kSides) {
            const SideResult &s = r.of(side);
            if (o.instructions && s.ok && std::isnan(s.instructions))
                notes << QStringLiteral("%1 (%2): instructions n/a: %3")
                             .arg(QString::fromLatin1(r.entry->name), QLatin1String(sideName(side)), s.instructionsWhy);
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
}

} // namespace bench
