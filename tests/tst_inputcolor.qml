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
        color: "#202020"
    }

    Component { id: pickerComponent; KColorPicker {} }
    Component { id: inputComponent; KInputColor {} }

    SignalSpy { id: colorSpy; signalName: "kcolorChanged" }
    SignalSpy { id: valueSpy; signalName: "kvalueChanged" }

    TestCase {
        name: "InputColor"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            mouseMove(root, 395, 295)
            colorSpy.target = null
            colorSpy.clear()
        }

        function cleanup() {
            KTheme.colorDialog.close()
            KTheme.colorDialog.colorPicker = undefined
        }

        function make(props) {
            var picker = createTemporaryObject(pickerComponent, frame, props || {})
            verify(picker)
            colorSpy.target = picker
            colorSpy.clear()
            return picker
        }

        function popupOf(picker) {
            for (var i = 0; i < picker.data.length; ++i) {
                if (picker.data[i] instanceof Popup)
                    return picker.data[i]
            }
            return null
        }
        function faceOf(picker) { return picker.children[0] }
        function buttonOf(picker) { return picker.children[1] }
        function paletteOf(picker) { return popupOf(picker).contentItem.item }
        function gridOf(picker) { return paletteOf(picker).children[0] }
        function swatch(picker, index) { return gridOf(picker).children[index] }
        function checkOf(picker, index) { return swatch(picker, index).children[0] }
        function currentOf(picker) { return paletteOf(picker).children[1].children[0] }
        function moreOf(picker) { return paletteOf(picker).children[1].children[1] }
        function hex(c) { return String(c).toLowerCase() }
        function pixel(x, y) { return hex(grabImage(frame).pixel(x, y)) }

        function open(picker) {
            mouseClick(faceOf(picker), 5, 5)
            tryCompare(popupOf(picker), "opened", true)
        }

        // Swatch i lies at column i % 8, row i / 8 of the palette, which
        // starts 4 pixels (the padding) inside the pop-up.
        function swatchPoint(picker, index) {
            var popup = popupOf(picker)
            return { x: picker.x + popup.x + 4 + (index % 8) * 30 + 15,
                     y: picker.y + popup.y + 4 + Math.floor(index / 8) * 30 + 15 }
        }

        function test_defaults() {
            var picker = make()
            compare(picker.width, 180)
            compare(picker.height, 20)
            compare(hex(picker.kcolor), "#000000")
            compare(picker.cfg_colors.length, 40)
            compare(picker.cfg_colors[0], "#000000")
            compare(picker.cfg_colors[9], "#FF6600")
            compare(picker.cfg_colors[31], "#C0C0C0")
            compare(picker.cfg_colors[39], "#FFFFFF")
        }

        function test_geometry() {
            var picker = make({ x: 10, y: 10 })
            var face = faceOf(picker)
            compare(face.x, 0)
            compare(face.y, 2)
            compare(face.width, 148)
            compare(face.height, 16)
            compare(hex(face.border.color), "#ffffff")
            compare(face.border.width, 1)
            var button = buttonOf(picker)
            compare(button.x, 150)
            compare(button.y, 0)
            compare(button.width, 30)
            compare(button.height, 20)
            compare(button.iconSource, "qrc:/Controls/Icons/menu-down.svg")
            open(picker)
            var popup = popupOf(picker)
            compare(popup.x, 0)
            compare(popup.y, 20)
            compare(popup.width, 248)
            compare(popup.height, 198)
            compare(gridOf(picker).width, 240)
            compare(gridOf(picker).height, 150)
            compare(moreOf(picker).width, 100)
            compare(moreOf(picker).height, 24)
            compare(moreOf(picker).text, "MoreColors")
            waitForRendering(frame)
            compare(pixel(10, 40), "#3a3a3a")      // pop-up border
            compare(pixel(11, 40), "#000000")
            compare(pixel(10 + 4 + 45, 30 + 4 + 15), "#993300") // second swatch
        }

        function test_opensFromButton() {
            var picker = make()
            mouseClick(buttonOf(picker))
            tryCompare(popupOf(picker), "opened", true)
        }

        // A new picker is black, and the black swatch carries the mark,
        // drawn light so it shows on black.
        function test_checkMarkPixels() {
            var picker = make()
            open(picker)
            compare(checkOf(picker, 0).visible, true)
            compare(checkOf(picker, 1).visible, false)
            waitForRendering(frame)
            var image = grabImage(frame)
            var light = 0
            for (var x = 5; x < 25; ++x) {
                for (var y = 5; y < 25; ++y) {
                    if (image.pixel(4 + x, 20 + 4 + y).r > 0.5)
                        ++light
                }
            }
            verify(light > 10, "light pixels " + light)
            // On a light swatch the mark is dark.
            picker.kcolor = "#FFFF99"
            waitForRendering(frame)
            image = grabImage(frame)
            var dark = 0
            for (x = 5; x < 25; ++x) {
                for (y = 5; y < 25; ++y) {
                    if (image.pixel(4 + 2 * 30 + x, 20 + 4 + 4 * 30 + y).b < 0.5)
                        ++dark
                }
            }
            verify(dark > 10, "dark pixels " + dark)
            compare(checkOf(picker, 0).visible, false)
        }

        function test_checkMarkByColourValue_data() {
            return [
                { tag: "lower-case digits", color: "#ff6600", index: 9 },
                { tag: "named colour", color: "red", index: 16 },
                { tag: "not in the palette", color: "#123456", index: -1 },
            ]
        }

        function test_checkMarkByColourValue(data) {
            var picker = make({ kcolor: data.color })
            open(picker)
            for (var i = 0; i < 40; ++i)
                compare(checkOf(picker, i).visible, i === data.index, "swatch " + i)
            waitForRendering(frame)
            compare(pixel(50, 10), hex(Qt.color(data.color)))
        }

        function test_swatchClick() {
            var picker = make()
            open(picker)
            var p = swatchPoint(picker, 17)
            mouseMove(frame, p.x, p.y)
            tryCompare(swatch(picker, 17).border, "width", 1)
            compare(swatch(picker, 16).border.width, 0)
            mouseClick(frame, p.x, p.y)
            tryCompare(popupOf(picker), "visible", false)
            compare(hex(picker.kcolor), "#ff9900")
            compare(colorSpy.count, 1)
            waitForRendering(frame)
            compare(pixel(50, 10), "#ff9900")
            open(picker)
            compare(checkOf(picker, 17).visible, true)
            compare(hex(currentOf(picker).color), "#ff9900")
        }

        function test_sameSwatchClosesAndKeeps() {
            var picker = make({ kcolor: "#993300" })
            colorSpy.clear()
            open(picker)
            var p = swatchPoint(picker, 1)
            mouseClick(frame, p.x, p.y)
            tryCompare(popupOf(picker), "visible", false)
            compare(hex(picker.kcolor), "#993300")
            compare(colorSpy.count, 0)
        }

        // "MoreColors" hands this picker to the theme's dialog and leaves
        // the palette open.
        function test_moreColors() {
            var first = make({ kcolor: "red" })
            var picker = make({ kcolor: "#336699", y: 40 })
            open(picker)
            mouseClick(moreOf(picker))
            verify(KTheme.colorDialog.colorPicker === picker)
            verify(Qt.colorEqual(KTheme.colorDialog.color, "#336699"))
            compare(popupOf(picker).visible, true)
            KTheme.colorDialog.color = "#00ff00"
            KTheme.colorDialog.accept()
            compare(hex(picker.kcolor), "#00ff00")
            compare(hex(first.kcolor), "#ff0000")
            // Not in the palette: on the face and the current swatch only.
            for (var i = 0; i < 40; ++i)
                compare(checkOf(picker, i).visible, i === 27)
            compare(hex(currentOf(picker).color), "#00ff00")
        }

        function test_moreColorsRejected() {
            var picker = make({ kcolor: "#336699" })
            open(picker)
            mouseClick(moreOf(picker))
            KTheme.colorDialog.color = "#00ff00"
            KTheme.colorDialog.reject()
            compare(hex(picker.kcolor), "#336699")
            compare(colorSpy.count, 0)
        }

        // ---- the input ---------------------------------------------------

        function makeInput(props) {
            var input = createTemporaryObject(inputComponent, frame, props || {})
            verify(input)
            return input
        }

        function test_inputGeometry() {
            var input = makeInput()
            var picker = input.kpanelValueLoader.children[0]
            compare(hex(input.kvalue), "#000000")
            compare(picker.width, 100)
            compare(picker.height, 32)
            compare(faceOf(picker).width, 68)
            compare(faceOf(picker).height, 28)
            compare(faceOf(picker).y, 2)
            compare(buttonOf(picker).x, 70)
            compare(buttonOf(picker).width, 30)
            compare(buttonOf(picker).height, 32)
            input.kpanelValueWidth = 160
            compare(faceOf(picker).width, 128)
            compare(buttonOf(picker).x, 130)
            compare(buttonOf(picker).width, 30)
        }

        function test_inputValue() {
            var input = makeInput({ ktip: "Tint" })
            var picker = input.kpanelValueLoader.children[0]
            valueSpy.target = input
            valueSpy.clear()
            input.init("#FF0000")
            verify(Qt.colorEqual(picker.kcolor, "#ff0000"))
            compare(valueSpy.count, 1)
            input.init("#ff0000")
            compare(valueSpy.count, 1)
            input.kvalue = "#0000ff"
            verify(Qt.colorEqual(picker.kcolor, "#0000ff"))
            compare(input.ktip, "Tint")
            valueSpy.target = null
        }

        // Read-only does not stop the colour input.
        function test_inputReadOnlyStillPicks() {
            var input = makeInput({ kreadonly: true })
            var picker = input.kpanelValueLoader.children[0]
            mouseClick(input, 130, 16)
            tryCompare(popupOf(picker), "opened", true)
            var p = { x: 104 + 4 + 2 * 30 + 15, y: 32 + 4 + 15 }
            mouseClick(frame, p.x, p.y)
            tryCompare(popupOf(picker), "visible", false)
            compare(hex(input.kvalue), "#333300")
            mouseClick(input, 130, 16)
            tryCompare(popupOf(picker), "opened", true)
            mouseClick(moreOf(picker))
            verify(KTheme.colorDialog.colorPicker === picker)
            KTheme.colorDialog.color = "#abcdef"
            KTheme.colorDialog.accept()
            compare(hex(input.kvalue), "#abcdef")
        }
    }
}
