import QtQuick 2.12
import QtQuick.Controls 2.12

Item {
    id: control

    property KListView kview
    property alias ktext: label.text
    property alias ktextColor: label.color

    width: 100
    height: 40

    KText {
        id: label
        x: control.kview ? control.kview.kmargin : 0
        // Centred on whole pixels, as anchors would centre it.
        y: Math.ceil(control.height / 2) - Math.ceil(height / 2)
    }
}
