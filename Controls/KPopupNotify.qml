import QtQuick 2.12
import QtQuick.Controls 2.12

// A self-closing message: an icon and a wrapped text in the colour of its
// kind. kopen() shows it for kduration seconds, counted by its own
// one-second timer; open() shows it until Escape or close().
Popup {
    id: popup

    property int knofityType: 0
    property alias knotifyInfo: message.text
    property int kduration: 3
    readonly property var colors: [KTheme.color_success, KTheme.color_info, KTheme.color_warning, KTheme.color_danger]
    readonly property var icons: [
        "qrc:/Controls/Icons/notify-success.svg",
        "qrc:/Controls/Icons/notify-info.svg",
        "qrc:/Controls/Icons/notify-warning.svg",
        "qrc:/Controls/Icons/notify-danger.svg"
    ]

    function kopen(type, info) {
        // Checked first, so a refused call changes nothing.
        if (typeof type !== "number" || isNaN(type) || info === null || info === undefined) {
            console.warn("KPopupNotify: kopen(" + type + ", " + info + ") refused: it takes a kind (0 success, 1 info, 2 warning, 3 danger) and a text; nothing is shown")
            return
        }
        knofityType = type
        knotifyInfo = info
        countdown.seconds = kduration
        // A running timer keeps its phase: a new message mid-countdown only
        // resets the count.
        countdown.start()
        open()
    }

    function kopenErrorCode(code, act) {
        // null would pass as 0, a success.
        if (typeof code !== "number" || isNaN(code)) {
            console.warn("KPopupNotify: kopenErrorCode(" + code + ", " + act + ") refused: the code must be a number; nothing is shown")
            return
        }
        if (code >= 0)
            //% " succeeded"
            kopen(0, act + qsTrId("Success"))
        else
            //% " failed"
            kopen(3, act + qsTrId("Fail"))
    }

    closePolicy: Popup.CloseOnEscape
    leftPadding: 0

    onKnofityTypeChanged: {
        if (knofityType < 0 || knofityType >= icons.length)
            console.warn("KPopupNotify: unknown knofityType", knofityType, "- use 0 success, 1 info, 2 warning or 3 danger")
    }

    // No implicit size: the popup sizes itself from its content and the
    // background follows it. An implicit size taken from the popup would feed
    // back into the popup's size, so it could grow with a long message but
    // never shrink again.
    background: Rectangle {
        color: KTheme.fill_color_1
        border.width: 1
        border.color: KTheme.border_color
    }

    contentItem: Row {
        spacing: 10

        KImage {
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            source: popup.icons[popup.knofityType] || ""
            color: popup.colors[popup.knofityType] || KTheme.text_color
        }

        KText {
            id: message
            width: 360
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            color: popup.colors[popup.knofityType] || KTheme.text_color
        }
    }

    Timer {
        id: countdown

        property int seconds: 0

        interval: 1000
        repeat: true
        running: false
        onTriggered: {
            seconds -= 1
            if (seconds <= 0) {
                stop()
                popup.close()
            }
        }
    }
}
