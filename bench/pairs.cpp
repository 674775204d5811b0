#include "pairs.h"

#include <QHash>
#include <QUrl>

namespace bench {

// Ten rows an application writes by hand for an object of ten properties:
// init() from the object, each row's change written back. The panel's
// counterpart, dressed to our look already.
constexpr const char kHandWrittenRows[] = R"(Column {
          spacing: 2
          QtObject { id: o; property int i0: 1; property real r0: 0.5; property string s0: "Text"; property bool b0: true; property color c0: "#ff0000"; property int i1: 1; property real r1: 0.5; property string s1: "Text"; property bool b1: true; property color c1: "#ff0000" }
          KInputInt { kname: "I0"; Component.onCompleted: init(o.i0); onKvalueChanged: o.i0 = kvalue }
          KInputFloat { kname: "R0"; Component.onCompleted: init(o.r0); onKvalueChanged: o.r0 = kvalue }
          KInputString { kname: "S0"; Component.onCompleted: init(o.s0); onKvalueChanged: o.s0 = kvalue }
          KInputBool { kname: "B0"; Component.onCompleted: init(o.b0); onKvalueChanged: o.b0 = kvalue }
          KInputColor { kname: "C0"; Component.onCompleted: init(o.c0); onKvalueChanged: o.c0 = kvalue }
          KInputInt { kname: "I1"; Component.onCompleted: init(o.i1); onKvalueChanged: o.i1 = kvalue }
          KInputFloat { kname: "R1"; Component.onCompleted: init(o.r1); onKvalueChanged: o.r1 = kvalue }
          KInputString { kname: "S1"; Component.onCompleted: init(o.s1); onKvalueChanged: o.s1 = kvalue }
          KInputBool { kname: "B1"; Component.onCompleted: init(o.b1); onKvalueChanged: o.b1 = kvalue }
          KInputColor { kname: "C1"; Component.onCompleted: init(o.c1); onKvalueChanged: o.c1 = kvalue }
        })";

// The table's counterparts: a header of the column names over a TableView
// of benchTable whose first column, 100 wide, holds the select cell. The
// plain and the dressed side differ in the header's colour and the cells.
static QByteArray tableCounterpart(const char *headerColor, const char *selectCell, const char *textCell)
{
    return QByteArray(R"(Column {
          width: 600; height: 400
          Rectangle {
              width: parent.width; height: 40; color: ")") + headerColor + R"("
              Row { height: parent.height
                  CheckBox { width: 100; anchors.verticalCenter: parent.verticalCenter }
                  Repeater { model: ["A", "B", "C", "D", "E"]
                      Label { text: modelData; width: 100; anchors.verticalCenter: parent.verticalCenter } } }
          }
          TableView {
              id: qtable; width: parent.width; height: parent.height - 40; clip: true
              model: benchTable
              columnWidthProvider: function (column) { return column === 0 ? 100 : (width - 100) / 5 }
              delegate: DelegateChooser {
                  DelegateChoice { column: 0
                      )" + selectCell + R"( }
                  DelegateChoice {
                      )" + textCell + R"( }
              }
          }
        })";
}

const QByteArray kTablePlain = tableCounterpart(
    "#303030",
    R"(CheckDelegate { implicitHeight: 40; checked: !!model.edit_select; text: row + 1 })",
    R"(ItemDelegate { implicitHeight: 40; text: model.display === undefined ? "" : model.display })");

const QByteArray kTableLook = tableCounterpart(
    "#2D323C",
    R"(Rectangle { implicitHeight: 40; color: "#1d1d1d"
                          Row { height: parent.height; leftPadding: 12; spacing: 4
                              CheckBox {
                          id: box; y: (parent.height - height) / 2; checked: !!model.edit_select
                          indicator: Rectangle {
                              x: box.leftPadding; y: (box.height - height) / 2; implicitWidth: 16; implicitHeight: 16; radius: 2
                              color: box.checked ? "#409EFF" : "transparent"; border.width: box.checked ? 0 : 1; border.color: "#E5EAF3"
                          } }
                              Label { height: parent.height; text: row + 1; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
                          Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: "#4C4D4F" } })",
    R"(Rectangle { implicitHeight: 40; color: "#1d1d1d"
                          Label { x: 12; height: parent.height; text: model.display === undefined ? "" : model.display; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter }
                          Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: "#4C4D4F" } })");

