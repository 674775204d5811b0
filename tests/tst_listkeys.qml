// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import Korel 1.0
import KorelDemo 1.0

// Lists and tables from the keyboard: Tab reaches the view; Up, Down, Page
// Up, Page Down, Home and End move the current row and scroll it into view;
// Space toggles the current row's select box; Ctrl+A toggles select-all; the
// current row shows that the view has the keyboard focus.
Item {
    id: root
    width: 600
    height: 400

    Rectangle {
        width: root.width
        height: root.height
        color: KTheme.background_color
    }

    Item {
        id: start
        focus: true
    }

    // The next Tab stop after a view, made after it.
    Component {
        id: afterComponent
        KButton { x: 450; y: 10; text: "Next" }
    }
    property Item after: null

    ListModel {
        id: rows
        Component.onCompleted: {
            for (var i = 0; i < 30; ++i)
                append({ name: "Row " + i, edit_select: false })
        }
    }

    Component {
        id: listComponent
        KListView {
            id: list
            y: 10
            width: 400
            // The header and five rows.
            height: kheaderHeight + 5 * krowHeight
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [40, 1]
            model: rows
            delegate: KListRow {
                kview: list
                krow: Row {
                    KListCellSelect {}
                    KListCellText { ktext: model.name }
                }
            }
        }
    }
    Component {
        id: tableComponent
        KTableView {
            id: table
            y: 10
            width: 400
            height: kheaderHeight + 5 * krowHeight
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [40, 1]
            delegate: DelegateChooser {
                DelegateChoice { column: 0; KTableCellSelect { kview: table } }
                DelegateChoice {
                    KTableCellText { kview: table; ktext: String(model.display) }
                }
            }
        }
    }
    Component {
        id: tableModel
        DemoTableModel { rows: 30; columns: 2 }
    }

    TestCase {
        name: "ListKeys"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            for (var i = 0; i < rows.count; ++i)
                rows.setProperty(i, "edit_select", false)
            start.forceActiveFocus()
            mouseMove(root, 590, 390)
        }

        function make(data) {
            var view = createTemporaryObject(data.list ? listComponent : tableComponent, root)
            verify(view)
            if (!data.list)
                view.model = createTemporaryObject(tableModel, root)
            root.after = createTemporaryObject(afterComponent, root)
            waitForItemPolished(findFlickable(view))
            return view
        }
        // Whether row i lies wholly inside the view's body.
        function rowShown(view, i) {
            var body = view.krowHeight * 5
            var flick = findFlickable(view)
            var top = i * view.krowHeight - flick.contentY + flick.originY
            return top >= -0.5 && top + view.krowHeight <= body + 0.5
        }
        function findFlickable(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.contentY !== undefined && c.flicking !== undefined)
                    return c
                var inner = findFlickable(c)
                if (inner)
                    return inner
            }
            return null
        }
        function selected(view, i) {
            return view.model.get !== undefined ? !!view.model.get(i).edit_select
                                                : !!view.model.data(view.model.index(i, 0))
        }

        function test_tabReachesTheView_data() { return [ { tag: "list", list: true }, { tag: "table", list: false } ] }
        function test_tabReachesTheView(data) {
            var view = make(data)
            keyClick(Qt.Key_Tab)
            verify(view.activeFocus || (root.Window.activeFocusItem && isInside(root.Window.activeFocusItem, view)),
                   "Tab gives the view the focus, not " + root.Window.activeFocusItem)
            // The select-all box and the rows' select boxes are no Tab stops of their own.
            keyClick(Qt.Key_Tab)
            verify(root.after.activeFocus, "one Tab stop, then the next control: " + root.Window.activeFocusItem)
            keyClick(Qt.Key_Backtab)
            verify(view.activeFocus || isInside(root.Window.activeFocusItem, view), "Backtab comes back")
            keyClick(Qt.Key_Backtab)
            verify(!isInside(root.Window.activeFocusItem, view), "and leaves again: " + root.Window.activeFocusItem)
        }

        function test_mouseLeavesTheKeys_data() { return [ { tag: "list", list: true }, { tag: "table", list: false } ] }
        // A click makes its row current as before, takes no keyboard focus
        // and shows no ring: the keys then move nothing.
        function test_mouseLeavesTheKeys(data) {
            var view = make(data)
            view.kcurrentRow = 0
            waitForItemPolished(findFlickable(view))
            var y = view.kheaderHeight + 2.5 * view.krowHeight
            mouseMove(view, 200, y)
            mouseClick(view, 200, y)
            compare(view.kcurrentRow, 2)
            verify(!isInside(root.Window.activeFocusItem, view), "no focus in the view: " + root.Window.activeFocusItem)
            var clicked = grabImage(view)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Space)
            compare(view.kcurrentRow, 2)
            verify(!selected(view, 2))
            waitForItemPolished(findFlickable(view))
            verify(sameRow(grabImage(view), clicked, view, 2), "no ring")
        }
        function isInside(item, view) {
            for (var p = item; p; p = p.parent)
                if (p === view)
                    return true
            return false
        }

        function test_moves_data() {
            var rows = []
            var cases = [
                { what: "Down from the first", keys: [Qt.Key_Down], current: 1 },
                { what: "Down twice, Up", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up], current: 1 },
                { what: "Up at the top stays", keys: [Qt.Key_Up], current: 0 },
                { what: "End", keys: [Qt.Key_End], current: 29 },
                { what: "End, Home", keys: [Qt.Key_End, Qt.Key_Home], current: 0 },
                { what: "End, Down stays", keys: [Qt.Key_End, Qt.Key_Down], current: 29 },
                { what: "Page Down", keys: [Qt.Key_PageDown], current: 5 },
                { what: "Page Down twice, Page Up", keys: [Qt.Key_PageDown, Qt.Key_PageDown, Qt.Key_PageUp], current: 5 },
                { what: "Page Up at the top", keys: [Qt.Key_PageUp], current: 0 },
                { what: "Page Down near the end", keys: [Qt.Key_End, Qt.Key_Up, Qt.Key_PageDown], current: 29 },
                { what: "no current row, Down", from: -1, keys: [Qt.Key_Down], current: 0 },
                { what: "no current row, End", from: -1, keys: [Qt.Key_End], current: 29 },
            ]
            for (var v = 0; v < 2; ++v)
                for (var i = 0; i < cases.length; ++i)
                    rows.push({ tag: (v ? "table, " : "list, ") + cases[i].what, list: !v,
                                keys: cases[i].keys, current: cases[i].current,
                                from: cases[i].from === undefined ? 0 : cases[i].from })
            return rows
        }
        // Keys move the current row and the view scrolls it into sight.
        function test_moves(data) {
            var view = make(data)
            view.kcurrentRow = data.from
            keyClick(Qt.Key_Tab)
            compare(view.kcurrentRow, data.from, "Tab alone moves no row")
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(view.kcurrentRow, data.current)
            tryVerify(function() { return rowShown(view, data.current) }, 1000, "row " + data.current + " scrolled into view")
        }

        function test_space_data() { return [ { tag: "list", list: true }, { tag: "table", list: false } ] }
        // Space toggles the current row's box, twice back again; Ctrl+A toggles all.
        function test_space(data) {
            var view = make(data)
            view.kcurrentRow = 0
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Space)
            verify(selected(view, 2))
            compare(view.kselectRows, 1)
            keyClick(Qt.Key_Space)
            verify(!selected(view, 2))
            compare(view.kselectRows, 0)

            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(view.kselectAll, true)
            compare(view.kselectRows, 30)
            verify(selected(view, 29))
            keyClick(Qt.Key_A, Qt.ControlModifier)
            compare(view.kselectAll, false)
            compare(view.kselectRows, 0)
        }

        function test_focusShows_data() { return [ { tag: "list", list: true }, { tag: "table", list: false } ] }
        // The current row looks different while the view has the keyboard
        // focus, and the same again once it has lost it.
        function test_focusShows(data) {
            var view = make(data)
            view.kcurrentRow = 1
            waitForItemPolished(findFlickable(view))
            var plain = grabImage(view)
            keyClick(Qt.Key_Tab)
            waitForItemPolished(findFlickable(view))
            verify(!sameRow(grabImage(view), plain, view, 1), "keyboard focus shows on the current row")
            start.forceActiveFocus()
            waitForItemPolished(findFlickable(view))
            verify(sameRow(grabImage(view), plain, view, 1), "and goes with the focus")
        }
        // Whether two grabs of the view agree on every pixel of row i.
        function sameRow(a, b, view, i) {
            var top = view.kheaderHeight + i * view.krowHeight
            for (var y = top; y < top + view.krowHeight; ++y)
                for (var x = 0; x < view.width; ++x)
                    if (String(a.pixel(x, y)) !== String(b.pixel(x, y)))
                        return false
            return true
        }
    }
}
