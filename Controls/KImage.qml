import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// A text-less button whose icon is the image, so the toolkit tints it with icon.color.
Button {
    id: control

    property string source: ""
    property color color: "#ffffff"

    implicitWidth: 0
    implicitHeight: 0
    padding: 0
    // Some styles derive horizontalPadding from padding (Basic adds 2), which
    // would shrink the icon below the size asked for.
    horizontalPadding: 0
    icon.source: source
    icon.width: width
    icon.height: height
    icon.color: color
    // Clicked like a button, it takes the focus as one does (so an edit in
    // progress elsewhere finishes), but as a picture it is no Tab stop.
    focusPolicy: Qt.ClickFocus
    // Read as a graphic; the Accessible object is made once a screen reader
    // is on. Qt 6.4's button puts its own role back then: keep ours.
    property bool _kreader: Accessibility.active
    on_KreaderChanged: {
        if (!_kreader)
            return
        Accessible.role = Accessible.Graphic
        Accessible.roleChanged.connect(function() {
            if (control.Accessible.role !== Accessible.Graphic)
                control.Accessible.role = Accessible.Graphic
        })
    }

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        color: "#00000000"
    }
}
