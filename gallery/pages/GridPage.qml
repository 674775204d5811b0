import QtQuick
import QtQuick.Controls
import Korel 1.0

// A weighted grid that fills the page: the first row and column are fixed in
// pixels, the others share the rest by weight, so resizing the window
// re-lays every cell. Each cell shows its unit and its current size.
Item {
    id: page

    readonly property int margin: 8

    implicitWidth: 720
    implicitHeight: 480

    component Cell: Item {
        id: cell
        property int row
        property int column
        readonly property real rowEntry: grid.rowHeightArray[row]
        readonly property real columnEntry: grid.columnWidthArray[column]
        readonly property bool fixed: rowEntry > 1 || columnEntry > 1

        function describe(entry) {
            return entry > 1 ? entry + " px" : "w " + entry
        }

        // Weighted units have fractional edges; the frame snaps to whole
        // pixels so that its one-pixel border stays sharp.
        Rectangle {
            x: Math.round(cell.x) - cell.x
            y: Math.round(cell.y) - cell.y
            width: Math.round(cell.x + cell.width) - Math.round(cell.x)
            height: Math.round(cell.y + cell.height) - Math.round(cell.y)
            radius: 3
            color: cell.fixed ? KTheme.fill_color_3 : KTheme.fill_color_2
            border.color: cell.fixed ? KTheme.color_primary_dark_5 : KTheme.border_color
        }

        Column {
            anchors.centerIn: parent
            spacing: 2
            KText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "row " + cell.row + " \u00b7 col " + cell.column
                font.bold: true
                font.pointSize: KTheme.font_size_base
            }
            KText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.describe(cell.rowEntry) + " \u00d7 " + cell.describe(cell.columnEntry)
                color: KTheme.text_color_secondary
                font.pointSize: KTheme.font_size_small
            }
            KText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Math.round(cell.width) + " \u00d7 " + Math.round(cell.height)
                color: KTheme.color_primary_light_3
                font.pointSize: KTheme.font_size_small
            }
        }
    }

    Column {
        id: caption
        x: page.margin
        width: page.width - 2 * page.margin
        bottomPadding: 6
        spacing: 2
        KText {
            width: parent.width
            text: "KGrid  rows [" + grid.rowHeightArray.join(", ") + "]  columns ["
                  + grid.columnWidthArray.join(", ") + "]  unitMargin " + grid.unitMargin
            font.pointSize: KTheme.font_size_medium
            elide: Text.ElideRight
        }
        KText {
            width: parent.width
            text: "Entries above 1 are pixels, the others weights of what is left. Resize the window to re-lay the grid."
            color: KTheme.text_color_secondary
            font.pointSize: KTheme.font_size_small
            elide: Text.ElideRight
        }
    }

    KGrid {
        id: grid
        anchors.top: caption.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        rows: 3
        columns: 4
        rowHeightArray: [70, 0.4, 0.6]
        columnWidthArray: [140, 0.25, 0.3, 0.45]

        Cell { row: 0; column: 0 }
        Cell { row: 0; column: 1 }
        Cell { row: 0; column: 2 }
        Cell { row: 0; column: 3 }
        Cell { row: 1; column: 0 }
        Cell { row: 1; column: 1 }
        Cell { row: 1; column: 2 }
        Cell { row: 1; column: 3 }
        Cell { row: 2; column: 0 }
        Cell { row: 2; column: 1 }
        Cell { row: 2; column: 2 }
        Cell { row: 2; column: 3 }
    }
}
