// Growth: every type made and destroyed many times in one engine, and the
// repeated calls that build objects (initHead(), kopen(), the colour picker's
// pop-up) run many times, with the number of live QObjects checked after every
// round. Counted exactly through Qt's object hooks, so one object kept per
// round fails.
#include <QtQml>
#include <QtQuick>
#include <QtTest>

#include "census.h"
#include "demo.h"

namespace {

namespace census = bench::census;

using Census = QMap<QString, int>;

// Live objects by type: a round may replace objects by new ones of the same
// types (a rebuilt header), which is not growth.
Census takeCensus()
{
    // Counts are kept by type name and hold no pointers, so a census can still be compared after
    // the objects in it are gone.
    Census byType;
    for (QObject *o : std::as_const(census::alive()))
        ++byType[census::typeName(o)];
    return byType;
}

// What a view gives its delegates: their place and their model data.
class CellContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index MEMBER m_zero CONSTANT)
    Q_PROPERTY(int row MEMBER m_zero CONSTANT)
    Q_PROPERTY(int column MEMBER m_zero CONSTANT)
    Q_PROPERTY(QVariantMap model MEMBER m_model CONSTANT)
public:
    using QObject::QObject;

private:
    // Answers for index, row and column alike, so a cell made outside a view takes itself for the
    // one at 0, 0.
    int m_zero = 0;
    // A map gives the same syntax as a view's model object: model.edit_select yields false and
    // model.display yields 'x'.
    QVariantMap m_model{{QStringLiteral("edit_select"), false}, {QStringLiteral("display"), QStringLiteral("x")}};
};

// Filled by recordWarnings() and emptied by init(); types() and repeats() fail on whatever it
// holds after their last round.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Passes each message on to the handler that was installed before, so the test log still shows it,
// and keeps a copy of those that are neither debug nor info.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
    g_previousHandler(type, context, message);
}

// Cheap types: 2000 instances in rounds of 200; views and pop-ups: 200 in rounds of 20.
// KOREL_GROWTH_DIVISOR divides them all (the sanitizer run, many times slower,
// needs the code paths, not the full counts).
const int kDivisor = qMax(1, qEnvironmentVariableIntValue("KOREL_GROWTH_DIVISOR"));
// The qMax() keeps a round at one or more, because the loops step by it and would not end on 0.
// With a divisor of 50 the cheap types make 40 in rounds of 4, and the heavy ones 4 in rounds of
// 1, where 20 / 50 would give 0. Above 200, kHeavy itself is 0 and the heavy types run their
// baseline round with nothing to compare.
const int kCheap = 2000 / kDivisor, kCheapRound = qMax(1, 200 / kDivisor), kHeavy = 200 / kDivisor,
          kHeavyRound = qMax(1, 20 / kDivisor);
// These are calls on one lasting object, not instances: 1000 in rounds of 100, plus a first round
// for the baseline.
const int kRepeats = 1000 / kDivisor, kRepeatRound = qMax(1, 100 / kDivisor);

} // namespace

// Both tests work alike. Round 0 does the work once and settledBaseline() records what remains;
// each later round does the same work, and settledGrowth() must find no type with more live
// objects than that. The engine, window and cell context are shared by all rows, so what one row
// leaves behind is part of the next row's baseline and is not charged to it.
class tst_Growth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each data row, so a row answers for its own warnings; those logged during
    // initTestCase() are dropped here too.
    void init() { g_warnings.clear(); }
    void types_data();
    void types();
    void repeats_data();
    void repeats();

private:
    // Returns null on failure, with the reason in the component's errorString(). The caller
    // deletes the object.
    QObject *create(QQmlComponent &component);
    // Lets the garbage collector and deferred deletes finish what the round left.
    void settle();
    // Empty when the live objects got back to the baseline within five seconds, otherwise the last
    // description of the surplus.
    QString settledGrowth(const Census &baseline);
    Census settledBaseline();
    // The surplus over the baseline, empty when there is none.
    QString grownSince(const Census &baseline);

    // Deleted by cleanupTestCase() although it has a parent, because it has to go before the
    // census is uninstalled.
    QQmlEngine *m_engine = nullptr;
    // Has no parent; cleanupTestCase() deletes it, ahead of the engine.
    QQuickWindow *m_window = nullptr;
    // A child of the engine and destroyed with it, so it needs no delete of its own.
    QQmlContext *m_cellContext = nullptr;
};

