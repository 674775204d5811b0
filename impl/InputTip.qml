import QtQuick 2.12
import QtQuick.Controls 2.12

// The name cell's hover area of a property input row and the row's tip,
// made the first time the row has a tip text or an invalid entry; the row
// then moves the tip into its name cell. The row gives the text and whether
// its entry is invalid while the row is shown.
MouseArea {
    id: hoverArea

    property alias text: tip.text
    property bool invalidShown: false
    readonly property ToolTip popup: tip

    width: parent.width
    height: parent.height
    hoverEnabled: text !== ""
    acceptedButtons: Qt.NoButton // only watches the pointer

    DarkTip {
        id: tip
        // Driven by the binding alone: an invalid entry keeps its tip
        // open while the user clicks or types elsewhere to fix it.
        // Only a row that is shown in a window opens it: a hidden
        // row's tip would float over other content, and one asked to
        // open before the row reaches its window would never open.
        visible: text !== "" && (hoverArea.containsMouse
                                 || hoverArea.invalidShown && hoverArea.Window.window !== null)
        closePolicy: Popup.NoAutoClose
    }
}
