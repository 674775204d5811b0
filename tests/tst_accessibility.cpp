#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "demo.h"

// A page with one of every interactive type, each named by objectName. The
// icon-only controls that have neither text nor tip are named by their owner.
static const char kPage[] = R"(
import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Korel 1.0
import KorelDemo 1.0

Column {
    width: 800
    KButton { objectName: "button"; text: "Apply" }
    KButtonSvg { objectName: "svgTip"; iconSource: "qrc:/Controls/Icons/menu.svg"; ktip: "Menu" }
    KButtonSvg { objectName: "svgOwner"; iconSource: "qrc:/Controls/Icons/close.svg"; Accessible.name: "Close" }
    KButtonText { objectName: "textButton"; text: "More" }
    KButtonText { objectName: "textOwner"; Accessible.name: "Blank" }
    KButtonImage { objectName: "imageTip"; iconSource: "qrc:/Controls/Icons/menu.svg"; ktip: "Open" }
    KButtonImage { objectName: "imageOwner"; iconSource: "qrc:/Controls/Icons/menu.svg"; Accessible.name: "Pick" }
    KImage { objectName: "image"; width: 20; height: 20; source: "qrc:/Controls/Icons/check.svg" }
    KTab { objectName: "tabs"; knames: ["First", "Second"] }
    KCheckBox { objectName: "check"; text: "Snap" }
    KSwitch { objectName: "switch"; Accessible.name: "Power" }
    KSlider { objectName: "slider"; Accessible.name: "Volume" }
    KSliderRange { objectName: "range"; Accessible.name: "Band" }
    KComboBox { objectName: "combo"; model: [{ name: "One" }, { name: "Two" }] }
    KTextBox { objectName: "textBox"; Accessible.name: "Search" }
    KInputInt { objectName: "inputInt"; kname: "Count"; ktip: "Items"; krule_rangeType: 1; krule_rangeMin: 1 }
    KInputFloat { objectName: "inputFloat"; kname: "Scale"; ktip: "Factor" }
    KInputFloatSlider { objectName: "inputSlider"; kname: "Mix" }
    KInputString { objectName: "inputString"; kname: "Title" }
    KInputBool { objectName: "inputBool"; kname: "Visible"; ktip: "Shown" }
    KInputEnum { objectName: "inputEnum"; kname: "Mode"; koptions: [{ name: "A", value: 0 }] }
    KInputColor { objectName: "inputColor"; kname: "Colour" }
    KColorPicker { objectName: "picker"; kcolor: "#ff0000" }
    KListView {
        id: list
        objectName: "list"
        width: 400; height: 120
        kcolumnNameArray: ["", "Name", ""]
        kcolumnWidthArray: [80, 1, 100]
        model: [{ name: "Row one", edit_select: false }]
        delegate: KListRow {
            kview: list
            krow: Row {
                KListCellSelect { }
                KListCellText { ktext: modelData.name }
                KListCellEdit { keditNames: ["Edit"] }
            }
        }
    }
    DemoTableModel { id: tableModel; rows: 1; columns: 3 }
    KTableView {
        id: table
        objectName: "table"
        width: 400; height: 100
        kcolumnNameArray: ["", "Name", ""]
        kcolumnWidthArray: [80, 1, 100]
        model: tableModel
        delegate: DelegateChooser {
            DelegateChoice { column: 0; KTableCellSelect { kview: table } }
            DelegateChoice { column: 1; KTableCellText { kview: table; ktext: "Cell text" } }
            DelegateChoice { KTableCellEdit { kview: table; keditNames: ["Delete"] } }
        }
    }
}
)";

struct Node
{
    QObject *object;
    QAccessible::Role role;
    QString name;
    QString description;
};

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roleAndName_data();
    void roleAndName();
    void inputRowEditors_data();
    void inputRowEditors();
    void imageIsAGraphicWithoutFocus();
    void comboBoxRowsCarryTheirEntry_data();
    void comboBoxRowsCarryTheirEntry();
    void listAndTable();
    void currentRowFollowsTheKeys_data();
    void currentRowFollowsTheKeys();
    void createdWhileActive();
    void cleanupTestCase();

private:
    void walk(QAccessibleInterface *iface, int depth = 0);
    QList<Node> under(QObject *root) const;
    QQuickItem *item(const char *name) const;

    QQuickView *m_view = nullptr;
    QList<Node> m_nodes;
};