// The census and the message handler come first, so that they are at work when the engine, the
// window and the tested types are created.
void tst_Growth::initTestCase()
{
    census::install();
    census::start();
    g_previousHandler = qInstallMessageHandler(recordWarnings);
    korelDemoRegisterTypes();
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral(KOREL_QML_DIR));
    m_window = new QQuickWindow;
    m_window->resize(800, 600);
    m_window->show();
    // Waits for the window to be shown, so that its own start-up is over before a row begins to
    // count.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Cells are meant to be made by a view, which gives them row, index and model.
    m_cellContext = new QQmlContext(m_engine->rootContext(), m_engine);
    // As context object it makes index, row, column and model resolve as plain names in the
    // declarations. The context owns it.
    m_cellContext->setContextObject(new CellContext(m_cellContext));
}

// The order matters. Objects that were parented to the window's content item go with the window
// while their engine still exists. The old message handler returns after both are gone, so
// warnings from the teardown still pass through recordWarnings().
void tst_Growth::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    delete m_engine;
    m_engine = nullptr;
    qInstallMessageHandler(g_previousHandler);
    census::uninstall(); // the census dies with the program, before Qt's last objects
}

// Creation is split in two so that the parent is set before completeCreate() finishes the bindings
// and runs the completion handlers, which then see it. An item gets a visual parent, which puts it
// in the scene without handing over ownership. Any other object gets the content item as its
// QObject parent. A null result skips both and is returned.
QObject *tst_Growth::create(QQmlComponent &component)
{
    QObject *o = component.beginCreate(m_cellContext);
    if (auto *item = qobject_cast<QQuickItem *>(o))
        item->setParentItem(m_window->contentItem());
    else if (o)
        o->setParent(m_window->contentItem());
    component.completeCreate();
    return o;
}

// The collection comes first, since objects it releases may be deleted through posted events.
// Those DeferredDelete events have to be sent explicitly: a test function runs outside an event
// loop, where processEvents() leaves them in the queue.
void tst_Growth::settle()
{
    m_engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The count once collections stop lowering it.
Census tst_Growth::settledBaseline()
{
    // Ends after five passes in a row without a change in the total, or after five seconds. A
    // baseline taken too early would be too high and could hide later growth. Starting last at -1
    // keeps the first pass from counting as steady: with totals of 900, 850, 850, 850, 850, 850,
    // 850 the second pass resets steady to 0 and the seventh brings it to 5.
    QDeadlineTimer deadline(5000);
    qsizetype last = -1;
    for (int steady = 0; steady < 5 && !deadline.hasExpired();) {
        settle();
        steady = census::alive().size() == last ? steady + 1 : 0;
        last = census::alive().size();
    }
    return takeCensus();
}

QString tst_Growth::settledGrowth(const Census &baseline)
{
    // Qt 6.8 collects incrementally, in time-limited steps: on a busy machine
    // the contexts of the round's objects go a few collections later. Growth
    // that is still there after five seconds of collecting stays for good.
    QDeadlineTimer deadline(5000);
    // The body runs at least once, and a round without growth leaves after the first pass; the
    // full five seconds are spent on a round that fails.
    QString growth;
    do {
        settle();
        growth = grownSince(baseline);
    } while (!growth.isEmpty() && !deadline.hasExpired());
    return growth;
}

// Types are compared one by one, so a loss in one does not hide a gain in another. From a baseline
// of 10 A and 3 B, a census of 8 A and 4 B gives "12 live objects, 13 at the start (B +1)", even
// though the total fell. A type missing from the baseline counts as 0 there, so all its objects
// are surplus.
QString tst_Growth::grownSince(const Census &baseline)
{
    // Fewer is fine: Qt's pixmap cache lets unused entries (and their texture
    // factories) expire on a timer.
    const Census now = takeCensus();
    QStringList grown;
    int before = 0, after = 0;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        after += it.value();
        if (it.value() > baseline.value(it.key()))
            grown << QStringLiteral("%1 +%2").arg(it.key()).arg(it.value() - baseline.value(it.key()));
    }
    if (grown.isEmpty())
        return {};
    for (int n : baseline)
        before += n;
    return QStringLiteral("%1 live objects, %2 at the start (%3)").arg(after).arg(before).arg(grown.join(QStringLiteral(", ")));
}

