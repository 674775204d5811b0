import QtQuick
import "qrc:/Controls"

// The keyboard of a list or table view, made the first time the view takes
// the keyboard focus (most never do): Up, Down, Page Up, Page Down, Home and
// End move the current row and scroll it into sight; Space toggles the
// current row's select box; Ctrl+A toggles select-all where the header has
// its box. It covers the current row (the visible body while there is none)
// and rings it while the keyboard is in the view.
//
// The keyboard focus sits on what stands for the current row, so that a
// screen reader hears of each move: the list's current row, which the list
// gives the focus itself, or the table's cell in the row's first column,
// which this part gives it. Keys the row does not take reach the view.
// Unversioned QtQuick: TableView.Contain is newer than Qt Quick 2.12.
Item {
    id: keys

    // The KListView or KTableView, its toolkit view, and whether it is the table.
    property Item kview
    property Flickable kflickable
    property bool ktable: false
    // The table's cell holding the focus for the current row.
    property Item cell: null
    // The item covered: the list's current row, the table's focused cell.
    readonly property Item current: ktable ? cell : kflickable.currentItem // qmllint disable missing-property
    readonly property bool inside: kflickable.activeFocus || (!!cell && cell.activeFocus)

    // A direct child of the toolkit view, above its content: in the content
    // it would stand in front of the rows the pointer area looks for.
    parent: kflickable
    z: 2
    y: current ? kflickable.contentItem.y + current.y : 0
    width: kflickable.width
    height: current ? current.height : kflickable.height

    FocusRing {
        offset: 0
        shown: keys.inside
    }

    function rowCount() {
        return ktable ? kflickable.rows : kflickable.count // qmllint disable missing-property
    }

    // The select cell in row `row`: the one whose _ktoggle the row carries.
    function selectCell(row) {
        var cells = []
        if (ktable) {
            for (var c = 0; c < kflickable.columns; ++c) // qmllint disable missing-property
                cells.push(kflickable.itemAtCell(c, row)) // qmllint disable missing-property
        } else if (current && current.krow) { // qmllint disable missing-property
            cells = current.krow.children // qmllint disable missing-property
        }
        for (var i = 0; i < cells.length; ++i)
            if (cells[i] && typeof cells[i]._ktoggle === "function")
                return cells[i]
        return null
    }

    // Scrolls row `row` into sight and, in a table, gives its first cell
    // the focus (the list gives its current row the focus itself).
    function show(row) {
        if (!ktable) {
            kflickable.positionViewAtIndex(row, ListView.Contain) // qmllint disable missing-property
            return
        }
        kflickable.positionViewAtRow(row, TableView.Contain) // qmllint disable missing-property
        kflickable.forceLayout() // qmllint disable missing-property
        follow(true)
    }

    // The cell that stands for row `row` of the table: the first that a
    // reader reads out (a text cell), else the first.
    function readCell(row) {
        var first = kflickable.itemAtCell(0, row) // qmllint disable missing-property
        for (var c = 0; c < kflickable.columns; ++c) { // qmllint disable missing-property
            var item = kflickable.itemAtCell(c, row) // qmllint disable missing-property
            if (item && typeof item.ktext === "string") // qmllint disable missing-property
                return item
        }
        return first
    }

    // The table's focus follows its current row while the keyboard is in it
    // (or was, before the cell holding it scrolled away).
    function follow(held) {
        if (!ktable || !(inside || held))
            return
        var row = kview.kcurrentRow // qmllint disable missing-property
        var c = row >= 0 ? readCell(row) : null
        cell = c
        if (c)
            c.forceActiveFocus()
        else if (!kflickable.activeFocus)
            kflickable.forceActiveFocus()
    }

    function pressed(event) {
        var view = kview
        var count = rowCount()
        var row = view.kcurrentRow // qmllint disable missing-property
        var plain = event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier
        if (event.key === Qt.Key_A && event.modifiers === Qt.ControlModifier) {
            if (!view.kselectEnable) // qmllint disable missing-property
                return
            view.kselectAllDo(!view.kselectAll) // qmllint disable missing-property
        } else if (event.key === Qt.Key_Space && event.modifiers === Qt.NoModifier) {
            var select = row >= 0 && row < count ? selectCell(row) : null
            if (!select)
                return
            select._ktoggle()
        } else if (plain) {
            var page = Math.max(1, Math.floor(kflickable.height / view.krowHeight)) // qmllint disable missing-property
            var to = event.key === Qt.Key_Up ? row - 1 : event.key === Qt.Key_Down ? row + 1
                   : event.key === Qt.Key_PageUp ? row - page : event.key === Qt.Key_PageDown ? row + page
                   : event.key === Qt.Key_Home ? 0 : event.key === Qt.Key_End ? count - 1 : undefined
            if (to === undefined || count === 0)
                return
            to = Math.max(0, Math.min(count - 1, to))
            view.kcurrentRow = to // qmllint disable missing-property
            show(to)
        } else {
            return
        }
        event.accepted = true
    }

    // The view's Keys object is made here, on the first keyboard focus.
    Component.onCompleted: kflickable.Keys.pressed.connect(pressed)
    Connections {
        target: keys.kview
        enabled: keys.ktable
        function onKcurrentRowChanged() { keys.follow() }
    }
    Connections {
        target: keys.kflickable
        enabled: keys.ktable
        // Cells scrolled away are reused for other rows.
        function onContentYChanged() { if (keys.inside) Qt.callLater(keys.follow, true) }
        function onActiveFocusChanged() { if (keys.kflickable.activeFocus) keys.follow() }
    }
}
