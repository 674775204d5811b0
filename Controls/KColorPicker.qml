import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// Compact colour chooser: a swatch of the current colour and a drop-down
// button, both opening a 40-colour palette with a way to the theme's shared
// colour dialog for any other colour.
Item {
    id: picker

    property color kcolor: "#000000"
    readonly property var cfg_colors: [
        "#000000", "#993300", "#333300", "#003300", "#003366", "#000080", "#333399", "#333333",
        "#800000", "#FF6600", "#808000", "#008000", "#008080", "#0000FF", "#666699", "#808080",
        "#FF0000", "#FF9900", "#99CC00", "#339966", "#33CCCC", "#3366FF", "#800080", "#999999",
        "#FF00FF", "#FFCC00", "#FFFF00", "#00FF00", "#00FFFF", "#00CCFF", "#993366", "#C0C0C0",
        "#FF99CC", "#FFCC99", "#FFFF99", "#FFCCFF", "#CCFFFF", "#99CCFF", "#CC99FF", "#FFFFFF"
    ]

    // The pop-up, once made (see _kopen).
    property Popup _kpopup: null
    // What a screen reader says for the drop-down button: an input row's
    // name and tip, else the colour itself.
    property string _kname: ""
    property string _kdescription: ""

    // The pop-up and its forty swatches are made on first opening: most
    // pickers in a panel are never opened. It then joins the picker's data
    // as if declared there.
    function _kopen() {
        if (_kpopup === null) {
            _kpopup = popupComponent.createObject(picker)
            picker.data.push(_kpopup)
        }
        _kpopup.open()
    }

    width: 180
    height: 20

    Rectangle {
        x: 0
        y: 2
        width: picker.width - 32
        height: picker.height - 4
        color: picker.kcolor
        border.color: "#ffffff"
        border.width: 1

        MouseArea {
            width: parent.width
            height: parent.height
            onClicked: picker._kopen()
        }
    }

    KButtonSvg {
        id: dropButton
        x: picker.width - 30
        y: 0
        width: 30
        height: picker.height
        iconSource: "qrc:/Controls/Icons/menu-down.svg"
        onClicked: picker._kopen()
        // Read by the input row's name, else by the colour, once a screen
        // reader is on.
        on_KreaderChanged: {
            if (!_kreader)
                return
            Accessibility.helpers.expose(dropButton, Accessible.NoRole, function() { return picker._kname !== "" ? picker._kname : String(picker.kcolor) })
            Accessible.description = Qt.binding(function() { return picker._kdescription })
        }
    }

    // Qt 6.4 cannot create a Bound component through a Loader or createObject
    // ("Cannot instantiate bound component outside its creation context"), so
    // this document cannot say pragma ComponentBehavior: Bound, and qmllint
    // counts the ids of the enclosing document as unqualified here.
    // qmllint disable unqualified
    Component {
        id: popupComponent

        Popup {
            id: popup

            x: 0
            y: picker.height
            padding: 4

            background: Rectangle {
                color: "#000000"
                border.color: "#3a3a3a"
                border.width: 1
            }

            // A Loader: the palette is reached as contentItem.item.
            contentItem: Loader {
                sourceComponent: Column {
                    spacing: 10

                    Grid {
                        rows: 5
                        columns: 8
                        width: 240
                        height: 150
                        spacing: 0

                        Repeater {
                            model: picker.cfg_colors

                            Rectangle {
                                id: swatch

                                required property var modelData

                                width: 30
                                height: 30
                                color: modelData
                                border.color: KTheme.border_color
                                border.width: swatchArea.containsMouse ? 1 : 0

                                // Compared as colours, however the texts are written.
                                // Drawn light on dark swatches so the mark shows on
                                // black too.
                                KImage {
                                    anchors.centerIn: parent
                                    width: 20
                                    height: 20
                                    source: "qrc:/Controls/Icons/check.svg"
                                    color: 0.299 * swatch.color.r + 0.587 * swatch.color.g + 0.114 * swatch.color.b < 0.5 ? "#ffffff" : "#000000"
                                    visible: Qt.colorEqual(picker.kcolor, swatch.color)
                                }

                                MouseArea {
                                    id: swatchArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: {
                                        picker.kcolor = swatch.modelData
                                        popup.close()
                                    }
                                }
                            }
                        }
                    }

                    Row {
                        spacing: 10

                        Rectangle {
                            width: 30
                            height: 30
                            color: picker.kcolor
                            border.color: "#ffffff"
                            border.width: 1
                        }

                        // Leaves the palette open; the theme's dialog writes kcolor
                        // when the user accepts.
                        KButtonText {
                            height: 24
                            anchors.verticalCenter: parent.verticalCenter
                            //% "More colours…"
                            text: qsTrId("MoreColors")
                            onClicked: KTheme.openColorDialog(picker)
                        }
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
