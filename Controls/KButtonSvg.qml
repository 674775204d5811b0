import QtQuick 2.12
import QtQuick.Controls 2.12

// Icon button, and the base of KButton: every Button of the family shares
// this document's state function, so the rule lives here once.
Button {
    id: control

    property string ktip: ""
    property var ktag
    property real kborderWidth: 0
    property real kborderRadius: 2
    property bool kselected: false
    property int iconWidth: 30
    property int iconHeight: 30
    property string iconSource: ""
    property FGBGBO _kfgbgbo: KTheme.fgbgbo_icon
    // Until completion these bindings give what the state function then
    // computes, so its first run removes them without a change and the
    // palette and icon colour are written once, not twice.
    property color _kcolor: _kfgbgbo.fg[_kstate]
    property color _kbgcolor: _kfgbgbo.bg[_kstate]
    property color _kbocolor: _kfgbgbo.bo.length > 0 ? _kfgbgbo.bo[_kstate] : KTheme.color_transparent
    property int _kstate: !enabled ? 3 : pressed ? 2 : hovered ? 1 : 0

    width: 40
    height: 40
    padding: 0
    // Some styles derive horizontalPadding from padding (Basic adds 2), which
    // would shrink the icon below the size asked for.
    horizontalPadding: 0
    // The style's content item draws the label in palette.buttonText and
    // the icon in icon.color.
    palette.buttonText: _kcolor
    icon.source: iconSource
    icon.width: iconWidth
    icon.height: iconHeight
    icon.color: _kcolor

    // State index: 3 disabled, 2 pressed, 1 hovered, 0 normal. A set without
    // border colours leaves the border as it is. Runs on the triggers below
    // only, so a new _kfgbgbo shows at the next change or an explicit call.
    function _ksetState() {
        _kstate = !enabled ? 3 : pressed ? 2 : hovered ? 1 : 0
        _kcolor = _kfgbgbo.fg[_kstate]
        _kbgcolor = _kfgbgbo.bg[_kstate]
        if (_kfgbgbo.bo.length > 0)
            _kbocolor = _kfgbgbo.bo[_kstate]
    }
    onHoveredChanged: _ksetState()
    onPressedChanged: _ksetState()
    onEnabledChanged: _ksetState()
    Component.onCompleted: _ksetState()

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        color: control._kbgcolor
        border.width: control.kborderWidth
        border.color: control._kbocolor
        radius: control.kborderRadius
    }

    // The selection bar, and the tip above the button; created only while
    // needed, since most buttons are never selected and never show a tip.
    Loader {
        y: control.height - 4
        active: control.kselected || control.hovered && control.ktip !== ""
        sourceComponent: Rectangle {
            width: control.width
            height: 4
            color: "#18AAE2"
            visible: control.kselected

            ToolTip {
                parent: control
                visible: control.ktip !== "" && control.hovered
                contentItem: Text {
                    text: control.ktip
                    color: KTheme.text_color
                }
                background: Rectangle {
                    color: "#000000"
                    border.width: 1
                    border.color: "#a0a0a0"
                }
            }
        }
    }
}