// All sides get the same size, text and model, so that they draw the same
// amount; the dressed side has our sizes, colours, radii, borders and cells
// in the plain QML a user would write, without our behaviour. The views
// share one 100 000-row array (list) and one 100 000 x 6 item model
// (table), published as benchRows and benchTable.
const Entry kEntries[] = {
    {"KButton", "Button", Kind::Cheap, "", "QQuickButton",
     R"(KButton { text: "Button" })",
     R"(Button { text: "Button"; width: 80; height: 40 })",
     R"(Button {
          id: b; text: "Button"; width: 80; height: 40; padding: 0; horizontalPadding: 0
          palette.buttonText: !enabled ? "#6C6E72" : down || hovered ? "#409EFF" : "#CFD3DC"
          background: Rectangle {
              radius: 2; border.width: 1
              color: b.enabled && (b.down || b.hovered) ? "#18222c" : "transparent"
              border.color: !b.enabled ? "#414243" : b.down ? "#409EFF" : b.hovered ? "#213d5b" : "#4C4D4F"
          } })"},
    {"KButtonSvg", "Button+icon", Kind::Cheap, "", "QQuickButton",
     R"(KButtonSvg { iconSource: "qrc:/Controls/Icons/check.svg" })",
     R"(Button { icon.source: "@ICON@"; icon.width: 30; icon.height: 30; display: AbstractButton.IconOnly; width: 40; height: 40 })",
     R"(Button {
          id: b; icon.source: "@ICON@"; icon.width: 30; icon.height: 30; display: AbstractButton.IconOnly
          width: 40; height: 40; padding: 0; horizontalPadding: 0
          icon.color: !enabled ? "#505050" : hovered && !down ? "#ffffff" : "#cccccc"
          background: Rectangle { radius: 2; color: b.enabled && b.hovered && !b.down ? "#3a3a3a" : "transparent" } })"},
    {"KTextBox", "TextField", Kind::Cheap, "", "QQuickTextField",
     R"(KTextBox { text: "Text" })",
     R"(TextField { text: "Text"; width: 100; height: 40 })",
     R"(TextField {
          id: f; text: "Text"; width: 100; height: 40; verticalAlignment: TextInput.AlignVCenter
          color: enabled ? "#ffffff" : "#a0a0a0"
          background: Rectangle { color: !f.enabled ? "#505050" : f.focus ? "#505060" : f.hovered ? "#404050" : "#303040" } })"},
    {"KCheckBox", "CheckBox", Kind::Cheap, "", "QQuickCheckBox",
     R"(KCheckBox { text: "Check" })",
     R"(CheckBox { text: "Check" })",
     R"(CheckBox {
          id: c; text: "Check"
          indicator: Rectangle {
              implicitWidth: 20; implicitHeight: 20; x: c.leftPadding; y: (c.height - height) / 2; radius: 3; color: "#ffffff"
              Rectangle { x: 4; y: 4; width: 12; height: 12; radius: 2; color: "#4087F0"; visible: c.checked }
          }
          contentItem: Text {
              text: c.text; font: c.font; verticalAlignment: Text.AlignVCenter
              leftPadding: c.indicator.width + c.spacing; opacity: c.enabled ? 1 : 0.3
          } })"},
    {"KSwitch", "Switch", Kind::Cheap, "", "QQuickSwitch",
     R"(KSwitch { })",
     R"(Switch { width: 60; height: 30 })",
     R"(Switch {
          id: s; width: 60; height: 30
          indicator: Rectangle {
              implicitWidth: 48; implicitHeight: 12; x: (s.width - width) / 2; y: (s.height - height) / 2
              radius: 8; color: s.checked ? "#18aae2" : "#909090"; border.color: color
              Rectangle {
                  width: 24; height: 24; radius: 12; x: s.checked ? parent.width - width : 0; y: (parent.height - height) / 2
                  color: s.down ? "#d0d0d0" : "#f0f0f0"; border.color: s.checked ? color : "#999999"
              }
          } })"},
    {"KSlider", "Slider", Kind::Cheap, "", "QQuickSlider",
     R"(KSlider { width: 200; value: 0.5 })",
     R"(Slider { width: 200; value: 0.5 })",
     R"(Slider {
          id: s; width: 200; value: 0.5; snapMode: Slider.SnapAlways
          background: Rectangle {
              x: s.leftPadding; y: s.topPadding; width: s.availableWidth; height: s.availableHeight; radius: 2; color: "#505050"
              Rectangle { width: s.visualPosition * parent.width; height: parent.height; radius: 2; color: "#505050" }
          }
          handle: Rectangle {
              x: s.leftPadding + s.visualPosition * (s.availableWidth - width); y: s.topPadding + (s.availableHeight - height) / 2
              implicitWidth: 10; implicitHeight: 20; color: s.pressed ? "#18AAE2" : "#f0f0f0"
          } })"},
    {"KComboBox", "ComboBox", Kind::Normal, "import QtQuick.Shapes\n", "QQuickComboBox",
     R"(KComboBox { width: 150; height: 32; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })",
     R"(ComboBox { width: 150; height: 32; textRole: "name"; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })",
     R"(ComboBox {
          id: c; width: 150; height: 32; textRole: "name"; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }]
          background: Rectangle { color: c.hovered ? "#373737" : "#272727" }
          contentItem: Text {
              leftPadding: 10; text: c.displayText; font: c.font; color: "#ffffff"
              verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
          }
          indicator: Shape {
              x: c.width - width - 4; y: (c.height - height) / 2; width: 30; height: 20
              ShapePath { fillColor: "#ffffff"; strokeColor: "transparent"; PathSvg { path: "M 8 5 L 22 5 L 15 12" } }
          } })"},
    {"KInputFloat", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputFloat { kname: "Float"; kvalue: 1.5 })",
     R"(Row { spacing: 4
          Label { text: "Float"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "1.5"; width: 100; height: 32 } })",
     R"(Row { spacing: 4
          Rectangle { width: 100; height: 32; color: "#515A65"
              Label { x: 12; height: 32; text: "Float"; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
          TextField {
              id: f; text: "1.5"; width: 100; height: 32; leftPadding: 12; verticalAlignment: TextInput.AlignVCenter
              color: enabled ? "#E5EAF3" : "#6C6E72"
              background: Rectangle { color: !f.enabled ? "#505050" : f.focus ? "#505060" : f.hovered ? "#404050" : "#303040" } } })"},
    {"KInputString", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputString { kname: "String"; kvalue: "Text" })",
     R"(Row { spacing: 4
          Label { text: "String"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "Text"; width: 100; height: 32 } })",
     R"(Row { spacing: 4
          Rectangle { width: 100; height: 32; color: "#515A65"
              Label { x: 12; height: 32; text: "String"; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
          TextField {
              id: f; text: "Text"; width: 100; height: 32; leftPadding: 12; verticalAlignment: TextInput.AlignVCenter
              color: enabled ? "#E5EAF3" : "#6C6E72"
              background: Rectangle { color: !f.enabled ? "#505050" : f.focus ? "#505060" : f.hovered ? "#404050" : "#303040" } } })"},
    {"KInputBool", "Row{Label,CheckBox}", Kind::Normal, "", nullptr,
     R"(KInputBool { kname: "Bool"; kvalue: true })",
     R"(Row { spacing: 4
          Label { text: "Bool"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          CheckBox { checked: true; width: 100; height: 32 } })",
     R"(Row { spacing: 4
          Rectangle { width: 100; height: 32; color: "#515A65"
              Label { x: 12; height: 32; text: "Bool"; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
          Rectangle { width: 100; height: 32; color: enabled ? "#303040" : "#505050"
              CheckBox {
                  id: c; x: 12; height: 32; checked: true
                  indicator: Rectangle {
                      y: (c.height - height) / 2; implicitWidth: 16; implicitHeight: 16; radius: 2
                      color: c.checked ? "#4087F0" : "transparent"; border.width: c.checked ? 0 : 1; border.color: "#E5EAF3"
                      Image { x: (parent.width - width) / 2; y: (parent.height - height) / 2; source: "@ICON@"; visible: c.checked }
                  }
              } } })"},
    {"KListView", "ListView+delegates", Kind::View, "", "QQuickRectangle",
     R"(KListView {
          id: klist; width: 600; height: 400
          kselectEnable: true
          kcolumnNameArray: ["", "Name", "Value"]
          kcolumnWidthArray: [100, 1, 1]
          model: benchRows
          delegate: KListRow {
              kview: klist
              krow: Row {
                  KListCellSelect { }
                  KListCellText { ktext: model.name }
                  KListCellText { ktext: model.value }
              }
          }
        })",
     R"(ListView {
          id: qlist; width: 600; height: 400; clip: true
          model: benchRows
          ScrollBar.vertical: ScrollBar { }
          headerPositioning: ListView.OverlayHeader
          header: Rectangle {
              z: 2; width: qlist.width; height: 30; color: "#303030"
              Row { height: parent.height
                  CheckBox { width: 100; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Name"; width: 250; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Value"; width: 250; anchors.verticalCenter: parent.verticalCenter } }
          }
          delegate: CheckDelegate {
              width: qlist.width; height: 40
              checked: model.edit_select
              text: (index + 1) + "  " + model.name + "  " + model.value
          }
        })",
     R"(ListView {
          id: qlist; width: 600; height: 400; clip: true
          model: benchRows
          ScrollBar.vertical: ScrollBar { }
          headerPositioning: ListView.OverlayHeader
          header: Rectangle {
              z: 2; width: qlist.width; height: 30; color: "#2D323C"
              Row { height: parent.height
                  CheckBox { width: 100; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Name"; width: 250; anchors.verticalCenter: parent.verticalCenter }
                  Label { text: "Value"; width: 250; anchors.verticalCenter: parent.verticalCenter } }
          }
          delegate: Rectangle {
              width: qlist.width; height: 40; color: "#1d1d1d"
              Row { height: parent.height
                  Row { width: 100; height: parent.height; leftPadding: 12; spacing: 4
                      CheckBox {
                          id: box; y: (parent.height - height) / 2; checked: model.edit_select
                          indicator: Rectangle {
                              x: box.leftPadding; y: (box.height - height) / 2; implicitWidth: 16; implicitHeight: 16; radius: 2
                              color: box.checked ? "#409EFF" : "transparent"; border.width: box.checked ? 0 : 1; border.color: "#E5EAF3"
                          } }
                      Label { height: parent.height; text: index + 1; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
                  Label { width: 250; height: parent.height; leftPadding: 12; text: model.name; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter }
                  Label { width: 250; height: parent.height; leftPadding: 12; text: model.value; color: "#E5EAF3"; verticalAlignment: Text.AlignVCenter } }
              Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: "#4C4D4F" }
          }
        })"},
    {"KTableView", "TableView+delegates", Kind::View, "import Qt.labs.qmlmodels\n", "QQuickRectangle",
     R"(KTableView {
          id: ktable; width: 600; height: 400
          kselectEnable: true
          kcolumnNameArray: ["", "A", "B", "C", "D", "E"]
          kcolumnWidthArray: [100, 1, 1, 1, 1, 1]
          model: benchTable
          delegate: DelegateChooser {
              DelegateChoice { column: 0; KTableCellSelect { kview: ktable } }
              DelegateChoice { KTableCellText { kview: ktable; ktext: model.display === undefined ? "" : model.display } }
          }
        })",
     kTablePlain.constData(), kTableLook.constData()},
    // The property panel over an object of ten properties, all shown, next
    // to the ten rows an application writes by hand for them: init() from
    // the object, each row's change written back.
    {"KPropertyPanel", "hand-written rows", Kind::Normal, "import Korel 1.0\nimport Korel.Properties\n", "QQuickItem",
     R"(KPropertyPanel {
          width: 360; height: 380
          target: QtObject { property int i0: 1; property real r0: 0.5; property string s0: "Text"; property bool b0: true; property color c0: "#ff0000"; property int i1: 1; property real r1: 0.5; property string s1: "Text"; property bool b1: true; property color c1: "#ff0000" }
        })",
     kHandWrittenRows, kHandWrittenRows},
};

