import QtQuick 2.12
import QtQuick.Controls 2.12

// Image button: the image keeps its own colours, only the face follows the
// state. A binding rather than a state function, so every change shows at once.
Rectangle {
    id: control

    property FGBGBO _kfgbgbo: KTheme.fgbgbo_icon
    property alias iconSource: image.source
    property alias iconWidth: image.width
    property alias iconHeight: image.height
    property bool hovered: mouseArea.containsMouse
    property alias pressed: mouseArea.pressed
    property bool kselected: false
    property string ktip: ""
    property var ktag

    signal clicked()

    // A set without that state's colour draws no face.
    function _kface(i) {
        var bg = _kfgbgbo ? _kfgbgbo.bg : null
        if (bg && bg[i] !== undefined && bg[i] !== null)
            return bg[i]
        console.warn("KButtonImage: _kfgbgbo " + (_kfgbgbo ? "has no bg colour for state " + i : "is null") + "; the face is transparent")
        return "transparent"
    }

    width: 40
    height: 40
    // The family's state index, with 2 meaning selected instead of pressed.
    color: _kface(!enabled ? 3 : kselected ? 2 : hovered ? 1 : 0)
    activeFocusOnTab: true

    // Named by its tip; one without a tip takes the owner's Accessible.name.
    Accessible.role: Accessible.Button
    Accessible.name: ktip
    Accessible.focusable: true
    Accessible.onPressAction: control.clicked()
    // Space and Return emit what a click emits.
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            control.clicked()
        }
    }
    // The keyboard focus frame: the border pen is made on first focus only,
    // since a mouse click gives no focus and most buttons never see Tab.
    onActiveFocusChanged: {
        border.color = KTheme.color_primary_light_3
        border.width = activeFocus ? 2 : 0
    }

    Image {
        id: image
        anchors.centerIn: parent
        width: 20
        height: 32
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }

    // The selection bar, and the tip above the button; created only while
    // needed, since most buttons are never selected and never show a tip.
    Loader {
        active: control.kselected || control.hovered && control.ktip !== ""
        // Qt 6.4 cannot create a Bound component through a Loader or createObject
        // ("Cannot instantiate bound component outside its creation context"), so
        // this document cannot say pragma ComponentBehavior: Bound, and qmllint
        // counts the ids of the enclosing document as unqualified here.
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            y: control.height - 4
            width: control.width
            height: 4
            color: "#18AAE2"
            visible: control.kselected

            ToolTip {
                id: tip
                parent: control
                text: control.ktip
                visible: control.ktip !== "" && control.hovered && !control.kselected
                contentItem: KText {
                    text: tip.text
                }
                background: Rectangle {
                    color: "#000000"
                    border.width: 1
                    border.color: "#a0a0a0"
                }
            }
        }
        // qmllint enable unqualified
    }
}
