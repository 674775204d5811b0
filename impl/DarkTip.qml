import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/Controls"

// The module's tip: its text in the theme's text colour on black, in a grey frame.
ToolTip {
    id: darkTip
    contentItem: KText {
        text: darkTip.text
    }
    background: Rectangle {
        color: "#000000"
        border.width: 1
        border.color: "#a0a0a0"
    }
}