const int kEntryCount = int(std::size(kEntries));

const Entry *findEntry(const QString &name)
{
    for (const Entry &e : kEntries) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

int instancesFor(Kind kind, bool quick)
{
    switch (kind) {
    case Kind::Cheap: return quick ? 2000 : 10000;
    case Kind::Normal: return quick ? 300 : 1000;
    case Kind::View: return quick ? 20 : 100;
    }
    return 1000;
}

int censusInstancesFor(Kind kind)
{
    return kind == Kind::View ? 5 : 100;
}

namespace {
QHash<QString, QString> g_tries;

QString iconUrl()
{
    return QUrl::fromLocalFile(QStringLiteral(KOREL_ICON_FILE)).toString();
}
} // namespace

void setTry(const QString &name, const QString &text)
{
    g_tries.insert(name, text);
}

const char *sideName(Side side)
{
    switch (side) {
    case Side::Korel: return "korel";
    case Side::Qt: return "qt";
    case Side::Look: return "look";
    }
    return "korel";
}

bool parseSide(const QString &name, Side *side)
{
    for (Side s : kSides) {
        if (name == QLatin1String(sideName(s))) {
            *side = s;
            return true;
        }
    }
    return false;
}

QString documentText(const Entry &e, Side side)
{
    const bool korel = side == Side::Korel;
    if (korel && g_tries.contains(QString::fromLatin1(e.name)))
        return g_tries.value(QString::fromLatin1(e.name));
    QString text = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport KorelDemo 1.0\n");
    text += QString::fromUtf8(e.imports);
    if (korel)
        text += QStringLiteral("import Korel 1.0\n");
    text += QString::fromUtf8(korel ? e.korel : side == Side::Qt ? e.qt : e.look);
    text.replace(QStringLiteral("@ICON@"), iconUrl());
    return text;
}

const QStringList kColdVariants{QStringLiteral("korel"), QStringLiteral("qtquick"), QStringLiteral("import"),
                                QStringLiteral("theme")};

QString pageText(const QString &variant, const QStringList &skip)
{
    const bool korel = variant == QLatin1String("korel");
    QString text = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Qt.labs.qmlmodels\n"
                                  "import KorelDemo 1.0\n");
    if (variant != QLatin1String("qtquick"))
        text += QStringLiteral("import Korel 1.0\n");
    text += QStringLiteral(R"(
Window {
    width: 1600; height: 1200; visible: true; color: "black"
    property ListModel benchRows: ListModel { }
    property DemoTableModel benchTable: DemoTableModel { rows: 1000; columns: 6 }
    Component.onCompleted: {
        for (let i = 0; i < 1000; ++i)
            benchRows.append({ name: "Row " + (i + 1), value: i, edit_select: false })
    }
    Flow {
        anchors.fill: parent; spacing: 4
)");
    for (const Entry &e : kEntries) {
        // The cold start is the Korel module's: the panel's module stays out.
        if (skip.contains(QString::fromLatin1(e.name), Qt::CaseInsensitive)
                || QByteArray(e.imports).contains("Korel.Properties"))
            continue;
        text += QString::fromUtf8(korel ? e.korel : e.qt).replace(
                    QStringLiteral("@ICON@"), iconUrl());
        text += QLatin1Char('\n');
    }
    if (variant == QLatin1String("theme"))
        text += QStringLiteral("Rectangle { width: 4; height: 4; color: KTheme.text_color }\n");
    text += QStringLiteral("    }\n}\n");
    return text;
}

} // namespace bench
