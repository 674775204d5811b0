import QtQuick 2.12
import QtQuick.Controls 2.12

// A dialog frame: a transparent popup area (normally the whole window) with a
// box centred in it. The box has a title bar to drag it by and a close button
// that only reports clicked(0); closing is the owner's decision. Content goes
// into kcontentLoader by re-parenting.
Popup {
    id: popup

    property int kinterWidth: 400
    property int kinterHeight: 300
    property alias ktitle: title.text
    property alias kcontentLoader: content

    signal clicked(int ok)

    closePolicy: Popup.CloseOnEscape
    width: 800
    height: 600
    leftPadding: 0
    topPadding: 0

    background: Item {
        implicitWidth: popup.width
        implicitHeight: popup.height
    }

    // A resize brings a dragged box back to the centre.
    onWidthChanged: box.x = (width - kinterWidth) / 2
    onHeightChanged: box.y = (height - kinterHeight) / 2

    Rectangle {
        id: box

        x: (popup.width - popup.kinterWidth) * 0.5
        y: (popup.height - popup.kinterHeight) * 0.5
        width: popup.kinterWidth
        height: popup.kinterHeight
        color: KTheme.background_color_base
        border.width: 1
        border.color: KTheme.border_color
        opacity: 1

        Rectangle {
            id: titleBar

            x: 2
            y: 2
            width: box.width - 4
            height: 40
            color: KTheme.popup_color_head

            MouseArea {
                id: dragArea

                property real lastX: 0
                property real lastY: 0

                // The upper limit is tested first, so a popup smaller than
                // the box leaves the box at that (negative) limit.
                function limited(candidate, maximum) {
                    return candidate > maximum ? maximum : candidate < 0 ? 0 : candidate
                }

                anchors.fill: parent
                onPressed: function (mouse) {
                    lastX = mouse.x
                    lastY = mouse.y
                }
                // The title bar moves with the box, so the pointer stays at
                // the remembered point unless the box stopped at an edge.
                onPositionChanged: function (mouse) {
                    box.x = limited(box.x + mouse.x - lastX, popup.width - popup.kinterWidth)
                    box.y = limited(box.y + mouse.y - lastY, popup.height - popup.kinterHeight)
                }
            }

            KText {
                id: title
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                font.bold: true
            }

            KButton {
                id: closeButton
                width: 28
                height: 28
                iconWidth: 28
                iconHeight: 28
                iconSource: "qrc:/Controls/Icons/close.svg"
                kbuttonType: 4
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 8
                onClicked: popup.clicked(0)
            }
        }

        Item {
            id: content
            x: 2
            y: 44
            width: box.width - 4
            height: box.height - 46
        }
    }
}
