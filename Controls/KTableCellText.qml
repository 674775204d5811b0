import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

KTableCellBase {
    id: control

    property alias ktext: label.text
    property alias ktextColor: label.color

    // Read as a table cell holding its text, once a screen reader is on:
    // an Accessible object in every cell would cost every table.
    property bool _kreader: Accessibility.active
    on_KreaderChanged: if (_kreader) Accessibility.helpers.expose(control, Accessible.Cell, function() { return control.ktext })

    kcell: KText {
        id: label
        x: control.kview ? control.kview.kmargin : 0
        y: parent ? (parent.height - height) / 2 : 0
    }
}
