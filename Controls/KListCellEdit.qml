pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Item {
    id: control

    property KListView kview
    property var keditNames: []
    property var keditColors: []
    // Outside a view's delegate there is no row: -1. index is the context
    // property the list gives its delegate, which qmllint cannot see.
    property int krow: typeof index === "number" ? index : _koutside() // qmllint disable unqualified

    signal clicked(int index)

    width: 100
    height: 40

    function _koutside() {
        console.warn("KListCellEdit: index is not defined: used outside a list view's delegate, krow is -1")
        return -1
    }

    Row {
        x: control.kview ? control.kview.kmargin : 0
        // Centred on whole pixels, as anchors would centre it.
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        spacing: control.kview ? control.kview.kmargin : 0

        Repeater {
            model: control.keditNames

            KText {
                id: link

                required property var modelData
                required property int index

                // What a click does; Space, Return and a screen reader's
                // press do the same.
                function activate() {
                    if (control.kview && control.krow >= 0)
                        control.kview.kcurrentRow = control.krow
                    control.clicked(link.index)
                }

                text: modelData
                // A link without a colour of its own keeps the text colour.
                color: control.keditColors && index < control.keditColors.length
                       ? control.keditColors[index] : KTheme.text_color
                // Underlined while focused from the keyboard; a click gives no focus.
                font.underline: activeFocus
                activeFocusOnTab: true
                // Read as a link; made once a screen reader is on.
                property bool _kreader: Accessibility.active
                on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(link, Accessible.Link, function() { return link.text }, link.activate)
                // Space and Return do what a click does, from the first focus on.
                property bool _kkeys: false
                onActiveFocusChanged: {
                    if (activeFocus && !_kkeys) {
                        _kkeys = true
                        Accessibility.helpers.activateByKeys(link, link.activate)
                    }
                }

                MouseArea {
                    width: parent.width
                    height: parent.height
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: link.activate()
                }
            }
        }
    }
}