void TestAccessibility::initTestCase()
{
    korelDemoRegisterTypes();
    QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration();
    if (!platform->accessibility())
        QSKIP("This platform has no accessibility");
    QVERIFY(!QAccessible::isActive());

    // The page exists before a screen reader turns accessibility on, as
    // when a reader starts after the application: the controls make their
    // accessible parts then.
    m_view = new QQuickView;
    m_view->engine()->addImportPath(QStringLiteral(KOREL_QML_DIR));
    QQmlComponent component(m_view->engine());
    component.setData(kPage, QUrl(QStringLiteral("qrc:/a11y/Page.qml")));
    QObject *page = component.create();
    QVERIFY2(page, qPrintable(component.errorString()));
    m_view->setContent(component.url(), &component, page);
    m_view->resize(800, 1200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    platform->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_view);
    QVERIFY(window);
    walk(window);
    QVERIFY(!m_nodes.isEmpty());
}

void TestAccessibility::cleanupTestCase()
{
    delete m_view;
}

void TestAccessibility::walk(QAccessibleInterface *iface, int depth)
{
    QVERIFY(depth < 64);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        m_nodes.append({child->object(), child->role(), child->text(QAccessible::Name),
                        child->text(QAccessible::Description)});
        walk(child, depth + 1);
    }
}

QQuickItem *TestAccessibility::item(const char *name) const
{
    return m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
}

// The nodes of the tree that stand for root or lie inside it.
QList<Node> TestAccessibility::under(QObject *root) const
{
    QList<Node> found;
    for (const Node &node : m_nodes) {
        for (QQuickItem *it = qobject_cast<QQuickItem *>(node.object); it; it = it->parentItem()) {
            if (it == root) {
                found.append(node);
                break;
            }
        }
    }
    return found;
}

void TestAccessibility::roleAndName_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("KButton: its text") << "button" << int(QAccessible::Button) << "Apply";
    QTest::newRow("KButtonSvg: its tip") << "svgTip" << int(QAccessible::Button) << "Menu";
    QTest::newRow("KButtonSvg: the owner's name") << "svgOwner" << int(QAccessible::Button) << "Close";
    QTest::newRow("KButtonText: its text") << "textButton" << int(QAccessible::Button) << "More";
    QTest::newRow("KButtonText: the owner's name") << "textOwner" << int(QAccessible::Button) << "Blank";
    QTest::newRow("KButtonImage: its tip") << "imageTip" << int(QAccessible::Button) << "Open";
    QTest::newRow("KButtonImage: the owner's name") << "imageOwner" << int(QAccessible::Button) << "Pick";
    QTest::newRow("KTab: the bar") << "tabs" << int(QAccessible::PageTabList) << "";
    QTest::newRow("KTab: a tab") << "tabs" << int(QAccessible::PageTab) << "Second";
    QTest::newRow("KCheckBox: its text") << "check" << int(QAccessible::CheckBox) << "Snap";
    // Qt reads a switch as a check box.
    QTest::newRow("KSwitch: the owner's name") << "switch" << int(QAccessible::CheckBox) << "Power";
    QTest::newRow("KSlider: the owner's name") << "slider" << int(QAccessible::Slider) << "Volume";
    QTest::newRow("KSliderRange: the owner's name") << "range" << int(QAccessible::Slider) << "Band";
    QTest::newRow("KComboBox: its current entry") << "combo" << int(QAccessible::ComboBox) << "One";
    QTest::newRow("KTextBox: the owner's name") << "textBox" << int(QAccessible::EditableText) << "Search";
    QTest::newRow("KColorPicker: its colour") << "picker" << int(QAccessible::Button) << "#ff0000";
    QTest::newRow("KListCellEdit: a link") << "list" << int(QAccessible::Link) << "Edit";
    QTest::newRow("KTableView: a link") << "table" << int(QAccessible::Link) << "Delete";
}

// Each control (or a part of it) appears in the tree with its role and name.
void TestAccessibility::roleAndName()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);

    QQuickItem *root = item(qPrintable(object));
    QVERIFY(root);
    const QList<Node> nodes = under(root);
    QStringList seen;
    for (const Node &node : nodes) {
        if (node.role == role && (name.isEmpty() || node.name == name))
            return;
        seen << QStringLiteral("%1 \"%2\"").arg(int(node.role), 0, 16).arg(node.name);
    }
    QFAIL(qPrintable(QStringLiteral("no node of role 0x%1 named \"%2\"; seen: %3")
                         .arg(role, 0, 16).arg(name, seen.join(QStringLiteral(", ")))));
}

