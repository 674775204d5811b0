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

constexpr double kInstructionGoal = 1.25, kTimeGoal = 1.25, kCountGoal = 1.25, kColdGoal = 1.2, kSelectGoalMs = 50;

struct Row
{
    const Entry *entry = nullptr;
    int n = 0;             // instances per timed repetition
    int instructionsN = 0; // instances under callgrind, 0 when not counted
    SideResult korel, qt;
    bool selectRan = false;
    std::vector<std::pair<QString, SelectResult>> selects; // by model kind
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
    QString instructionsWhy; // why the instructions are not counted, if asked for
    QStringList coldSkip;
};

void out(const QString &line);
void progress(const QString &s);

void printReport(const std::vector<Row> &rows, const std::vector<ColdRun> &cold, const ReportOptions &o);

} // namespace bench
