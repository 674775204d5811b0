// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

Item {
    id: root
    width: 400
    height: 300

    Rectangle {
        id: frame
        width: 400
        height: 300
        color: "#808080"

        KCheckBox { id: check; x: 10; y: 10; text: "Wrap lines"; font.pixelSize: 20; font.bold: true }
        KCheckBox { id: coloured; x: 10; y: 60; text: "Coloured"; textColor: "#ff0000" }

        KSwitch { id: toggle; x: 10; y: 120 }
        KSwitch { id: tall; x: 100; y: 120; height: 60 }
    }

    TestCase {
        name: "CheckBox"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function count(img, x, y, w, h, c) {
            var n = 0
            for (var i = x; i < x + w; ++i)
                for (var j = y; j < y + h; ++j)
                    if (hex(img.pixel(i, j)) === c)
                        ++n
            return n
        }
        // Frame coordinates of the box's top-left corner.
        function boxX() { return check.x + check.indicator.x }
        function boxY() { return check.y + check.indicator.y }

        function init() {
            failOnWarning(/.?/)
            check.tristate = false
            check.checked = false
            check.enabled = true
        }

        function test_geometry() {
            compare(check.indicator.width, 20)
            compare(check.indicator.height, 20)
            compare(check.indicator.x, check.leftPadding)
            compare(check.indicator.y, check.height / 2 - 10)
            compare(check.contentItem.leftPadding, 20 + check.spacing)
        }

        function test_clickShowsTheMark() {
            var img = grabImage(frame)
            compare(hex(img.pixel(boxX() + 10, boxY() + 10)), "#ffffff", "unchecked centre")
            compare(hex(img.pixel(boxX() + 5, boxY() + 10)), "#ffffff")

            mouseMove(check, check.indicator.x + 10, check.indicator.y + 10)
            mouseClick(check, check.indicator.x + 10, check.indicator.y + 10)
            verify(check.checked)
            img = grabImage(frame)
            // the 12 x 12 mark at (4, 4) inside the box
            compare(hex(img.pixel(boxX() + 10, boxY() + 10)), "#4087f0", "mark centre")
            compare(hex(img.pixel(boxX() + 5, boxY() + 10)), "#4087f0", "mark's left edge")
            compare(hex(img.pixel(boxX() + 14, boxY() + 14)), "#4087f0", "mark's bottom right")
            compare(hex(img.pixel(boxX() + 2, boxY() + 10)), "#ffffff", "box left of the mark")
            compare(hex(img.pixel(boxX() + 17, boxY() + 10)), "#ffffff", "box right of the mark")
            compare(hex(img.pixel(boxX() + 10, boxY() + 2)), "#ffffff", "box above the mark")

            // clicking the label unchecks it again
            mouseClick(check, check.width - 5, check.height / 2)
            verify(!check.checked)
        }

        function test_partialShowsUnchecked() {
            check.tristate = true
            check.checkState = Qt.PartiallyChecked
            var img = grabImage(frame)
            compare(count(img, boxX() + 1, boxY() + 1, 18, 18, "#ffffff"), 18 * 18)
        }

        function test_disabledFadesOnlyTheLabel() {
            check.checked = true
            check.enabled = false
            compare(check.contentItem.opacity, 0.3)
            var img = grabImage(frame)
            compare(hex(img.pixel(boxX() + 10, boxY() + 10)), "#4087f0")
            compare(hex(img.pixel(boxX() + 2, boxY() + 10)), "#ffffff")
            // no fully black label pixel while faded
            compare(count(img, check.x + check.contentItem.x + check.contentItem.leftPadding, check.y,
                          check.contentItem.contentWidth, check.height, "#000000"), 0)
        }

        function test_labelColour() {
            compare(hex(check.textColor), "#000000")
            compare(hex(coloured.textColor), "#ff0000")
            compare(coloured.contentItem.color, coloured.textColor)
            var img = grabImage(frame)
            var lx = check.x + check.contentItem.x + check.contentItem.leftPadding
            verify(count(img, lx, check.y, check.contentItem.contentWidth, check.height, "#000000") > 10,
                   "black label")
        }
    }

    TestCase {
        name: "Switch"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function knob(s) { return s.indicator.children[0] }

        function init() {
            failOnWarning(/.?/)
            toggle.checked = false
            tall.checked = false
        }

        function test_defaults() {
            compare(toggle.width, 60)
            compare(toggle.height, 30)
            compare(toggle.cfg_width, 48)
            compare(toggle.cfg_height, 24)
            // track 6..54 x 9..21, knob 24 high from 3 to 27
            compare(toggle.indicator.x, 6)
            compare(toggle.indicator.y, 9)
            compare(toggle.indicator.width, 48)
            compare(toggle.indicator.height, 12)
            compare(knob(toggle).y, -6)
            compare(knob(toggle).width, 24)
        }

        function test_states_data() {
            return [
                { tag: "unchecked", checked: false, press: false, track: "#909090", knob: "#f0f0f0", border: "#999999" },
                { tag: "unchecked pressed", checked: false, press: true, track: "#909090", knob: "#d0d0d0", border: "#999999" },
                { tag: "checked", checked: true, press: false, track: "#18aae2", knob: "#f0f0f0", border: "#f0f0f0" },
                { tag: "checked pressed", checked: true, press: true, track: "#18aae2", knob: "#d0d0d0", border: "#d0d0d0" },
            ]
        }

        function test_states(data) {
            if (data.checked) {
                mouseMove(toggle, 30, 15)
                mouseClick(toggle, 30, 15)
                verify(toggle.checked)
            }
            if (data.press) {
                mouseMove(toggle, 30, 15)
                mousePress(toggle, 30, 15)
                verify(toggle.down)
            }
            var img = grabImage(frame)
            var cy = toggle.y + 15
            // knob centre: 18 unchecked, 42 checked; the free end of the track shows the other side
            var knobX = toggle.x + (data.checked ? 42 : 18)
            var trackX = toggle.x + (data.checked ? 12 : 48)
            compare(hex(img.pixel(knobX, cy)), data.knob, "knob")
            compare(hex(img.pixel(knobX, toggle.y + 5)), data.knob, "knob's top part")
            compare(hex(img.pixel(trackX, cy)), data.track, "track")
            compare(hex(img.pixel(trackX, toggle.y + 10)), data.track, "track's top edge")
            compare(hex(img.pixel(trackX, toggle.y + 7)), "#808080", "above the track")
            compare(hex(knob(toggle).border.color), data.border)
            compare(hex(toggle.indicator.border.color), data.track)
            if (data.press) {
                mouseRelease(toggle, 30, 15)
                compare(toggle.checked, !data.checked)
            }
        }

        function test_tallSwitchStaysCentred() {
            compare(tall.indicator.y, 24)
            mouseMove(tall, 30, 30)
            mouseClick(tall, 30, 30)
            verify(tall.checked)
            var img = grabImage(frame)
            compare(hex(img.pixel(tall.x + 42, tall.y + 30)), "#f0f0f0", "knob in the middle")
            compare(hex(img.pixel(tall.x + 42, tall.y + 19)), "#f0f0f0", "knob's top part")
            compare(hex(img.pixel(tall.x + 42, tall.y + 16)), "#808080", "above the knob")
            compare(hex(img.pixel(tall.x + 12, tall.y + 30)), "#18aae2", "track")
            compare(hex(img.pixel(tall.x + 12, tall.y + 22)), "#808080", "above the track")
        }
    }
}
