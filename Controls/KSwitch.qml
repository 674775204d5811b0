import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// A pill-shaped track centred in the control, with a knob that jumps between its ends.
Switch {
    id: control

    property real cfg_width: 48
    property real cfg_height: 24

    width: 60
    height: 30

    // The keyboard focus ring round the track and the knob, which stands
    // out above and below the track; made on the first keyboard focus.
    property Item _kfocusRing: null
    onVisualFocusChanged: {
        if (visualFocus && !_kfocusRing)
            _kfocusRing = Parts.component("FocusRing").createObject(control.indicator, {
                overhang: Qt.binding(function() { return (control.cfg_height - control.indicator.height) / 2 }),
                itemRadius: Qt.binding(function() { return control.cfg_height / 2 }),
                shown: Qt.binding(function() { return control.visualFocus })
            })
    }

    indicator: Rectangle {
        implicitWidth: control.cfg_width
        implicitHeight: control.cfg_height / 2
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        radius: 8
        color: control.checked ? "#18aae2" : "#909090"
        border.width: 1
        border.color: color

        Rectangle {
            width: control.cfg_height
            height: control.cfg_height
            radius: control.cfg_height / 2
            x: control.checked ? parent.width - width : 0
            y: (parent.height - height) / 2
            color: control.down ? "#d0d0d0" : "#f0f0f0"
            border.width: 1
            border.color: control.checked ? color : "#999999"
        }
    }
}
