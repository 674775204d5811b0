import QtQuick
import QtQuick.Controls
import Korel 1.0

// The popup frame with a small form, the four notification kinds and the
// error-code report, and the file and folder dialogs with the native paths
// they return.
Item {
    id: page

    property bool screenshotMode: false
    readonly property int margin: 24

    implicitWidth: content.implicitWidth + 2 * margin
    // The picture has room below the sections for the popup's box, so the box
    // covers none of them.
    implicitHeight: content.implicitHeight + 2 * margin + (screenshotMode ? popup.kinterHeight + margin : 0)

    // The picture shows the popup and one notification.
    onScreenshotModeChanged: {
        if (!screenshotMode)
            return
        notify.kduration = 600
        popup.open()
        // Through the error-code report, whose word comes from the catalogue (--lang).
        notify.kopenErrorCode(0, "Export of \"harbour.kscene\"")
    }

    component SectionTitle: KText {
        font.pointSize: KTheme.font_size_large
        font.bold: true
        topPadding: 8
    }

    component Note: KText {
        color: KTheme.text_color_secondary
        font.pointSize: KTheme.font_size_small
    }

    component PathRow: Row {
        id: pathRow
        property string label
        property string path
        spacing: 12
        KText {
            width: 130
            height: 24
            text: pathRow.label
            color: KTheme.text_color_regular
        }
        Rectangle {
            width: 430
            height: 24
            color: KTheme.fill_color_1
            border.color: KTheme.border_color_light
            KText {
                x: 8
                width: parent.width - 16
                height: parent.height
                text: pathRow.path === "" ? "(nothing chosen)" : pathRow.path
                color: pathRow.path === "" ? KTheme.text_color_placeholder : KTheme.text_color
                font.family: "monospace"
                elide: Text.ElideMiddle
            }
        }
    }

    Column {
        id: content
        x: page.margin
        y: page.margin
        spacing: 12

        SectionTitle { text: "Popup" }
        Note { text: "A KPopup as large as the window: drag the box by its title bar; the red button reports clicked(0), the owner closes." }
        Row {
            spacing: 12
            KButton {
                width: 140
                text: "Open popup"
                kbuttonType: 1
                onClicked: popup.open()
            }
            KText {
                height: 40
                text: popup.lastResult
                color: KTheme.text_color_secondary
            }
        }

        SectionTitle { text: "Notifications" }
        Note { text: "KPopupNotify closes itself after kduration seconds (" + notify.kduration + " s here); Escape closes it earlier." }
        Row {
            spacing: 12
            KButton {
                width: 110
                text: "Success"
                kbuttonType: 8
                onClicked: notify.kopen(0, "The project was exported")
            }
            KButton {
                width: 110
                text: "Info"
                kbuttonType: 11
                onClicked: notify.kopen(1, "Indexing 1204 files in the background")
            }
            KButton {
                width: 110
                text: "Warning"
                kbuttonType: 9
                onClicked: notify.kopen(2, "The texture is larger than 4096 pixels and will be scaled down when the scene is loaded")
            }
            KButton {
                width: 110
                text: "Danger"
                kbuttonType: 10
                onClicked: notify.kopen(3, "The connection to the render server was lost")
            }
        }
        Row {
            spacing: 12
            KButton {
                width: 170
                text: "Report code 0"
                onClicked: notify.kopenErrorCode(0, "Export")
            }
            KButton {
                width: 170
                text: "Report code -1"
                onClicked: notify.kopenErrorCode(-1, "Export")
            }
            Note {
                height: 40
                text: "kopenErrorCode(code, act): act + \" succeeded\" or \" failed\""
            }
        }

        SectionTitle { text: "File and folder dialogs" }
        Note { text: "Application-modal native dialogs; the k... properties give the choice as a native path." }
        Row {
            spacing: 12
            KButton {
                width: 140
                text: "Open file..."
                onClicked: {
                    fileDialog.fileMode = FileDialog.OpenFile
                    fileDialog.open()
                }
            }
            KButton {
                width: 140
                text: "Save file..."
                onClicked: {
                    fileDialog.fileMode = FileDialog.SaveFile
                    fileDialog.open()
                }
            }
            KButton {
                width: 140
                text: "Choose folder..."
                onClicked: folderDialog.open()
            }
        }
        PathRow {
            label: "kselectedFile"
            path: fileDialog.chosenFile
        }
        PathRow {
            label: "kcurrentFolder"
            path: folderDialog.chosenFolder
        }
    }

    KFileDialog {
        id: fileDialog
        property string chosenFile: ""
        title: "Choose a file"
        onAccepted: chosenFile = kselectedFile
    }

    KFolderDialog {
        id: folderDialog
        property string chosenFolder: ""
        title: "Choose a folder"
        onAccepted: chosenFolder = kcurrentFolder
    }

    KPopupNotify {
        id: notify
        parent: Overlay.overlay
        // Top right, clear of the section titles.
        x: parent.width - width - 24
        y: 24
    }

    KPopup {
        id: popup

        property string lastResult: ""

        parent: Overlay.overlay
        width: parent.width
        height: page.screenshotMode ? kinterHeight + 2 * page.margin : parent.height
        y: parent.height - height
        kinterWidth: 420
        kinterHeight: 300
        ktitle: "Layer settings"
        focus: true
        // The page behind is dimmed, so the box reads as in front of it
        // rather than cutting the page's words at its edges.
        modal: true
        Overlay.modal: Rectangle { color: "#80000000" }

        onClicked: function (ok) {
            lastResult = "Closed with the title bar button (clicked(" + ok + "))"
            close()
        }

        // Re-parented into the popup's content slot.
        Item {
            parent: popup.kcontentLoader
            anchors.fill: parent

            Grid {
                x: 20
                y: 20
                columns: 2
                columnSpacing: 16
                rowSpacing: 12
                verticalItemAlignment: Grid.AlignVCenter

                KText { text: "Name"; color: KTheme.text_color_regular }
                KTextBox { id: nameBox; width: 260; height: 32; text: "Background" }
                KText { text: "Opacity"; color: KTheme.text_color_regular }
                // No side paddings: the groove and the switch start where the text box does.
                KSlider { id: opacitySlider; width: 260; height: 32; leftPadding: 0; rightPadding: 0; value: 0.8 }
                KText { text: "Visible"; color: KTheme.text_color_regular }
                KSwitch { id: visibleSwitch; leftPadding: 0; checked: true }
            }

            Row {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                spacing: 10
                KButton {
                    text: "Cancel"
                    onClicked: {
                        popup.lastResult = "Cancelled"
                        popup.close()
                    }
                }
                KButton {
                    text: "Apply"
                    kbuttonType: 1
                    onClicked: {
                        popup.lastResult = "Applied: \"" + nameBox.text + "\", opacity "
                                + opacitySlider.value.toFixed(2) + ", " + (visibleSwitch.checked ? "visible" : "hidden")
                        popup.close()
                    }
                }
            }
        }
    }
}
