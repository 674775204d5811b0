import QtQuick 2.12
import QtQuick.Controls 2.12

Rectangle {
    id: control

    property KTableView kview
    property Item kcell

    implicitHeight: kview ? kview.krowHeight : 0
    // The current row wins over hovering; position 3 belongs to the list.
    color: KTheme.form_colors4[!kview ? 0 : kview.kcurrentRow === row ? 2 : kview.khoverRow === row ? 1 : 0]

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.kview.kcurrentRow = row
        onEntered: {
            control.kview._khoverCell = control
            control.kview.khoverRow = row
        }
        // Another cell, of this row or another, may have entered already.
        onExited: {
            if (control.kview._khoverCell !== control)
                return
            control.kview._khoverCell = null
            if (control.kview.khoverRow === row)
                control.kview.khoverRow = -1
        }
    }

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }

    Item {
        id: cellHolder
        anchors.fill: parent
        Component.onCompleted: if (control.kcell) control.kcell.parent = cellHolder
    }
}
