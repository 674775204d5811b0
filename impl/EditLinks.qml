pragma ComponentBehavior: Bound
import QtQuick 2.12
import "qrc:/Controls"
// The module's C++ parts: the directory import brings only its documents.
import Korel.impl

// The edit links of a list or table cell: one text per name, in the colour
// at the same position (the text colour where there is none), at the view's
// margin and that far apart. A click, Space, Return or a screen reader's
// press makes the row current in the view, then tells which link it was.
// The cell places the row vertically.
// kview is a KListView or a KTableView, which share the members read here
// and no type that qmllint knows.
// qmllint disable missing-property
Row {
    id: links

    property Item kview
    property var knames: []
    property var kcolors: []
    // The cell's row, or -1 outside a view's delegate.
    property int krow: -1

    signal kclicked(int index)

    x: kview ? kview.kmargin : 0
    spacing: kview ? kview.kmargin : 0

    Repeater {
        model: links.knames

        KText {
            id: link

            required property var modelData
            required property int index

            function activate() {
                if (links.kview && links.krow >= 0)
                    links.kview.kcurrentRow = links.krow
                links.kclicked(link.index)
            }

            text: modelData
            color: links.kcolors && index < links.kcolors.length ? links.kcolors[index] : KTheme.text_color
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
