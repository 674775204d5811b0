import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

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
    // The selection bar and the tip (hidden while selected) are the module's
    // shared part, made the first time they are needed.
    property Item _kdecoration: null
    readonly property bool _kneedsDecoration: kselected || hovered && ktip !== ""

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

    // Read as a button by its tip; one without a tip keeps the name its
    // owner gave. The Accessible object is made once a screen reader is on.
    property bool _kreader: Accessibility.active
    on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(control, Accessible.Button, ktip !== "" ? function() { return control.ktip } : null, control.clicked)
    // Space and Return emit what a click emits, from the first focus on.
    property bool _kkeys: false
    // The keyboard focus frame: the border pen is made on first focus only,
    // since a mouse click gives no focus and most buttons never see Tab.
    onActiveFocusChanged: {
        border.color = KTheme.color_primary_light_3
        border.width = activeFocus ? 2 : 0
        if (activeFocus && !_kkeys) {
            _kkeys = true
            Accessibility.helpers.activateByKeys(control, control.clicked)
        }
    }

    on_KneedsDecorationChanged: {
        if (_kneedsDecoration && !_kdecoration)
            _kdecoration = Parts.component("ButtonDecoration").createObject(control, {
                selected: Qt.binding(function() { return control.kselected }),
                tipText: Qt.binding(function() { return control.ktip }),
                tipShown: Qt.binding(function() { return control.ktip !== "" && control.hovered && !control.kselected })
            })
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
}
