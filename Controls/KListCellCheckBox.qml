import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Item {
    id: control

    property KListView kview
    property alias kchecked: box.checked

    width: 40
    height: 40

    CheckBox {
        id: box
        // The keyboard focus ring round the box, made on the first keyboard
        // focus: a tint of the white box stood too close to its blue mark.
        property Item _kfocusRing: null
        onVisualFocusChanged: {
            if (visualFocus && !_kfocusRing)
                _kfocusRing = Parts.component("FocusRing").createObject(box.indicator, {
                    itemRadius: 3,
                    shown: Qt.binding(function() { return box.visualFocus })
                })
        }
        // Centred on whole pixels, as anchors would centre it.
        x: Math.ceil(control.width / 2) - Math.ceil(width / 2)
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        indicator: Face {
            x: box.leftPadding
            y: (box.height - height) / 2
            implicitWidth: 20
            implicitHeight: 20
            radius: 3
            color: "white"

            Face {
                x: 4
                y: 4
                width: 12
                height: 12
                radius: 2
                color: box.checked ? "#4087F0" : "#00000000"
                visible: box.checked
            }
        }
    }
}
