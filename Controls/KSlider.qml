import QtQuick 2.12
import QtQuick.Controls 2.12

// The groove fills the whole content area; the layout is horizontal whatever the orientation.
Slider {
    id: control

    property color kcolor1: "#505050"
    property color kcolor2: "#505050"

    snapMode: Slider.SnapAlways
    // The stock slider's width where none is given; the styles' own
    // implicit sizes leave too little to drag.
    implicitWidth: 200

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: control.availableHeight
        radius: 2
        color: control.kcolor1

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: control.kcolor2
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 10
        implicitHeight: 20
        // Tinted while focused from the keyboard: no border pen to make.
        color: control.pressed ? "#18AAE2" : control.visualFocus ? KTheme.color_primary_light_3 : "#f0f0f0"
    }
}
