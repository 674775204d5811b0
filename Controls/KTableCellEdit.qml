pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

KTableCellBase {
    id: control

    property var keditNames: []
    property var keditColors: []

    signal clicked(int index)

    kcell: Row {
        x: control.kview ? control.kview.kmargin : 0
        y: parent ? (parent.height - height) / 2 : 0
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
                    // row is the table's context property for the cell.
                    if (control.kview && typeof row === "number") // qmllint disable unqualified
                        control.kview.kcurrentRow = row // qmllint disable unqualified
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
