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
        color: "#ffffff"

        KText { id: themed; text: "Themed"; font.pixelSize: 24; font.bold: true }
        KText { id: red; y: 30; text: "Red"; color: "#ff0000"; font.pixelSize: 24; font.bold: true }

        KTextBox { id: box; x: 10; y: 60 }

        // Holds a focused child without having active focus itself.
        FocusScope {
            id: scope
            x: 150
            y: 60
            width: 100
            height: 40
            KTextBox { id: scoped }
        }

        KImage { id: image; x: 10; y: 120; width: 48; height: 48; source: "qrc:/Controls/Icons/menu.svg"; color: "#ff0000" }
        KImage { id: ownColours; x: 80; y: 120; width: 48; height: 48; source: "qrc:/Controls/Icons/menu.svg"; color: "#00000000" }
        KImage { id: unsized; x: 150; y: 120; source: "qrc:/Controls/Icons/menu.svg"; color: "#ff0000" }

        Item {
            width: 100; height: 40; x: 10; y: 200
            KSeperator { id: horizontal; width: parent.width; height: 1; y: 20 }
        }
        KSeperator { id: empty; x: 200; y: 200 }
    }

    SignalSpy { id: clickSpy; target: image; signalName: "clicked" }

    TestCase {
        name: "Text"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function pixel(x, y) { return hex(grabImage(frame).pixel(x, y)) }

        // Number of pixels of colour c in the rectangle (x, y, w, h) of the frame.
        function count(img, x, y, w, h, c) {
            var n = 0
            for (var i = x; i < x + w; ++i)
                for (var j = y; j < y + h; ++j)
                    if (hex(img.pixel(i, j)) === c)
                        ++n
            return n
        }

        function init() {
            failOnWarning(/.?/)
            box.enabled = true
            box.focus = false
            box.text = ""
            scoped.focus = false
            mouseMove(root, 390, 290)
            clickSpy.clear()
        }

        function test_textColour() {
            compare(hex(themed.color), "#e5eaf3")
            compare(hex(red.color), "#ff0000")
            compare(themed.horizontalAlignment, Text.AlignLeft)
            compare(themed.verticalAlignment, Text.AlignVCenter)
            // the theme colour is what is drawn
            var img = grabImage(frame)
            verify(count(img, 0, 0, themed.width, themed.height, "#e5eaf3") > 0)
            compare(count(img, 0, 0, themed.width, themed.height, "#ff0000"), 0)
            verify(count(img, 0, 30, red.width, red.height, "#ff0000") > 0)
        }

        function test_textBoxColours_data() {
            return [
                { tag: "normal", enabled: true, focus: false, hover: false, bg: "#303040", fg: "#ffffff" },
                { tag: "hovered", enabled: true, focus: false, hover: true, bg: "#404050", fg: "#ffffff" },
                { tag: "focused", enabled: true, focus: true, hover: false, bg: "#505060", fg: "#ffffff" },
                { tag: "focused and hovered", enabled: true, focus: true, hover: true, bg: "#505060", fg: "#ffffff" },
                { tag: "disabled", enabled: false, focus: false, hover: false, bg: "#505050", fg: "#a0a0a0" },
                { tag: "disabled, focused and hovered", enabled: false, focus: true, hover: true, bg: "#505050", fg: "#a0a0a0" },
            ]
        }

        function test_textBoxColours(data) {
            compare(box.width, 100)
            compare(box.height, 40)
            box.enabled = data.enabled
            if (data.focus)
                box.forceActiveFocus()
            if (data.hover)
                mouseMove(box, 50, 20)
            if (data.enabled)
                tryCompare(box, "hovered", data.hover)
            compare(pixel(box.x + 2, box.y + 2), data.bg)
            compare(pixel(box.x + 97, box.y + 37), data.bg)
            compare(hex(box.color), data.fg)
        }

        function test_textBoxFocusFlagWithoutActiveFocus() {
            scoped.focus = true
            verify(scoped.focus)
            verify(!scoped.activeFocus)
            compare(pixel(scope.x + 2, scope.y + 2), "#505060")
        }

        function test_textBoxTyping() {
            mouseMove(box, 50, 20)
            mouseClick(box, 50, 20)
            verify(box.activeFocus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(box.text, "ab")
            compare(hex(box.placeholderTextColor), "#a0a0a080")
            compare(hex(box.selectedTextColor), "#a0a0a0")
            compare(box.verticalAlignment, TextInput.AlignVCenter)
        }

        function test_textBoxFollowsTheTheme() {
            var saved = KTheme.input_colors4
            KTheme.input_colors4 = ["#102030", "#102030", "#102030", "#102030"]
            var seen = pixel(box.x + 2, box.y + 2)
            KTheme.input_colors4 = saved
            compare(seen, "#102030")
        }

        function test_imageRecoloured() {
            var img = grabImage(frame)
            // menu.svg: three bars from 3 to 21 of 24, the first from 6 to 8 high
            compare(hex(img.pixel(image.x + 24, image.y + 14)), "#ff0000")
            compare(hex(img.pixel(image.x + 24, image.y + 19)), "#ffffff", "gap between the bars")
            verify(count(img, image.x, image.y, 48, 48, "#ff0000") > 200)
            compare(count(img, image.x, image.y, 48, 48, "#000000"), 0)
        }

        function test_imageDrawnAtItsOwnSize() {
            // The bars of menu.svg run from 3 to 21 of 24: 6 to 42 at 48 px, in
            // every style (Basic's extra horizontal padding would shrink them).
            var img = grabImage(frame)
            compare(hex(img.pixel(image.x + 6, image.y + 14)), "#ff0000")
            compare(hex(img.pixel(image.x + 41, image.y + 14)), "#ff0000")
            compare(hex(img.pixel(image.x + 43, image.y + 14)), hex(img.pixel(image.x + 46, image.y + 2)))
        }

        function test_imageTransparentColourKeepsOwnColours() {
            var img = grabImage(frame)
            compare(hex(img.pixel(ownColours.x + 24, ownColours.y + 14)), "#000000")
            verify(count(img, ownColours.x, ownColours.y, 48, 48, "#000000") > 200)
        }

        function test_imageKeepsColourWhenHoveredAndPressed() {
            mouseMove(image, 24, 14)
            tryCompare(image, "hovered", true)
            var hovered = grabImage(frame)
            compare(hex(hovered.pixel(image.x + 24, image.y + 14)), "#ff0000")
            compare(hex(hovered.pixel(image.x + 24, image.y + 19)), "#ffffff")

            mousePress(image, 24, 14)
            verify(image.pressed)
            var pressed = grabImage(frame)
            compare(hex(pressed.pixel(image.x + 24, image.y + 14)), "#ff0000")
            compare(hex(pressed.pixel(image.x + 24, image.y + 19)), "#ffffff")
            mouseRelease(image, 24, 14)
            compare(clickSpy.count, 1)
        }

        function test_unsizedImageShowsNothing() {
            compare(unsized.width, 0)
            compare(unsized.height, 0)
            var img = grabImage(frame)
            compare(count(img, unsized.x, unsized.y, 48, 48, "#ff0000"), 0)
        }

        function test_separator() {
            compare(hex(horizontal.color), "#4c4d4f")
            var img = grabImage(frame)
            compare(hex(img.pixel(50, 220)), "#4c4d4f")
            compare(hex(img.pixel(50, 219)), "#ffffff")
            compare(hex(img.pixel(50, 221)), "#ffffff")
            compare(count(img, empty.x - 2, empty.y - 2, 5, 5, "#4c4d4f"), 0)
        }
    }
}
