import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0
import KorelDemo 1.0
import "shared/views.js" as Views

// Clicks on the select cells of every kind of list, in one engine, the
// JavaScript array first, and of a table whose model lacks the flag's role
// before one that has it: a write that goes astray on one kind must not
// carry over to the views after it. A file of its own, so that this engine
// has seen no select click before.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: viewComponent
        KListView {
            id: view
            width: 600
            height: 300
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [100, 1]
            delegate: KListRow {
                kview: view
                krow: Row {
                    KListCellSelect {}
                    KListCellText {}
                }
            }
        }
    }
    Component {
        id: listModelComponent
        ListModel {}
    }
    Component {
        id: tableComponent
        KTableView {
            id: table
            width: 300
            height: 200
            kselectEnable: true
            kcolumnNameArray: [""]
            kcolumnWidthArray: [1]
            delegate: KTableCellSelect { kview: table }
        }
    }
    Component {
        id: tableModelComponent
        DemoTableModel {
            rows: 3
            columns: 1
        }
    }
    Component {
        id: rowObjectComponent
        QtObject {
            property bool edit_select: false
        }
    }
    Component {
        id: demoRowsComponent
        DemoListRows {}
    }
    QtObject {
        id: objectHolder
        property list<QtObject> rows
    }

    TestCase {
        name: "ListSelect"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function makeRows(kind, n) {
            var i
            if (kind === "array") {
                var arr = []
                for (i = 0; i < n; ++i)
                    arr.push({ name: "r" + i, edit_select: false })
                return arr
            }
            if (kind === "objects") {
                var objs = []
                for (i = 0; i < n; ++i)
                    objs.push(createTemporaryObject(rowObjectComponent, root))
                objectHolder.rows = objs
                return objectHolder.rows
            }
            if (kind === "demo")
                return createTemporaryObject(demoRowsComponent, root, { count: n }).rows
            var lm = createTemporaryObject(listModelComponent, root)
            for (i = 0; i < n; ++i)
                lm.append({ name: "r" + i, edit_select: false })
            return lm
        }
        function flagOf(kind, rows, i) {
            return Boolean(kind === "listModel" ? rows.get(i).edit_select : rows[i].edit_select)
        }
        function boxOf(view, i) {
            var row = view.children[0].children[1].itemAtIndex(i)
            verify(row, "row " + i)
            return row.krow.children[0].children[0]
        }

        function test_tableWithoutTheRole() {
            var plain = createTemporaryObject(listModelComponent, root)
            plain.append({ name: "a" })
            var first = createTemporaryObject(tableComponent, root, { model: plain })
            waitForRendering(first)
            ignoreWarning(/^KTableCellSelect: the table's model has no edit_select role, so the click writes no flag$/)
            mouseMove(first, 30, Views.rowY(first, 0))
            mouseClick(first, 30, Views.rowY(first, 0))
            compare(plain.get(0).edit_select, undefined, "nothing written")
            first.destroy()

            var model = createTemporaryObject(tableModelComponent, root)
            var table = createTemporaryObject(tableComponent, root, { model: model })
            waitForRendering(table)
            mouseMove(table, 30, Views.rowY(table, 1))
            mouseClick(table, 30, Views.rowY(table, 1))
            compare(model.data(model.index(1, 0)), true, "the next table's click wrote its flag")
            compare(table.kselectRows, 1)
        }

        // In this order: the array's clicks come first in the engine.
        function test_clicksWrite_data() {
            return [
                { tag: "array", kind: "array" },
                { tag: "listModel", kind: "listModel" },
                { tag: "objects", kind: "objects" },
                { tag: "demo", kind: "demo" }
            ]
        }
        function test_clicksWrite(data) {
            var rows = makeRows(data.kind, 3)
            var view = createTemporaryObject(viewComponent, root)
            view.model = rows
            waitForRendering(view)

            mouseMove(view, 30, Views.rowY(view, 1))
            mouseClick(view, 30, Views.rowY(view, 1))
            compare(boxOf(view, 1).checked, true, "box")
            compare(flagOf(data.kind, rows, 1), true, "the click wrote the row's flag")
            compare(view.kselectRows, 1)
            compare(view.kselectAll, false)

            mouseClick(view, 30, Views.rowY(view, 0))
            mouseClick(view, 30, Views.rowY(view, 2))
            compare(view.kselectRows, 3)
            compare(view.kselectAll, true)

            mouseClick(view, 30, Views.rowY(view, 1))
            compare(flagOf(data.kind, rows, 1), false, "the second click cleared the flag")
            compare(boxOf(view, 1).checked, false)
            compare(view.kselectRows, 2)

            view.kselectAllDo(false)
            for (var i = 0; i < 3; ++i)
                compare(boxOf(view, i).checked, false, "cleared: box " + i)
            view.kselectAllDo(true)
            for (i = 0; i < 3; ++i) {
                compare(boxOf(view, i).checked, true, "all selected: box " + i)
                compare(flagOf(data.kind, rows, i), true, "all selected: flag " + i)
            }
            // The application's own write, then its recount, shows too.
            if (data.kind === "listModel")
                rows.setProperty(2, "edit_select", false)
            else
                rows[2].edit_select = false
            view.kselectUpdate()
            compare(boxOf(view, 2).checked, false, "after the application's write")
            compare(view.kselectRows, 2)
        }
    }
}
