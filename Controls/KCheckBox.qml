import QtQuick 2.12
import QtQuick.Controls 2.12

// A white box with a blue inner mark; only the label reacts to enablement.
CheckBox {
    id: control

    property alias textColor: label.color

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.height / 2 - height / 2
        radius: 3

        // Only the checked state is drawn; a partial check shows as unchecked.
        Rectangle {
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
        leftPadding: control.indicator.width + control.spacing
        opacity: control.enabled ? 1.0 : 0.3
    }
}
