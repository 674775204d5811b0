import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// A white box with a blue inner mark; only the label reacts to enablement.
CheckBox {
    id: control

    property alias textColor: label.color
    // The keyboard focus ring round the box, made on the first keyboard focus.
    property Item _kfocusRing: null
    onVisualFocusChanged: {
        if (visualFocus && !_kfocusRing)
            _kfocusRing = Parts.component("FocusRing").createObject(control.indicator, {
                itemRadius: 3,
                shown: Qt.binding(function() { return control.visualFocus })
            })
    }

    indicator: Face {
        implicitWidth: 20
        implicitHeight: 20
        // Mirrored, the box stands at the right, before right-to-left text.
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.height / 2 - height / 2
        radius: 3
        color: "#ffffff"

        // Only the checked state is drawn; a partial check shows as unchecked.
        Face {
            x: 4
            y: 4
            width: 12
            height: 12
            radius: 2
            color: control.checked ? "#4087F0" : "#00000000"
            visible: control.checked
        }
    }

    contentItem: Text {
        id: label
        text: control.text
        font: control.font
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        opacity: control.enabled ? 1.0 : 0.3
    }
}
