import QtQuick 2.12
import QtQuick.Controls 2.12

KTableCellBase {
    id: control

    property alias ktext: label.text
    property alias ktextColor: label.color

    // A text cell is read as a table cell holding its text.
    Accessible.role: Accessible.Cell
    Accessible.name: ktext

    kcell: KText {
        id: label
        x: control.kview ? control.kview.kmargin : 0
        y: parent ? (parent.height - height) / 2 : 0
    }
}
