// The count gate: QObjects and QQuickItems alive per instance after the first
// frame, for our side of every benchmark row, held to budgets written here.
// The counts come from Qt's object hooks and are exact, so the gate cannot
// flake: it fails when a change adds objects, and says so when a row has
// become cheaper, so that its budget can be lowered.

#include "census.h"
#include "harness.h"
#include "pairs.h"

#include <QQmlComponent>
#include <QQuickStyle>
#include <QtTest>

#include "demo.h"

namespace {

struct Budget
{
    const char *name;
    double objects, items; // per instance
};

// Our side's objects and items per instance after the first frame; the same
// on Qt 6.4 and 6.8. A fraction is an object shared by the instances: the
// faces' images, one texture per window, size and colours.
const Budget kBudgets[] = {
    {"KButton", 6.01, 4},
    {"KButtonSvg", 9, 4},
    {"KTextBox", 5, 3},
    {"KCheckBox", 4.01, 4},
    {"KSwitch", 7, 4},
    {"KSlider", 4, 4},
    {"KComboBox", 13, 5},
    {"KInputFloat", 10, 7},
    {"KInputString", 10, 7},
    {"KInputBool", 12.02, 9},
    {"KListView", 318.2, 236},
    {"KTableView", 395.2, 242},
    {"KPropertyPanel", 203.01, 91},
};

} // namespace

class TestCounts : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        // As in the benchmark: one thread renders, with no idle wait.
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        korelDemoRegisterTypes();
        bench::census::install();
    }

private slots:
    void initTestCase();
    void perInstance_data();
    void perInstance();

private:
    bench::Counts countSide(const bench::Entry &e, bench::Side side);
    std::unique_ptr<bench::Harness> m_harness;
};

void TestCounts::initTestCase()
{
    m_harness = std::make_unique<bench::Harness>(bench::EngineKind::Application);
    const QString error = m_harness->loadData();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A budget for every row, and a row for every budget.
    for (int i = 0; i < bench::kEntryCount; ++i) {
        bool found = false;
        for (const Budget &b : kBudgets)
            found = found || qstrcmp(b.name, bench::kEntries[i].name) == 0;
        QVERIFY2(found, bench::kEntries[i].name);
    }
    for (const Budget &b : kBudgets)
        QVERIFY2(bench::findEntry(QString::fromLatin1(b.name)), b.name);
}

bench::Counts TestCounts::countSide(const bench::Entry &e, bench::Side side)
{
    bench::Counts counts;
    QString why;
    QQmlComponent *c = m_harness->compile(e, side, &why);
    if (!c || !m_harness->probe(c, e, side, &why)) {
        qWarning("%s: %s", e.name, qPrintable(why));
        return counts;
    }
    if (!m_harness->count(c, bench::censusInstancesFor(e.kind), counts, &why))
        qWarning("%s: %s", e.name, qPrintable(why));
    delete c;
    return counts;
}

void TestCounts::perInstance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("objects");
    QTest::addColumn<double>("items");
    for (const Budget &b : kBudgets)
        QTest::newRow(b.name) << QString::fromLatin1(b.name) << b.objects << b.items;
}

void TestCounts::perInstance()
{
    QFETCH(QString, name);
    QFETCH(double, objects);
    QFETCH(double, items);
    const bench::Entry *e = bench::findEntry(name);
    QVERIFY(e);
    const bench::Counts ours = countSide(*e, bench::Side::Korel);
    const bench::Counts theirs = countSide(*e, bench::Side::Qt);
    const bench::Counts look = countSide(*e, bench::Side::Look);
    QVERIFY2(ours.objects > 0, "our side did not instantiate");
    qInfo("%s: %g objects, %g items per instance; %s: %g objects, %g items (%.2fx, %.2fx); dressed to our look: "
          "%g objects, %g items (%.2fx, %.2fx)", e->name, ours.objects, ours.items, e->counterpart, theirs.objects,
          theirs.items, ours.objects / theirs.objects, ours.items / theirs.items, look.objects, look.items,
          ours.objects / look.objects, ours.items / look.items);
    if (ours.objects > objects + 1e-9 || ours.items > items + 1e-9) {
        QStringList types;
        for (auto it = ours.histogram.cbegin(); it != ours.histogram.cend(); ++it)
            types << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        types.sort();
        QFAIL(qPrintable(QStringLiteral("%1 now makes %2 objects and %3 items per instance, over its budget of %4 and %5; "
                                        "by type: %6")
                             .arg(name).arg(ours.objects).arg(ours.items).arg(objects).arg(items)
                             .arg(types.join(QStringLiteral(", ")))));
    }
    if (ours.objects < objects - 1e-9 || ours.items < items - 1e-9)
        qInfo("%s is under its budget (%g objects, %g items): lower the budget to what it makes now", e->name,
              objects, items);
}

QTEST_MAIN(TestCounts)
#include "tst_counts.moc"
