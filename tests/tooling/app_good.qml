pragma ComponentBehavior: Bound
import QtQuick
import Korel 1.0

// An application page that uses every Korel type and the theme as documented:
// the linter must have nothing to say about it.
Item {
    width: 800
    height: 600

    FGBGBO { fg: ["#ffffff", "#ffffff", "#ffffff", "#808080"]; bg: []; bo: [] }
    KButton { text: "Apply"; kbuttonType: 1; ktip: "Applies the change" }
    KButtonSvg { icon.source: "qrc:/Controls/Icons/menu.svg"; kselected: true }
    KButtonImage { ktag: 3 }
    KButtonText { text: "More"; kborderWidth: 1 }
    KColorPicker { kcolor: "#409EFF" }
    KComboBox { model: ["a", "b"]; textRole: ""; kshowIndicator: true }
    KCheckBox { text: "Visible"; checked: true }
    KFileDialog { id: fileDialog }
    KFolderDialog { id: folderDialog }
    KGrid { width: 200; height: 100 }
    KHead { ktext: "Section"; kiconType: 1 }
    KImage { source: "qrc:/Controls/Icons/check.svg" }
    KInputBase { kname: "Base" }
    KInputBool { kname: "Enabled"; kvalue: true }
    KInputColor { kname: "Colour" }
    KInputEnum { kname: "Kind"; koptions: [{ name: "One" }, { name: "Two" }]; kvalue: 1 }
    KInputFloat { kname: "Scale"; kvalue: 1.5; kformat: 2 }
    KInputFloatSlider { kname: "Opacity"; kvalue: 0.5 }
    KInputInt { kname: "Count"; kvalue: 3 }
    KInputString { kname: "Name"; krule_notNull: true }
    KListView {
        id: list
        width: 300
        height: 200
        kcolumnNameArray: ["", "Name", "Done", "Note", "Edit"]
        kcolumnWidthArray: [40, 1, 60, 1, 80]
        // The row's index and model, which its cells read, reach it as
        // required properties of a delegate bound to this document.
        delegate: KListRow {
            required property int index
            required property var model

            kview: list
            krow: Row {
                KListCellSelect {}
                KListCellText { ktext: "name" }
                KListCellCheckBox { kchecked: true }
                KListCellTextBox { ktext: "note" }
                KListCellEdit { keditNames: ["Edit"] }
            }
        }
    }
    KTableView { id: table; width: 300; height: 200 }
    KTableCellBase { kview: table }
    KTableCellText { kview: table; ktext: "cell" }
    KTableCellSelect { kview: table }
    KTableCellEdit { kview: table; keditNames: ["Open"] }
    KPopup { ktitle: "Settings"; kinterWidth: 300 }
    KPopupNotify { kduration: 2 }
    KSeperator { width: 100 }
    KSlider { from: 0; to: 10; value: 5 }
    KSliderRange { from: 0; to: 10 }
    KSwitch { checked: true }
    KTab { knames: ["One", "Two"]; kitemWidth: 80 }
    KText { text: fileDialog.kselectedFile + folderDialog.kselectedFolder; color: KTheme.color_primary }
    KTextBox { text: "Edit me"; font.pointSize: KTheme.font_size }
}
