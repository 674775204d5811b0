#include "pairs.h"

#include <QHash>
#include <QUrl>

namespace bench {

// Both sides get the same size, text and model, so that they draw the same
// amount. The views share one 100 000-row array (list) and one 100 000 x 6
// item model (table), published as benchRows and benchTable.
const Entry kEntries[] = {
    {"KButton", "Button", Kind::Cheap, "", "QQuickButton",
     R"(KButton { text: "Button" })",
     R"(Button { text: "Button"; width: 80; height: 40 })"},
    {"KButtonSvg", "Button+icon", Kind::Cheap, "", "QQuickButton",
     R"(KButtonSvg { iconSource: "qrc:/Controls/Icons/check.svg" })",
     R"(Button { icon.source: "@ICON@"; icon.width: 30; icon.height: 30; display: AbstractButton.IconOnly; width: 40; height: 40 })"},
    {"KTextBox", "TextField", Kind::Cheap, "", "QQuickTextField",
     R"(KTextBox { text: "Text" })",
     R"(TextField { text: "Text"; width: 100; height: 40 })"},
    {"KCheckBox", "CheckBox", Kind::Cheap, "", "QQuickCheckBox",
     R"(KCheckBox { text: "Check" })",
     R"(CheckBox { text: "Check" })"},
    {"KSwitch", "Switch", Kind::Cheap, "", "QQuickSwitch",
     R"(KSwitch { })",
     R"(Switch { width: 60; height: 30 })"},
    {"KSlider", "Slider", Kind::Cheap, "", "QQuickSlider",
     R"(KSlider { width: 200; value: 0.5 })",
     R"(Slider { width: 200; value: 0.5 })"},
    {"KComboBox", "ComboBox", Kind::Normal, "", "QQuickComboBox",
     R"(KComboBox { width: 150; height: 32; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })",
     R"(ComboBox { width: 150; height: 32; textRole: "name"; model: [{ name: "One" }, { name: "Two" }, { name: "Three" }] })"},
    {"KInputFloat", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputFloat { kname: "Float"; kvalue: 1.5 })",
     R"(Row { spacing: 4
          Label { text: "Float"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "1.5"; width: 100; height: 32 } })"},
    {"KInputString", "Row{Label,TextField}", Kind::Normal, "", nullptr,
     R"(KInputString { kname: "String"; kvalue: "Text" })",
     R"(Row { spacing: 4
          Label { text: "String"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          TextField { text: "Text"; width: 100; height: 32 } })"},
    {"KInputBool", "Row{Label,CheckBox}", Kind::Normal, "", nullptr,
     R"(KInputBool { kname: "Bool"; kvalue: true })",
     R"(Row { spacing: 4
          Label { text: "Bool"; width: 100; height: 32; verticalAlignment: Text.AlignVCenter }
          CheckBox { checked: true; width: 100; height: 32 } })"},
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
     R"(Column {
          width: 600; height: 400
          Rectangle {
              width: parent.width; height: 40; color: "#303030"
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
                      CheckDelegate { implicitHeight: 40; checked: !!model.edit_select; text: row + 1 } }
                  DelegateChoice {
                      ItemDelegate { implicitHeight: 40; text: model.display === undefined ? "" : model.display } }
              }
          }
        })"},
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

QString documentText(const Entry &e, bool korel)
{
    if (korel && g_tries.contains(QString::fromLatin1(e.name)))
        return g_tries.value(QString::fromLatin1(e.name));
    QString text = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport KorelDemo 1.0\n");
    text += QString::fromUtf8(e.imports);
    if (korel)
        text += QStringLiteral("import Korel 1.0\n");
    text += QString::fromUtf8(korel ? e.korel : e.qt);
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
        if (skip.contains(QString::fromLatin1(e.name), Qt::CaseInsensitive))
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
