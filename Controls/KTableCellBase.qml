import QtQuick 2.12
import QtQuick.Controls 2.12

Rectangle {
    id: control

    property KTableView kview
    property Item kcell

    // The cell's row: the context value row, or the delegate's own required
    // property of that name; a delegate with required properties that
    // declares no row gets no context values at all, and then the table
    // tells from where the cell stands (its attached object is made only
    // then). Outside a table's delegate: undefined. The context value is
    // one qmllint cannot see.
    readonly property var _krow: typeof row === "number" ? row // qmllint disable unqualified
                                 : TableView.view && kview && kview.krowHeight > 0 ? Math.round(y / kview.krowHeight) : undefined

    // The pointer's rules for a cell. One hover-enabled MouseArea of the view,
    // behind all cells, calls them for the cell under the pointer: a MouseArea
    // in every cell would cost an item and three objects per cell.
    function _kentered() {
        kview.khoverRow = _krow
    }
    function _kclicked() {
        kview.kcurrentRow = _krow
    }

    // Outside a table's delegate: the cell shows no row state.
    function _knoRow() {
        console.warn(String(control).replace(/[_(].*/, "") + ": row is not defined: used outside a table view's delegate, it shows no row state")
        return 0
    }

    implicitHeight: kview ? kview.krowHeight : 0
    // The current row wins over hovering; position 3 belongs to the list.
    color: KTheme.form_colors4[!kview ? 0 : typeof _krow !== "number" ? _knoRow()
                               : kview.kcurrentRow === _krow ? 2 : kview.khoverRow === _krow ? 1 : 0]
    // The cell holds its content itself, in front of its bottom line.
    onKcellChanged: if (kcell) kcell.parent = control

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }
}
