// korel-bench-style: what each control costs under Korel.Style against the
// same control under Basic, Qt's cheapest style. For every row it starts one
// child per style (the style can be chosen once per process), which counts
// the objects and items alive per instance after the first frame, and runs
// it under callgrind for the instructions of creation and the first frame.
//
//   korel-bench-style [--only NAME[,NAME...]] [--jobs J] [--list]
// Child, under callgrind:
//   QT_QUICK_CONTROLS_STYLE=<style> valgrind --tool=callgrind --instr-atstart=no \
//       korel-bench-style --child NAME

#include "census.h"
#include "harness.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "demo.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef KOREL_BENCH_CALLGRIND
#include <valgrind/callgrind.h>
#endif

using namespace bench;

namespace {

// Every type the style draws that stands alone: the window, the selection
// rectangle and the tree delegate need a window, a table or a tree around
// them and are measured in the pages instead. Popups are open, so that they
// draw. `n` is the instances counted: fewer for the heavy ones.
struct Row
{
    const char *name;
    int n;
    const char *declaration;
};

const Row kRows[] = {
    {"BusyIndicator", 100, "BusyIndicator { running: false }"},
    {"Button", 200, R"(Button { text: "Button" })"},
    {"Button+icon", 200, R"(Button { text: "Button"; icon.source: "@ICON@" })"},
    {"CheckBox", 200, R"(CheckBox { text: "Check" })"},
    {"CheckDelegate", 100, R"(CheckDelegate { text: "Check"; width: 200 })"},
    {"ComboBox", 50, R"(ComboBox { model: ["One", "Two", "Three"] })"},
    {"DelayButton", 100, R"(DelayButton { text: "Hold" })"},
    {"Dial", 100, "Dial { value: 0.5 }"},
    {"Dialog", 20, R"(Dialog { title: "Dialog"; visible: true; standardButtons: Dialog.Ok | Dialog.Cancel })"},
    {"DialogButtonBox", 50, "DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }"},
    {"Drawer", 20, "Drawer { width: 100; height: 100; visible: true }"},
    {"Frame", 200, "Frame { width: 100; height: 60 }"},
    {"GroupBox", 100, R"(GroupBox { title: "Group"; width: 100; height: 60 })"},
    {"HorizontalHeaderView", 20, R"(HorizontalHeaderView { width: 200; height: 30; model: ["A", "B", "C"] })"},
    {"VerticalHeaderView", 20, R"(VerticalHeaderView { width: 40; height: 100; model: ["1", "2", "3"] })"},
    {"ItemDelegate", 200, R"(ItemDelegate { text: "Item"; width: 200 })"},
    {"Label", 200, R"(Label { text: "Label" })"},
    {"Menu", 20, R"(Menu { visible: true; MenuItem { text: "Cut" } MenuItem { text: "Copy" } MenuSeparator { } MenuItem { text: "Paste" } })"},
    {"MenuBar", 50, R"(MenuBar { Menu { title: "File" } Menu { title: "Edit" } })"},
    {"MenuBarItem", 200, R"(MenuBarItem { text: "File" })"},
    {"MenuItem", 200, R"(MenuItem { text: "Cut"; width: 200 })"},
    {"MenuSeparator", 200, "MenuSeparator { width: 200 }"},
    {"Page", 100, "Page { width: 100; height: 60 }"},
    {"PageIndicator", 100, "PageIndicator { count: 4 }"},
    {"Pane", 200, "Pane { width: 100; height: 60 }"},
    {"Popup", 50, "Popup { width: 100; height: 60; visible: true }"},
    {"ProgressBar", 200, "ProgressBar { value: 0.5 }"},
    {"RadioButton", 200, R"(RadioButton { text: "Radio" })"},
    {"RadioDelegate", 100, R"(RadioDelegate { text: "Radio"; width: 200 })"},
    {"RangeSlider", 100, "RangeSlider { first.value: 0.25; second.value: 0.75 }"},
    {"RoundButton", 200, R"(RoundButton { text: "+" })"},
    {"ScrollBar", 200, "ScrollBar { height: 100; size: 0.3; active: true; policy: ScrollBar.AlwaysOn }"},
    {"ScrollIndicator", 200, "ScrollIndicator { height: 100; size: 0.3; active: true }"},
    {"ScrollView", 50, R"(ScrollView { width: 100; height: 60; Label { text: "A\nB\nC\nD\nE" } })"},
    {"Slider", 200, "Slider { value: 0.5 }"},
    {"SpinBox", 100, "SpinBox { value: 5 }"},
    {"SplitView", 20, "SplitView { width: 200; height: 60; Item { implicitWidth: 100 } Item { } }"},
    {"StackView", 50, "StackView { width: 100; height: 60; initialItem: Item { } }"},
    {"SwipeDelegate", 100, R"(SwipeDelegate { text: "Swipe"; width: 200 })"},
    {"SwipeView", 50, "SwipeView { width: 100; height: 60; Item { } Item { } }"},
    {"Switch", 200, R"(Switch { text: "Switch" })"},
    {"SwitchDelegate", 100, R"(SwitchDelegate { text: "Switch"; width: 200 })"},
    {"TabBar", 50, R"(TabBar { width: 200; TabButton { text: "One" } TabButton { text: "Two" } })"},
    {"TabButton", 200, R"(TabButton { text: "Tab"; width: 100 })"},
    {"TextArea", 100, R"(TextArea { text: "Two\nlines" })"},
    {"TextField", 200, R"(TextField { text: "Text" })"},
    {"ToolBar", 100, "ToolBar { width: 200 }"},
    {"ToolButton", 200, R"(ToolButton { text: "Tool" })"},
    {"ToolSeparator", 200, "ToolSeparator { }"},
    {"ToolTip", 20, R"(ToolTip { text: "Tip"; visible: true })"},
    {"Tumbler", 20, "Tumbler { model: 10 }"},
    {"MonthGrid", 10, "MonthGrid { month: Calendar.December; year: 2026 }"},
    {"DayOfWeekRow", 50, "DayOfWeekRow { }"},
    {"WeekNumberColumn", 50, "WeekNumberColumn { month: Calendar.December; year: 2026 }"},
};

const Row *findRow(const QString &name)
{
    for (const Row &r : kRows) {
        if (name == QLatin1String(r.name))
            return &r;
    }
    return nullptr;
}

QString documentText(const Row &r)
{
    return QStringLiteral("import QtQuick\nimport QtQuick.Controls\n")
           + QString::fromUtf8(r.declaration).replace(QLatin1String("@ICON@"),
                                                     QUrl::fromLocalFile(QStringLiteral(KOREL_ICON_FILE)).toString());
}

const char *const kStyles[] = {"Basic", "Korel.Style"};

// ---------------------------------------------------------------- child

// Counts first (the census sees every object the instances made), then the
// instructions of n new instances' creation and first frame.
int childMain(const QString &name)
{
    const Row *r = findRow(name);
    if (!r) {
        std::fprintf(stderr, "korel-bench-style: no row %s\n", qPrintable(name));
        return 2;
    }
    Harness h;
    QString why = h.loadData(0);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "korel-bench-style: %s\n", qPrintable(why));
        return 1;
    }
    QQmlComponent *c = h.compile(documentText(*r), QString::fromLatin1(r->name), &why);
    SideResult warm;
    Counts counts;
    if (!c || !h.repetition(c, r->n, warm) || !h.count(c, r->n, counts, &why)) {
        std::fprintf(stderr, "korel-bench-style: %s: %s\n", r->name, qPrintable(why.isEmpty() ? warm.why : why));
        return 1;
    }
    h.settle();
    QQuickItem *container = h.newContainer();
