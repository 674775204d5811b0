// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

Item {
    id: root
    width: 500
    height: 300

    Rectangle {
        id: frame
        width: 500
        height: 300
        color: "#000000"

        Item {
            id: holder
            width: 400
            height: 40
            KTab { id: tabs; knames: ["One", "Two", "Three"] }
        }

        KHead { id: head; y: 60; ktext: "Section" }
        KHead { id: lined; y: 110; ktext: "Lined"; klineVisible: true; kiconType: 1; kiconColor: "#ff0000" }
    }

    SignalSpy { id: indexSpy; target: tabs; signalName: "kcurrentIndexChanged" }
    Component { id: startAtTwo; KTab { knames: ["a", "b", "c"]; kcurrentIndex: 2 } }

    TestCase {
        name: "Tab"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function tab(i) { return tabs.children[0].itemAtIndex(i) }
        function label(i) { return tab(i).children[0] }
        // Background pixel of tab i near its top edge, clear of the label and the corners.
        function tabPixel(img, i) {
            var p = tab(i).mapToItem(frame, 0, 0)
            return hex(img.pixel(p.x + 10, p.y + 3))
        }

        function init() {
            failOnWarning(/.?/)
            tabs.kcurrentIndex = 0
            mouseMove(root, 490, 290)
            indexSpy.clear()
        }

        function test_geometry() {
            compare(tabs.width, 400)
            compare(tabs.height, 40)
            compare(hex(tabs.color), "#141414")
            var xs = [4, 108, 212]
            for (var i = 0; i < 3; ++i) {
                var p = tab(i).mapToItem(tabs, 0, 0)
                compare(p.x, xs[i], "x of tab " + i)
                compare(p.y, 4)
                compare(tab(i).width, 100)
                compare(tab(i).height, 32)
                compare(label(i).text, ["One", "Two", "Three"][i])
                compare(label(i).font.pointSize, 12)
            }
            verify(!tabs.children[0].interactive)
        }

        function test_firstIsCurrent() {
            compare(tabs.kcurrentIndex, 0)
            var img = grabImage(frame)
            compare(tabPixel(img, 0), "#18222c")
            compare(tabPixel(img, 1), "#141414")
            compare(hex(label(0).color), "#409eff")
            compare(hex(label(1).color), "#e5eaf3")
        }

        function test_clickSelects() {
            var third = tab(2)
            mouseMove(third, 50, 16)
            mouseClick(third, 50, 16)
            compare(tabs.kcurrentIndex, 2)
            compare(indexSpy.count, 1)
            mouseMove(root, 490, 290)
            var img = grabImage(frame)
            compare(tabPixel(img, 2), "#18222c")
            compare(hex(label(2).color), "#409eff")
            compare(tabPixel(img, 0), "#141414")
            compare(hex(label(0).color), "#e5eaf3")
        }

        function test_hover() {
            mouseMove(tab(1), 50, 16)
            var img = grabImage(frame)
            compare(tabPixel(img, 1), "#18222c")
            compare(hex(label(1).color), "#e5eaf3")
            compare(tabPixel(img, 2), "#141414")
            mouseMove(root, 490, 290)
            compare(tabPixel(grabImage(frame), 1), "#141414")
        }

        function test_startsAtTheFirstTab() {
            var t = createTemporaryObject(startAtTwo, holder)
            compare(t.kcurrentIndex, 0)
        }
    }

    TestCase {
        name: "Head"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function title(h) { return h.children[0].children[2] }

        function init() {
            failOnWarning(/.?/)
            head.kiconType = 0
        }

        function test_defaults() {
            compare(head.width, 400)
            compare(head.height, 32)
            compare(hex(head.kiconColor), "#409eff")
            compare(head.kfontSize, 16)
            verify(title(head).font.bold)
            compare(hex(title(head).color), "#e5eaf3")
            compare(head.ktextWidth, title(head).implicitWidth)
            verify(!head.klineVisible)
        }

        function test_marks_data() {
            return [
                { tag: "bar", type: 0, titleX: 14 },
                { tag: "triangle", type: 1, titleX: 26 },
                { tag: "none", type: 2, titleX: 0 },
                { tag: "negative", type: -1, titleX: 0 },
            ]
        }

        function test_marks(data) {
            head.kiconType = data.type
            // the row lays out at the next polish
            tryCompare(title(head), "x", data.titleX)
            var img = grabImage(frame)
            var y = head.y
            if (data.type === 0) {
                // bar: 4 x 16 at x 0, centred
                compare(hex(img.pixel(1, y + 16)), "#409eff", "bar")
                compare(hex(img.pixel(1, y + 9)), "#409eff", "bar's top")
                compare(hex(img.pixel(1, y + 6)), "#000000", "above the bar")
                compare(hex(img.pixel(6, y + 16)), "#000000", "right of the bar")
                compare(hex(img.pixel(14, y + 22)), "#000000", "no triangle")
            } else if (data.type === 1) {
                // triangle: 16 x 16 at y 8, right angle at the bottom right
                compare(hex(img.pixel(14, y + 22)), "#409eff", "triangle")
                compare(hex(img.pixel(8, y + 11)), "#000000", "triangle's empty top left")
                compare(hex(img.pixel(1, y + 16)), "#000000", "no bar")
            } else {
                // no mark anywhere in the head
                var blue = 0
                for (var i = 0; i < 40; ++i)
                    for (var j = 0; j < 32; ++j)
                        if (hex(img.pixel(i, y + j)) === "#409eff")
                            ++blue
                compare(blue, 0, "blue pixels")
            }
        }

        function test_lineAndColour() {
            var img = grabImage(frame)
            var y = lined.y
            compare(hex(img.pixel(200, y + 31)), "#4c4d4f", "bottom line")
            compare(hex(img.pixel(399, y + 31)), "#4c4d4f", "line's right end")
            compare(hex(img.pixel(200, y + 30)), "#000000", "line is 1 high")
            compare(hex(img.pixel(14, y + 22)), "#ff0000", "coloured triangle")
            // the head without a line draws nothing at its bottom
            compare(hex(img.pixel(200, head.y + 31)), "#000000")
        }
    }
}
