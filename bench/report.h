#pragma once

// The report: the per-instance table, the breakdown, the selection figures,
// the cold starts and the live objects by type, as plain text on stdout.

#include "children.h"
#include "harness.h"
#include "pairs.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace bench {

// Goals per instance: against the stock control, and against the stock
// control dressed to our look; batches over the stock control's; the cold start.
constexpr double kPlainGoal = 1.3, kLookGoal = 1.1, kCountGoal = 1.1, kColdGoal = 1.2, kSelectGoalMs = 50;
constexpr int kBatchGoal = 2;

struct Row
{
    const Entry *entry = nullptr;
    int n = 0;             // instances per timed repetition
    int instructionsN = 0; // instances under callgrind, 0 when not counted
    SideResult korel, qt, look;
    bool selectRan = false;
    std::vector<std::pair<QString, SelectResult>> selects; // by model kind

    SideResult &of(Side s) { return s == Side::Korel ? korel : s == Side::Qt ? qt : look; }
    const SideResult &of(Side s) const { return s == Side::Korel ? korel : s == Side::Qt ? qt : look; }
};

struct ColdRun
{
    AppKind app;
    ColdResult result;
};

struct ReportOptions
{
    bool detail = false;
    bool instructions = false;
    bool batches = false; // counted (the RHI renderer)
    QString instructionsWhy; // why the instructions are not counted, if asked for
    QStringList coldSkip;
};

void out(const QString &line);
void progress(const QString &s);

void printReport(const std::vector<Row> &rows, const std::vector<ColdRun> &cold, const ReportOptions &o);

} // namespace bench
