import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// Boolean property input: a check box on a filled cell, written back on
// every toggle.
KInputBase {
    id: root

    property bool kvalue: false

    function model2view() {
        check.checked = kvalue
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
        model2view()
    }

    onKvalueChanged: model2view()

    _kaccessibleEditor: check

    Component.onCompleted: {
        cell.parent = kpanelValueLoader
        model2view()
    }

    Rectangle {
        id: cell

        width: parent.width
        height: parent.height
        color: KTheme.input_colors4[root.enabled ? 0 : 3]

        CheckBox {
            id: check

            x: root._kmirrored ? cell.width - root.kvalueMargin - width : root.kvalueMargin
            y: 0
            enabled: !root.kreadonly
            text: ""

            // Refreshing from kvalue writes the same value back: no change.
            onCheckedChanged: root.kvalue = checked

            // Same look in every state; read-only only refuses clicks.
            indicator: Face {
                x: 0
                y: root.height / 2 - height / 2
                implicitWidth: 16
                implicitHeight: 16
                radius: 2
                // The border doubles as the keyboard focus frame.
                borderWidth: check.visualFocus ? 2 : check.checked ? 0 : 1
                borderColor: check.visualFocus ? KTheme.color_primary_light_3 : KTheme.text_color
                color: check.checked ? "#4087F0" : "#00000000"

                // Centred without anchors, one object less a row; both
                // sizes are even (16, the icon's 24), so nothing to round.
                Image {
                    x: (parent.width - width) / 2
                    y: (parent.height - height) / 2
                    source: "qrc:/Controls/Icons/check.svg"
                    // Drawn at its own size; unsmoothed it batches with the box's corners.
                    smooth: false
                    visible: check.checked
                }
            }
        }
    }
}
