import QtQuick 2.12
import QtQuick.Controls 2.12

TextField {
    id: control

    width: 100
    height: 40
    verticalAlignment: TextField.AlignVCenter
    color: enabled ? "#ffffff" : "#a0a0a0"
    placeholderTextColor: "#a0a0a080"
    selectedTextColor: "#a0a0a0"

    // A theme without the four colours draws no background.
    function _kbackground(i) {
        var colors = KTheme.input_colors4
        if (colors && colors[i] !== undefined && colors[i] !== null)
            return colors[i]
        console.warn("KTextBox: KTheme.input_colors4 has no colour " + i + " (it is " + colors + "); the box draws no background")
        return "transparent"
    }

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        // Index 2 means focused here (the focus flag, not active focus).
        color: control._kbackground(!control.enabled ? 3 : control.focus ? 2 : control.hovered ? 1 : 0)
    }
}