#ifdef KOREL_BENCH_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
    bool ok = h.populate(c, container, r->n, &why) && h.frame();
#ifdef KOREL_BENCH_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    if (!ok) {
        std::fprintf(stderr, "korel-bench-style: %s: %s\n", r->name, qPrintable(why.isEmpty() ? QStringLiteral("no frame rendered") : why));
        return 1;
    }
    std::printf("counted %d objects %.3f items %.3f\n", r->n, counts.objects, counts.items);
    std::fflush(stdout);
    delete container;
    return 0;
}

// ---------------------------------------------------------------- parent

struct Figures
{
    double instructions = NAN, objects = NAN, items = NAN;
    QString why;
};

struct Job
{
    const Row *row;
    int style;
    Figures *result;
};

void runJobs(std::vector<Job> &jobs, int parallel)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    static const QRegularExpression collected(QStringLiteral("Collected\\s*:\\s*([0-9]+)"));
    static const QRegularExpression counted(QStringLiteral("counted (\\d+) objects ([0-9.]+) items ([0-9.]+)"));
    size_t next = 0, done = 0;
    std::vector<std::unique_ptr<QProcess>> running(jobs.size());
    auto start = [&](size_t i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QString::fromLatin1(kStyles[jobs[i].style]));
        p->setProcessEnvironment(env);
        p->start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                            QStringLiteral("--callgrind-out-file=/dev/null"), QCoreApplication::applicationFilePath(),
                            QStringLiteral("--child"), QString::fromLatin1(jobs[i].row->name)});
        running[i] = std::move(p);
    };
    while (done < jobs.size()) {
        size_t active = 0;
        for (size_t i = 0; i < next; ++i)
            active += running[i] ? 1 : 0;
        while (next < jobs.size() && active < size_t(parallel)) {
            start(next++);
            ++active;
        }
        for (size_t i = 0; i < next; ++i) {
            QProcess *p = running[i].get();
            if (!p || !p->waitForFinished(50))
                continue;
            Figures &f = *jobs[i].result;
            const QString err = QString::fromUtf8(p->readAllStandardError());
            const QRegularExpressionMatch c = counted.match(QString::fromUtf8(p->readAllStandardOutput()));
            const QRegularExpressionMatch ir = collected.match(err);
            if (p->exitCode() == 0 && c.hasMatch() && ir.hasMatch()) {
                f.instructions = ir.captured(1).toDouble() / c.captured(1).toDouble();
                f.objects = c.captured(2).toDouble();
                f.items = c.captured(3).toDouble();
            } else {
                static const QRegularExpression own(QStringLiteral("korel-bench-style: ([^\n]*)"));
                const QRegularExpressionMatch m = own.match(err);
                f.why = m.hasMatch() ? m.captured(1) : QStringLiteral("child failed");
            }
            running[i].reset();
            ++done;
            std::fprintf(stderr, "\r%zu of %zu children done", done, jobs.size());
        }
    }
    std::fprintf(stderr, "\n");
}

