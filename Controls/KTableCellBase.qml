import QtQuick 2.12
import QtQuick.Controls 2.12

Rectangle {
    id: control

    property KTableView kview
    property Item kcell

    // The pointer's rules for a cell. One hover-enabled MouseArea of the view,
    // behind all cells, calls them for the cell under the pointer: a MouseArea
    // in every cell would cost an item and three objects per cell.
    // row is the context property the table gives its delegate, which qmllint
    // cannot see.
    function _kentered() {
        kview.khoverRow = row // qmllint disable unqualified
    }
    function _kclicked() {
        kview.kcurrentRow = row // qmllint disable unqualified
    }

    // Outside a table's delegate: the cell shows no row state.
    function _knoRow() {
        console.warn(String(control).replace(/[_(].*/, "") + ": row is not defined: used outside a table view's delegate, it shows no row state")
        return 0
    }

    implicitHeight: kview ? kview.krowHeight : 0
    // The current row wins over hovering; position 3 belongs to the list.
    color: KTheme.form_colors4[!kview ? 0 : typeof row !== "number" ? _knoRow() // qmllint disable unqualified
                               : kview.kcurrentRow === row ? 2 : kview.khoverRow === row ? 1 : 0] // qmllint disable unqualified
    // The cell holds its content itself, in front of its bottom line.
    onKcellChanged: if (kcell) kcell.parent = control

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }
}
