import QtQuick 2.12
import QtQuick.Templates 2.12 as T

// The combo box's count badge: dark on light, inverted while the box is
// hovered. The box gives the count and whether the badge shows.
Rectangle {
    id: badge

    // The box; only its template members are read.
    property T.ComboBox control: null
    property alias count: label.text

    // The box's indicator row is made late (deferred); the badge joins it,
    // after the arrow, as soon as it exists.
    parent: control ? control.indicator : null
    width: 30
    height: 20
    radius: 5
    border.width: 1
    border.color: control && control.hovered ? "#cccccc" : "#00000000"
    color: control && control.hovered ? "#00000000" : "#cccccc"

    Text {
        id: label
        anchors.centerIn: parent
        color: badge.control && badge.control.hovered ? "#ffffff" : "#000000"
    }
}
