pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12

KTableCellBase {
    id: control

    property var keditNames: []
    property var keditColors: []

    signal clicked(int index)

    kcell: Row {
        x: control.kview ? control.kview.kmargin : 0
        y: parent ? (parent.height - height) / 2 : 0
        spacing: control.kview ? control.kview.kmargin : 0

        Repeater {
            model: control.keditNames

            KText {
                id: link

                required property var modelData
                required property int index

                text: modelData
                // A link without a colour of its own keeps the text colour.
                color: control.keditColors && index < control.keditColors.length
                       ? control.keditColors[index] : KTheme.text_color

                MouseArea {
                    width: parent.width
                    height: parent.height
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        // row is the table's context property for the cell.
                        if (control.kview && typeof row === "number") // qmllint disable unqualified
                            control.kview.kcurrentRow = row // qmllint disable unqualified
                        control.clicked(link.index)
                    }
                }
            }
        }
    }
}
