// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

Item {
    id: root
    width: 1000
    height: 700

    // What lies behind the popup, to tell its transparent area from the box.
    Rectangle {
        anchors.fill: parent
        color: "#336699"
    }

    Component {
        id: popupComponent
        KPopup {
            focus: true
            ktitle: "Settings"
        }
    }

    Component {
        id: formComponent
        Rectangle {
            anchors.fill: parent
            color: "#00ff00"
        }
    }

    TestCase {
        name: "KPopup"
        when: windowShown

        property var popup: null
        readonly property var box: popup ? popup.contentItem.children[0] : null
        readonly property var titleBar: box ? box.children[0] : null
        readonly property var title: titleBar ? titleBar.children[1] : null
        readonly property var closeButton: titleBar ? titleBar.children[2] : null

        SignalSpy {
            id: clickedSpy
            signalName: "clicked"
        }

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            clickedSpy.clear()
            clickedSpy.target = null
            popup = null
        }

        function openPopup(properties) {
            popup = createTemporaryObject(popupComponent, root, properties || {})
            clickedSpy.target = popup
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function near(actual, expected) {
            var e = Qt.color(expected)
            return Math.abs(actual.r - e.r) < 0.03 && Math.abs(actual.g - e.g) < 0.03 && Math.abs(actual.b - e.b) < 0.03
        }

        // A point of the title bar in root coordinates.
        function titlePoint(x, y) {
            return titleBar.mapToItem(root, x, y)
        }

        function drag(from, to) {
            mousePress(root, from.x, from.y)
            mouseMove(root, to.x, to.y)
            mouseRelease(root, to.x, to.y)
        }

        function test_geometry() {
            openPopup()
            compare(popup.width, 800)
            compare(popup.height, 600)
            compare(popup.x, 0)
            compare(popup.y, 0)
            compare(popup.leftPadding, 0)
            compare(popup.topPadding, 0)
            compare(popup.closePolicy, Popup.CloseOnEscape)
            compare(popup.modal, false)
            compare(popup.dim, false)
            compare(popup.kinterWidth, 400)
            compare(popup.kinterHeight, 300)

            compare([box.x, box.y, box.width, box.height], [200, 150, 400, 300])
            var origin = box.mapToItem(root, 0, 0)
            compare([origin.x, origin.y], [200, 150])
            compare([titleBar.x, titleBar.y, titleBar.width, titleBar.height], [2, 2, 396, 40])
            compare([closeButton.x, closeButton.y, closeButton.width, closeButton.height], [360, 6, 28, 28])
            compare(closeButton.kbuttonType, 4)
            compare(closeButton.iconSource, "qrc:/Controls/Icons/close.svg")
            var content = popup.kcontentLoader
            compare([content.x, content.y, content.width, content.height], [2, 44, 396, 254])
            compare(content.parent, box)
            compare(title.text, "Settings")
            compare(title.x, 12)
            verify(title.font.bold)
            compare(title.y, (40 - title.height) / 2)

            waitForRendering(popup.contentItem)
            var image = grabImage(root)
            // Outside the box the popup is transparent.
            verify(near(image.pixel(100, 100), "#336699"), "popup area " + image.pixel(100, 100))
            verify(near(image.pixel(700, 500), "#336699"))
            // The box with its frame, title bar and empty content area.
            verify(near(image.pixel(200, 150), KTheme.border_color), "frame " + image.pixel(200, 150))
            verify(near(image.pixel(201, 151), KTheme.background_color_base))
            verify(near(image.pixel(300, 300), KTheme.background_color_base))
            verify(near(image.pixel(340, 153), KTheme.popup_color_head))
            verify(near(image.pixel(300, 193), KTheme.background_color_base), "gap under the title " + image.pixel(300, 193))
            // The close button on the danger red, its cross in white.
            verify(near(image.pixel(565, 161), "#F56C6C"), "close button " + image.pixel(565, 161))
            var cross = titleBar.mapToItem(root, 360 + 14, 6 + 14)
            verify(near(image.pixel(cross.x, cross.y), "#ffffff"), "close icon " + image.pixel(cross.x, cross.y))
        }

        // The box keeps to the centre when the owner sets its size at creation.
        function test_centredWithOwnSizes() {
            openPopup({ kinterWidth: 500, kinterHeight: 200 })
            compare([box.x, box.y, box.width, box.height], [150, 200, 500, 200])
            compare([popup.kcontentLoader.width, popup.kcontentLoader.height], [496, 154])
            popup.close()
            tryCompare(popup, "visible", false)
            popup = createTemporaryObject(popupComponent, root, { width: 600, height: 500, kinterWidth: 300 })
            popup.open()
            tryCompare(popup, "opened", true)
            compare([box.x, box.y], [150, 100])
        }

        function test_closeButton() {
            openPopup()
            var centre = closeButton.mapToItem(root, 14, 14)
            mouseMove(root, centre.x, centre.y)
            tryCompare(closeButton, "hovered", true)
            mouseClick(root, centre.x, centre.y)
            compare(clickedSpy.count, 1)
            compare(clickedSpy.signalArguments[0][0], 0)
            verify(popup.visible)
            verify(popup.opened)
            // A press on the button is not a drag of the box.
            mousePress(root, centre.x, centre.y)
            mouseMove(root, centre.x - 100, centre.y + 50)
            mouseRelease(root, centre.x - 100, centre.y + 50)
            compare([box.x, box.y], [200, 150])
            compare(clickedSpy.count, 1)
        }

        function test_escapeAndOutsideClicks() {
            openPopup()
            // Outside the popup and in its transparent area.
            mouseClick(root, 900, 650)
            mouseClick(root, 100, 100)
            verify(popup.visible)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(clickedSpy.count, 0)
            // Title and dragged position survive closing and reopening.
            popup.open()
            tryCompare(popup, "opened", true)
            compare(title.text, "Settings")
        }

        function test_dragEdges_data() {
            return [
                { tag: "inside", dx: -50, dy: 30, x: 150, y: 180 },
                { tag: "past the left edge", dx: -500, dy: 0, x: 0, y: 150 },
                { tag: "past the top edge", dx: 0, dy: -400, x: 200, y: 0 },
                { tag: "past the right edge", dx: 500, dy: 0, x: 400, y: 150 },
                { tag: "past the bottom edge", dx: 0, dy: 400, x: 200, y: 300 },
                { tag: "past the top left corner", dx: -300, dy: -300, x: 0, y: 0 },
                { tag: "past the bottom right corner", dx: 300, dy: 300, x: 400, y: 300 }
            ]
        }

        function test_dragEdges(data) {
            openPopup()
            var from = titlePoint(100, 20)
            drag(from, Qt.point(from.x + data.dx, from.y + data.dy))
            compare([box.x, box.y], [data.x, data.y])
            compare(clickedSpy.count, 0)
            verify(popup.visible)
        }

        // After the box stops at an edge the pointer has to come back to its
        // place in the title bar before the box follows again.
        function test_dragInSteps() {
            openPopup()
            var from = titlePoint(100, 20)
            mousePress(root, from.x, from.y)
            mouseMove(root, from.x - 40, from.y)
            compare(box.x, 160)
            mouseMove(root, from.x - 80, from.y + 10)
            compare([box.x, box.y], [120, 160])
            mouseMove(root, from.x - 300, from.y + 10)
            compare(box.x, 0)
            mouseMove(root, 2 + 50, from.y + 10)
            compare(box.x, 0)
            mouseMove(root, 2 + 100 + 50, from.y + 10)
            compare(box.x, 50)
            mouseRelease(root, 2 + 100 + 50, from.y + 10)
            mouseMove(root, 600, 600)
            compare([box.x, box.y], [50, 160])
        }

        // Narrower and lower than the box: the upper limit is negative and is
        // tested first, so the box sits at it or, below it, at 0.
        function test_popupSmallerThanBox_data() {
            return [
                { tag: "candidate above the limit", dx: 10, dy: 10, x: -100, y: -50 },
                { tag: "candidate below the limit", dx: -100, dy: -100, x: 0, y: 0 },
                { tag: "candidate between the limit and 0", dx: -30, dy: -20, x: -100, y: -50 }
            ]
        }

        function test_popupSmallerThanBox(data) {
            openPopup({ width: 300, height: 250 })
            compare([box.x, box.y], [-50, -25])
            var from = titlePoint(100, 35)
            drag(from, Qt.point(from.x + data.dx, from.y + data.dy))
            compare([box.x, box.y], [data.x, data.y])
        }

        function test_recentreAfterDrag() {
            openPopup()
            var from = titlePoint(100, 20)
            drag(from, Qt.point(from.x - 500, from.y - 500))
            compare([box.x, box.y], [0, 0])
            popup.width = 900
            compare([box.x, box.y], [250, 0])
            popup.height = 700
            compare([box.x, box.y], [250, 200])
            // Once re-centred the box no longer follows its size; the next
            // resize centres it again.
            popup.kinterWidth = 500
            compare([box.x, box.width], [250, 500])
            compare(popup.kcontentLoader.width, 496)
            popup.width = 800
            compare(box.x, 150)
            waitForRendering(popup.contentItem)
            var image = grabImage(root)
            verify(near(image.pixel(151, 300), KTheme.background_color_base))
            verify(near(image.pixel(149, 300), "#336699"))
        }

        function test_contentSlot() {
            openPopup()
            var form = createTemporaryObject(formComponent, popup.kcontentLoader)
            compare(form.parent, popup.kcontentLoader)
            compare([form.width, form.height], [396, 254])
            waitForRendering(popup.contentItem)
            var image = grabImage(root)
            compare(image.pixel(202, 194), Qt.color("#00ff00"))
            compare(image.pixel(597, 447), Qt.color("#00ff00"))
            verify(near(image.pixel(598, 448), KTheme.background_color_base))
            verify(near(image.pixel(201, 193), KTheme.background_color_base))
            // The content moves with the box.
            var from = titlePoint(100, 20)
            drag(from, Qt.point(from.x - 200, from.y - 150))
            compare(form.mapToItem(root, 0, 0), Qt.point(2, 44))
        }
    }
}
