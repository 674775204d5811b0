pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12

// A bar of equally wide text tabs; it only selects, the owner switches pages on kcurrentIndex.
Rectangle {
    id: control

    property var knames
    property int kitemWidth: 100
    property alias kcurrentIndex: list.currentIndex

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 40
    color: KTheme.background_color

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 4
        orientation: ListView.Horizontal
        interactive: false
        clip: false
        spacing: 4
        model: control.knames

        delegate: Rectangle {
            id: tab
            required property int index
            required property var modelData
            readonly property bool current: ListView.isCurrentItem

            width: control.kitemWidth
            height: ListView.view.height
            radius: 4
            color: KTheme.tab_colors4[current ? 2 : mouse.containsMouse ? 1 : 0]

            KText {
                anchors.centerIn: parent
                text: tab.modelData
                font.pointSize: KTheme.font_size
                color: tab.current ? KTheme.color_primary : KTheme.text_color
            }

            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: list.currentIndex = tab.index
            }
        }
    }

    // The first tab is current once the bar exists, whatever was declared.
    Component.onCompleted: kcurrentIndex = 0
}
