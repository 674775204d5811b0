import QtQuick 2.12
import QtQuick.Controls 2.12

// A pill-shaped track centred in the control, with a knob that jumps between its ends.
Switch {
    id: control

    property real cfg_width: 48
    property real cfg_height: 24

    width: 60
    height: 30

    indicator: Rectangle {
        implicitWidth: control.cfg_width
        implicitHeight: control.cfg_height / 2
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        radius: 8
        color: control.checked ? "#18aae2" : "#909090"
        // The track's own border is the keyboard focus frame.
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? KTheme.color_primary_light_3 : color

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
