import QtQuick 2.12
import "qrc:/Controls"

// The button family's keyboard focus ring around the button, the
// selection bar along its bottom edge and the button's tip: made for a
// button (KButtonSvg, KButton, KButtonImage) the first time it is selected,
// focused from the keyboard or shows a tip, as a child of the button. The
// button gives the values below as bindings; the image button draws its own
// frame and leaves focusShown and radius as they are.
Rectangle {
    id: frame

    property bool focusShown: false
    property bool selected: false
    property alias tipText: tip.text
    property bool tipShown: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#00000000"

    FocusRing {
        shown: frame.focusShown
        itemRadius: frame.radius
    }

    Rectangle {
        y: frame.height - 4
        width: frame.width
        height: 4
        color: "#18AAE2"
        visible: frame.selected
    }

    DarkTip {
        id: tip
        parent: frame.parent
        visible: frame.tipShown
    }
}
