// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

Item {
    id: root
    width: 400
    height: 200

    Rectangle {
        id: frame
        width: 300
        height: 120
        color: "#000000"

        KSlider {
            id: slider
            x: 20
            y: 10
            width: 240
            height: 40
            from: 0
            to: 100
        }

        KSlider {
            id: plain
            x: 20
            y: 60
            width: 240
            height: 40
            from: 0
            to: 100
            value: 50
        }
    }

    SignalSpy { id: movedSpy; target: slider; signalName: "moved" }

    TestCase {
        name: "Slider"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }

        function init() {
            failOnWarning(/.?/)
            slider.kcolor1 = "#ff0000"
            slider.kcolor2 = "#00ff00"
            slider.stepSize = 0
            slider.orientation = Qt.Horizontal
            slider.value = 0
            movedSpy.clear()
        }

        // x of the slider's content area in the frame
        function contentLeft() { return slider.x + slider.leftPadding }
        function midY() { return slider.y + slider.topPadding + slider.availableHeight / 2 }

        function test_defaults() {
            compare(plain.snapMode, Slider.SnapAlways)
            compare(hex(plain.kcolor1), "#505050")
            compare(hex(plain.kcolor2), "#505050")
            compare(plain.handle.width, 10)
            compare(plain.handle.height, 20)
            compare(plain.handle.radius, 0)
            compare(plain.background.width, plain.availableWidth)
            compare(plain.background.height, plain.availableHeight)
        }

        function test_positions_data() {
            return [
                { tag: "minimum", value: 0, pos: 0 },
                { tag: "middle", value: 50, pos: 0.5 },
                { tag: "maximum", value: 100, pos: 1 },
            ]
        }

        function test_positions(data) {
            slider.value = data.value
            var img = grabImage(frame)
            var aw = slider.availableWidth
            var hx = contentLeft() + data.pos * (aw - 10)   // handle's left edge
            var y = Math.round(midY())
            var fillEnd = contentLeft() + data.pos * aw

            compare(hex(img.pixel(hx + 5, y)), "#f0f0f0", "handle")
            // the handle is 20 high and centred in the content area
            compare(hex(img.pixel(hx + 5, Math.round(midY() - 9))), "#f0f0f0", "handle top")
            verify(hex(img.pixel(hx + 5, Math.round(midY() - 11))) !== "#f0f0f0", "above the handle")

            if (data.pos > 0)
                compare(hex(img.pixel(hx - 2, y)), "#00ff00", "filled part left of the handle")
            if (data.pos < 1)
                compare(hex(img.pixel(hx + 12, y)), "#ff0000", "groove right of the handle")
            // the groove spans the whole content area, in both directions
            compare(hex(img.pixel(contentLeft() + aw - 2, slider.y + slider.topPadding + 1)),
                    data.pos < 1 ? "#ff0000" : "#00ff00", "groove's right end")
            compare(hex(img.pixel(contentLeft() + 1, slider.y + slider.topPadding + slider.availableHeight - 2)),
                    data.pos > 0 ? "#00ff00" : "#ff0000", "groove's left end")
            compare(hex(img.pixel(contentLeft() + aw + 1, y)), "#000000", "nothing right of the groove")
            compare(hex(img.pixel(contentLeft() - 2, y)), "#000000", "nothing left of the groove")

            // the filled part ends under the handle's left edge, centre, right edge
            compare(slider.background.children[0].width, data.pos * aw)
            compare(fillEnd, hx + data.pos * 10)
        }

        function test_defaultColoursHideTheFill() {
            var img = grabImage(frame)
            var y = Math.round(plain.y + plain.topPadding + plain.availableHeight / 2)
            var l = plain.x + plain.leftPadding
            compare(hex(img.pixel(l + 10, y)), "#505050")
            compare(hex(img.pixel(l + plain.availableWidth - 10, y)), "#505050")
        }

        function test_pressAndDrag() {
            slider.stepSize = 10
            var hx = slider.leftPadding + 5
            var hy = slider.topPadding + slider.availableHeight / 2
            mouseMove(slider, hx, hy)
            mousePress(slider, hx, hy)
            compare(hex(grabImage(frame).pixel(slider.x + hx, slider.y + hy)), "#18aae2", "pressed handle")

            // dragging snaps to whole steps on the way
            var target = slider.leftPadding + 0.33 * slider.availableWidth
            for (var x = hx; x <= target; x += 10)
                mouseMove(slider, x, hy)
            mouseMove(slider, target, hy)
            verify(movedSpy.count > 0)
            compare(slider.value % 10, 0)
            verify(slider.value >= 20 && slider.value <= 40, "value " + slider.value)
            mouseRelease(slider, target, hy)
            var hxNow = contentLeft() + slider.visualPosition * (slider.availableWidth - 10) + 5
            compare(hex(grabImage(frame).pixel(hxNow, Math.round(midY()))), "#f0f0f0", "released handle")
        }

        function test_verticalStaysHorizontal() {
            slider.orientation = Qt.Vertical
            slider.value = 100
            compare(slider.background.width, slider.availableWidth)
            compare(slider.background.height, slider.availableHeight)
            compare(slider.handle.width, 10)
            compare(slider.handle.height, 20)
            compare(slider.handle.y, slider.topPadding + (slider.availableHeight - 20) / 2)
            compare(slider.handle.x, slider.leftPadding + slider.visualPosition * (slider.availableWidth - 10))
        }
    }

    TestCase {
        name: "SliderRange"
        when: windowShown

        Component { id: rangeComponent; KSliderRange { width: 200; from: 0; to: 10 } }

        function init() {
            failOnWarning(/.?/)
        }

        function test_isTheToolkitsRangeSlider() {
            var r = createTemporaryObject(rangeComponent, root)
            verify(r instanceof RangeSlider)
            r.second.value = 7
            r.first.value = 2
            compare(r.first.value, 2)
            compare(r.second.value, 7)
            verify(r.first.handle !== null && r.second.handle !== null)
        }
    }
}
