// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Qt.labs.qmlmodels 1.0
import Korel 1.0
import KorelDemo 1.0
import "shared/views.js" as Views

// Table cells in a table view as a user meets them: every cell of a row
// shows the row's fill, read back from rendered pixels while hovering, and
// the select boxes and edit links answer clicks.
Item {
    id: root
    width: 700
    height: 500

    property var clicks: []

    // Columns: select 0-100, name 100-270, value 270-440, edit links 440-600.
    Component {
        id: tableComponent
        KTableView {
            id: table
            width: 600
            height: 450
            kselectEnable: true
            kcolumnNameArray: ["", "Name", "Value", "Actions"]
            kcolumnWidthArray: [100, 0.5, 0.5, 160]
            model: DemoTableModel { rows: 10; columns: 4 }
            delegate: DelegateChooser {
                DelegateChoice {
                    column: 0
                    KTableCellSelect { kview: table }
                }
                DelegateChoice {
                    column: 1
                    KTableCellText { kview: table; ktext: model.name }
                }
                DelegateChoice {
                    column: 2
                    KTableCellText {
                        kview: table
                        ktext: model.value.toFixed(1)
                        ktextColor: KTheme.color_warning
                    }
                }
                DelegateChoice {
                    column: 3
                    KTableCellEdit {
                        kview: table
                        keditNames: ["Edit", "Delete"]
                        keditColors: [KTheme.color_primary, KTheme.color_danger]
                        onClicked: function (link) { root.clicks.push({ link: link, row: row, current: table.kcurrentRow }) }
                    }
                }
            }
        }
    }

    TestCase {
        name: "TableCells"
        when: windowShown

        property var table
        readonly property var spots: [90, 250, 420, 590]

        function init() {
            failOnWarning(/.?/)
            root.clicks = []
            table = createTemporaryObject(tableComponent, root)
            verify(table)
            waitForRendering(table)
        }

        function cellAt(col, row) {
            var cell = Views.bodyOf(table).itemAtCell(Qt.point(col, row))
            verify(cell, "cell " + col + ", " + row)
            return cell
        }
        function boxOf(cell) {
            return Views.selectBoxOf(cell.kcell)
        }
        function rowY(i) {
            return Views.rowY(table, i)
        }
        function expectFills(expected, message) {
            waitForRendering(table)
            var image = grabImage(table)
            for (var i = 0; i < expected.length; ++i)
                for (var col = 0; col < 4; ++col) {
                    var c = image.pixel(spots[col], rowY(i))
                    verify(Qt.colorEqual(c, KTheme.form_colors4[expected[i]]),
                           message + ": row " + i + ", column " + col + " is " + c + ", not position " + expected[i])
                }
        }

        // ---- fills ------------------------------------------------------

        function test_fills() {
            expectFills([0, 0, 0, 0, 0, 0, 0, 0, 0], "no current row at first")
            table.kcurrentRow = 2
            mouseMove(table, 250, rowY(5))
            compare(table.khoverRow, 5)
            expectFills([0, 0, 2, 0, 0, 1, 0, 0, 0], "current 2, pointer on 5")
            mouseMove(table, 250, rowY(2))
            expectFills([0, 0, 2, 0, 0, 0, 0, 0, 0], "the current row wins over hovering")
            mouseMove(root, 650, rowY(2))
            compare(table.khoverRow, -1)
        }

        function test_hoverWithoutCurrentRow() {
            mouseMove(table, 420, rowY(3))
            expectFills([0, 0, 0, 1, 0], "pointer on 3")
            compare(table.kcurrentRow, -1)
        }

        function test_hoverHandOver_data() {
            return [
                { tag: "next row", from: [250, 5], to: [250, 6] },
                { tag: "previous row", from: [250, 6], to: [250, 5] },
                { tag: "next cell of the row", from: [250, 5], to: [420, 5] },
                { tag: "previous cell of the row", from: [420, 5], to: [250, 5] }
            ]
        }
        function test_hoverHandOver(data) {
            mouseMove(table, data.from[0], rowY(data.from[1]))
            compare(table.khoverRow, data.from[1])
            mouseMove(table, data.to[0], rowY(data.to[1]))
            compare(table.khoverRow, data.to[1])
            var fills = [0, 0, 0, 0, 0, 0, 0, 0]
            fills[data.to[1]] = 1
            expectFills(fills, "hover handed over")
        }

        function test_clickMakesCurrent() {
            mouseClick(table, 420, rowY(3))
            compare(table.kcurrentRow, 3)
            mouseClick(table, 90, rowY(6))
            compare(table.kcurrentRow, 6, "beside the select box the cell takes the click")
        }

        function test_rowLook() {
            var cell = cellAt(1, 0)
            compare(cell.height, 40)
            compare(cell.implicitHeight, table.krowHeight)
            var image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(250, 40 + 39), KTheme.border_color), "bottom line")
        }

        // ---- cells ------------------------------------------------------

        function test_selectCell() {
            var model = table.model
            var box = boxOf(cellAt(0, 0))
            compare(box.checked, false)
            mouseClick(box)
            compare(model.data(model.index(0, 0), DemoTableModel.EditSelectRole), true)
            compare(table.kselectRows, 1)
            compare(table.kselectAll, false)
            compare(table.kcurrentRow, -1, "the box takes the click, not the cell")

            table.kselectAllDo(true)
            for (var i = 0; i < 8; ++i)
                compare(boxOf(cellAt(0, i)).checked, true, "row " + i + " follows the model")
            mouseClick(boxOf(cellAt(0, 3)))
            compare(model.data(model.index(3, 0)), false)
            compare(table.kselectRows, 9)
            compare(table.kselectAll, false)
            mouseClick(boxOf(cellAt(0, 3)))
            compare(table.kselectAll, true)
        }

        function test_selectCellLook() {
            var cell = cellAt(0, 1)
            var box = boxOf(cell)
            compare(cell.kcell.leftPadding, table.kmargin)
            var p = box.indicator.mapToItem(table, 0, 0)
            var image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(p.x, p.y + 8), KTheme.text_color), "unchecked border")
            verify(Qt.colorEqual(image.pixel(p.x + 8, p.y + 8), KTheme.form_colors4[0]), "unchecked, see-through")
            mouseClick(box)
            waitForRendering(table)
            image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(p.x + 2, p.y + 2), "#4087F0"), "checked fill")
        }

        // The check mark is drawn whenever the box is checked, the first time
        // included: pixels inside the box that differ from its fill.
        function test_selectCellCheckMark() {
            var box = boxOf(cellAt(0, 3))
            var p = box.indicator.mapToItem(table, 0, 0)
            var image = grabImage(table)
            var unchecked = image.pixel(p.x + 8, p.y + 8)
            compare(Views.markPixels(image, p, unchecked), 0, "no mark while unchecked")
            for (var round = 0; round < 2; ++round) {
                mouseClick(box)
                waitForRendering(table)
                verify(Views.markPixels(grabImage(table), p, Qt.color("#4087F0")) > 5, "mark after check " + round)
                mouseClick(box)
                waitForRendering(table)
                compare(Views.markPixels(grabImage(table), p, unchecked), 0, "no mark after uncheck " + round)
            }
        }

        function test_rowNumbers() {
            for (var i = 0; i < 3; ++i) {
                var number = cellAt(0, i).kcell.children[1]
                compare(number.text, String(i + 1))
                verify(number.x >= boxOf(cellAt(0, i)).width, "number after the box")
            }
        }

        function test_textCell() {
            var cell = cellAt(1, 2)
            compare(cell.ktext, "Item 3")
            compare(cell.kcell.x, table.kmargin)
            compare(cell.kcell.y, (cell.height - cell.kcell.height) / 2)
            verify(Qt.colorEqual(cell.ktextColor, KTheme.text_color))
            verify(Qt.colorEqual(cellAt(2, 2).ktextColor, KTheme.color_warning))
        }

        function test_editLinks() {
            var links = cellAt(3, 4).kcell
            compare(links.x, table.kmargin)
            compare(links.spacing, table.kmargin)
            compare(links.children[0].text, "Edit")
            verify(Qt.colorEqual(links.children[1].color, KTheme.color_danger))
            mouseMove(links.children[1])
            mouseClick(links.children[1])
            compare(root.clicks.length, 1)
            compare(root.clicks[0].link, 1)
            compare(root.clicks[0].row, 4)
            compare(root.clicks[0].current, 4, "current row set before the signal")
            compare(table.kcurrentRow, 4)
        }

        function test_editLinkWithoutColour() {
            var cell = cellAt(3, 0)
            cell.keditNames = ["A", "B", "C"]
            tryCompare(cell.kcell.children, "length", 4)
            verify(Qt.colorEqual(cell.kcell.children[2].color, KTheme.text_color))
        }

        function test_scrolledRowsKeepTheirLook() {
            var body = Views.bodyOf(table)
            table.model.rows = 200
            waitForItemPolished(body)
            body.contentY = 40 * 150
            waitForItemPolished(body)
            var cell = cellAt(0, 152)
            compare(cell.kcell.children[1].text, "153")
            table.kcurrentRow = 152
            mouseMove(table, 250, table.kheaderHeight + 3 * 40 + 20)
            compare(table.khoverRow, 153)
            waitForRendering(table)
            var image = grabImage(table)
            verify(Qt.colorEqual(image.pixel(250, table.kheaderHeight + 2 * 40 + 20), KTheme.form_colors4[2]))
            verify(Qt.colorEqual(image.pixel(250, table.kheaderHeight + 3 * 40 + 20), KTheme.form_colors4[1]))
        }
    }

    // The pointer over a table taller than its view, and content that fills
    // its cell down to the bottom edge.
    Component {
        id: longTableComponent
        KTableView {
            id: longTable
            width: 600
            height: 450
            kcolumnNameArray: ["Name", "Value"]
            kcolumnWidthArray: [0.5, 0.5]
            model: DemoTableModel { rows: 100; columns: 2 }
            delegate: DelegateChooser {
                DelegateChoice {
                    column: 0
                    KTableCellText { kview: longTable; ktext: model.name }
                }
                DelegateChoice {
                    KTableCellBase {
                        kview: longTable
                        kcell: Rectangle {
                            width: parent ? parent.width : 0
                            height: parent ? parent.height : 0
                            color: "#a01010"
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "TableCellsPointer"
        when: windowShown

        property var table

        function init() {
            failOnWarning(/.?/)
            table = createTemporaryObject(longTableComponent, root)
            verify(table)
            waitForRendering(table)
        }

        function test_hoverFollowsScrolledRows() {
            var body = Views.bodyOf(table)
            mouseMove(table, 150, 140)
            compare(table.khoverRow, 2)
            mouseWheel(table, 150, 140, 0, -240)
            tryVerify(function () { return !body.moving && body.contentY > 40 }, 5000, "scrolled")
            var under = Math.floor((140 - table.kheaderHeight + body.contentY) / table.krowHeight)
            tryCompare(table, "khoverRow", under, 5000, "the row scrolled under the pointer takes the hover")
        }

        // A drag flicks the table: the rows that stop under the pointer take its hover.
        function test_hoverAfterFlick() {
            var body = Views.bodyOf(table)
            mouseMove(table, 150, 250)
            mousePress(table, 150, 250)
            for (var i = 1; i <= 6; ++i)
                mouseMove(table, 150, 250 - i * 20)
            mouseRelease(table, 150, 130)
            tryVerify(function () { return !body.moving }, 5000, "the flick has stopped")
            verify(body.contentY > 40)
            mouseMove(table, 150, 131)
            compare(table.khoverRow, Math.floor((131 - table.kheaderHeight + body.contentY) / table.krowHeight))
            compare(table.kcurrentRow, -1, "a flick makes no row current")
        }

        function test_pressedCellKeepsThePointer() {
            mouseMove(table, 150, 140)
            mousePress(table, 150, 140)
            mouseMove(table, 450, 140)
            compare(table.khoverRow, -1, "the pressed cell has lost the pointer, the next has not got it")
            mouseRelease(table, 450, 140)
            compare(table.kcurrentRow, -1, "a click needs press and release on one cell")
            mouseMove(table, 451, 140)
            compare(table.khoverRow, 2)
            mouseClick(table, 451, 140)
            compare(table.kcurrentRow, 2)
        }

        function test_contentInFrontOfLine() {
            var image = grabImage(table)
            var bottom = table.kheaderHeight + 2 * table.krowHeight + table.krowHeight - 1
            verify(Qt.colorEqual(image.pixel(150, bottom), KTheme.border_color), "bottom line under the text cell")
            verify(Qt.colorEqual(image.pixel(450, bottom), "#a01010"), "the content covers the line")
        }
    }
}