void TestAccessibility::inputRowEditors_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // An invalid entry (0 breaks the minimum of 1) is said before the tip.
    QTest::newRow("KInputInt, invalid") << "inputInt" << int(QAccessible::EditableText) << "Count"
                                        << "Fail Items ValueRange [1, +\u221E)";
    QTest::newRow("KInputFloat") << "inputFloat" << int(QAccessible::EditableText) << "Scale" << "Factor";
    QTest::newRow("KInputFloatSlider") << "inputSlider" << int(QAccessible::Slider) << "Mix" << "";
    QTest::newRow("KInputString") << "inputString" << int(QAccessible::EditableText) << "Title" << "";
    QTest::newRow("KInputBool") << "inputBool" << int(QAccessible::CheckBox) << "Visible" << "Shown";
    QTest::newRow("KInputEnum") << "inputEnum" << int(QAccessible::ComboBox) << "Mode" << "";
    QTest::newRow("KInputColor") << "inputColor" << int(QAccessible::Button) << "Colour" << "";
}

// A property row's editor is read by the row's name and described by its tip.
void TestAccessibility::inputRowEditors()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QQuickItem *row = item(qPrintable(object));
    QVERIFY(row);
    QList<Node> named;
    for (const Node &node : under(row)) {
        if (node.role == role)
            named << node;
    }
    QCOMPARE(named.size(), 1);
    QCOMPARE(named.first().name, name);
    QCOMPARE(named.first().description, description);
    // The editor, not some other part of the row.
    QQuickItem *cell = row->property("kpanelValueLoader").value<QQuickItem *>();
    QVERIFY(cell && cell->isAncestorOf(qobject_cast<QQuickItem *>(named.first().object)));

    // Becoming valid drops the failure word.
    if (object == QLatin1String("inputInt")) {
        row->setProperty("krule_isInputValid", true);
        QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(named.first().object);
        QCOMPARE(editor->text(QAccessible::Description), QStringLiteral("Items ValueRange [1, +\u221E)"));
    }
}

void TestAccessibility::imageIsAGraphicWithoutFocus()
{
    QQuickItem *image = item("image");
    QVERIFY(image);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(image);
    QVERIFY(iface);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QVERIFY(!iface->state().focusable);
#else
    // Qt 6.4 reads a control's role from its C++ type, whatever QML sets.
    QCOMPARE(iface->role(), QAccessible::Button);
#endif
    QVERIFY(!image->activeFocusOnTab());
    QVERIFY(!under(image).isEmpty());
}

void TestAccessibility::comboBoxRowsCarryTheirEntry_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entry");
    QTest::newRow("KComboBox") << "combo" << 1 << "Two";
    QTest::newRow("KInputEnum") << "inputEnum" << 0 << "A";
}

// The drop-down rows are list items named by their entry, and carry it as text.
void TestAccessibility::comboBoxRowsCarryTheirEntry()
{
    QFETCH(QString, object);
    QFETCH(int, row);
    QFETCH(QString, entry);

    QQuickItem *combo = item(qPrintable(object));
    QVERIFY(combo);
    if (QQuickItem *cell = combo->property("kpanelValueLoader").value<QQuickItem *>())
        combo = cell->childItems().first();
    QObject *popup = combo->property("popup").value<QObject *>();
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());

    QQuickItem *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    // The enumeration input's list sits in a column.
    if (!list->property("count").isValid())
        list = list->childItems().first();
    // The drop-down grows to its rows over a few layout passes.
    QQuickItem *delegate = nullptr;
    QTRY_VERIFY((QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row)), delegate));
    QCOMPARE(delegate->property("text").toString(), entry);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(delegate);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ListItem);
    QCOMPARE(iface->text(QAccessible::Name), entry);
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

// The list is a list, the table a table of text cells; select boxes take
// their row number once focused (named then, not in every row up front).
void TestAccessibility::listAndTable()
{
    auto has = [](const QList<Node> &nodes, QAccessible::Role role, const QString &name) {
        for (const Node &node : nodes)
            if (node.role == role && (name.isNull() || node.name == name))
                return true;
        return false;
    };
    auto selectBoxNamed = [](const QList<Node> &nodes) {
        for (const Node &node : nodes) {
            if (node.role != QAccessible::CheckBox)
                continue;
            auto *box = qobject_cast<QQuickItem *>(node.object);
            box->forceActiveFocus(Qt::TabFocusReason);
            if (QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name) == QLatin1String("1"))
                return true;
        }
        return false;
    };
    const QList<Node> list = under(item("list"));
    QVERIFY(has(list, QAccessible::List, QString()));
    // A row is read by its cells' texts.
    QVERIFY(has(list, QAccessible::ListItem, QStringLiteral("Row one")));
    QVERIFY(selectBoxNamed(list));

    const QList<Node> table = under(item("table"));
    QVERIFY(has(table, QAccessible::Table, QString()));
    QVERIFY(has(table, QAccessible::Cell, QStringLiteral("Cell text")));
    QVERIFY(selectBoxNamed(table));
    // The table's header is no second list.
    QVERIFY(!has(table, QAccessible::List, QString()));
}

