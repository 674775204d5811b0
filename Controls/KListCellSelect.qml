import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Row {
    id: control

    property KListView kview

    width: 100
    height: 40
    leftPadding: kview ? kview.kmargin : 0

    function _koutside() {
        console.warn("KListCellSelect: index and model are not defined: used outside a list view's delegate, it shows and writes no flag")
        return false
    }

    SelectBox {
        id: box
        // A JavaScript array reaches its rows as copies: its flags are read
        // from the view's array, again after each count. Outside a view's
        // delegate there is no row: nothing to show or write. model and
        // index are the context properties the list gives its delegate,
        // which qmllint cannot see.
        checked: typeof index !== "number" ? control._koutside() // qmllint disable unqualified
                 : control.kview && Array.isArray(control.kview.model)
                 ? control.kview._kselectRevision >= 0 && control.kview._kflagOf(index) // qmllint disable unqualified
                 : Boolean(model.edit_select) // qmllint disable unqualified
        // Read by the row number it stands beside, once a screen reader is on.
        property bool _kreader: Accessibility.active
        on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(box, Accessible.NoRole, function() { return typeof index === "number" ? String(index + 1) : "" }) // qmllint disable unqualified
        onToggled: Parts.views.writeFlag(box, control.kview, typeof index === "number" ? index : null) // qmllint disable unqualified
    }

    KText {
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        text: typeof index === "number" ? index + 1 : "" // qmllint disable unqualified
    }
}
