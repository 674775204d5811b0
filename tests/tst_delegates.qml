pragma ComponentBehavior: Bound
// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0
import KorelDemo 1.0

// Delegates written with required properties under "pragma ComponentBehavior:
// Bound", as Qt recommends: the views then give no context values (index,
// model, row), and a delegate may declare only the roles it shows. Rows and
// cells must follow the pointer and the current row all the same, without a
// warning. (Delegates reading the context values are what the other suites use.)
Item {
    id: root
    width: 500
    height: 300

    ListModel {
        id: lights
        ListElement { name: "Key"; edit_select: false }
        ListElement { name: "Fill"; edit_select: false }
        ListElement { name: "Rim"; edit_select: false }
    }

    Component {
        id: listRequired
        KListView {
            id: list
            width: 300
            height: 200
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [40, 1]
            model: lights
            delegate: KListRow {
                id: row
                required property string name
                kview: list
                krow: Row {
                    KListCellSelect {}
                    KListCellText { ktext: row.name }
                }
            }
        }
    }
    Component {
        id: listRequiredIndex
        KListView {
            id: list
            width: 300
            height: 200
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [40, 1]
            model: lights
            delegate: KListRow {
                id: row
                required property int index
                required property var model
                kview: list
                krow: Row {
                    KListCellSelect {}
                    KListCellText { ktext: row.model.name }
                }
            }
        }
    }
    Component {
        id: tableRequired
        KTableView {
            id: table
            width: 300
            height: 200
            kcolumnNameArray: ["A", "B"]
            kcolumnWidthArray: [0.5, 0.5]
            delegate: KTableCellText {
                id: cell
                required property var display
                kview: table
                ktext: String(cell.display)
            }
        }
    }
    Component {
        id: tableModel
        DemoTableModel { rows: 3; columns: 2 }
    }

    TestCase {
        name: "Delegates"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            for (var i = 0; i < lights.count; ++i)
                lights.setProperty(i, "edit_select", false)
            mouseMove(root, 490, 290)
        }

        function test_rows_data() {
            return [
                { tag: "list, required name only", component: listRequired, list: true },
                { tag: "list, required index and model", component: listRequiredIndex, list: true },
                { tag: "table, required display only", component: tableRequired, list: false },
            ]
        }

        // Hover fills a row, a click makes it current and fills it so, and
        // (in the list) its select box writes the row's flag.
        function test_rows(data) {
            var view = createTemporaryObject(data.component, root)
            verify(view)
            if (!data.list)
                view.model = createTemporaryObject(tableModel, root)
            waitForRendering(view)
            var rowHeight = view.krowHeight
            var y = function(i) { return view.kheaderHeight + i * rowHeight + rowHeight / 2 }
            var x = 150
            var current = KTheme.form_colors4[data.list ? 3 : 2]
            var hovered = KTheme.form_colors4[data.list ? 2 : 1]

            mouseMove(view, x, y(2))
            compare(view.khoverRow, 2)
            waitForRendering(view)
            verify(Qt.colorEqual(grabImage(view).pixel(x + 40, y(2)), hovered), "hovered row's fill")

            mouseClick(view, x, y(1))
            compare(view.kcurrentRow, 1)
            mouseMove(root, 490, 290)
            waitForRendering(view)
            verify(Qt.colorEqual(grabImage(view).pixel(x + 40, y(1)), current), "current row's fill")

            if (data.list) {
                mouseMove(view, 20, y(2))
                mouseClick(view, 20, y(2))
                compare(lights.get(2).edit_select, true)
                compare(view.kselectRows, 1)
            }
        }
    }
}