// Each row is a QML declaration without its imports, which types() puts in front. The row name
// also becomes part of the document's URL, so it has to suit one.
void tst_Growth::types_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perRound");
    const auto cheap = [](const char *name, const char *declaration) {
        QTest::newRow(name) << QString::fromUtf8(declaration) << kCheap << kCheapRound;
    };
    const auto heavy = [](const char *name, const char *declaration) {
        QTest::newRow(name) << QString::fromUtf8(declaration) << kHeavy << kHeavyRound;
    };
    cheap("FGBGBO", "FGBGBO { fg: ['red', 'green', 'blue', 'gray'] }");
    cheap("KButton", "KButton { text: 'Apply' }");
    cheap("KButtonSvg", "KButtonSvg { iconSource: 'qrc:/Controls/Icons/check.svg'; ktip: 'Tip' }");
    cheap("KButtonImage", "KButtonImage { iconSource: 'qrc:/Controls/Icons/check.svg' }");
    cheap("KButtonText", "KButtonText { text: 'More' }");
    cheap("KColorPicker", "KColorPicker { kcolor: 'red' }");
    cheap("KComboBox", "KComboBox { width: 150; model: [{ name: 'One' }, { name: 'Two' }] }");
    cheap("KCheckBox", "KCheckBox { text: 'Check'; checked: true }");
    cheap("KGrid", "KGrid { width: 200; height: 100; rows: 1; columns: 2; Rectangle { } Rectangle { } }");
    cheap("KHead", "KHead { width: 200; ktext: 'Head'; kiconType: 1; klineVisible: true }");
    cheap("KImage", "KImage { width: 24; height: 24; source: 'qrc:/Controls/Icons/check.svg'; color: 'red' }");
    cheap("KInputBase", "KInputBase { kname: 'Base'; ktip: 'Tip' }");
    cheap("KInputBool", "KInputBool { kname: 'Bool'; kvalue: true }");
    cheap("KInputColor", "KInputColor { kname: 'Colour'; kvalue: '#FFCC99' }");
    cheap("KInputEnum", "KInputEnum { kname: 'Enum'; koptions: [{ name: 'A', value: 0 }, { name: 'B', value: 1 }]; kvalue: 1 }");
    cheap("KInputFloat", "KInputFloat { kname: 'Float'; kvalue: 1.5 }");
    cheap("KInputFloatSlider", "KInputFloatSlider { kname: 'Slider'; kmin: 0; kmax: 10; kvalue: 5 }");
    cheap("KInputInt", "KInputInt { kname: 'Int'; kvalue: 3 }");
    cheap("KInputString", "KInputString { kname: 'String'; kvalue: 'Text' }");
    cheap("KListRow", "KListRow { width: 200; height: 30 }");
    cheap("KListCellText", "KListCellText { width: 100; height: 30; ktext: 'Text' }");
    cheap("KListCellTextBox", "KListCellTextBox { width: 100; height: 30 }");
    cheap("KListCellCheckBox", "KListCellCheckBox { width: 100; height: 30 }");
    cheap("KListCellSelect", "KListCellSelect { width: 100; height: 30 }");
    cheap("KListCellEdit", "KListCellEdit { width: 100; height: 30; keditNames: ['Edit', 'Remove'] }");
    cheap("KTableCellBase", "KTableCellBase { width: 100; height: 30 }");
    cheap("KTableCellText", "KTableCellText { width: 100; height: 30; ktext: 'Text' }");
    cheap("KTableCellSelect", "KTableCellSelect { width: 100; height: 30 }");
    cheap("KTableCellEdit", "KTableCellEdit { width: 100; height: 30; keditNames: ['Edit', 'Remove'] }");
    cheap("KSeperator", "KSeperator { width: 100; height: 1 }");
    cheap("KSlider", "KSlider { width: 200; value: 0.5 }");
    cheap("KSliderRange", "KSliderRange { width: 200; from: 0; to: 100; first.value: 25; second.value: 75 }");
    cheap("KSwitch", "KSwitch { checked: true }");
    cheap("KTab", "KTab { width: 400; knames: ['One', 'Two', 'Three'] }");
    cheap("KText", "KText { text: 'Text' }");
    cheap("KTextBox", "KTextBox { text: 'Text' }");
    // Three list rows make the view build its delegates, so header, rows and cells are all part of
    // what must go away again.
    heavy("KListView", R"(KListView {
            id: list; width: 600; height: 300
            kselectEnable: true
            kcolumnNameArray: ['', 'Name', 'Value']
            kcolumnWidthArray: [100, 1, 1]
            model: ListModel {
                ListElement { name: 'a'; value: 1; edit_select: false }
                ListElement { name: 'b'; value: 2; edit_select: true }
                ListElement { name: 'c'; value: 3; edit_select: false }
            }
            delegate: KListRow {
                kview: list
                krow: Row {
                    KListCellSelect { }
                    KListCellText { ktext: model.name }
                    KListCellTextBox { }
                }
            }
        })");
    // The chooser takes the first choice that matches, so the one for column 0 must stand before
    // the one without a column, which takes the rest. An undefined display is turned into ''
    // because assigning undefined to a string property logs a warning, and a warning fails the
    // row.
    heavy("KTableView", R"(KTableView {
            id: table; width: 600; height: 300
            kselectEnable: true
            kcolumnNameArray: ['', 'A', 'B']
            kcolumnWidthArray: [100, 1, 1]
            model: DemoTableModel { rows: 5; columns: 3 }
            delegate: DelegateChooser {
                DelegateChoice { column: 0; KTableCellSelect { kview: table } }
                DelegateChoice { KTableCellText { kview: table; ktext: model.display === undefined ? '' : model.display } }
            }
        })");
    // These rows create and destroy the pop-ups without calling an open function; repeats() covers
    // opening and closing.
    heavy("KPopup", "KPopup { ktitle: 'Title' }");
    heavy("KPopupNotify", "KPopupNotify { knotifyInfo: 'Saved' }");
    heavy("KFileDialog", "KFileDialog { title: 'File' }");
    heavy("KFolderDialog", "KFolderDialog { title: 'Folder' }");
}