// A reader follows the keyboard through a list or a table: the focus moves
// to what stands for the current row, and the reader hears of it.
void TestAccessibility::currentRowFollowsTheKeys_data()
{
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<int>("role");
    QTest::newRow("list") << QByteArray(R"(
        KListView {
            id: view
            objectName: "view"
            width: 300; height: 200
            kcolumnNameArray: ["Name"]
            kcolumnWidthArray: [1]
            model: [{ name: "Row 0" }, { name: "Row 1" }, { name: "Row 2" }]
            delegate: KListRow { kview: view; krow: Row { KListCellText { ktext: modelData.name } } }
        })") << int(QAccessible::ListItem);
    QTest::newRow("table") << QByteArray(R"(
        KTableView {
            id: view
            objectName: "view"
            width: 300; height: 200
            kcolumnNameArray: ["Name"]
            kcolumnWidthArray: [1]
            kcurrentRow: 0
            model: DemoTableModel { rows: 3; columns: 1 }
            delegate: KTableCellText { kview: view; ktext: "Row " + row }
        })") << int(QAccessible::Cell);
    // The select cell reads as its box alone: the row's text cell stands for it.
    QTest::newRow("table with a select column") << QByteArray(R"(
        KTableView {
            id: view
            objectName: "view"
            width: 300; height: 200
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [60, 1]
            kcurrentRow: 0
            model: DemoTableModel { rows: 3; columns: 2 }
            delegate: DelegateChooser {
                DelegateChoice { column: 0; KTableCellSelect { kview: view } }
                DelegateChoice { KTableCellText { kview: view; ktext: "Row " + row } }
            }
        })") << int(QAccessible::Cell);
}

void TestAccessibility::currentRowFollowsTheKeys()
{
    QFETCH(QByteArray, view);
    QFETCH(int, role);
    QQuickView window;
    window.engine()->addImportPath(QStringLiteral(KOREL_QML_DIR));
    QQmlComponent component(window.engine());
    component.setData("import QtQuick\nimport Qt.labs.qmlmodels\nimport Korel 1.0\nimport KorelDemo 1.0\n" + view,
                      QUrl(QStringLiteral("qrc:/a11y/View.qml")));
    QObject *root = component.create();
    QVERIFY2(root, qPrintable(component.errorString()));
    window.setContent(component.url(), &component, root);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QList<QObject *> focused;
    static QList<QObject *> *events = nullptr;
    events = &focused;
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::Focus && events)
            events->append(event->object());
    });
    auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); events = nullptr; });

    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Down);
    QCOMPARE(root->property("kcurrentRow").toInt(), 2);

    QObject *focus = QGuiApplication::focusObject();
    QVERIFY(focus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focus);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Row 2"));
    QVERIFY(iface->state().focused);
    QVERIFY(focused.contains(focus));
}

// Controls made while a reader is on are read the same way.
void TestAccessibility::createdWhileActive()
{
    QVERIFY(QAccessible::isActive());
    QQmlComponent component(m_view->engine());
    component.setData(R"(
        import QtQuick
        import Korel 1.0
        Column {
            KInputInt { objectName: "count"; kname: "Count"; ktip: "Items" }
            KButtonText { objectName: "more"; text: "More" }
            KImage { objectName: "image"; width: 20; height: 20; source: "qrc:/Controls/Icons/check.svg" }
        })", QUrl(QStringLiteral("qrc:/a11y/Late.qml")));
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    auto *root = qobject_cast<QQuickItem *>(page.get());
    root->setParentItem(m_view->rootObject());

    QQuickItem *row = root->findChild<QQuickItem *>(QStringLiteral("count"));
    QQuickItem *editor = row->property("kpanelValueLoader").value<QQuickItem *>()->childItems().first();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Count"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Items"));

    iface = QAccessible::queryAccessibleInterface(root->findChild<QQuickItem *>(QStringLiteral("more")));
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("More"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    iface = QAccessible::queryAccessibleInterface(root->findChild<QQuickItem *>(QStringLiteral("image")));
    QCOMPARE(iface->role(), QAccessible::Graphic);
#endif
}

QTEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
