import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

KTableCellBase {
    id: control

    // Space on the view's current row: toggles the box as a click does.
    function _ktoggle() {
        box.toggle()
        box.toggled()
    }

    function _koutside() {
        console.warn("KTableCellSelect: row and model are not defined: used outside a table view's delegate, it shows and writes no flag")
        return false
    }

    kcell: Row {
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        leftPadding: control.kview ? control.kview.kmargin : 0

        SelectBox {
            id: box
            ktable: true
            // Outside a table's delegate there is no row: nothing to show or
            // write. model and row are the context properties the table gives
            // its delegate, which qmllint cannot see.
            checked: typeof row !== "number" ? control._koutside() : Boolean(model.edit_select) // qmllint disable unqualified
            // Read by the row number it stands beside, once a screen reader is on.
            property bool _kreader: Accessibility.active
            on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(box, Accessible.NoRole, function() { return typeof row === "number" ? String(row + 1) : "" }) // qmllint disable unqualified
            onToggled: Parts.views.writeFlag(box, control.kview, typeof row === "number" ? row : null, // qmllint disable unqualified
                                           typeof row === "number" ? model : null) // qmllint disable unqualified
        }

        KText {
            y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
            text: typeof row === "number" ? row + 1 : "" // qmllint disable unqualified
        }
    }
}
