import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Korel 1.0

// Every Qt Quick Controls type in the application's style (Korel.Style
// unless --style says otherwise): normal, pressed, checked and disabled side
// by side, one of them focused; hovering shows under the pointer.
Item {
    id: page

    property bool screenshotMode: false
    readonly property int margin: 24

    implicitWidth: content.implicitWidth + 2 * margin
    implicitHeight: content.implicitHeight + 2 * margin

    component Caption: Text {
        color: KTheme.text_color_secondary
        font.pointSize: KTheme.font_size_extra_small
    }
    component Section: KHead {
        width: 1000
        klineVisible: true
        kiconType: 0
    }
    // One type's row: its name, then the samples.
    component Samples: Row {
        property alias name: caption.text
        spacing: 12
        Caption { id: caption; width: 130; height: 40; verticalAlignment: Text.AlignVCenter }
    }

    TableModel {
        id: table
        TableModelColumn { display: "name" }
        TableModelColumn { display: "size" }
        rows: [{ name: "Cube", size: "2 m" }, { name: "Sphere", size: "1 m" }, { name: "Cone", size: "3 m" }]
    }

    Column {
        id: content
        x: page.margin
        y: page.margin
        spacing: 10

        Section { ktext: "Buttons" }
        Samples {
            name: "Button"
            Button { text: "Normal" }
            Button { text: "Pressed"; down: true }
            Button { text: "Checked"; checkable: true; checked: true }
            Button { text: "Disabled"; enabled: false }
            Button { text: "Focused"; Component.onCompleted: forceActiveFocus(Qt.TabFocusReason) }
            Button { text: "Highlighted"; highlighted: true }
            Button { text: "Flat"; flat: true }
        }
        Samples {
            name: "RoundButton"
            RoundButton { text: "+" }
            RoundButton { text: "+"; down: true }
            RoundButton { text: "+"; enabled: false }
            RoundButton { text: "+"; highlighted: true }
        }
        Samples {
            name: "ToolButton"
            ToolButton { text: "Normal" }
            ToolButton { text: "Pressed"; down: true }
            ToolButton { text: "Checked"; checkable: true; checked: true }
            ToolButton { text: "Disabled"; enabled: false }
        }
        Samples {
            name: "DelayButton"
            DelayButton { text: "Hold"; delay: 1000 }
            DelayButton { text: "Half"; progress: 0.5 }
            DelayButton { text: "Disabled"; enabled: false }
        }

        Section { ktext: "Choices" }
        Samples {
            name: "CheckBox"
            CheckBox { text: "Normal" }
            CheckBox { text: "Pressed"; down: true }
            CheckBox { text: "Checked"; checked: true }
            CheckBox { text: "Partial"; tristate: true; checkState: Qt.PartiallyChecked }
            CheckBox { text: "Disabled"; enabled: false; checked: true }
        }
        Samples {
            name: "RadioButton"
            RadioButton { text: "Normal" }
            RadioButton { text: "Pressed"; down: true; autoExclusive: false }
            RadioButton { text: "Checked"; checked: true }
            RadioButton { text: "Disabled"; enabled: false; autoExclusive: false }
        }
        Samples {
            name: "Switch"
            Switch { text: "Normal" }
            Switch { text: "Pressed"; down: true }
            Switch { text: "Checked"; checked: true }
            Switch { text: "Disabled"; enabled: false }
        }
        Samples {
            name: "ComboBox"
            ComboBox { model: ["Linear", "Cubic", "Step"] }
            ComboBox { model: ["Editable"]; editable: true }
            ComboBox { model: ["Disabled"]; enabled: false }
        }
        Samples {
            name: "SpinBox, Tumbler"
            SpinBox { value: 5 }
            SpinBox { value: 5; enabled: false }
            Tumbler { model: 10; height: 80 }
        }

        Section { ktext: "Ranges" }
        Samples {
            name: "Slider, RangeSlider"
            Slider { value: 0.4 }
            Slider { value: 0.4; enabled: false }
            RangeSlider { first.value: 0.2; second.value: 0.7 }
        }
        Samples {
            name: "ProgressBar, Dial"
            ProgressBar { value: 0.6; anchors.verticalCenter: parent.verticalCenter }
            // Still in screenshots, so that they repeat.
            ProgressBar { indeterminate: !page.screenshotMode; value: 0.3; anchors.verticalCenter: parent.verticalCenter }
            Dial { value: 0.3; width: 60; height: 60 }
            // Spinning, it would differ in every screenshot: left out of them.
            Loader { active: !page.screenshotMode; sourceComponent: BusyIndicator {} }
            PageIndicator { count: 4; currentIndex: 1 }
        }
        Samples {
            name: "ScrollBar, ScrollIndicator"
            ScrollBar { orientation: Qt.Horizontal; size: 0.3; position: 0.2; policy: ScrollBar.AlwaysOn; width: 160 }
            ScrollIndicator { orientation: Qt.Horizontal; size: 0.3; position: 0.5; active: true; width: 160 }
        }

        Section { ktext: "Text" }
        Samples {
            name: "Label, TextField"
            Label { text: "A label"; anchors.verticalCenter: parent.verticalCenter }
            TextField { placeholderText: "Placeholder" }
            TextField { text: "Disabled"; enabled: false }
        }
        Samples {
            name: "TextArea, ScrollView"
            TextArea { text: "Two lines\nof text"; width: 160 }
            ScrollView {
                width: 160
                height: 60
                TextArea { text: "A scrolled text area\nwith\nmore\nlines\nthan\nfit" }
            }
        }

        Section { ktext: "Delegates and views" }
        Samples {
            name: "ItemDelegate"
            ItemDelegate { text: "Normal"; width: 120 }
            ItemDelegate { text: "Pressed"; down: true; width: 120 }
            ItemDelegate { text: "Highlighted"; highlighted: true; width: 120 }
            ItemDelegate { text: "Disabled"; enabled: false; width: 120 }
        }
        Samples {
            name: "Check, Radio, Switch, Swipe"
            CheckDelegate { text: "Check"; checked: true; width: 130 }
            RadioDelegate { text: "Radio"; checked: true; width: 130 }
            SwitchDelegate { text: "Switch"; checked: true; width: 140 }
            SwipeDelegate { text: "Swipe"; width: 130 }
        }
        Samples {
            name: "Header views, TreeView"
            Column {
                HorizontalHeaderView { syncView: tableView; width: 200 }
                Row {
                    VerticalHeaderView { syncView: tableView; height: 120 }
                    TableView {
                        id: tableView
                        width: 200
                        height: 120
                        model: table
                        selectionModel: ItemSelectionModel { model: table }
                        delegate: ItemDelegate { text: display; implicitWidth: 100 }
                        SelectionRectangle { target: tableView }
                    }
                }
            }
            TreeView {
                width: 200
                height: 120
                model: table
                delegate: TreeViewDelegate {}
            }
        }

        Section { ktext: "Bars, tabs and menus" }
        Samples {
            name: "ToolBar, MenuBar"
            ToolBar {
                width: 300
                Row {
                    ToolButton { text: "Open" }
                    ToolSeparator {}
                    ToolButton { text: "Save" }
                }
            }
            MenuBar {
                width: 300
                Menu { title: "File"; MenuItem { text: "Open" } }
                Menu { title: "Edit"; MenuItem { text: "Undo" } }
            }
        }
        Samples {
            name: "TabBar, SwipeView"
            TabBar {
                width: 300
                TabButton { text: "Scene" }
                TabButton { text: "Render" }
                TabButton { text: "Output"; enabled: false }
            }
            SwipeView {
                width: 160
                height: 40
                clip: true
                Label { text: "First of two" }
                Label { text: "Second" }
            }
        }
        Samples {
            name: "Menu (open)"
            height: 170
            Item {
                width: 220
                height: 160
                Menu {
                    closePolicy: Popup.NoAutoClose
                    // Opened once it stands in the page: a menu needs its parent.
                    Component.onCompleted: open()
                    MenuItem { text: "Cut" }
                    MenuItem { text: "Checked"; checkable: true; checked: true }
                    MenuSeparator {}
                    MenuItem { text: "Disabled"; enabled: false }
                }
            }
            Item {
                width: 220
                height: 160
                Popup {
                    visible: true
                    closePolicy: Popup.NoAutoClose
                    width: 200
                    height: 80
                    Label { text: "Popup" }
                }
                ToolTip { visible: true; text: "ToolTip"; y: 100; closePolicy: Popup.NoAutoClose }
            }
            Item {
                width: 300
                height: 160
                Dialog {
                    visible: true
                    closePolicy: Popup.NoAutoClose
                    title: "Dialog"
                    width: 280
                    standardButtons: Dialog.Ok | Dialog.Cancel
                    Label { text: "With a DialogButtonBox" }
                }
            }
        }

        Section { ktext: "Containers and calendar" }
        Samples {
            name: "Frame, GroupBox, Pane, Page"
            Frame { Label { text: "Frame" } }
            GroupBox { title: "GroupBox"; Label { text: "Inside" } }
            Pane { Label { text: "Pane" } }
            Page { width: 140; height: 80; header: ToolBar { Label { text: "Page header" } } }
            SplitView {
                width: 200
                height: 60
                Rectangle { implicitWidth: 100; color: KTheme.fill_color_2 }
                Rectangle { implicitWidth: 100; color: KTheme.fill_color_3 }
            }
            StackView {
                width: 100
                height: 40
                initialItem: Label { text: "StackView" }
            }
        }
        Samples {
            name: "Calendar"
            Column {
                DayOfWeekRow { width: 240 }
                Row {
                    WeekNumberColumn { month: 0; year: 2027; height: 180 }
                    MonthGrid { month: 0; year: 2027; width: 240; height: 180 }
                }
            }
            Button { text: "Open a Drawer"; onClicked: drawer.open() }
        }
    }

    Drawer {
        id: drawer
        // Opened by its button only: an edge to drag would take the pointer
        // from the sidebar beside it.
        dragMargin: 0
        width: 240
        height: page.Window.height
        Label { text: "Drawer"; x: 16; y: 16 }
    }
}
