import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Korel 1.0
import Korel.Properties
import KorelDemo 1.0

// One small sample per type, for the pictures of the reference
// (korel-gallery --type-shots DIR writes DIR/<type>.png).
ApplicationWindow {
    id: window

    property int currentIndex: 0
    property url dialogFolder: "file:///usr/share"
    readonly property var shots: [
        { name: "KTheme", sample: themeSample }, { name: "FGBGBO", sample: fgbgboSample },
        { name: "KText", sample: textSample }, { name: "KTextBox", sample: textBoxSample },
        { name: "KImage", sample: imageSample }, { name: "KSeperator", sample: separatorSample },
        { name: "KCheckBox", sample: checkBoxSample }, { name: "KSwitch", sample: switchSample },
        { name: "KSlider", sample: sliderSample }, { name: "KSliderRange", sample: rangeSample },
        { name: "KComboBox", sample: comboSample, click: Qt.point(60, 30) }, { name: "KTab", sample: tabSample },
        { name: "KHead", sample: headSample }, { name: "KButtonSvg", sample: buttonSvgSample },
        { name: "KButton", sample: buttonSample }, { name: "KButtonImage", sample: buttonImageSample },
        { name: "KButtonText", sample: buttonTextSample }, { name: "KInputBase", sample: inputBaseSample },
        { name: "KInputInt", sample: inputIntSample }, { name: "KInputFloat", sample: inputFloatSample },
        { name: "KInputFloatSlider", sample: inputSliderSample }, { name: "KInputString", sample: inputStringSample },
        { name: "KInputBool", sample: inputBoolSample }, { name: "KInputEnum", sample: inputEnumSample, click: Qt.point(160, 34) },
        { name: "KInputColor", sample: inputColorSample }, { name: "KColorPicker", sample: pickerSample, click: Qt.point(40, 26) },
        { name: "KListView", sample: listSample }, { name: "KListRow", sample: listSample },
        { name: "KListCellText", sample: listSample }, { name: "KListCellTextBox", sample: listSample },
        { name: "KListCellCheckBox", sample: listSample }, { name: "KListCellSelect", sample: listSample },
        { name: "KListCellEdit", sample: listSample }, { name: "KTableView", sample: tableSample },
        { name: "KTableCellBase", sample: tableSample }, { name: "KTableCellText", sample: tableSample },
        { name: "KTableCellSelect", sample: tableSample }, { name: "KTableCellEdit", sample: tableSample },
        { name: "KGrid", sample: gridSample }, { name: "KPopup", sample: popupSample },
        { name: "KPopupNotify", sample: notifySample },
        { name: "KPropertyPanel", sample: panelSample }, { name: "KPropertyModel", sample: panelSample },
        { name: "KUndoStack", sample: panelSample }, { name: "KFileDialog", sample: fileDialogSample },
        { name: "KFolderDialog", sample: folderDialogSample }
    ]
    // Read by the screenshot mode, like the gallery's own window.
    readonly property string pageStatus: loader.status === Loader.Ready ? "ready"
                                       : loader.status === Loader.Error ? "error" : "loading"
    readonly property size pageSize: Qt.size(loader.item ? loader.item.width + 32 : 100,
                                             loader.item ? loader.item.height + 32 : 100)

    width: 600
    height: 400
    visible: true
    color: KTheme.background_color

    Loader {
        id: loader
        x: 16
        y: 16
        sourceComponent: window.shots[window.currentIndex].sample
    }

    component Caption: KText { color: KTheme.text_color_secondary }

    Component {
        id: panelSample
        KPropertyPanel {
            width: 360
            height: 300
            target: DemoProperties { }
            filter: "i"
        }
    }

    Component {
        id: themeSample
        Column {
            spacing: 4
            Repeater {
                model: ["primary", "success", "warning", "danger", "info"]
                Row {
                    required property string modelData
                    spacing: 2
                    Caption { width: 70; text: modelData; anchors.verticalCenter: parent.verticalCenter }
                    Repeater {
                        model: 19
                        Rectangle {
                            required property int index
                            width: 22
                            height: 22
                            color: index < 9 ? KTheme["color_" + parent.modelData + "_light_" + (9 - index)]
                                 : index === 9 ? KTheme["color_" + parent.modelData]
                                 : KTheme["color_" + parent.modelData + "_dark_" + (index - 9)]
                        }
                    }
                }
            }
        }
    }
    Component {
        id: fgbgboSample
        Row {
            spacing: 8
            Repeater {
                model: ["normal", "hovered", "pressed", "disabled"]
                Rectangle {
                    required property int index
                    required property string modelData
                    width: 90
                    height: 40
                    radius: 2
                    color: KTheme._button_array[1].bg[index]
                    border.color: KTheme._button_array[1].bo[index]
                    KText { anchors.centerIn: parent; text: modelData; color: KTheme._button_array[1].fg[index] }
                }
            }
        }
    }
    Component { id: textSample; KText { text: "KText: the themed label" } }
    Component { id: textBoxSample; KTextBox { width: 220; height: 32; text: "Editable text" } }
    Component {
        id: imageSample
        Row {
            spacing: 12
            KImage { width: 32; height: 32; source: "qrc:/Controls/Icons/notify-success.svg"; color: KTheme.color_success }
            KImage { width: 32; height: 32; source: "qrc:/Controls/Icons/notify-warning.svg"; color: KTheme.color_warning }
            KImage { width: 32; height: 32; source: "qrc:/Controls/Icons/close.svg"; color: KTheme.color_danger }
        }
    }
    Component {
        id: separatorSample
        Column {
            spacing: 8
            KText { text: "Above" }
            KSeperator { width: 220; height: 1 }
            KText { text: "Below" }
        }
    }
    Component {
        id: checkBoxSample
        Row {
            spacing: 16
            KCheckBox { text: "Checked"; checked: true; textColor: KTheme.text_color }
            KCheckBox { text: "Unchecked"; textColor: KTheme.text_color }
        }
    }
    Component { id: switchSample; Row { spacing: 16; KSwitch { checked: true } KSwitch {} } }
    Component { id: sliderSample; KSlider { width: 240; value: 0.4; kcolor2: KTheme.color_primary } }
    Component { id: rangeSample; KSliderRange { width: 240; first.value: 0.2; second.value: 0.7 } }
    Component {
        id: comboSample
        Item {
            width: 240
            height: 160
            KComboBox {
                width: 200
                height: 32
                model: [{ name: "Linear" }, { name: "Cubic" }, { name: "Step" }]
                kshowCount: true
            }
        }
    }
    Component { id: tabSample; KTab { width: 400; height: 36; knames: ["General", "Colours", "Advanced"]; kcurrentIndex: 1 } }
    Component { id: headSample; KHead { width: 300; height: 36; ktext: "Section"; klineVisible: true } }
    Component {
        id: buttonSvgSample
        Row {
            spacing: 8
            KButtonSvg { iconSource: "qrc:/Controls/Icons/menu.svg" }
            KButtonSvg { iconSource: "qrc:/Controls/Icons/check.svg"; kselected: true }
            KButtonSvg { iconSource: "qrc:/Controls/Icons/close.svg"; enabled: false }
        }
    }
    Component {
        id: buttonSample
        Grid {
            columns: 7
            spacing: 8
            Repeater {
                model: 13
                KButton {
                    required property int index
                    kbuttonType: index
                    text: "Type " + index
                }
            }
        }
    }
    Component {
        id: buttonImageSample
        Row {
            spacing: 8
            KButtonImage { width: 40; height: 40; iconWidth: 24; iconHeight: 24; iconSource: "qrc:/Controls/Icons/notify-info.svg" }
            KButtonImage { width: 40; height: 40; iconWidth: 24; iconHeight: 24; iconSource: "qrc:/Controls/Icons/notify-info.svg"; kselected: true }
        }
    }
    Component {
        id: buttonTextSample
        Row {
            spacing: 8
            KButtonText { width: 100; height: 32; text: "Text" }
            KButtonText { width: 100; height: 32; text: "Disabled"; enabled: false }
        }
    }
    Component {
        id: inputBaseSample
        KInputBase {
            width: 320
            height: 36
            kname: "Base row"
        }
    }
    Component {
        id: inputIntSample
        Column {
            spacing: 4
            topPadding: 36
            KInputInt { width: 320; height: 36; kname: "Count"; ktip: "Count"; krule_rangeType: 3; krule_rangeMin: 1; krule_rangeMax: 9; Component.onCompleted: init(12) }
            KInputInt { width: 320; height: 36; kname: "Within"; krule_rangeType: 3; krule_rangeMin: 1; krule_rangeMax: 9; Component.onCompleted: init(4) }
        }
    }
    Component {
        id: inputFloatSample
        KInputFloat { width: 320; height: 36; kname: "Opacity"; kformat: 2; Component.onCompleted: init(0.75) }
    }
    Component {
        id: inputSliderSample
        KInputFloatSlider { width: 320; height: 36; kname: "Volume"; kmax: 100; Component.onCompleted: init(40) }
    }
    Component {
        id: inputStringSample
        Column {
            spacing: 4
            topPadding: 36
            // The rule judges changes, so the required row is emptied after a first value.
            KInputString { width: 320; height: 36; kname: "Required"; ktip: "Required"; krule_notNull: true; Component.onCompleted: { init("x"); init("") } }
            KInputString { width: 320; height: 36; kname: "Title"; Component.onCompleted: init("Untitled") }
        }
    }
    Component { id: inputBoolSample; KInputBool { width: 320; height: 36; kname: "Visible"; Component.onCompleted: init(true) } }
    Component {
        id: inputEnumSample
        Item {
            width: 330
            height: 130
            KInputEnum {
                width: 320
                height: 36
                kname: "Blend"
                koptions: [{ name: "Normal", value: 0 }, { name: "Multiply", value: 3 }, { name: "Screen", value: 4 }]
                Component.onCompleted: init(3)
            }
        }
    }
    Component { id: inputColorSample; KInputColor { width: 320; height: 36; kname: "Colour"; Component.onCompleted: init("#409EFF") } }
    Component {
        id: pickerSample
        // The click of its entry opens the palette.
        Item {
            width: 330
            height: 260
            KColorPicker { width: 120; height: 32; kcolor: "#67C23A" }
        }
    }
    Component {
        id: listSample
        KListView {
            id: view
            width: 560
            height: 200
            kselectEnable: true
            kcolumnNameArray: ["No.", "Name", "Note", "On", "Actions"]
            kcolumnWidthArray: [80, 0.4, 0.6, 60, 120]
            model: ListModel {
                ListElement { name: "Item 1"; note: "Note 1"; checked: true; edit_select: false }
                ListElement { name: "Item 2"; note: "Note 2"; checked: false; edit_select: true }
                ListElement { name: "Item 3"; note: "Note 3"; checked: false; edit_select: false }
                ListElement { name: "Item 4"; note: "Note 4"; checked: true; edit_select: false }
            }
            Component.onCompleted: { kselectUpdate(); kcurrentRow = 2 }
            delegate: KListRow {
                kview: view
                krow: Row {
                    KListCellSelect {}
                    KListCellText { ktext: model.name }
                    KListCellTextBox { ktext: model.note }
                    KListCellCheckBox { kchecked: model.checked }
                    KListCellEdit {
                        keditNames: ["Edit", "Delete"]
                        keditColors: [KTheme.color_primary, KTheme.color_danger]
                    }
                }
            }
        }
    }
    Component {
        id: tableSample
        Item {
            width: 560
            height: 200
            DemoTableModel { id: tableModel; rows: 4; columns: 3 }
            KTableView {
                id: table
                anchors.fill: parent
                kselectEnable: true
                kcolumnNameArray: ["No.", "Name", "Actions"]
                kcolumnWidthArray: [80, 1, 140]
                model: tableModel
                Component.onCompleted: {
                    tableModel.setData(tableModel.index(1, 0), true, DemoTableModel.EditSelectRole)
                    kselectUpdate()
                    kcurrentRow = 2
                }
                delegate: DelegateChooser {
                    DelegateChoice { column: 0; KTableCellSelect { kview: table } }
                    DelegateChoice { column: 1; KTableCellText { kview: table; ktext: model.name } }
                    DelegateChoice {
                        column: 2
                        KTableCellEdit {
                            kview: table
                            keditNames: ["Edit", "Delete"]
                            keditColors: [KTheme.color_primary, KTheme.color_danger]
                        }
                    }
                }
            }
        }
    }
    Component {
        id: gridSample
        KGrid {
            width: 400
            height: 120
            rows: 2
            columns: 3
            columnWidthArray: [100, 0.5, 0.5]
            Rectangle { color: KTheme.fill_color_3; KText { anchors.centerIn: parent; text: "100 px" } }
            Rectangle { color: KTheme.fill_color_3; KText { anchors.centerIn: parent; text: "0.5" } }
            Rectangle { color: KTheme.fill_color_3; KText { anchors.centerIn: parent; text: "0.5" } }
            Rectangle { color: KTheme.fill_color_2 }
            Rectangle { color: KTheme.fill_color_2 }
            Rectangle { color: KTheme.fill_color_2 }
        }
    }
    Component {
        id: popupSample
        Item {
            width: 460
            height: 320
            KPopup {
                id: popup
                width: 460
                height: 320
                kinterWidth: 400
                kinterHeight: 260
                ktitle: "Settings"
                Component.onCompleted: open()
                KInputString { parent: popup.kcontentLoader; x: 16; y: 16; width: 360; height: 36; kname: "Name" }
            }
        }
    }
    Component {
        id: notifySample
        Item {
            width: 360
            height: 80
            KPopupNotify {
                id: notify
                width: 360
                kduration: 60
                Component.onCompleted: kopenErrorCode(0, "Saving")
            }
        }
    }
    Component {
        id: fileDialogSample
        Item {
            width: 640
            height: 480
            KFileDialog { title: "Open file"; currentFolder: window.dialogFolder; Component.onCompleted: open() }
        }
    }
    Component {
        id: folderDialogSample
        Item {
            width: 640
            height: 480
            KFolderDialog { title: "Choose folder"; currentFolder: window.dialogFolder; Component.onCompleted: open() }
        }
    }
}
