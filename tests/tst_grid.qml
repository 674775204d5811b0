import QtQuick
import QtTest
import Korel 1.0

Item {
    id: root
    width: 600
    height: 400

    // A grid with `count` coloured items, written out as a document so that
    // the items are declared inside the grid like an application would.
    function makeGrid(count, settings) {
        var colors = ["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff"]
        var text = "import QtQuick\nimport Korel 1.0\nKGrid {\n" + settings + "\n"
        for (var k = 0; k < count; ++k)
            text += "Rectangle { objectName: \"item" + k + "\"; x: 7; y: 9; width: 11; height: 13; color: \""
                    + colors[k] + "\" }\n"
        text += " }"
        return Qt.createQmlObject(text, root, "grid")
    }

    function item(grid, k) {
        for (var i = 0; i < grid.kchildren.length; ++i)
            if (grid.kchildren[i].objectName === "item" + k)
                return grid.kchildren[i]
        return null
    }

    function geometry(it) {
        return [it.x, it.y, it.width, it.height]
    }

    property var rowWeights: [0.5]

    // Sized and shaped by initial properties, its row weights bound.
    Component {
        id: boundGridComponent
        KGrid {
            rowHeightArray: root.rowWeights
            columnWidthArray: [100, 0.25, 0.75]
            unitMargin: 0
            Rectangle {}
            Rectangle {}
            Rectangle {}
        }
    }

    TestCase {
        name: "KGrid"
        when: windowShown

        property var grid: null

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            if (grid)
                grid.destroy()
            grid = null
        }

        function test_defaults() {
            grid = makeGrid(4, "width: 400; height: 300")
            compare(grid.rows, 2)
            compare(grid.columns, 2)
            compare(grid.unitMargin, 4)
            compare(grid.rowHeightArray, [0.1, 0.1])
            compare(grid.columnWidthArray, [0.1, 0.1])
            compare(grid.columnWidthLut, [200, 200])
            compare(grid.rowHeightLut, [150, 150])
            compare(geometry(item(grid, 0)), [4, 4, 192, 142])
            compare(geometry(item(grid, 1)), [204, 4, 192, 142])
            compare(geometry(item(grid, 2)), [4, 154, 192, 142])
            compare(geometry(item(grid, 3)), [204, 154, 192, 142])
            for (var k = 0; k < 4; ++k)
                compare(item(grid, k).parent, grid)

            // What the window shows: each item in its unit, the margins empty.
            var image = grabImage(grid)
            compare(image.pixel(100, 75), "#ff0000")
            compare(image.pixel(300, 75), "#00ff00")
            compare(image.pixel(100, 225), "#0000ff")
            compare(image.pixel(300, 225), "#ffff00")
            compare(image.pixel(4, 4), "#ff0000")
            verify(image.pixel(3, 3) !== "#ff0000")
            verify(image.pixel(200, 75) !== "#ff0000" && image.pixel(200, 75) !== "#00ff00")
            verify(image.pixel(100, 150) !== "#ff0000" && image.pixel(100, 150) !== "#0000ff")
        }

        function test_columns_data() {
            return [
                { tag: "pixels and weights", widths: [100, 0.25, 0.75], lut: [100, 100, 300], xs: [0, 100, 200] },
                { tag: "one is a weight", widths: [1, 1, 100], lut: [200, 200, 100], xs: [0, 200, 400] },
                { tag: "weights need not add up to 1", widths: [2, 3, 5], lut: [2, 3, 5], xs: [0, 2, 5] },
                { tag: "only weights", widths: [0.3, 1, 0.5],
                  lut: [500 * 0.3 / 1.8, 500 / 1.8, 500 * 0.5 / 1.8], xs: [0, 500 * 0.3 / 1.8, 500 * 1.3 / 1.8] }
            ]
        }

        function test_columns(data) {
            grid = makeGrid(3, "width: 500; height: 100; rows: 1; columns: 3; unitMargin: 0; columnWidthArray: "
                           + JSON.stringify(data.widths))
            compare(grid.columnWidthArray, data.widths)
            compare(grid.columnWidthLut.length, 3)
            for (var j = 0; j < 3; ++j) {
                fuzzyCompare(grid.columnWidthLut[j], data.lut[j], 1e-9)
                fuzzyCompare(grid.getUnitX(j), data.xs[j], 1e-9)
                fuzzyCompare(item(grid, j).x, data.xs[j], 1e-9)
                fuzzyCompare(item(grid, j).width, data.lut[j], 1e-9)
            }
            compare(grid.rowHeightLut, [100])
        }

        function test_rowsPixelsAndWeights() {
            grid = makeGrid(3, "width: 100; height: 400; rows: 3; columns: 1; unitMargin: 2; rowHeightArray: [50, 0.2, 0.6]")
            compare(grid.rowHeightLut, [50, 87.5, 262.5])
            compare(grid.getUnitY(0), 0)
            compare(grid.getUnitY(2), 137.5)
            compare(geometry(item(grid, 1)), [2, 52, 96, 83.5])
            compare(geometry(item(grid, 2)), [2, 139.5, 96, 258.5])
        }

        function test_wrongLengthBecomesEqualWeights() {
            grid = makeGrid(3, "width: 90; height: 300; rows: 3; columns: 1; rowHeightArray: [100, 0.5]")
            compare(grid.rowHeightArray, [0.1, 0.1, 0.1])
            for (var i = 0; i < 3; ++i)
                fuzzyCompare(grid.rowHeightLut[i], 100, 1e-9)
            compare(grid.columnWidthArray, [0.1])
            compare(grid.columnWidthLut, [90])
        }

        function test_itemsPastTheLastUnit() {
            grid = makeGrid(5, "width: 400; height: 300")
            var fifth = item(grid, 4)
            compare(fifth.parent, grid)
            compare(geometry(fifth), [7, 9, 11, 13])
            compare(geometry(item(grid, 3)), [204, 154, 192, 142])
        }

        function test_emptyUnit() {
            grid = makeGrid(3, "width: 400; height: 300")
            compare(geometry(item(grid, 2)), [4, 154, 192, 142])
            var image = grabImage(grid)
            compare(image.pixel(100, 225), "#0000ff")
            verify(image.pixel(300, 225) !== "#ffff00")
            verify(image.pixel(300, 225) !== "#0000ff")
        }

        function test_noRowsOrColumns_data() {
            return [
                { tag: "no rows", settings: "rows: 0" },
                { tag: "no columns", settings: "columns: 0" },
                { tag: "negative rows", settings: "rows: -1" }
            ]
        }

        function test_noRowsOrColumns(data) {
            grid = makeGrid(2, "width: 400; height: 300; rowHeightArray: [5, 6, 7]; " + data.settings)
            compare(grid.rowHeightArray, [5, 6, 7])
            compare(grid.columnWidthArray, [])
            compare(grid.rowHeightLut, [])
            compare(grid.columnWidthLut, [])
            compare(geometry(item(grid, 0)), [7, 9, 11, 13])
            compare(geometry(item(grid, 1)), [7, 9, 11, 13])
            grid.width = 500
            grid.layout()
            compare(geometry(item(grid, 0)), [7, 9, 11, 13])
            compare(grid.rowHeightLut, [])
        }

        // Weights that add up to 0 give empty rows instead of NaN sizes.
        function test_zeroWeights() {
            grid = makeGrid(2, "width: 400; height: 300; rowHeightArray: [0, 0]; columnWidthArray: [100, 0]")
            compare(grid.rowHeightLut, [0, 0])
            compare(grid.columnWidthLut, [100, 0])
            compare(geometry(item(grid, 0)), [4, 4, 92, -8])
        }

        function test_noLayoutUntilSizeChangeOrCall() {
            grid = makeGrid(4, "width: 400; height: 300")
            grid.rows = 3
            grid.columns = 1
            grid.unitMargin = 0
            grid.rowHeightArray = [0.1, 0.1, 0.1]
            compare(geometry(item(grid, 1)), [204, 4, 192, 142])
            compare(grid.rowHeightLut, [150, 150])
            grid.layout()
            compare(grid.rowHeightLut, [100, 100, 100])
            compare(grid.columnWidthArray, [0.1])
            compare(geometry(item(grid, 0)), [0, 0, 400, 100])
            compare(geometry(item(grid, 1)), [0, 100, 400, 100])
            compare(geometry(item(grid, 2)), [0, 200, 400, 100])
            // Past the last unit now: stays where the earlier layout put it.
            compare(geometry(item(grid, 3)), [204, 154, 192, 142])
        }

        function test_relayoutOnResize() {
            grid = makeGrid(4, "width: 400; height: 300; columnWidthArray: [100, 0.1]")
            compare(geometry(item(grid, 1)), [104, 4, 292, 142])
            grid.width = 600
            compare(grid.columnWidthLut, [100, 500])
            compare(geometry(item(grid, 1)), [104, 4, 492, 142])
            grid.height = 200
            compare(grid.rowHeightLut, [100, 100])
            compare(geometry(item(grid, 3)), [104, 104, 492, 92])
            // A change of rows waits for the next size change.
            grid.rows = 1
            compare(geometry(item(grid, 2)), [4, 104, 92, 92])
            grid.height = 100
            compare(grid.rowHeightArray, [0.1])
            compare(geometry(item(grid, 1)), [104, 4, 492, 92])
            compare(geometry(item(grid, 2)), [4, 104, 92, 92])
        }

        // The layout waits for every initial property, so the owner's bound
        // list of the right length stays bound.
        function test_initialPropertiesBeforeLayout() {
            grid = boundGridComponent.createObject(root, { width: 500, height: 100, rows: 1, columns: 3 })
            compare(grid.rowHeightArray, [0.5])
            compare(grid.columnWidthLut, [100, 100, 300])
            compare(grid.rowHeightLut, [100])
            compare(geometry(grid.kchildren[2]), [200, 0, 300, 100])
            root.rowWeights = [0.2]
            compare(grid.rowHeightArray, [0.2], "still bound")
            root.rowWeights = [0.5]
        }

        // A destroyed item leaves its unit empty; the others are still laid out.
        function test_destroyedItem() {
            grid = makeGrid(4, "width: 400; height: 300")
            var last = grid.kchildren[3]
            grid.kchildren[1].destroy()
            wait(0)
            grid.width = 600
            compare(geometry(last), [304, 154, 292, 142])
            grid.layout()
            compare(geometry(grid.kchildren[2]), [4, 154, 292, 142])
        }

        // An item added later is placed, but its parent is the owner's business.
        function test_itemAddedAfterCompletion() {
            grid = makeGrid(1, "width: 400; height: 300")
            var extra = Qt.createQmlObject("import QtQuick\nRectangle { color: \"#00ffff\" }", root, "extra")
            grid.kchildren.push(extra)
            compare(extra.parent, root)
            compare(extra.width, 0)
            grid.layout()
            compare(extra.parent, root)
            compare(geometry(extra), [204, 4, 192, 142])
            extra.destroy()
        }
    }
}
