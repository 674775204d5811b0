import QtQuick
import Korel 1.0
import KorelDemo 1.0

// A list view over a small ListModel or over 100 000 C++ row objects, with
// every kind of list cell and a live readout of the view's state.
ViewPage {
    id: page

    title: "List view"
    description: "Pixel columns (110, 80, 100, 160) and relative columns (0.4, 0.6) under a header with a "
        + "select-all box. A click makes a row current; the boxes select rows."
    rowsView: view
    readoutDetail: "kmodelType: " + view.kmodelType

    onSelectForPicture: {
        view.updateSelect(1, true)
        view.updateSelect(2, true)
    }

    ListModel {
        id: smallRows
        Component.onCompleted: {
            var rows = []
            for (var i = 0; i < 20; ++i)
                rows.push({ name: "Item " + (i + 1), note: "Note " + (i + 1), checked: i % 3 === 0,
                            value: (i * 37 % 1000) / 10, edit_select: false })
            append(rows)
        }
    }
    // Built only when asked for: a hundred thousand objects take a moment.
    DemoListRows {
        id: largeRows
        count: page.large ? 100000 : 0
    }

    KListView {
        id: view
        width: parent.width
        height: 500
        kselectEnable: true
        kcolumnNameArray: ["No.", "Name", "Note", "On", "Value", "Actions"]
        kcolumnWidthArray: [110, 0.4, 0.6, 80, 100, 160]
        model: page.large ? largeRows.rows : smallRows
        // The flags of a new model are counted here: the view leaves that to us.
        onModelChanged: kselectUpdate()
        delegate: KListRow {
            kview: view
            krow: Row {
                KListCellSelect {}
                KListCellText { ktext: model.name }
                KListCellTextBox {
                    ktext: model.note
                    onKtextChanged: if (model.note !== ktext) model.note = ktext
                }
                KListCellCheckBox {
                    kchecked: model.checked
                    onKcheckedChanged: if (model.checked !== kchecked) model.checked = kchecked
                }
                KListCellText {
                    ktext: Number(model.value).toFixed(1)
                    ktextColor: KTheme.text_color_secondary
                }
                KListCellEdit {
                    keditNames: ["Edit", "Copy", "Delete"]
                    keditColors: [KTheme.color_primary, KTheme.color_success, KTheme.color_danger]
                    onClicked: function (link) {
                        page.lastAction = keditNames[link] + " on row " + (krow + 1)
                    }
                }
            }
        }
    }
}
