import QtQuick 2.12
import Korel.impl

Item {
    id: control

    property KListView kview
    property var keditNames: []
    property var keditColors: []
    // Outside a view's delegate there is no row: -1. index is the context
    // property the list gives its delegate, which qmllint cannot see.
    property int krow: typeof index === "number" ? index : _koutside() // qmllint disable unqualified

    signal clicked(int index)

    width: 100
    height: 40

    function _koutside() {
        console.warn("KListCellEdit: index is not defined: used outside a list view's delegate, krow is -1")
        return -1
    }

    EditLinks {
        kview: control.kview
        knames: control.keditNames
        kcolors: control.keditColors
        krow: control.krow
        // Centred on whole pixels, as anchors would centre it.
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
        onKclicked: function (index) { control.clicked(index) }
    }
}
