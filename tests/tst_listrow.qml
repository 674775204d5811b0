// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0
import KorelDemo 1.0
import "shared/views.js" as Views

// Rows and cells in a list view as a user meets them: fills read back from
// rendered pixels while hovering, clicks on the select boxes and edit links.
Item {
    id: root
    width: 700
    height: 500

    property var clicks: []

    ListModel {
        id: tenRows
        Component.onCompleted: {
            for (var i = 0; i < 10; ++i)
                append({ name: "r" + i, edit_select: false, checked: i % 2 === 0 })
        }
    }

    Component {
        id: demoRowsComponent
        DemoListRows {}
    }

    // Columns: select 0-100, text 100-245, text box 245-395, check box
    // 395-455, edit links 455-600.
    Component {
        id: viewComponent
        KListView {
            id: view
            width: 600
            height: 430
            kselectEnable: true
            kcolumnNameArray: ["", "Name", "Note", "On", "Actions"]
            kcolumnWidthArray: [100, 0.5, 150, 60, 0.5]
            model: tenRows
            delegate: KListRow {
                kview: view
                krow: Row {
                    KListCellSelect {}
                    KListCellText { ktext: model.name }
                    KListCellTextBox { ktext: model.name }
                    KListCellCheckBox { kchecked: model.checked }
                    KListCellEdit {
                        keditNames: ["Edit", "Delete"]
                        keditColors: [KTheme.color_primary, KTheme.color_danger]
                        onClicked: function (link) { root.clicks.push({ link: link, row: krow, current: view.kcurrentRow }) }
                    }
                }
            }
        }
    }

    TestCase {
        name: "ListRow"
        when: windowShown

        property var view

        function init() {
            failOnWarning(/.?/)
            for (var i = 0; i < tenRows.count; ++i)
                tenRows.setProperty(i, "edit_select", false)
            root.clicks = []
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            waitForRendering(view)
        }

        function listOf(v) {
            return v.children[0].children[1]
        }
        function rowAt(i) {
            var row = listOf(view).itemAtIndex(i)
            verify(row, "row " + i)
            return row
        }
        function cellOf(i, col) {
            return rowAt(i).krow.children[col]
        }
        function rowY(i) {
            return Views.rowY(view, i)
        }
        // Fill of row i at an empty spot of the text column.
        function fillOf(image, i) {
            return image.pixel(230, rowY(i))
        }
        function expectFills(expected, message) {
            waitForRendering(view)
            var image = grabImage(view)
            for (var i = 0; i < expected.length; ++i)
                verify(Qt.colorEqual(fillOf(image, i), KTheme.form_colors4[expected[i]]),
                       message + ": row " + i + " is " + fillOf(image, i) + ", not position " + expected[i])
        }

        // ---- fills ------------------------------------------------------

        function test_fills() {
            view.kcurrentRow = 2
            mouseMove(view, 230, rowY(5))
            compare(view.khoverRow, 5)
            expectFills([0, 0, 3, 0, 0, 2, 0, 0, 0], "current 2, pointer on 5")

            mouseMove(view, 230, rowY(2))
            compare(view.khoverRow, 2)
            expectFills([0, 0, 3, 0, 0, 0, 0, 0, 0], "the current row wins over hovering")

            mouseMove(view, 650, rowY(2))
            mouseMove(root, 650, rowY(2))
            compare(view.khoverRow, -1)
        }

        function test_hoverHandOver_data() {
            return [
                { tag: "down", from: 5, to: 6 },
                { tag: "up", from: 6, to: 5 }
            ]
        }
        function test_hoverHandOver(data) {
            view.kcurrentRow = 0
            mouseMove(view, 230, rowY(data.from))
            compare(view.khoverRow, data.from)
            // Straight across the border, whichever of exit and entry comes first.
            mouseMove(view, 230, rowY(data.to))
            compare(view.khoverRow, data.to)
            var fills = [3, 0, 0, 0, 0, 0, 0, 0, 0]
            fills[data.to] = 2
            expectFills(fills, "hover handed over")
        }

        function test_fillsFollowTheTheme() {
            var saved = KTheme.form_colors4
            KTheme.form_colors4 = ["#102030", "#203040", "#304050", "#405060"]
            try {
                view.kcurrentRow = 1
                mouseMove(view, 230, rowY(3))
                expectFills([0, 3, 0, 2], "new colours")
            } finally {
                KTheme.form_colors4 = saved
            }
        }

        function test_clickMakesCurrent() {
            view.kcurrentRow = 0
            mouseClick(view, 230, rowY(3))
            compare(view.kcurrentRow, 3, "a click on a text cell reaches the row")
        }

        // ---- cells ------------------------------------------------------

        function test_selectCellClicks() {
            tenRows.remove(3, 7)
            try {
                view.kcurrentRow = 0
                mouseClick(Views.selectBoxOf(cellOf(2, 0)))
                compare(tenRows.get(2).edit_select, true)
                compare(view.kselectRows, 1)
                compare(view.kselectAll, false)
                compare(view.kcurrentRow, 0, "the box takes the click, not the row")

                mouseClick(Views.selectBoxOf(cellOf(0, 0)))
                mouseClick(Views.selectBoxOf(cellOf(1, 0)))
                compare(view.kselectRows, 3)
                compare(view.kselectAll, true)
                var headBox = Views.selectBoxOf(Views.headCells(view)[0])
                compare(headBox.checked, true, "header box")

                mouseClick(Views.selectBoxOf(cellOf(1, 0)))
                compare(tenRows.get(1).edit_select, false)
                compare(view.kselectRows, 2)
                compare(headBox.checked, false)
            } finally {
                for (var i = 3; i < 10; ++i)
                    tenRows.append({ name: "r" + i, edit_select: false, checked: i % 2 === 0 })
            }
        }

        function test_selectCellFollowsModel() {
            var box = Views.selectBoxOf(cellOf(4, 0))
            compare(box.checked, false)
            view.kselectAllDo(true)
            compare(box.checked, true)
            mouseClick(box)
            compare(box.checked, false)
            view.kselectAllDo(true)
            compare(box.checked, true, "the box follows its row after a click")
        }

        function test_objectListRows() {
            var demo = createTemporaryObject(demoRowsComponent, root, { count: 3 })
            view.model = demo.rows
            compare(view.kmodelType, 0)
            waitForRendering(view)
            compare(cellOf(2, 1).ktext, "Item 3")
            mouseClick(Views.selectBoxOf(cellOf(1, 0)))
            compare(demo.rows[1].edit_select, true)
            compare(view.kselectRows, 1)
            view.kselectAllDo(true)
            for (var i = 0; i < 3; ++i) {
                compare(demo.rows[i].edit_select, true)
                compare(Views.selectBoxOf(cellOf(i, 0)).checked, true, "box of row " + i)
            }
            mouseClick(Views.selectBoxOf(cellOf(0, 0)))
            compare(demo.rows[0].edit_select, false)
            compare(view.kselectRows, 2)
            compare(view.kselectAll, false)
        }

        function test_selectCellPixels() {
            var box = Views.selectBoxOf(cellOf(1, 0))
            var p = box.indicator.mapToItem(view, 0, 0)
            compare(p.x, cellOf(1, 0).leftPadding + box.leftPadding)
            compare(cellOf(1, 0).leftPadding, view.kmargin)
            var image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(p.x, p.y + 8), KTheme.text_color), "unchecked border")
            verify(Qt.colorEqual(image.pixel(p.x + 8, p.y + 8), KTheme.form_colors4[0]), "unchecked, see-through")
            view.updateSelect(1, true)
            waitForRendering(view)
            image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(p.x + 2, p.y + 2), KTheme.color_primary), "checked fill")
            verify(Qt.colorEqual(image.pixel(p.x + 15, p.y + 2), KTheme.color_primary), "checked fill")
        }

        // The check mark is drawn whenever the box is checked, the first time
        // included: pixels inside the box that differ from its fill.
        function test_selectCellCheckMark() {
            var box = Views.selectBoxOf(cellOf(3, 0))
            var p = box.indicator.mapToItem(view, 0, 0)
            var image = grabImage(view)
            var unchecked = image.pixel(p.x + 8, p.y + 8)
            compare(Views.markPixels(image, p, unchecked), 0, "no mark while unchecked")
            for (var round = 0; round < 2; ++round) {
                view.updateSelect(3, true)
                waitForRendering(view)
                verify(Views.markPixels(grabImage(view), p, Qt.color(KTheme.color_primary)) > 5, "mark after check " + round)
                view.updateSelect(3, false)
                waitForRendering(view)
                compare(Views.markPixels(grabImage(view), p, unchecked), 0, "no mark after uncheck " + round)
            }
        }

        function test_rowNumbers() {
            for (var i = 0; i < 3; ++i) {
                var cell = cellOf(i, 0)
                compare(cell.children[1].text, String(i + 1))
                verify(cell.children[1].x >= Views.selectBoxOf(cell).x + Views.selectBoxOf(cell).width, "number after the box")
            }
        }

        function test_editLinks() {
            var links = cellOf(4, 4).children[0]
            compare(links.x, view.kmargin)
            compare(links.spacing, view.kmargin)
            compare(links.children[0].text, "Edit")
            compare(links.children[1].text, "Delete")
            verify(Qt.colorEqual(links.children[1].color, KTheme.color_danger))
            compare(links.children[1].x, links.children[0].width + view.kmargin)
            view.kcurrentRow = 0
            mouseMove(links.children[1])
            mouseClick(links.children[1])
            compare(root.clicks.length, 1)
            compare(root.clicks[0].link, 1)
            compare(root.clicks[0].row, 4)
            compare(root.clicks[0].current, 4, "current row set before the signal")
            compare(view.kcurrentRow, 4)
        }

        function test_editLinkWithoutColour() {
            var cell = cellOf(0, 4)
            cell.keditNames = ["One", "Two", "Three"]
            var links = cell.children[0]
            tryCompare(links.children, "length", 4)
            verify(Qt.colorEqual(links.children[2].color, KTheme.text_color))
        }

        function test_textCell() {
            var cell = cellOf(3, 1)
            compare(cell.children[0].text, "r3")
            compare(cell.children[0].x, view.kmargin)
            verify(Qt.colorEqual(cell.ktextColor, KTheme.text_color))
            cell.ktext = "a text far too long for its column, which runs past the edge"
            verify(cell.children[0].width > cell.width, "neither elided nor clipped")
        }

        function test_textBoxCell() {
            var cell = cellOf(2, 2)
            var box = cell.children[0]
            compare(box.x, 4)
            compare(box.y, 4)
            compare(box.width, cell.width - 8)
            compare(box.height, 32)
            mouseClick(box)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_X)
            compare(cell.ktext, "r2x")
            compare(tenRows.get(2).name, "r2", "the cell writes nothing into the row")
            compare(view.kcurrentRow, 0, "the box takes the click")
        }

        function test_checkBoxCell() {
            var cell = cellOf(1, 3)
            var box = Views.selectBoxOf(cell)
            compare(cell.kchecked, false)
            var p = box.indicator.mapToItem(view, 0, 0)
            compare(box.indicator.x, box.leftPadding)
            var image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(p.x + 10, p.y + 10), "white"))
            mouseClick(box)
            compare(cell.kchecked, true)
            compare(tenRows.get(1).checked, false, "the cell writes nothing into the row")
            waitForRendering(view)
            image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(p.x + 10, p.y + 10), "#4087F0"))
            verify(Qt.colorEqual(image.pixel(p.x + 2, p.y + 10), "white"))
        }

        // ---- layout -----------------------------------------------------

        function test_cellsGetTheirView() {
            for (var col = 0; col < 5; ++col)
                compare(cellOf(0, col).kview, view)
        }

        function test_resizeRelaysEveryRow() {
            var widths = [100, 145, 150, 60, 145]
            for (var i = 0; i < 9; ++i)
                for (var col = 0; col < 5; ++col)
                    compare(cellOf(i, col).width, widths[col])
            view.width = 500
            widths = [100, 95, 150, 60, 95]
            for (i = 0; i < 9; ++i) {
                compare(rowAt(i).width, 500)
                for (col = 0; col < 5; ++col)
                    compare(cellOf(i, col).width, widths[col], "row " + i + ", column " + col)
            }
            // Cells stand under their header titles.
            var head = Views.headRow(view)
            tryCompare(cellOf(0, 4), "x", head.children[4].x)
        }

        function test_tallRows() {
            view.krowHeight = 60
            var row = rowAt(1)
            compare(row.height, 60)
            for (var col = 0; col < 5; ++col) {
                var cell = cellOf(1, col)
                compare(cell.height, 40)
                compare(cell.mapToItem(row, 0, 0).y, 0, "cells sit at the top")
            }
        }
    }

    // The pointer over a list taller than its view, and over rows of other
    // kinds: the hover and the current row follow the rows' own rules.
    ListModel {
        id: fiftyRows
        Component.onCompleted: {
            for (var i = 0; i < 50; ++i)
                append({ name: "r" + i, edit_select: false })
        }
    }
    Component {
        id: longViewComponent
        KListView {
            id: longView
            width: 600
            height: 430
            kcolumnNameArray: ["Name", "Note"]
            kcolumnWidthArray: [200, 1]
            model: fiftyRows
            delegate: KListRow {
                kview: longView
                krow: Row {
                    KListCellText { ktext: model.name }
                    // Reaches the row's bottom edge: the template stands in
                    // front of the bottom line.
                    KListCellTextBox { ktext: model.name; kpadding: 0 }
                }
            }
        }
    }
    Component {
        id: plainRowsViewComponent
        KListView {
            width: 600
            height: 430
            kcolumnNameArray: ["Name"]
            kcolumnWidthArray: [1]
            model: fiftyRows
            delegate: Rectangle {
                width: 600
                height: 40
                color: "#123456"
            }
        }
    }

    TestCase {
        name: "ListRowPointer"
        when: windowShown

        property var view

        function init() {
            failOnWarning(/.?/)
            view = createTemporaryObject(longViewComponent, root)
            verify(view)
            waitForRendering(view)
        }

        function listOf(v) {
            return v.children[0].children[1]
        }
        // Index of the row under a point of the view.
        function rowUnder(v, y) {
            var list = listOf(v)
            return list.indexAt(10, y - v.kheaderHeight + list.contentY)
        }

        function test_hoverFollowsScrolledRows() {
            var list = listOf(view)
            mouseMove(view, 100, 130)
            compare(view.khoverRow, 2)
            mouseWheel(view, 100, 130, 0, -240)
            tryVerify(function () { return !list.moving && list.contentY > 40 }, 5000, "scrolled")
            var under = rowUnder(view, 130)
            verify(under > 2)
            tryCompare(view, "khoverRow", under, 5000, "the row scrolled under the pointer takes the hover")
            list.contentY = 0
            tryCompare(view, "khoverRow", 2)
            waitForRendering(view)
            var image = grabImage(view)
            verify(Qt.colorEqual(image.pixel(100, 130), KTheme.form_colors4[2]), "hover fill of row 2")
        }

        // A drag flicks the list: the rows that stop under the pointer take its hover.
        function test_hoverAfterFlick() {
            var list = listOf(view)
            mouseMove(view, 100, 250)
            mousePress(view, 100, 250)
            for (var i = 1; i <= 6; ++i)
                mouseMove(view, 100, 250 - i * 20)
            mouseRelease(view, 100, 130)
            tryVerify(function () { return !list.moving }, 5000, "the flick has stopped")
            verify(list.contentY > 40)
            mouseMove(view, 100, 131)
            compare(view.khoverRow, rowUnder(view, 131))
            compare(view.kcurrentRow, 0, "a flick makes no row current")
        }

        function test_pressedRowKeepsThePointer() {
            view.kcurrentRow = 0
            mouseMove(view, 100, 146)
            compare(view.khoverRow, 2)
            mousePress(view, 100, 146)
            mouseMove(view, 100, 153)
            compare(view.khoverRow, -1, "the pressed row has lost the pointer, the next has not got it")
            mouseMove(view, 100, 147)
            compare(view.khoverRow, 2, "back in the pressed row")
            mouseMove(view, 100, 153)
            mouseRelease(view, 100, 153)
            compare(view.kcurrentRow, 0, "a click needs press and release on one row")
            mouseMove(view, 100, 154)
            compare(view.khoverRow, 3)
            mouseClick(view, 100, 154)
            compare(view.kcurrentRow, 3)
        }

        function test_templateInFrontOfLine() {
            var image = grabImage(view)
            var bottom = view.kheaderHeight + 2 * view.krowHeight + view.krowHeight - 1
            verify(Qt.colorEqual(image.pixel(100, bottom), KTheme.border_color), "bottom line under the text cell")
            verify(Qt.colorEqual(image.pixel(400, bottom), KTheme.input_colors4[0]), "the text box covers the line")
        }

        function test_otherDelegatesKeepTheirPointer() {
            var plain = createTemporaryObject(plainRowsViewComponent, root)
            verify(plain)
            waitForRendering(plain)
            plain.kcurrentRow = 1
            mouseMove(plain, 300, 130)
            mouseClick(plain, 300, 130)
            compare(plain.khoverRow, -1)
            compare(plain.kcurrentRow, 1, "only list rows take the view's current row")
        }
    }
}
