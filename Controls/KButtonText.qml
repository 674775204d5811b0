import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// Text-only button. Not a Button, so it cannot inherit KButtonSvg; it keeps
// that document's state function instead, checking the set first. Its
// face is a Face: one image per size and colours, shared.
Face {
    id: control

    property alias text: label.text
    property bool hovered: mouseArea.containsMouse
    property alias pressed: mouseArea.pressed
    property var ktag
    property int textPos: 0
    property real kborderWidth: 1
    property real kborderRadius: 2
    property FGBGBO _kfgbgbo: KTheme.fgbgbo_text
    property color _kcolor
    property color _kbgcolor
    property color _kbocolor: KTheme.color_transparent
    property int _kstate: 0

    signal clicked()

    width: 100
    height: 30
    color: _kbgcolor
    // The border doubles as the keyboard focus frame. A mouse click gives
    // no focus, so only Tab (or code) ever shows it.
    border.width: activeFocus ? Math.max(kborderWidth, 2) : kborderWidth
    border.color: activeFocus ? KTheme.color_primary_light_3 : _kbocolor
    radius: kborderRadius
    activeFocusOnTab: true

    // Read as a button by its text, or by the name its owner gave; the
    // Accessible object is made once a screen reader is on.
    property bool _kreader: Accessibility.active
    on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(control, Accessible.Button,
                                                      Accessible.name === "" ? function() { return control.text } : null,
                                                      control.clicked)
    // Space and Return emit what a click emits, from the first focus on.
    property bool _kkeys: false
    onActiveFocusChanged: {
        if (activeFocus && !_kkeys) {
            _kkeys = true
            Accessibility.helpers.activateByKeys(control, control.clicked)
        }
    }

    // State index: 3 disabled, 2 pressed, 1 hovered, 0 normal. A set without
    // border colours leaves the border as it is. Runs on the triggers below
    // only, so a new _kfgbgbo shows at the next change or an explicit call.
    function _ksetState() {
        var state = !enabled ? 3 : pressed ? 2 : hovered ? 1 : 0
        _kstate = state
        // A set without this state's colours keeps the colours shown.
        var set = _kfgbgbo
        if (!set || set.fg[state] === undefined || set.bg[state] === undefined
                || set.bo.length > 0 && set.bo[state] === undefined) {
            console.warn("KButtonText: _kfgbgbo " + (set ? "has no colours for state " + state : "is null") + "; the colours stay as they are")
            return
        }
        _kcolor = set.fg[state]
        _kbgcolor = set.bg[state]
        if (set.bo.length > 0)
            _kbocolor = set.bo[state]
    }
    onHoveredChanged: _ksetState()
    onPressedChanged: _ksetState()
    onEnabledChanged: _ksetState()
    Component.onCompleted: _ksetState()

    Text {
        id: label
        // textPos 0 centres (a label wider than the face overflows both sides), any other value sits at 5
        x: control.textPos === 0 ? (control.width - implicitWidth) / 2 : 5
        anchors.verticalCenter: parent.verticalCenter
        color: control._kcolor
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
