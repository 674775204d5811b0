import QtQuick
import Korel 1.0
import Korel.Properties

// Every place one of the eight translated texts shows.
Item {
    width: 400
    height: 300

    readonly property string dialogTitle: KTheme.colorDialog.title

    Column {
        KInputInt {
            objectName: "range"
            width: 300
            height: 30
            ktip: "Count"
            krule_rangeType: 3
            krule_rangeMin: 1
            krule_rangeMax: 9
        }
        KInputString {
            objectName: "notNull"
            width: 300
            height: 30
            ktip: "Name"
            krule_notNull: true
        }
        KColorPicker {
            objectName: "picker"
        }
    }
    KPopupNotify {
        objectName: "notify"
    }
    // Its filter field's placeholder, and the undo text of an edit.
    KPropertyPanel {
        objectName: "panel"
        x: 400
        width: 300
        height: 200
        target: QtObject {
            property int count: 1
        }
    }
}
