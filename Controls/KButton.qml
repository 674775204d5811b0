import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// The push button: a Button with a scheme number, a bordered 80 by 40 face
// and the scheme's colour set. KButtonSvg is the same document with the
// icon button's size and set; each stands on Button itself, since a
// document level under every button costs a script context per instance.
Button {
    id: control

    property string ktip: ""
    property var ktag
    property int kbuttonType: 0
    // The border width feeds the face by binding: Qt 6.4 crashes when the
    // owner binds an alias into the grouped border of the deferred face.
    property real kborderWidth: 1
    // An alias where a binding would only copy: nothing to evaluate per button.
    property alias kborderRadius: face.radius
    property bool kselected: false
    property alias iconWidth: control.icon.width
    property alias iconHeight: control.icon.height
    property string iconSource: ""
    property FGBGBO _kfgbgbo: KTheme._button_array[kbuttonType]
    // Until completion this binding gives what the state function then
    // computes, so its first run removes it without a change and the
    // palette and icon colour are written once, not twice.
    property color _kcolor: _kfgbgbo.fg[!enabled ? 3 : pressed ? 2 : hovered ? 1 : 0]
    property color _kbgcolor
    property color _kbocolor: KTheme.color_transparent
    property int _kstate: 0
    // The keyboard focus frame, the selection bar and the tip are the
    // module's shared part, made the first time the button is focused from
    // the keyboard, selected or shows a tip.
    property Item _kdecoration: null
    readonly property bool _kneedsDecoration: kselected || hovered && ktip !== "" || visualFocus
    property bool _kreader: Accessibility.active

    width: 80
    height: 40
    padding: 0
    // Some styles derive horizontalPadding from padding (Basic adds 2), which
    // would shrink the icon below the size asked for.
    horizontalPadding: 0
    // The style's content item draws the label in palette.buttonText and
    // the icon in icon.color.
    palette.buttonText: _kcolor
    icon.source: iconSource
    icon.width: 30
    icon.height: 30
    icon.color: _kcolor

    // State index: 3 disabled, 2 pressed, 1 hovered, 0 normal. A set without
    // border colours leaves the border as it is. Runs on the triggers below
    // only, so a new _kfgbgbo shows at the next change or an explicit call.
    // The set and the state are read once, into locals.
    function _ksetState() {
        var set = _kfgbgbo, state = !enabled ? 3 : pressed ? 2 : hovered ? 1 : 0
        _kstate = state
        _kcolor = set.fg[state]
        _kbgcolor = set.bg[state]
        if (set.bo.length > 0)
            _kbocolor = set.bo[state]
    }
    // An icon-only button is read by its tip; the attached Accessible
    // object is made only for such a button once a screen reader is on,
    // and one the owner already named keeps its name.
    function _knameByTip() {
        if (_kreader && text === "" && ktip !== "" && Accessible.name === "")
            Accessible.name = Qt.binding(function() { return control.text !== "" ? control.text : control.ktip })
    }
    onHoveredChanged: _ksetState()
    onPressedChanged: _ksetState()
    onEnabledChanged: _ksetState()
    onKtipChanged: _knameByTip()
    on_KreaderChanged: _knameByTip()
    Component.onCompleted: {
        _ksetState()
        _knameByTip()
    }
    on_KneedsDecorationChanged: {
        if (_kneedsDecoration && !_kdecoration)
            _kdecoration = Parts.component("ButtonDecoration").createObject(control, {
                radius: Qt.binding(function() { return control.kborderRadius }),
                focusShown: Qt.binding(function() { return control.visualFocus }),
                selected: Qt.binding(function() { return control.kselected }),
                tipText: Qt.binding(function() { return control.ktip }),
                tipShown: Qt.binding(function() { return control.ktip !== "" && control.hovered })
            })
    }

    // One image per size and colours, shared by every button showing it.
    background: Face {
        id: face
        implicitWidth: control.width
        implicitHeight: control.height
        color: control._kbgcolor
        borderWidth: control.kborderWidth
        borderColor: control._kbocolor
        radius: 2
    }
}
