import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Shapes 1.0

// Section heading: a mark (0 bar, 1 triangle, other values none), a bold title, an optional bottom line.
Item {
    id: control

    property int kiconType: 0
    property color kiconColor: KTheme.color_primary
    property alias ktext: title.text
    property alias ktextWidth: title.width
    property alias kfontSize: title.font.pointSize
    property alias klineVisible: line.visible

    width: 400
    height: 32

    Row {
        height: parent.height
        spacing: 10

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 4
            height: 16
            color: control.kiconColor
            visible: control.kiconType === 0
        }

        Shape {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: control.kiconType === 1

            // right angle at the bottom right
            ShapePath {
                fillColor: control.kiconColor
                strokeColor: "transparent"
                startX: 16; startY: 0
                PathLine { x: 16; y: 16 }
                PathLine { x: 0; y: 16 }
                PathLine { x: 16; y: 0 }
            }
        }

        KText {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            font.pointSize: KTheme.font_size_large
        }
    }

    Rectangle {
        id: line
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: KTheme.border_color
        visible: false
    }
}
