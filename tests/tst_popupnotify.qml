// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

Item {
    id: root
    width: 800
    height: 600

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    Component {
        id: notifyComponent
        KPopupNotify {
            x: 20
            y: 30
            focus: true
        }
    }

    TestCase {
        name: "KPopupNotify"
        when: windowShown

        // A fresh popup per test, so no countdown outlives its test.
        property var notify: null
        readonly property var icon: notify ? notify.contentItem.children[0] : null
        readonly property var message: notify ? notify.contentItem.children[1] : null

        function init() {
            failOnWarning(/.?/)
            notify = createTemporaryObject(notifyComponent, root)
        }

        function cleanup() {
            notify = null
        }

        function pixelAt(image, item, x, y) {
            var p = item.mapToItem(root, x, y)
            return image.pixel(Math.floor(p.x), Math.floor(p.y))
        }

        // Edges of a scaled icon are smoothed; the test asks for the colour
        // within a few steps per channel.
        function near(actual, expected) {
            var e = Qt.color(expected)
            return Math.abs(actual.r - e.r) < 0.08 && Math.abs(actual.g - e.g) < 0.08 && Math.abs(actual.b - e.b) < 0.08
        }

        function test_defaults() {
            compare(notify.knofityType, 0)
            compare(notify.kduration, 3)
            compare(notify.closePolicy, Popup.CloseOnEscape)
            compare(notify.leftPadding, 0)
            compare(notify.modal, false)
            compare(notify.dim, false)
            compare(notify.colors, [KTheme.color_success, KTheme.color_info, KTheme.color_warning, KTheme.color_danger])
            compare(notify.background.color, KTheme.fill_color_1)
            compare(notify.background.border.color, KTheme.border_color)
            compare(notify.background.border.width, 1)
            compare(notify.background.radius, 0)
        }

        // Sample points in the 30 x 30 icon: one on the shape, one in its
        // cut-out mark, one outside it (chosen to hold also where a style's
        // button padding draws the icon a little smaller).
        function test_kinds_data() {
            return [
                { tag: "success", type: 0, color: "#67c23a", icon: "notify-success.svg", on: [15, 7], cut: [17.5, 14.5], off: [1, 1] },
                { tag: "info", type: 1, color: "#909399", icon: "notify-info.svg", on: [15, 7], cut: [15, 15], off: [1, 1] },
                { tag: "warning", type: 2, color: "#e6a23c", icon: "notify-warning.svg", on: [10, 20], cut: [15, 14.4], off: [2, 2] },
                { tag: "danger", type: 3, color: "#f56c6c", icon: "notify-danger.svg", on: [15, 7], cut: [15, 15], off: [1, 1] }
            ]
        }

        function test_kinds(data) {
            notify.kopen(data.type, "Saved the scene")
            tryCompare(notify, "opened", true)
            compare(notify.knofityType, data.type)
            compare(notify.knotifyInfo, "Saved the scene")
            compare(icon.source, "qrc:/Controls/Icons/" + data.icon)
            compare(icon.width, 30)
            compare(icon.height, 30)
            verify(Qt.colorEqual(icon.color, data.color))
            verify(Qt.colorEqual(message.color, data.color))
            compare(message.width, 360)
            compare(notify.contentItem.spacing, 10)
            compare(message.x, 40)

            waitForRendering(notify.contentItem)
            var image = grabImage(root)
            var on = pixelAt(image, icon, data.on[0], data.on[1])
            var cut = pixelAt(image, icon, data.cut[0], data.cut[1])
            var off = pixelAt(image, icon, data.off[0], data.off[1])
            verify(near(on, data.color), "shape pixel " + on)
            verify(near(cut, "#21242a"), "cut-out pixel " + cut)
            verify(near(off, "#21242a"), "pixel outside the shape " + off)
            // The message is painted in the kind's colour too.
            var found = false
            for (var x = 0; x < 60 && !found; ++x)
                for (var y = 0; y < message.height && !found; ++y)
                    found = pixelAt(image, message, x, y) === Qt.color(data.color)
            verify(found, "no pixel of the message in " + data.color)
        }

        function test_errorCode_data() {
            return [
                { tag: "zero", code: 0, type: 0, text: "ExportSuccess" },
                { tag: "positive", code: 7, type: 0, text: "ExportSuccess" },
                { tag: "negative", code: -1, type: 3, text: "ExportFail" }
            ]
        }

        function test_errorCode(data) {
            notify.kopenErrorCode(data.code, "Export")
            tryCompare(notify, "opened", true)
            compare(notify.knofityType, data.type)
            compare(message.text, data.text)
            verify(Qt.colorEqual(icon.color, notify.colors[data.type]))
        }

        function test_wrapping() {
            notify.kopen(1, "short")
            tryCompare(notify, "opened", true)
            var oneLine = notify.height
            compare(message.lineCount, 1)
            verify(notify.width >= 400 + notify.rightPadding)
            notify.kopen(1, "A rather long message that cannot possibly fit into three hundred and sixty pixels of one line of text, "
                        + "so it wraps at the spaces between its words onto three or four lines")
            tryVerify(function () { return message.lineCount > 1 })
            tryVerify(function () { return notify.height > oneLine })
            compare(message.width, 360)
            compare(notify.contentItem.width, 400)
            var wrapped = notify.height
            notify.kopen(1, "short again")
            tryCompare(notify, "height", oneLine)
            verify(wrapped > oneLine)
        }

        function test_countdown_data() {
            return [
                { tag: "one second", duration: 1, ticks: 1 },
                { tag: "two seconds", duration: 2, ticks: 2 },
                { tag: "zero closes at the first tick", duration: 0, ticks: 1 },
                { tag: "negative closes at the first tick", duration: -4, ticks: 1 }
            ]
        }

        function test_countdown(data) {
            notify.kduration = data.duration
            var start = Date.now()
            notify.kopen(2, "Counting")
            tryCompare(notify, "opened", true)
            wait(data.ticks * 1000 - 300)
            verify(notify.visible, "closed before its time")
            tryCompare(notify, "visible", false, 1500)
            var elapsed = Date.now() - start
            verify(elapsed >= data.ticks * 1000 - 50, "closed after " + elapsed + " ms")
            verify(elapsed < data.ticks * 1000 + 700, "closed after " + elapsed + " ms")
        }

        // The second call resets the count but not the timer's phase: with
        // duration 2 the ticks stay at 1 s, 2 s, 3 s after the first call.
        function test_secondOpenMidCountdown() {
            notify.kduration = 2
            var start = Date.now()
            notify.kopen(0, "first")
            wait(1500)
            verify(notify.visible)
            notify.kopen(3, "second")
            compare(notify.knofityType, 3)
            compare(message.text, "second")
            verify(Qt.colorEqual(icon.color, "#f56c6c"))
            // The first countdown would have ended at 2 s.
            wait(2300 - (Date.now() - start))
            verify(notify.visible, "the second message closed at the old deadline")
            tryCompare(notify, "visible", false, 2000)
            var elapsed = Date.now() - start
            verify(elapsed >= 2950 && elapsed < 3450,
                   "closed " + elapsed + " ms after the first call; a restarted timer closes at 3500")
        }

        // Escape hides it at once; the timer keeps running, so a new kopen
        // within the old countdown shows for the remaining ticks of that timer.
        function test_escape() {
            notify.kduration = 2
            var start = Date.now()
            notify.kopen(0, "first")
            tryCompare(notify, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(notify, "visible", false)
            verify(Date.now() - start < 900)
            wait(600 - (Date.now() - start))
            notify.kopen(1, "again")
            tryCompare(notify, "opened", true)
            tryCompare(notify, "visible", false, 3000)
            var elapsed = Date.now() - start
            verify(elapsed >= 1950 && elapsed < 2450,
                   "closed " + elapsed + " ms after the first call; a restarted timer closes at 2600")
        }

        function test_openWithoutCountdown() {
            notify.kduration = 1
            notify.knotifyInfo = "Stays"
            notify.open()
            tryCompare(notify, "opened", true)
            wait(1500)
            verify(notify.visible)
            notify.close()
            tryCompare(notify, "visible", false)
            notify.open()
            tryCompare(notify, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(notify, "visible", false)
        }

        function test_pressOutsideKeepsItOpen() {
            notify.kopen(1, "Still here")
            tryCompare(notify, "opened", true)
            mouseClick(root, 700, 500)
            verify(notify.visible)
        }

        function test_unknownKind() {
            ignoreWarning(/KPopupNotify: unknown knofityType 7/)
            notify.kopen(7, "Odd")
            tryCompare(notify, "opened", true)
            compare(icon.source, "")
            verify(Qt.colorEqual(message.color, KTheme.text_color))
        }

        // The popup owns its timer: destroying it mid-countdown leaves nothing
        // to fire later.
        function test_destroyedMidCountdown() {
            var popup = createTemporaryObject(notifyComponent, root)
            popup.kduration = 1
            popup.kopen(0, "gone soon")
            tryCompare(popup, "opened", true)
            popup.destroy()
            wait(1300)
        }
    }
}