QString ratio(double a, double b)
{
    if (std::isnan(a) || std::isnan(b) || b <= 0)
        return QStringLiteral("-");
    return QString::number(a / b, 'f', 2) + (a / b > 1.0 + 1e-9 ? QStringLiteral("x!") : QStringLiteral("x "));
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    QQuickStyle::setStyle(qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")
                              ? QStringLiteral("Basic") : qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE"));
    // The harness's shared models, which the rows here leave empty.
    korelDemoRegisterTypes();
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("korel-bench-style"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Each control under Korel.Style against the same control under Basic."));
    parser.addHelpOption();
    const QCommandLineOption onlyOpt(QStringLiteral("only"), QStringLiteral("Run only these rows, comma separated."), QStringLiteral("NAMES"));
    const QCommandLineOption jobsOpt(QStringLiteral("jobs"), QStringLiteral("Callgrind children at once (default 4)."), QStringLiteral("J"), QStringLiteral("4"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("List the rows and exit."));
    const QCommandLineOption childOpt(QStringLiteral("child"), QStringLiteral("Child, under callgrind: one row in this process's style."), QStringLiteral("NAME"));
    parser.addOptions({onlyOpt, jobsOpt, listOpt, childOpt});
    parser.process(app);

    if (parser.isSet(listOpt)) {
        for (const Row &r : kRows)
            std::printf("%s\n", r.name);
        return 0;
    }
    if (parser.isSet(childOpt)) {
        census::install();
        installMessageHandler();
        return childMain(parser.value(childOpt));
    }

#ifndef KOREL_BENCH_CALLGRIND
    std::fprintf(stderr, "korel-bench-style: built without valgrind/callgrind.h (install valgrind and rebuild)\n");
    return 1;
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        std::fprintf(stderr, "korel-bench-style: no valgrind on the PATH (scripts/bench.sh --instructions installs it)\n");
        return 1;
    }
    std::vector<const Row *> rows;
    if (parser.isSet(onlyOpt)) {
        for (const QString &name : parser.value(onlyOpt).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Row *r = findRow(name);
            if (!r) {
                std::fprintf(stderr, "korel-bench-style: no row %s (--list shows them)\n", qPrintable(name));
                return 2;
            }
            rows.push_back(r);
        }
    } else {
        for (const Row &r : kRows)
            rows.push_back(&r);
    }

    std::vector<Figures> figures(rows.size() * 2);
    std::vector<Job> jobs;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int s = 0; s < 2; ++s)
            jobs.push_back({rows[i], s, &figures[i * 2 + s]});
    }
    runJobs(jobs, std::max(1, parser.value(jobsOpt).toInt()));

    std::printf("korel-bench-style: Qt %s, software rendering, QQmlApplicationEngine. Per instance: instructions (thousands) of "
                "creation and first frame under callgrind, objects and items alive after the first frame; Korel.Style against Basic, "
                "'!' over 1.0x.\n", qVersion());
    std::printf("%-22s %5s %10s %10s %7s %13s %7s %13s %7s\n", "type", "N", "Basic kIr", "Korel kIr", "kIr",
                "obj B/K", "obj", "item B/K", "item");
    int over = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Figures &b = figures[i * 2], &k = figures[i * 2 + 1];
        if (!b.why.isEmpty() || !k.why.isEmpty()) {
            std::printf("%-22s failed: %s\n", rows[i]->name, qPrintable(!b.why.isEmpty() ? QStringLiteral("Basic: ") + b.why
                                                                                       : QStringLiteral("Korel.Style: ") + k.why));
            ++over;
            continue;
        }
        const QString r1 = ratio(k.instructions, b.instructions), r2 = ratio(k.objects, b.objects), r3 = ratio(k.items, b.items);
        over += (r1 + r2 + r3).count(QLatin1Char('!')) > 0 ? 1 : 0;
        std::printf("%-22s %5d %10.1f %10.1f %7s %6.1f/%-6.1f %7s %6.1f/%-6.1f %7s\n", rows[i]->name, rows[i]->n,
                    b.instructions / 1000, k.instructions / 1000, qPrintable(r1), b.objects, k.objects, qPrintable(r2),
                    b.items, k.items, qPrintable(r3));
    }
    std::printf("%d of %zu rows over 1.0x Basic or failed.\n", over, rows.size());
    return 0;
}
