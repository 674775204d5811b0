import QtQuick
import Qt.labs.qmlmodels
import Korel 1.0
import KorelDemo 1.0

// A table view over the demo item model (20 or 100 000 rows) with the three
// ready-made table cells and two cells built on KTableCellBase.
ViewPage {
    id: page

    title: "Table view"
    description: "A C++ item model; select-all goes through its kselectAll. The text-box and check-box "
        + "cells are built on KTableCellBase. A click makes a row current."
    rowsView: table
    readoutDetail: "model kselectAll: " + tableModel.kselectAll

    onSelectForPicture: {
        tableModel.setData(tableModel.index(1, 0), true, DemoTableModel.EditSelectRole)
        tableModel.setData(tableModel.index(2, 0), true, DemoTableModel.EditSelectRole)
        table.kselectUpdate()
    }

    DemoTableModel {
        id: tableModel
        rows: page.large ? 100000 : 20
        columns: 6
        // New rows come unselected: count them again.
        onRowsChanged: table.kselectUpdate()
    }

    KTableView {
        id: table
        width: parent.width
        height: 500
        kselectEnable: true
        kcolumnNameArray: ["No.", "Name", "Note", "On", "Value", "Actions"]
        kcolumnWidthArray: [110, 0.4, 0.6, 80, 100, 160]
        model: tableModel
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
                KTableCellBase {
                    kview: table
                    kcell: KTextBox {
                        x: 4
                        y: 4
                        width: parent ? parent.width - 8 : 0
                        height: parent ? parent.height - 8 : 0
                        text: model.note
                        onTextEdited: model.note = text
                    }
                }
            }
            DelegateChoice {
                column: 3
                KTableCellBase {
                    kview: table
                    kcell: KListCellCheckBox {
                        x: parent ? (parent.width - width) / 2 : 0
                        kchecked: model.checked
                        onKcheckedChanged: if (model.checked !== kchecked) model.checked = kchecked
                    }
                }
            }
            DelegateChoice {
                column: 4
                KTableCellText {
                    kview: table
                    ktext: model.value.toFixed(1)
                    ktextColor: KTheme.text_color_secondary
                }
            }
            DelegateChoice {
                column: 5
                KTableCellEdit {
                    kview: table
                    keditNames: ["Edit", "Copy", "Delete"]
                    keditColors: [KTheme.color_primary, KTheme.color_success, KTheme.color_danger]
                    onClicked: function (link) {
                        page.lastAction = keditNames[link] + " on row " + (row + 1)
                    }
                }
            }
        }
    }
}
