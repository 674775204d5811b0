// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0
import KorelDemo 1.0
import "shared/views.js" as Views

// The table view on its own: its header (the list view's, in the table's
// colours), column widths in header and body, and selection through the
// item model's interface.
Item {
    id: root
    width: 900
    height: 500

    Component {
        id: tableComponent
        KTableView {
            id: table
            width: 800
            height: 400
            delegate: KTableCellText {
                kview: table
                ktext: model.display === undefined ? "" : String(model.display)
            }
        }
    }
    Component {
        id: modelComponent
        DemoTableModel {}
    }
    // Counts what the view writes into kselectAll.
    Component {
        id: recordingModelComponent
        DemoTableModel {
            property var writes: []
            onKselectAllChanged: writes.push(kselectAll)
        }
    }

    // Flags of every kind in column 0's display data: a list model's first
    // role is its display role, and dynamic roles keep each value's type.
    Component {
        id: mixedFlagsComponent
        ListModel {
            dynamicRoles: true
            Component.onCompleted: {
                var flags = [true, 1, 2, "yes", 0, "", false, 0.5]
                for (var i = 0; i < flags.length; ++i)
                    append({ flag: flags[i] })
            }
        }
    }

    TestCase {
        name: "TableView"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // The model is assigned after creation, as an application's binding
        // would; the body builds its cells at once, so that their warnings
        // fall inside the test.
        function createTable(props, model) {
            var table = createTemporaryObject(tableComponent, root, props || {})
            verify(table)
            if (model) {
                table.model = model
                waitForItemPolished(Views.bodyOf(table))
            }
            return table
        }
        function createModel(rows, columns) {
            return createTemporaryObject(modelComponent, root, { rows: rows, columns: columns || 3 })
        }

        // ---- defaults and header ----------------------------------------

        function test_defaults() {
            var table = createTable({ kcolumnWidthArray: [1, 1, 1] })
            compare(table.kheaderHeight, 40)
            compare(table.krowHeight, 40)
            compare(table.kmargin, 12)
            compare(table.kcurrentRow, -1)
            compare(table.khoverRow, -1)
            compare(table.kselectRows, 0)
            compare(table.kselectAll, false)
            compare(table.kselectEnable, false)
            // None of the list view's extras.
            compare(table.kmodelType, undefined)
            compare(table.kheadWidth, undefined)
            compare(table.updateSelect, undefined)
            var body = Views.bodyOf(table)
            compare(body.y, 40)
            compare(body.height, 360)
            verify(body.selectionModel, "a selection model")
        }

        function test_columnWidth_data() {
            return [
                { tag: "pixels and weights", width: 800, widths: [200, 0.3, 0.7], expect: [200, 180, 420] },
                { tag: "weight 1 is a weight", width: 500, widths: [100, 1, 1], expect: [100, 200, 200] },
                { tag: "2 is two pixels", width: 402, widths: [2, 0.5, 0.5], expect: [2, 200, 200] },
                { tag: "weight 0", width: 600, widths: [0, 0.25, 0.5], expect: [0, 200, 400] }
            ]
        }
        function test_columnWidth(data) {
            var table = createTable({ width: data.width, kcolumnWidthArray: data.widths })
            for (var i = 0; i < data.expect.length; ++i)
                fuzzyCompare(table.getColumnWidth(i), data.expect[i], 1e-9, "column " + i)
        }

        function test_columnWithoutWidth() {
            var table = createTable({ kcolumnWidthArray: [100, 1] })
            ignoreWarning(/^KTableView: no width for column 2 in kcolumnWidthArray$/)
            compare(table.getColumnWidth(2), 0)
        }

        function test_header_data() {
            return [
                { tag: "select and titles", select: true, names: ["", "Name", "Value"], cells: 3 },
                { tag: "titles only", select: false, names: ["Id", "Name", "Value"], cells: 3 },
                { tag: "select, no titles", select: true, names: [], cells: 1 },
                { tag: "titles not set", select: false, names: undefined, cells: 0 }
            ]
        }
        function test_header(data) {
            var table = createTable({ kselectEnable: data.select, kcolumnNameArray: data.names,
                                      kcolumnWidthArray: [100, 0.25, 0.75] })
            var cells = Views.headCells(table)
            compare(cells.length, data.cells)
            var widths = [100, 175, 525]
            for (var i = 0; i < cells.length; ++i) {
                compare(Views.selectBoxOf(cells[i]) !== null, data.select && i === 0, "select box in cell " + i)
                compare(cells[i].head, data.names[i] !== undefined ? data.names[i] : "")
                compare(cells[i].width, widths[i])
                compare(cells[i].height, 40)
            }
        }

        // The table's own colours: separator border_color, checked box #4087F0.
        function test_headerPixels() {
            var table = createTable({ kselectEnable: true, kcolumnNameArray: ["", "Name"],
                                      kcolumnWidthArray: [100, 0.5, 0.5], width: 400, height: 200 }, createModel(2))
            waitForRendering(table)
            var image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(390, 10), KTheme.form_color_head))
            verify(Qt.colorEqual(image.pixel(200, 39), KTheme.border_color), "bottom line")
            verify(Qt.colorEqual(image.pixel(100, 20), KTheme.border_color), "separator")
            verify(Qt.colorEqual(image.pixel(101, 20), KTheme.border_color), "separator")
            verify(Qt.colorEqual(image.pixel(102, 20), KTheme.form_color_head))
            verify(Qt.colorEqual(image.pixel(102, 60), KTheme.form_colors4[0]), "no current row at first")
            var box = Views.selectBoxOf(Views.headCells(table)[0])
            var ind = box.indicator.mapToItem(table, 0, 0)
            verify(ind.x >= table.kmargin)
            verify(Qt.colorEqual(image.pixel(ind.x, ind.y + 8), KTheme.text_color), "unchecked border")
            table.kselectAllDo(true)
            waitForRendering(table)
            image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(ind.x + 2, ind.y + 2), "#4087F0"), "checked fill")
        }

        function test_relayout() {
            var table = createTable({ kcolumnNameArray: ["A", "B"], kcolumnWidthArray: [200, 1] })
            var cells = Views.headCells(table)
            compare(cells[1].width, 600)
            table.width = 500
            compare(cells[1].width, 300, "a resize re-lays the header")
            table.kcolumnNameArray = ["C", "D"]
            compare(cells[0].head, "A", "new titles wait for a layout")
            table.layoutHead()
            compare(cells[0].head, "C")
            table.kselectEnable = true
            table.kcolumnNameArray = ["", "X", "Y"]
            table.kcolumnWidthArray = [50, 1, 1]
            table.initHead()
            cells = Views.headCells(table)
            compare(cells.length, 3)
            verify(Views.selectBoxOf(cells[0]))
            compare(cells[2].width, 225)
        }

        function test_initHeadDestroysOldCells() {
            var table = createTable({ kselectEnable: true, kcolumnNameArray: ["", "A", "B"],
                                      kcolumnWidthArray: [50, 1, 1] })
            var row = Views.headRow(table)
            var old = Views.headCells(table)
            for (var i = 0; i < 1000; ++i)
                table.initHead()
            compare(row.children.length, 3)
            tryVerify(function () { return old.every(Views.gone) }, 5000, "old cells destroyed")
        }

        // Body columns stand under their titles, also after a resize.
        function test_bodyColumnsFollowHeader() {
            var table = createTable({ kcolumnNameArray: ["A", "B", "C"], kcolumnWidthArray: [150, 0.5, 0.5] }, createModel(5, 3))
            var body = Views.bodyOf(table)
            waitForRendering(table)
            function check(widths) {
                var x = 0
                for (var col = 0; col < 3; ++col) {
                    var cell = body.itemAtCell(Qt.point(col, 2))
                    verify(cell, "cell in column " + col)
                    compare(cell.width, widths[col], "column " + col)
                    compare(cell.x, x, "column " + col)
                    compare(Views.headCells(table)[col].width, widths[col])
                    x += widths[col]
                }
            }
            check([150, 325, 325])
            table.width = 550
            tryVerify(function () { return body.itemAtCell(Qt.point(2, 2)).width === 200 })
            check([150, 200, 200])
        }

        function test_bodyClipped() {
            var table = createTable({ kcolumnNameArray: ["A", "B", "C"], kcolumnWidthArray: [150, 0.5, 0.5],
                                      height: 200 }, createModel(50, 3))
            var body = Views.bodyOf(table)
            body.contentY = 20
            waitForRendering(table)
            var image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(400, 20), KTheme.form_color_head), "rows stay out of the header")
        }

        // ---- selection through the item model --------------------------

        function test_count() {
            var model = createModel(3)
            model.setData(model.index(0, 0), true, DemoTableModel.EditSelectRole)
            model.setData(model.index(2, 0), true, DemoTableModel.EditSelectRole)
            var table = createTable({ kcolumnWidthArray: [1, 1, 1] }, model)
            table.kselectUpdate()
            compare(table.kselectRows, 2)
            compare(table.kselectAll, false)
            model.setData(model.index(1, 0), true, DemoTableModel.EditSelectRole)
            table.kselectUpdate()
            compare(table.kselectRows, 3)
            compare(table.kselectAll, true)
        }

        function test_countTruthyFlags() {
            var table = createTable({ kcolumnWidthArray: [1] }, createTemporaryObject(mixedFlagsComponent, root))
            table.kselectUpdate()
            compare(table.kselectRows, 5, "true, 1, 2, \"yes\" and 0.5")
            compare(table.kselectAll, false)
        }

        function test_selectAll() {
            var model = createTemporaryObject(recordingModelComponent, root, { rows: 5, columns: 3 })
            var table = createTable({ kselectEnable: true, kcolumnNameArray: [""], kcolumnWidthArray: [0.2, 0.4, 0.4] }, model)
            var box = Views.selectBoxOf(Views.headCells(table)[0])

            table.kselectAllDo(true)
            compare(model.writes, [true], "the model's kselectAll written true")
            compare(table.kselectRows, 5)
            compare(table.kselectAll, true)
            compare(box.checked, true)
            for (var i = 0; i < 5; ++i)
                compare(model.data(model.index(i, 0), DemoTableModel.EditSelectRole), true)

            table.kselectAllDo(false)
            compare(model.writes, [true, false])
            compare(table.kselectRows, 0)
            compare(table.kselectAll, false)
            compare(box.checked, false)
            table.kselectUpdate()
            compare(table.kselectRows, 0)
        }

        function test_headerBoxSelectsThroughModel() {
            var model = createModel(4)
            var table = createTable({ kselectEnable: true, kcolumnNameArray: [""], kcolumnWidthArray: [0.2, 0.4, 0.4] }, model)
            var box = Views.selectBoxOf(Views.headCells(table)[0])
            mouseClick(box)
            compare(model.kselectAll, true)
            compare(table.kselectRows, 4)
            compare(table.kselectAll, true)
            model.setData(model.index(2, 0), false, DemoTableModel.EditSelectRole)
            table.kselectUpdate()
            compare(box.checked, false, "the box follows kselectAll after a click")
            mouseClick(box)
            compare(model.kselectAll, true)
            mouseClick(box)
            compare(model.kselectAll, false)
            compare(table.kselectRows, 0)
        }

        function test_emptyModel() {
            var table = createTable({ kcolumnWidthArray: [1, 1, 1] }, createModel(0))
            table.kselectUpdate()
            compare(table.kselectRows, 0)
            compare(table.kselectAll, false)
            table.kselectAllDo(true)
            compare(table.kselectAll, true)
            compare(table.kselectRows, 0)
        }

        function test_newModelKeepsCount() {
            var table = createTable({ kcolumnWidthArray: [1, 1, 1] })
            var model = createModel(2)
            table.model = model
            table.kselectAllDo(true)
            table.model = createModel(3)
            compare(table.kselectRows, 2, "a new model neither resets nor recounts")
            table.kselectUpdate()
            compare(table.kselectRows, 0)
        }

        // ---- the demo model ---------------------------------------------

        function test_demoModel() {
            var model = createModel(3, 4)
            compare(model.rowCount(), 3)
            compare(model.columnCount(), 4)
            compare(model.data(model.index(1, 1), DemoTableModel.NameRole), "Item 2")
            compare(model.data(model.index(0, 0)), false)
            compare(model.kselectAll, false)
            verify(model.setData(model.index(1, 2), true, DemoTableModel.EditSelectRole))
            compare(model.data(model.index(1, 0)), true, "column 0's display data is the row's flag")
            compare(model.data(model.index(1, 3), DemoTableModel.EditSelectRole), true)
            model.kselectAll = true
            compare(model.kselectAll, true)
            model.setData(model.index(0, 0), false, DemoTableModel.EditSelectRole)
            compare(model.kselectAll, false, "one row cleared: not all selected")
            model.rows = 10
            compare(model.rowCount(), 10)
            compare(model.data(model.index(1, 0)), false, "new rows start unselected")
        }

        function test_demoModelOneChangeForSelectAll() {
            var model = createModel(1000, 5)
            var spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'dataChanged' }", root)
            spy.target = model
            model.kselectAll = true
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].row, 0)
            compare(spy.signalArguments[0][1].row, 999)
            compare(spy.signalArguments[0][1].column, 4)
        }

        // ---- 100 000 rows -----------------------------------------------

        function test_largeModel() {
            var n = 100000
            var table = createTable({ kselectEnable: true, kcolumnNameArray: ["", "B", "C"],
                                      kcolumnWidthArray: [100, 1, 1] }, createModel(n, 3))
            waitForRendering(table)
            var t0 = Date.now()
            table.kselectAllDo(true)
            var selectAll = Date.now() - t0
            t0 = Date.now()
            table.kselectUpdate()
            var recount = Date.now() - t0
            compare(table.kselectRows, n)
            compare(table.kselectAll, true)
            t0 = Date.now()
            table.kselectAllDo(false)
            var clearAll = Date.now() - t0
            t0 = Date.now()
            table.kselectUpdate()
            var recountNone = Date.now() - t0
            compare(table.kselectRows, 0)
            console.log("KTableView, " + n + " rows: select-all " + selectAll + " ms, recount " + recount
                        + " ms, clear-all " + clearAll + " ms, recount " + recountNone + " ms")
            const limit = 2000 * korelTimeFactor
            verify(selectAll < limit && recount < limit && clearAll < limit)
        }
    }
}
