import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

KTableCellBase {
    id: control

    function _koutside() {
        console.warn("KTableCellSelect: row and model are not defined: used outside a table view's delegate, it shows and writes no flag")
        return false
    }

    kcell: Row {
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        leftPadding: control.kview ? control.kview.kmargin : 0

        CheckBox {
            id: box
            // Centred on whole pixels, as anchors would centre it.
            y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
            // Outside a table's delegate there is no row: nothing to show or
            // write. model and row are the context properties the table gives
            // its delegate, which qmllint cannot see.
            checked: typeof row !== "number" ? control._koutside() : Boolean(model.edit_select) // qmllint disable unqualified
            // Read by the row number it stands beside, once a screen reader is on.
            property bool _kreader: Accessibility.active
            on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(box, Accessible.NoRole, function() { return typeof row === "number" ? String(row + 1) : "" }) // qmllint disable unqualified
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
                color: box.checked ? "#4087F0" : "#00000000"
            }
            onToggled: {
                if (typeof row !== "number" || !control.kview) { // qmllint disable unqualified
                    if (typeof row === "number") // qmllint disable unqualified
                        console.warn("KTableCellSelect: kview is not set, so the click writes no flag")
                    checked = false
                    return
                }
                // Into a model without the role the flag would go to a stray
                // property of the cell's model object, and the engine would
                // then write every table's flags that way.
                if (!("edit_select" in model)) { // qmllint disable unqualified
                    console.warn("KTableCellSelect: the table's model has no edit_select role, so the click writes no flag")
                    checked = false
                    return
                }
                model.edit_select = checked // qmllint disable unqualified
                control.kview.kselectUpdate()
            }
        }

        KText {
            y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
            text: typeof row === "number" ? row + 1 : "" // qmllint disable unqualified
        }
    }
}
