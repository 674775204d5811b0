pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// A bar of equally wide text tabs; it only selects, the owner switches pages on kcurrentIndex.
Rectangle {
    id: control

    property var knames
    property int kitemWidth: 100
    property alias kcurrentIndex: list.currentIndex
    // The tab that Left and Right have moved the keyboard focus to; Space or
    // Return makes it current, as a click does.
    property int _kfocusIndex: 0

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
        activeFocusOnTab: true
        // Left and Right are handled below, so that they move the focus and
        // leave choosing to Space and Return, as a click chooses.
        keyNavigationEnabled: false
        // Entering the bar, and every choice, puts the focus on the current tab.
        onActiveFocusChanged: if (activeFocus) control._kfocusIndex = currentIndex
        onCurrentIndexChanged: control._kfocusIndex = currentIndex

        // Read as a tab list of page tabs; made once a screen reader is on.
        property bool _kreader: Accessibility.active
        on_KreaderChanged: if (_kreader) Accessible.role = Accessible.PageTabList
        Keys.onPressed: function(event) {
            // Mirrored, the next tab lies to the left.
            var step = event.key === Qt.Key_Right ? 1 : event.key === Qt.Key_Left ? -1 : 0
            if (effectiveLayoutDirection === Qt.RightToLeft)
                step = -step
            if (step !== 0) {
                control._kfocusIndex = Math.max(0, Math.min(count - 1, control._kfocusIndex + step))
                event.accepted = true
            } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                currentIndex = control._kfocusIndex
                event.accepted = true
            }
        }

        delegate: Rectangle {
            id: tab
            required property int index
            required property var modelData
            readonly property bool current: ListView.isCurrentItem
            readonly property bool keyFocus: list.activeFocus && control._kfocusIndex === index

            width: control.kitemWidth
            height: ListView.view.height
            radius: 4
            color: KTheme.tab_colors4[current ? 2 : mouse.containsMouse ? 1 : 0]
            // The keyboard focus frame; only Tab focuses the bar.
            border.width: keyFocus ? 2 : 0
            border.color: KTheme.color_primary_light_3

            property bool _kreader: Accessibility.active
            on_KreaderChanged: {
                if (!_kreader)
                    return
                Accessibility.helpers.expose(tab, Accessible.PageTab, function() { return String(tab.modelData) },
                                function() { list.currentIndex = tab.index })
                Accessible.selectable = true
                Accessible.selected = Qt.binding(function() { return tab.current })
            }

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
