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

    CheckBox {
        id: box
        // Centred on whole pixels, as anchors would centre it.
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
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
        // The shared check mark, made the first time the box is checked.
        property Item _kmark: null
        readonly property bool _kneedsMark: checked
        on_KneedsMarkChanged: {
            if (_kneedsMark && !_kmark)
                _kmark = Parts.component("CheckMark").createObject(box, { control: box })
        }
        indicator: Rectangle {
            x: box.leftPadding
            y: box.topPadding + (box.availableHeight - height) / 2
            implicitWidth: 16
            implicitHeight: 16
            radius: 2
            // The border doubles as the keyboard focus frame.
            border.width: box.visualFocus ? 2 : box.checked ? 0 : 1
            border.color: box.visualFocus ? KTheme.color_primary_light_3 : KTheme.text_color
            color: box.checked ? KTheme.color_primary : KTheme.color_transparent
        }
        // Written through the view, which holds the rows themselves. Through
        // `model` the flag of an array's row would go to its copy, and the
        // engine would then keep taking that way for every list's rows.
        onToggled: {
            if (typeof index === "number" && control.kview) { // qmllint disable unqualified
                control.kview.updateSelect(index, checked) // qmllint disable unqualified
                return
            }
            if (typeof index === "number") // qmllint disable unqualified
                console.warn("KListCellSelect: kview is not set, so the click writes no flag")
            checked = false
        }
    }

    KText {
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        text: typeof index === "number" ? index + 1 : "" // qmllint disable unqualified
    }
}
