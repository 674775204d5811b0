import QtQuick 2.12
import "qrc:/Controls"

// The header bar of a list or table view: one cell per column title, laid
// out by the view's column widths, the first a select-all box where the view
// asks for one. The view builds it on completion (kbuild) and it re-lays
// itself on every width change; a click on the box becomes kselectAllClicked.
// kview is a KListView or a KTableView, which share the members read here
// and no type that qmllint knows.
// qmllint disable missing-property
Rectangle {
    id: header

    // The KListView or KTableView: its titles, widths, margin, header height
    // and select-all state.
    property Item kview
    // The table's colours: a blue box and separators in the border colour.
    property bool ktable: false

    signal kselectAllClicked(bool checked)

    function klayout() {
        var names = kview.kcolumnNameArray || []
        var cells = rowHead.children
        for (var i = 0; i < cells.length; ++i) {
            cells[i].width = kview.getColumnWidth(i)
            cells[i].head = i < names.length ? names[i] : ""
        }
    }

    function kbuild() {
        while (rowHead.children.length > 0) {
            var old = rowHead.children[0]
            old.parent = null
            old.destroy()
        }
        var names = kview.kcolumnNameArray
        var n = names ? names.length : 0
        var i = 0
        if (kview.kselectEnable) {
            comHeadSelect.createObject(rowHead)
            i = 1
        }
        for (; i < n; ++i)
            comHead.createObject(rowHead)
        klayout()
    }

    color: KTheme.form_color_head

    Row {
        id: rowHead
        width: parent.width
        height: parent.height
        onWidthChanged: header.klayout()
    }

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }

    // Qt 6.4 cannot create a Bound component through a Loader or createObject
    // ("Cannot instantiate bound component outside its creation context"), so
    // this document cannot say pragma ComponentBehavior: Bound, and qmllint
    // counts the ids of the enclosing document as unqualified here.
    // qmllint disable unqualified
    Component {
        id: comHeadSelect

        Row {
            property alias head: title.text

            height: header.height
            leftPadding: header.kview.kmargin

            SelectBox {
                ktable: header.ktable
                checked: header.kview.kselectAll
                onToggled: header.kselectAllClicked(checked)
            }

            KText {
                id: title
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
            }
        }
    }

    // The title is the cell itself, set in by the margin, with the separator
    // at its left edge: an item around the two would cost every cell one more.
    Component {
        id: comHead

        KText {
            id: title

            property alias head: title.text

            height: header.height
            leftPadding: header.kview.kmargin
            // Centred on whole pixels, as anchors would centre it.
            topPadding: Math.ceil(height / 2) - Math.ceil(contentHeight / 2)
            verticalAlignment: Text.AlignTop
            font.bold: true
            font.pointSize: KTheme.font_size
            elide: Text.ElideRight

            Rectangle {
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
                width: 2
                height: 24
                color: header.ktable ? KTheme.border_color : KTheme.border_color_light
            }
        }
    }
    // qmllint enable unqualified
}
