import QtQuick 2.12
import QtQuick.Controls 2.12

// Colour property input: the value is the colour of the picker in the
// value cell, written by the picker itself.
KInputBase {
    id: root

    property alias kvalue: picker.kcolor

    // A text that names no colour would turn the value black.
    function init(v) {
        if (v === kvalue)
            return
        if (!Qt.lighter(v, 1)) {
            console.warn("KInputColor: init(" + v + ") refused: kvalue takes a colour (#rgb, #rrggbb, #aarrggbb or a name); it keeps " + kvalue)
            return
        }
        kvalue = v
    }

    Component.onCompleted: picker.parent = kpanelValueLoader

    KColorPicker {
        id: picker
        width: parent.width
        height: parent.height
        _kname: root.kname
        // What a reader says after the name, as for every input's editor.
        _kdescription: root.krule_isInputValid ? root.ktip : qsTrId("Fail") + " " + root.ktip
    }
}