void tst_Growth::types()
{
    QFETCH(QString, declaration);
    QFETCH(int, total);
    QFETCH(int, perRound);
    QQmlComponent component(m_engine);
    component.setData(("import QtQuick\nimport Qt.labs.qmlmodels\nimport KorelDemo 1.0\nimport Korel 1.0\n"
                       + declaration).toUtf8(),
                      QUrl(QStringLiteral("qrc:/growth/%1.qml").arg(QString::fromLatin1(QTest::currentDataTag()))));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    // The first round warms up what stays for good (type data, the theme, caches).
    Census baseline;
    // Adding perRound to the limit pays for the baseline round: 2000 in rounds of 200 gives rounds
    // 0 to 10, ten of them checked, and 2200 objects made.
    for (int done = 0, round = 0; done < total + perRound; done += perRound, ++round) {
        QList<QObject *> made;
        for (int i = 0; i < perRound; ++i) {
            QObject *o = create(component);
            QVERIFY2(o, qPrintable(component.errorString()));
            made << o;
        }
        m_window->grabWindow(); // one frame, so that drawing state is made too
        // Deletes at once, not through deleteLater(), and after the frame, so the drawing state
        // has to be released as well.
        qDeleteAll(made);
        if (round == 0) {
            baseline = settledBaseline();
        } else {
            const QString growth = settledGrowth(baseline);
            QVERIFY2(growth.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(growth)));
        }
    }
    // Checked after the last round, so that growth is reported first and warnings from destruction
    // are included.
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

// The call column is pasted into a JavaScript loop body, where i is the loop counter. Names in it
// resolve against the declared object.
void tst_Growth::repeats_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("call");
    // The model is empty, so that what a call rebuilds is the header and not rows.
    QTest::newRow("KListView.initHead") << QStringLiteral(R"(KListView {
            width: 600; height: 300; kselectEnable: true
            kcolumnNameArray: ['', 'Name', 'Value']; kcolumnWidthArray: [100, 1, 1]
            model: [] })") << QStringLiteral("initHead()");
    QTest::newRow("KTableView.initHead") << QStringLiteral(R"(KTableView {
            width: 600; height: 300; kselectEnable: true
            kcolumnNameArray: ['', 'A', 'B']; kcolumnWidthArray: [100, 1, 1] })") << QStringLiteral("initHead()");
    // Over a full round of 100 calls i % 4 passes each of 0 to 3 twenty-five times, and the
    // message text differs from call to call.
    QTest::newRow("KPopupNotify.kopen") << QStringLiteral("KPopupNotify { }")
                                        << QStringLiteral("kopen(i % 4, 'Message ' + i); close()");
    QTest::newRow("KColorPicker.open") << QStringLiteral("KColorPicker { }")
                                       << QStringLiteral("_kopen(); _kpopup.close()");
}

void tst_Growth::repeats()
{
    QFETCH(QString, declaration);
    QFETCH(QString, call);
    QQmlComponent component(m_engine);
    component.setData(("import QtQuick\nimport Korel 1.0\n" + declaration).toUtf8(),
                      QUrl(QStringLiteral("qrc:/growth/repeat.qml")));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // One object serves all rounds, so it is part of the baseline. Being declared after the
    // component, it is destroyed before it.
    std::unique_ptr<QObject> object(create(component));
    QVERIFY(object);
    // A function of the object, called n times with i counting.
    QQmlExpression expression(qmlContext(object.get()), object.get(),
                              QStringLiteral("(function (n) { for (var i = 0; i < n; ++i) { %1 } })").arg(call));
    // The function is built once and kept as a script value. Evaluating a new expression in every
    // round would add the test's own garbage to the count.
    QJSValue repeat = m_engine->toScriptValue(expression.evaluate());
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));

    Census baseline;
    for (int done = 0, round = 0; done < kRepeats + kRepeatRound; done += kRepeatRound, ++round) {
        // A script exception comes back as an error value and does not stop the test by itself,
        // hence the check on the next line.
        const QJSValue result = repeat.call({kRepeatRound});
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        m_window->grabWindow();
        if (round == 0) {
            baseline = settledBaseline();
        } else {
            const QString growth = settledGrowth(baseline);
            QVERIFY2(growth.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(growth)));
        }
    }
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Growth)

#include "tst_growth.moc"
