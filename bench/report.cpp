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

void mainTable(const std::vector<Row> &rows, const ReportOptions &o, QStringList &overGoal, QStringList &notes)
{
    out(QString());
    if (o.instructions) {
        out(QStringLiteral("Per instance: instructions (thousands) of creation and first frame, counted by callgrind on "
                           "the instances of column NI; time = creation + first frame (µs of the main thread's CPU time, "
                           "N instances, medians); objects and items alive after the first frame; resident set growth "
                           "(KiB, in a fresh process). Ratio = Korel / Qt; '!' = over goal (instructions and counts 1.25x)."));
    } else {
        out(QStringLiteral("Per instance: time = creation + first frame (µs of the main thread's CPU time); objects and items "
                           "alive after the first frame; resident set growth (KiB, in a fresh process). "
                           "Ratio = Korel / Qt; '!' = over goal (time and counts 1.25x)."));
    }
    QStringList head{QStringLiteral("type").leftJustified(12), QStringLiteral("counterpart").leftJustified(20)};
    if (o.instructions)
        head << cell(QStringLiteral("NI"), 4) << cell(QStringLiteral("K kIr"), 8) << cell(QStringLiteral("Qt kIr"), 8)
             << cell(QStringLiteral("ratio"), 7);
    head << cell(QStringLiteral("N"), 6) << cell(QStringLiteral("K µs"), 8) << cell(QStringLiteral("Qt µs"), 8)
         << cell(QStringLiteral("ratio"), 7) << cell(QStringLiteral("K obj"), 7) << cell(QStringLiteral("Qt obj"), 7)
         << cell(QStringLiteral("ratio"), 7) << cell(QStringLiteral("K item"), 7) << cell(QStringLiteral("Qt item"), 7)
         << cell(QStringLiteral("ratio"), 7) << cell(QStringLiteral("K KiB"), 7) << cell(QStringLiteral("Qt KiB"), 7);
    out(head.join(QLatin1Char(' ')));
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.entry->name);
        const double kt = r.korel.ok ? r.korel.total() : NAN, qt = r.qt.ok ? r.qt.total() : NAN;
        bool overT = false, overO = false, overI = false, overN = false;
        QStringList line{name.leftJustified(12), QString::fromLatin1(r.entry->counterpart).leftJustified(20)};
        if (o.instructions) {
            const double ki = r.korel.instructions / 1000, qi = r.qt.instructions / 1000;
            line << cell(QString::number(r.instructionsN), 4) << cell(num(ki), 8) << cell(num(qi), 8)
                 << cell(ratio(ki, qi, kInstructionGoal, &overN), 7);
        }
        line << cell(QString::number(r.n), 6) << cell(num(kt), 8) << cell(num(qt), 8)
             << cell(ratio(kt, qt, o.instructions ? 0 : kTimeGoal, &overT), 7)
             << cell(num(r.korel.objects), 7) << cell(num(r.qt.objects), 7)
             << cell(ratio(r.korel.objects, r.qt.objects, kCountGoal, &overO), 7)
             << cell(num(r.korel.items), 7) << cell(num(r.qt.items), 7)
             << cell(ratio(r.korel.items, r.qt.items, kCountGoal, &overI), 7)
             << cell(num(r.korel.rssKiB, 2), 7) << cell(num(r.qt.rssKiB, 2), 7);
        out(line.join(QLatin1Char(' ')));
        QStringList what;
        if (overN) what << QStringLiteral("instructions");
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
}

void breakdown(const std::vector<Row> &rows)
{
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
        for (const SideResult *s : {&r.korel, &r.qt}) {
            if (o.instructions && s->ok && std::isnan(s->instructions))
                notes << QStringLiteral("%1: instructions n/a: %2")
                             .arg(QString::fromLatin1(s == &r.korel ? r.entry->name : r.entry->counterpart), s->instructionsWhy);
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
