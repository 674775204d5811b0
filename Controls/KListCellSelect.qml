import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Row {
    id: control

    property KListView kview

    width: 100
    height: 40
    leftPadding: kview ? kview.kmargin : 0

    // The row's index: the context value, or, in a delegate with required
    // properties, the index its row found (-1 once the row has left the
    // model); undefined outside a list's delegate. model and index are the
    // context values the list gives its delegate, which qmllint cannot see.
    readonly property var _krow: typeof index === "number" ? index // qmllint disable unqualified
                                 : parent && parent.parent && typeof parent.parent._kindex === "number" ? parent.parent._kindex : undefined

    // Space on the view's current row: toggles the box as a click does.
    function _ktoggle() {
        box.toggle()
        box.toggled()
    }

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
        checked: control._krow === undefined ? control._koutside()
                 : control.kview && Array.isArray(control.kview.model)
                 ? control.kview._kselectRevision >= 0 && control.kview._kflagOf(control._krow)
                 : typeof model === "object" && model !== null ? Boolean(model.edit_select) // qmllint disable unqualified
                 // Without the context values: read afresh at each count.
                 : !!control.kview && control.kview._kselectRevision >= 0 && control.kview.model.get !== undefined
                   && control._krow >= 0 && Boolean((control.kview.model.get(control._krow) || {}).edit_select)
        // Read by the row number it stands beside, once a screen reader is on.
        property bool _kreader: Accessibility.active
        on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(box, Accessible.NoRole, function() { return control._krow !== undefined ? String(control._krow + 1) : "" })
        onToggled: Parts.views.writeFlag(box, control.kview, control._krow !== undefined ? control._krow : null)
    }

    KText {
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        text: control._krow !== undefined ? control._krow + 1 : ""
    }
}
