import QtQuick 2.12
import QtQuick.Controls 2.12

Rectangle {
    id: control

    property KListView kview
    property Item krow

    // Hands every cell of the template the view and its column's width.
    function layoutCellArray() {
        if (!krow || !kview)
            return
        var cells = krow.children
        for (var i = 0; i < cells.length; ++i) {
            cells[i].kview = kview
            cells[i].width = kview.getColumnWidth(i)
        }
    }

    width: kview ? kview.width : 0
    height: kview ? kview.krowHeight : 0
    // The current row wins over hovering; position 1 belongs to the table.
    color: KTheme.form_colors4[!kview ? 0 : kview.kcurrentRow === index ? 3 : kview.khoverRow === index ? 2 : 0]
    onWidthChanged: layoutCellArray()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.kview.kcurrentRow = index
        onEntered: control.kview.khoverRow = index
        // The next row may have entered already: leave its index alone.
        onExited: if (control.kview.khoverRow === index) control.kview.khoverRow = -1
    }

    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: KTheme.border_color
    }

    Item {
        id: rowHolder
        anchors.fill: parent
        Component.onCompleted: {
            if (control.krow)
                control.krow.parent = rowHolder
            control.layoutCellArray()
        }
    }
}
