#pragma once

// The child processes. Memory, instruction counts and cold starts are each
// measured in a fresh process, where nothing freed earlier is there to be
// reused and nothing compiled earlier is cached; the parent starts them and
// reads one line of figures from each.

#include "harness.h"
#include "pairs.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace bench {

// What the children are started with besides their own arguments: the
// engine option (all of them) and the --try documents (the sides' children).
void setChildArguments(const QStringList &engineArgs, const QStringList &tryArgs);

// ---- parent side

// Memory per instance of one side.
void memoryChild(const Entry &e, Side side, int n, SideResult &r);

// Render batches (opaque and alpha) of one side's n instances in one frame,
// as the RHI renderer reports them; false where they could not be counted.
bool batchChild(const Entry &e, Side side, int n, SideResult &r);

// Instructions per instance of creation and first frame, counted by callgrind,
// for every side asked for; runs up to `jobs` children at once. Under the RHI
// renderer only the main thread's count (creation, polish, sync and render)
// is taken: the driver rasterizes on threads of its own.
struct InstructionJob
{
    const Entry *entry;
    Side side;
    int n;
    SideResult *result;
    QString why; // when the count failed
};
bool callgrindAvailable(QString *why);
void instructionChildren(std::vector<InstructionJob> &jobs, int parallel);

// Instances per side under callgrind: the counts per instance hold still,
// so far fewer than the timed runs need.
int instructionInstancesFor(Kind kind);

// The cold start of a page in a fresh application of either kind, in wall
// and CPU ms, and (under callgrind) instructions from engine creation to
// the first frame.
enum class AppKind { Widgets, Gui };
const char *appName(AppKind kind);
struct ColdSample { double ms = NAN, cpuMs = NAN; };
struct ColdResult
{
    bool ok = false;
    QString why;
    QHash<QString, std::vector<ColdSample>> samples; // by variant
    QHash<QString, double> instructions;             // by variant, when counted
};
ColdResult coldStarts(AppKind app, int runs, const QStringList &skip, bool instructions, int parallel);

// ---- child side

int memoryMain(Harness &h, const QString &arg);
int instructionsMain(Harness &h, const QString &arg);
int batchesMain(Harness &h, const QString &arg);

} // namespace bench
