import QtQuick 2.12
import "qrc:/Controls"

// The keyboard focus ring: a 2-pixel ring around its parent, one pixel
// outside it, so it stands against what surrounds the control rather than
// against the control's own fill, which in some schemes is as light as the
// ring. Made as a child of the item it rings, on the first keyboard focus.
Rectangle {
    // Shown while the control has keyboard focus (its visualFocus).
    property bool shown: false
    // The ringed item's corner radius; the ring follows it at its distance.
    property real itemRadius: 0
    // How far the ringed shape reaches above and below its parent (a
    // switch's knob beyond its track).
    property real overhang: 0
    // How far outside its parent the ring's outer edge lies; 0 draws it
    // inside (a list's current row, which the list clips).
    property real offset: 3

    x: -offset
    y: -offset - overhang
    width: parent ? parent.width + 2 * offset : 0
    height: parent ? parent.height + 2 * offset + 2 * overhang : 0
    radius: itemRadius > 0 ? itemRadius + offset : 0
    color: "#00000000"
    border.width: 2
    border.color: KTheme.color_primary_light_3
    visible: shown
}
