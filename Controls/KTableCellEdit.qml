import QtQuick 2.12
import Korel.impl

KTableCellBase {
    id: control

    property var keditNames: []
    property var keditColors: []

    signal clicked(int index)

    kcell: EditLinks {
        kview: control.kview
        knames: control.keditNames
        kcolors: control.keditColors
        // row is the table's context property for the cell.
        krow: typeof row === "number" ? row : -1 // qmllint disable unqualified
        y: parent ? (parent.height - height) / 2 : 0
        onKclicked: function (index) { control.clicked(index) }
    }
}
