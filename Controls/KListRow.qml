import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQml.Models 2.12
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

    // The row's index: the context value index, or the delegate's own
    // required property of that name; a delegate with required properties
    // that declares no index gets no context values at all, and then the
    // list's delegate model tells (its attached object is made only then).
    // The context value is one qmllint cannot see.
    readonly property int _kindex: typeof index === "number" ? index : DelegateModel.itemsIndex // qmllint disable unqualified

    // The pointer's rules for a row. One hover-enabled MouseArea of the view,
    // behind all rows, calls them for the row under the pointer: a MouseArea
    // on every row would cost an item and three objects per row.
    function _kentered() {
        kview.khoverRow = _kindex
    }
    function _kclicked() {
        kview.kcurrentRow = _kindex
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
        Accessible.selected = Qt.binding(function() { return !!control.kview && control.kview.kcurrentRow === _kindex })
    }

    width: kview ? kview.width : 0
    height: kview ? kview._krowHeight : 0
    // The current row wins over hovering; position 1 belongs to the table.
    color: KTheme.form_colors4[!kview ? 0 : kview.kcurrentRow === _kindex ? 3 : kview.khoverRow === _kindex ? 2 : 0]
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
