import QtQuick 2.12
import QtTest 1.2
import Korel 1.0
import KorelDemo 1.0

// A table whose item model is destroyed while it is shown: Qt's own table
// keeps a dangling pointer to it, which ends the process when read, so this
// file runs as a test of its own.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: modelComponent
        DemoTableModel {
            rows: 5
            columns: 3
        }
    }
    Component {
        id: tableComponent
        KTableView {
            id: table
            width: 600
            height: 300
            kselectEnable: true
            kcolumnNameArray: ["", "Name", "Value"]
            kcolumnWidthArray: [100, 1, 1]
            delegate: KTableCellText {
                kview: table
                ktext: model.display === undefined ? "" : String(model.display)
            }
        }
    }

    TestCase {
        name: "TableModelGone"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_destroyedModelIsDropped() {
            var model = modelComponent.createObject(root)
            var table = createTemporaryObject(tableComponent, root, { model: model })
            waitForRendering(table)
            table.kselectAllDo(true)
            compare(table.kselectRows, 5)

            model.destroy()
            tryVerify(function () { return table.model === null }, 1000, "the table drops the model")
            table.kselectUpdate()
            compare(table.kselectRows, 0)
            compare(table.kselectAll, false)
            table.kselectAllDo(true)
            compare(table.kselectRows, 0)
            table.kselectAllDo(false)
            compare(table.kselectAll, false)
            mouseMove(table, 300, 100)
            mouseClick(table, 300, 100)

            // A new model takes over as before.
            var next = createTemporaryObject(modelComponent, root, { rows: 3 })
            table.model = next
            waitForRendering(table)
            table.kselectAllDo(true)
            compare(table.kselectRows, 3)
            compare(next.kselectAll, true)
        }
    }
}
