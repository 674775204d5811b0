import QtQuick 2.12
import QtQuick.Controls 2.12

Item {
    id: control

    property KListView kview
    property alias ktext: box.text
    property alias ktextColor: box.color
    property real kpadding: 4

    width: 100
    height: 40

    KTextBox {
        id: box
        x: control.kpadding
        y: control.kpadding
        width: control.width - 2 * control.kpadding
        height: control.height - 2 * control.kpadding
    }
}
