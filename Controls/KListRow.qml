import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Rectangle {
    id: control

    property KListView kview
    property Item krow

    // The view width the cells were last laid out for (see onWidthChanged).
    property real _klaidWidth: -1

    // Hands every cell of the template the view and its column's width.
    function layoutCellArray() {
        if (!krow || !kview)
            return
        _klaidWidth = kview.width
        var cells = krow.children
        for (var i = 0; i < cells.length; ++i) {
            cells[i].kview = kview
            cells[i].width = kview.getColumnWidth(i)
        }
    }

    // The pointer's rules for a row. One hover-enabled MouseArea of the view,
    // behind all rows, calls them for the row under the pointer: a MouseArea
    // on every row would cost an item and three objects per row.
    // index is the context property the list gives its delegate, which qmllint
    // cannot see.
    function _kentered() {
        kview.khoverRow = index // qmllint disable unqualified
    }
    function _kclicked() {
        kview.kcurrentRow = index // qmllint disable unqualified
    }

    // What a screen reader says for the row: its cells' texts.
    function _krowText() {
        var texts = []
        var cells = krow ? krow.children : []
        for (var i = 0; i < cells.length; ++i) {
            if (typeof cells[i].ktext === "string" && cells[i].ktext !== "")
                texts.push(cells[i].ktext)
        }
        return texts.join(", ")
    }

    // Read as a list item, selected while current, once a screen reader is
    // on: an Accessible object in every row would cost every list.
    property bool _kreader: Accessibility.active
    on_KreaderChanged: {
        if (!_kreader)
            return
        Accessibility.helpers.expose(control, Accessible.ListItem, control._krowText)
        Accessible.selectable = true
        Accessible.selected = Qt.binding(function() { return !!control.kview && control.kview.kcurrentRow === index }) // qmllint disable unqualified
    }

    width: kview ? kview.width : 0
    height: kview ? kview._krowHeight : 0
    // The current row wins over hovering; position 1 belongs to the table.
    color: KTheme.form_colors4[!kview ? 0 : kview.kcurrentRow === index ? 3 : kview.khoverRow === index ? 2 : 0] // qmllint disable unqualified
    // The row holds the template itself, in front of its bottom line.
    onKrowChanged: {
        if (krow)
            krow.parent = control
        layoutCellArray()
    }
    onKviewChanged: layoutCellArray()
    // The row is as wide as the view: a new width that the cells were laid
    // out for already (a new view's arrival did so) needs no second pass.
    onWidthChanged: if (!kview || kview.width !== _klaidWidth) layoutCellArray()

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }
}
