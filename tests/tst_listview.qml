// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0
import KorelDemo 1.0
import "shared/views.js" as Views

// The list view on its own: the column width rule, the model kinds, the
// selection functions on every kind of row, and the header it builds.
Item {
    id: root
    width: 900
    height: 400

    Component {
        id: viewComponent
        KListView {
            width: 800
            height: 300
        }
    }
    // An application that recounts in its own handler of a model change.
    Component {
        id: recountingViewComponent
        KListView {
            width: 800
            height: 300
            onModelChanged: kselectUpdate()
        }
    }
    Component {
        id: listModelComponent
        ListModel {}
    }
    Component {
        id: rowObjectComponent
        QtObject {
            property string name
            property bool edit_select: false
        }
    }
    Component {
        id: demoRowsComponent
        DemoListRows {}
    }
    // A list<QtObject>, as an application declares one.
    QtObject {
        id: objectHolder
        property list<QtObject> rows
    }

    TestCase {
        name: "ListView"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // Initial properties are copied, so a model is assigned afterwards:
        // the view must work on the application's own rows.
        function createView(props) {
            props = props || {}
            var model = props.model
            delete props.model
            var view = createTemporaryObject(viewComponent, root, props)
            verify(view)
            if (model !== undefined)
                view.model = model
            return view
        }
        // Row objects of every kind the view serves, each with the given flags.
        function makeRows(kind, flags) {
            var i
            if (kind === "array") {
                var arr = []
                for (i = 0; i < flags.length; ++i)
                    arr.push({ name: "r" + i, edit_select: flags[i] })
                return arr
            }
            if (kind === "objects") {
                var objs = []
                for (i = 0; i < flags.length; ++i)
                    objs.push(createTemporaryObject(rowObjectComponent, root, { name: "r" + i, edit_select: flags[i] }))
                objectHolder.rows = objs
                return objectHolder.rows
            }
            if (kind === "demo") {
                var demo = createTemporaryObject(demoRowsComponent, root, { count: flags.length })
                for (i = 0; i < flags.length; ++i)
                    demo.rows[i].edit_select = flags[i]
                return demo.rows
            }
            var lm = createTemporaryObject(listModelComponent, root)
            for (i = 0; i < flags.length; ++i)
                lm.append({ name: "r" + i, edit_select: flags[i] })
            return lm
        }
        // Flags as the application reads them from its own rows.
        function flagsOf(kind, rows) {
            var out = []
            var n = kind === "listModel" ? rows.count : rows.length
            for (var i = 0; i < n; ++i)
                out.push(Boolean(kind === "listModel" ? rows.get(i).edit_select : rows[i].edit_select))
            return out
        }

        // ---- column width rule ------------------------------------------

        function test_columnWidth_data() {
            return [
                { tag: "pixels and weights", width: 800, widths: [200, 0.3, 0.7], expect: [200, 180, 420] },
                { tag: "weight 1 is a weight", width: 500, widths: [100, 1, 1], expect: [100, 200, 200] },
                { tag: "2 is two pixels", width: 402, widths: [2, 0.5, 0.5], expect: [2, 200, 200] },
                { tag: "weight 0", width: 600, widths: [0, 0.25, 0.5], expect: [0, 200, 400] },
                { tag: "only pixels", width: 300, widths: [50, 60], expect: [50, 60] },
                { tag: "halves", width: 600, widths: [0.5, 0.5], expect: [300, 300] },
                { tag: "ones split like halves", width: 600, widths: [1, 1], expect: [300, 300] },
                { tag: "pixels wider than the view", width: 100, widths: [150, 1], expect: [150, -50] },
                { tag: "all weights 0", width: 400, widths: [100, 0, 0], expect: [100, 0, 0] }
            ]
        }
        function test_columnWidth(data) {
            var view = createView({ width: data.width, kcolumnWidthArray: data.widths })
            for (var i = 0; i < data.expect.length; ++i)
                fuzzyCompare(view.getColumnWidth(i), data.expect[i], 1e-9, "column " + i)
        }

        function test_columnWidthFollowsWidth() {
            var view = createView({ kcolumnWidthArray: [100, 0.25, 0.75] })
            compare(view.getColumnWidth(2), 525)
            view.width = 500
            compare(view.getColumnWidth(1), 100)
            compare(view.getColumnWidth(2), 300)
        }

        function test_columnWithoutWidth() {
            var view = createView({ kcolumnWidthArray: [100, 1] })
            ignoreWarning(/no width for column 2/)
            compare(view.getColumnWidth(2), 0)
        }

        function test_headWidth() {
            var view = createView({ kcolumnNameArray: ["a", "b", "c"], kcolumnWidthArray: [1, 1, 1] })
            compare(view.kheadWidth, 800 - 2 * 5)
            view.kcolumnSpacing = 10
            compare(view.kheadWidth, 780)
        }

        // ---- model kinds ------------------------------------------------

        function test_modelKind_data() {
            return [
                { tag: "array", kind: "array", expect: 0 },
                { tag: "list of objects", kind: "objects", expect: 0 },
                { tag: "C++ object list", kind: "demo", expect: 0 },
                { tag: "ListModel", kind: "listModel", expect: 1 },
                { tag: "number", kind: "number", expect: 0 }
            ]
        }
        function test_modelKind(data) {
            var view = createView()
            // Start from the other kind, so that detection has to change it.
            view.kmodelType = 1 - data.expect
            view.model = data.kind === "number" ? 5 : makeRows(data.kind, [false, true])
            compare(view.kmodelType, data.expect)
            view.model = null
            compare(view.kmodelType, data.expect, "no model keeps the kind")
            view.model = undefined
            compare(view.kmodelType, data.expect, "no model keeps the kind")
        }

        // ---- selection --------------------------------------------------

        function test_selection_data() {
            return [
                { tag: "array", kind: "array" },
                { tag: "list of objects", kind: "objects" },
                { tag: "C++ object list", kind: "demo" },
                { tag: "ListModel", kind: "listModel" }
            ]
        }
        function test_selection(data) {
            var rows = makeRows(data.kind, [false, false, false])
            var view = createView({ model: rows, kselectEnable: true, kcolumnNameArray: ["", "Name"],
                                    kcolumnWidthArray: [100, 1] })
            var box = Views.selectBoxOf(Views.headCells(view)[0])
            view.kselectUpdate()
            compare(view.kselectRows, 0)
            compare(view.kselectAll, false)

            view.kselectAllDo(true)
            compare(flagsOf(data.kind, rows), [true, true, true], "the application's rows are selected")
            compare(view.kselectRows, 3)
            compare(view.kselectAll, true)
            compare(box.checked, true, "header box")

            view.updateSelect(0, false)
            compare(flagsOf(data.kind, rows), [false, true, true])
            compare(view.kselectRows, 2)
            compare(view.kselectAll, false)
            compare(box.checked, false, "header box")

            view.updateSelect(0, true)
            compare(view.kselectRows, 3)
            compare(view.kselectAll, true)

            view.kselectAllDo(false)
            compare(flagsOf(data.kind, rows), [false, false, false])
            compare(view.kselectRows, 0)
            compare(view.kselectAll, false)

            // Flags set by the application show after a recount only.
            view.updateSelect(1, true)
            compare(view.kselectRows, 1)
        }

        function test_countTruthyFlags() {
            var rows = [{ edit_select: 1 }, { edit_select: "yes" }, { edit_select: 0 }, {}]
            var view = createView({ model: rows })
            view.kselectUpdate()
            compare(view.kselectRows, 2)
            compare(view.kselectAll, false)
        }

        // A list model's flags are counted by their role, whatever the other
        // roles hold, and any kind of flag still counts by truthiness.
        function test_countListModelFlags_data() {
            return [
                { tag: "booleans among other boolean roles", expect: 1,
                  rows: [{ on: false, edit_select: false, off: false }, { on: true, edit_select: false, off: true },
                         { on: true, edit_select: true, off: true }] },
                { tag: "first row without the flag", expect: 2,
                  rows: [{ name: "a" }, { name: "b", edit_select: true }, { edit_select: false }, { edit_select: true }] },
                { tag: "no row has the flag", expect: 0, rows: [{ name: "a" }, { name: "b" }] },
                { tag: "numbers", expect: 3, rows: [{ edit_select: 1 }, { edit_select: 0 }, { edit_select: 2 }, { edit_select: 0.5 }] },
                { tag: "texts", expect: 3,
                  rows: [{ edit_select: "yes" }, { edit_select: "" }, { edit_select: "false" }, { edit_select: "true" }] },
                { tag: "all selected", expect: 3, rows: [{ edit_select: true }, { edit_select: true }, { edit_select: true }] },
                { tag: "dynamic roles", dynamic: true, expect: 3,
                  rows: [{ edit_select: true }, { edit_select: 1 }, { edit_select: "false" }, { edit_select: false }, { edit_select: 0 }] }
            ]
        }
        function test_countListModelFlags(data) {
            var lm = createTemporaryObject(listModelComponent, root, { dynamicRoles: !!data.dynamic })
            for (var i = 0; i < data.rows.length; ++i)
                lm.append(data.rows[i])
            var view = createView({ model: lm })
            view.kselectUpdate()
            compare(view.kselectRows, data.expect)
            compare(view.kselectAll, data.expect === data.rows.length)
        }

        function test_selectAllOnRowsWithoutFlag() {
            var lm = createTemporaryObject(listModelComponent, root)
            lm.append([{ name: "a" }, { name: "b" }])
            var view = createView({ model: lm })
            view.kselectAllDo(true)
            compare(lm.get(0).edit_select, true)
            compare(lm.get(1).edit_select, true)
            view.kselectUpdate()
            compare(view.kselectRows, 2)
        }

        function test_emptyModel_data() {
            return [
                { tag: "array", kind: "array" },
                { tag: "ListModel", kind: "listModel" }
            ]
        }
        function test_emptyModel(data) {
            var view = createView({ model: makeRows(data.kind, []) })
            view.kselectUpdate()
            compare(view.kselectRows, 0)
            compare(view.kselectAll, false, "an empty model is never all selected by counting")
            view.kselectAllDo(true)
            compare(view.kselectAll, true)
            compare(view.kselectRows, 0)
        }

        function test_noModel() {
            var view = createView()
            view.kselectUpdate()
            compare(view.kselectRows, 0)
            view.kselectAllDo(true)
            compare(view.kselectRows, 0)
            view.model = 4
            view.kselectUpdate()
            compare(view.kselectAll, false)
        }

        function test_recountOnModelChange() {
            var view = createTemporaryObject(recountingViewComponent, root)
            view.model = makeRows("listModel", [true, false])
            compare(view.kmodelType, 1)
            compare(view.kselectRows, 1)
            view.model = makeRows("objects", [true, true, true])
            compare(view.kmodelType, 0, "the kind is known before the application's handler runs")
            compare(view.kselectRows, 3)
            compare(view.kselectAll, true)
            view.model = makeRows("listModel", [false, true, true, true])
            compare(view.kselectRows, 3)
            compare(view.kselectAll, false)
        }

        function test_newModelKeepsCount() {
            var view = createView({ model: makeRows("array", [true, true]) })
            view.kselectUpdate()
            compare(view.kselectRows, 2)
            view.model = makeRows("array", [false])
            compare(view.kselectRows, 2, "a new model neither resets nor recounts")
            view.kselectUpdate()
            compare(view.kselectRows, 0)
        }

        // ---- header -----------------------------------------------------

        function test_header_data() {
            return [
                { tag: "select and titles", select: true, names: ["", "Name", "Value"], cells: 3 },
                { tag: "titles only", select: false, names: ["Id", "Name", "Value"], cells: 3 },
                { tag: "select, no titles", select: true, names: [], cells: 1 },
                { tag: "no titles", select: false, names: [], cells: 0 },
                { tag: "titles not set", select: false, names: undefined, cells: 0 }
            ]
        }
        function test_header(data) {
            var view = createView({ kselectEnable: data.select, kcolumnNameArray: data.names,
                                    kcolumnWidthArray: [100, 0.25, 0.75] })
            var cells = Views.headCells(view)
            compare(cells.length, data.cells)
            var widths = [100, 175, 525]
            for (var i = 0; i < cells.length; ++i) {
                var isSelect = data.select && i === 0
                compare(Views.selectBoxOf(cells[i]) !== null, isSelect, "select box in cell " + i)
                compare(cells[i].head, data.names[i] !== undefined ? data.names[i] : "")
                compare(cells[i].width, widths[i])
                compare(cells[i].height, 30)
                tryCompare(cells[i], "x", i === 0 ? 0 : widths.slice(0, i).reduce(function (a, b) { return a + b }))
            }
        }

        function test_headerPixels() {
            var view = createView({ kselectEnable: true, kcolumnNameArray: ["", "Name"],
                                    kcolumnWidthArray: [100, 1], width: 400, height: 200 })
            waitForRendering(view)
            var image = grabImage(view)
            // Bar in the head colour, line along its bottom, separator before "Name".
            verify(Qt.colorEqual(image.pixel(390, 10), KTheme.form_color_head))
            verify(Qt.colorEqual(image.pixel(200, 29), KTheme.border_color))
            verify(Qt.colorEqual(image.pixel(100, 15), KTheme.border_color_light), "separator")
            verify(Qt.colorEqual(image.pixel(101, 15), KTheme.border_color_light), "separator")
            verify(Qt.colorEqual(image.pixel(102, 15), KTheme.form_color_head))
            // The select-all cell draws no separator; its box stands at the margin.
            verify(Qt.colorEqual(image.pixel(0, 15), KTheme.form_color_head))
            var box = Views.selectBoxOf(Views.headCells(view)[0])
            var ind = box.indicator.mapToItem(view, 0, 0)
            verify(ind.x >= view.kmargin)
            verify(Qt.colorEqual(image.pixel(ind.x, ind.y + 8), KTheme.text_color), "unchecked border")
            verify(Qt.colorEqual(image.pixel(ind.x + 8, ind.y + 2), KTheme.form_color_head), "unchecked fill")
            view.kselectAllDo(true)
            waitForRendering(view)
            image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(ind.x + 2, ind.y + 2), KTheme.color_primary), "checked fill")
        }

        // The header box draws its check mark whenever it is checked: pixels
        // inside the box that differ from its fill.
        function test_headerCheckMark() {
            var view = createView({ kselectEnable: true, kcolumnNameArray: ["", "Name"],
                                    kcolumnWidthArray: [100, 1], width: 400, height: 200 })
            var ind = Views.selectBoxOf(Views.headCells(view)[0]).indicator.mapToItem(view, 0, 0)
            function markPixels(fill) {
                waitForRendering(view)
                return Views.markPixels(grabImage(view), ind, fill)
            }
            var head = Qt.color(KTheme.form_color_head)
            compare(markPixels(head), 0, "no mark while unchecked")
            for (var round = 0; round < 2; ++round) {
                view.kselectAllDo(true)
                verify(markPixels(Qt.color(KTheme.color_primary)) > 5, "mark after select-all " + round)
                view.kselectAllDo(false)
                compare(markPixels(head), 0, "no mark after clearing " + round)
            }
        }

        function test_headerFollowsSelectAll() {
            var view = createView({ kselectEnable: true, kcolumnNameArray: [""], kcolumnWidthArray: [1],
                                    model: makeRows("array", [false, false]) })
            var box = Views.selectBoxOf(Views.headCells(view)[0])
            mouseClick(box)
            compare(view.kselectAll, true)
            compare(view.kselectRows, 2)
            compare(view.model[1].edit_select, true)
            // The box keeps following kselectAll after the user has clicked it.
            view.updateSelect(1, false)
            compare(box.checked, false)
            view.kselectAllDo(true)
            compare(box.checked, true)
            mouseClick(box)
            compare(view.kselectAll, false)
            compare(view.model[0].edit_select, false)
        }

        function test_relayout() {
            var view = createView({ kcolumnNameArray: ["A", "B"], kcolumnWidthArray: [200, 1] })
            var cells = Views.headCells(view)
            compare(cells[1].width, 600)
            view.width = 500
            compare(cells[1].width, 300, "a resize re-lays the header")

            view.kcolumnNameArray = ["C", "D"]
            view.kcolumnWidthArray = [100, 1]
            compare(cells[0].head, "A", "new titles wait for a layout")
            compare(cells[1].width, 300)
            view.layoutHead()
            compare(cells[0].head, "C")
            compare(cells[1].width, 400)

            view.kcolumnNameArray = ["E", "F"]
            view.width = 600
            compare(cells[0].head, "E", "or for the next width change")
            compare(cells[1].width, 500)
        }

        function test_initHeadRebuilds() {
            var view = createView({ kcolumnNameArray: ["A"], kcolumnWidthArray: [1] })
            compare(Views.headCells(view).length, 1)
            view.kselectEnable = true
            view.kcolumnNameArray = ["", "B", "C"]
            view.kcolumnWidthArray = [50, 1, 1]
            compare(Views.headCells(view).length, 1, "nothing rebuilds on its own")
            view.initHead()
            var cells = Views.headCells(view)
            compare(cells.length, 3)
            verify(Views.selectBoxOf(cells[0]))
            compare(cells[2].head, "C")
            compare(cells[2].width, 375)
        }

        function test_initHeadDestroysOldCells() {
            var view = createView({ kselectEnable: true, kcolumnNameArray: ["", "A", "B"],
                                    kcolumnWidthArray: [50, 1, 1] })
            var row = Views.headRow(view)
            var old = Views.headCells(view)
            view.initHead()
            compare(row.children.length, 3)
            for (var i = 0; i < old.length; ++i)
                compare(old[i].parent, null, "old cell " + i + " left the header at once")
            tryVerify(function () { return old.every(Views.gone) },
                      5000, "old cells destroyed")

            for (i = 0; i < 1000; ++i)
                view.initHead()
            compare(row.children.length, 3)
            var last = Views.headCells(view)
            view.initHead()
            tryVerify(function () { return last.every(Views.gone) })
        }

        // ---- 100 000 rows -----------------------------------------------

        function test_largeModels_data() {
            return [
                { tag: "C++ object list", kind: "demo" },
                { tag: "ListModel", kind: "listModel" }
            ]
        }
        function test_largeModels(data) {
            var n = 100000
            var rows
            if (data.kind === "demo") {
                rows = createTemporaryObject(demoRowsComponent, root, { count: n }).rows
            } else {
                rows = createTemporaryObject(listModelComponent, root)
                var batch = []
                for (var i = 0; i < n; ++i)
                    batch.push({ name: "Item " + (i + 1), edit_select: false })
                rows.append(batch)
            }
            var view = createView({ model: rows })

            var t0 = Date.now()
            view.kselectAllDo(true)
            var selectAll = Date.now() - t0
            t0 = Date.now()
            view.kselectUpdate()
            var recount = Date.now() - t0
            compare(view.kselectRows, n)
            compare(view.kselectAll, true)
            t0 = Date.now()
            view.kselectAllDo(false)
            var clearAll = Date.now() - t0
            console.log("KListView " + data.kind + ", " + n + " rows: select-all " + selectAll
                        + " ms, recount " + recount + " ms, clear-all " + clearAll + " ms")
            const limit = 2000 * korelTimeFactor
            verify(selectAll < limit && recount < limit && clearAll < limit)
        }
    }
}
