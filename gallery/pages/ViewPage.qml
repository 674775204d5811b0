import QtQuick
import Korel 1.0

// What the list and the table page share: a title, a line on what the page
// shows, the switch between 20 and 100 000 rows and a live readout of the
// view's state, above the view the page adds.
Item {
    id: page

    property alias title: title.text
    property alias description: description.text
    // The page's list or table view, and what the readout tells besides the
    // state the two views share.
    property Item rowsView
    property string readoutDetail
    property bool large: false
    property string lastAction: "none"
    property bool screenshotMode: false
    // The page's view and models; the view stands below the readout.
    default property alias content: content.data

    // Asks the page to select rows 1 and 2 for the picture, which also shows
    // a current row and a hovered row.
    signal selectForPicture()

    onScreenshotModeChanged: {
        if (!screenshotMode)
            return
        selectForPicture()
        rowsView.kcurrentRow = 3
        rowsView.khoverRow = 5
    }

    implicitWidth: 1000
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: parent.width
        spacing: 12

        KText {
            id: title
            font.pointSize: KTheme.font_size_large
            font.bold: true
        }
        KText {
            id: description
            width: parent.width
            wrapMode: Text.WordWrap
            color: KTheme.text_color_secondary
        }

        Row {
            spacing: 8

            KButton {
                width: 110
                height: 30
                text: "20 rows"
                kbuttonType: page.large ? 0 : 1
                onKbuttonTypeChanged: _ksetState()
                onClicked: page.large = false
            }
            KButton {
                width: 110
                height: 30
                text: "100 000 rows"
                kbuttonType: page.large ? 1 : 0
                onKbuttonTypeChanged: _ksetState()
                onClicked: page.large = true
            }
        }

        KText {
            text: page.rowsView ? "kselectRows: " + page.rowsView.kselectRows + "     kselectAll: " + page.rowsView.kselectAll
                              + "     kcurrentRow: " + page.rowsView.kcurrentRow + "     khoverRow: " + page.rowsView.khoverRow
                              + "     " + page.readoutDetail + "     last action: " + page.lastAction
                            : ""
        }
    }
}
