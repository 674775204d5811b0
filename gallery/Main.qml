import QtQuick
import QtQuick.Controls
import Korel 1.0

ApplicationWindow {
    id: window

    property bool screenshotMode: false
    // The catalogue given with --lang ("de", "en"), or "" for none.
    property string language: ""
    property int currentIndex: 0
    readonly property var pages: [
        { name: "Theme", title: "Theme", source: "pages/ThemePage.qml" },
        { name: "BasicControls", title: "Basic controls", source: "pages/BasicControlsPage.qml" },
        { name: "Buttons", title: "Buttons", source: "pages/ButtonsPage.qml" },
        { name: "PropertyInputs", title: "Property inputs", source: "pages/PropertyInputsPage.qml" },
        { name: "List", title: "List", source: "pages/ListPage.qml" },
        { name: "Table", title: "Table", source: "pages/TablePage.qml" },
        { name: "Grid", title: "Grid", source: "pages/GridPage.qml" },
        { name: "StandardControls", title: "Standard controls", source: "pages/StandardControlsPage.qml" },
        { name: "PropertyPanel", title: "Property panel", source: "pages/PropertyPanelPage.qml" },
        // Last: its sample click leaves the pointer over the page after it.
        { name: "Popups", title: "Popups and dialogs", source: "pages/PopupsPage.qml" }
    ]
    // Read by the screenshot mode: "loading", "ready" or "error".
    readonly property string pageStatus: loader.status === Loader.Ready ? "ready"
                                       : loader.status === Loader.Error ? "error" : "loading"
    // The whole page plus the sidebar, so a screenshot shows everything.
    readonly property size pageSize: Qt.size(
        Math.max(1000, sidebar.width + (loader.item ? loader.item.implicitWidth : 0) + 32),
        Math.max(700, (loader.item ? loader.item.implicitHeight : 0) + 32))

    width: 1280
    height: 860
    visible: true
    title: "Korel gallery - " + pages[currentIndex].title
    color: KTheme.background_color

    Rectangle {
        id: sidebar
        width: 200
        height: parent.height
        color: KTheme.fill_color_1

        ListView {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: languageNote.top
            anchors.topMargin: 8
            model: window.pages
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                width: ListView.view.width
                highlighted: index === window.currentIndex
                contentItem: Text {
                    text: modelData.title
                    color: highlighted ? KTheme.color_primary : KTheme.text_color
                    font.pointSize: KTheme.font_size_medium
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: highlighted ? KTheme.fill_color_3 : hovered ? KTheme.fill_color_2 : "transparent"
                }
                onClicked: window.currentIndex = index
            }
        }

        // Which pages --lang changes: Korel translates only its own six texts.
        Text {
            id: languageNote
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            wrapMode: Text.WordWrap
            color: KTheme.text_color_secondary
            font.pointSize: KTheme.font_size_small
            text: (window.language === "" ? "No catalogue (--lang de or en loads one): Korel's texts show their ids."
                                          : "Catalogue korel_" + window.language + ".qm.")
                  + " Korel translates only its own texts: tips of broken rules and \"More colours\""
                  + " (Property inputs), error-code notifications (Popups and dialogs)."
        }
    }

    Flickable {
        id: scroll
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        contentWidth: loader.width + 32
        contentHeight: loader.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Loader {
            id: loader
            x: 16
            y: 16
            // Pages get at least the visible area and at most what they ask for beyond it.
            width: Math.max(scroll.width - 32, item ? item.implicitWidth : 0)
            height: Math.max(scroll.height - 32, item ? item.implicitHeight : 0)
            source: window.pages[window.currentIndex].source
            onLoaded: if (item.hasOwnProperty("screenshotMode")) item.screenshotMode = window.screenshotMode
        }
    }
}
