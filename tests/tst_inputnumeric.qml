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
        width: 400
        height: 200
        color: "#000000"

        // Somewhere to move the focus to, away from the input under test.
        TextField {
            id: elsewhere
            x: 250
            y: 150
            width: 100
            height: 40
        }
        // A picture that is clicked like a button: it takes the focus.
        KImage {
            id: picture
            x: 200
            y: 150
            width: 40
            height: 40
            source: "qrc:/Controls/Icons/check.svg"
        }
    }

    Component { id: intComponent; KInputInt {} }
    Component { id: floatComponent; KInputFloat {} }
    Component { id: sliderComponent; KInputFloatSlider {} }
    Component { id: validatorComponent; IntValidator { bottom: 0; top: 10 } }
    // The value written after the rule, as an application may declare it.
    Component { id: ruleFirstInt; KInputInt { krule_rangeType: 3; krule_rangeMin: 1; krule_rangeMax: 9; kvalue: 12 } }
    Component { id: ruleFirstFloat; KInputFloat { krule_rangeType: 3; krule_rangeMin: 1; krule_rangeMax: 9; kvalue: 12 } }

    SignalSpy { id: valueSpy; signalName: "kvalueChanged" }

    TestCase {
        name: "InputNumeric"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            mouseMove(root, 390, 5)
            valueSpy.clear()
            valueSpy.target = null
        }

        function make(component, props) {
            var input = createTemporaryObject(component, frame, props || {})
            verify(input)
            valueSpy.target = input
            valueSpy.clear()
            return input
        }

        function fieldOf(input) { return input.kpanelValueLoader.children[0] }
        function tipOf(input) {
            var data = input.children[0].data
            for (var i = 0; i < data.length; ++i) {
                if (data[i] instanceof ToolTip)
                    return data[i]
            }
            return null
        }
        // The red frame as drawn: the left edge of the value cell, at mid height.
        function invalidFrameShown(input) {
            var p = input.kpanelValueLoader.mapToItem(frame, 0, Math.floor(input.height / 2))
            return String(grabImage(frame).pixel(p.x, p.y)).toLowerCase() === "#ff0000"
        }

        // Clicks into the field, selects what it holds and types over it.
        function typeInto(input, text) {
            mouseClick(input, 150, 16)
            verify(fieldOf(input).activeFocus)
            keySequence(StandardKey.SelectAll)
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function finish(how) {
            if (how === "return")
                keyClick(Qt.Key_Return)
            else if (how === "enter")
                keyClick(Qt.Key_Enter)
            else if (how === "focus")
                mouseClick(elsewhere)
            else if (how === "image") {
                mouseMove(picture)
                mouseClick(picture)
            }
        }

        function pixel(x, y) {
            return String(grabImage(frame).pixel(x, y)).toLowerCase()
        }

        // ---- editing -----------------------------------------------------

        function test_editing_data() {
            return [
                { tag: "int typed, Return", type: "int", start: 3, text: "42", how: "return", value: 42, shown: "42", changes: 1 },
                { tag: "int typed, Enter", type: "int", start: 3, text: "42", how: "enter", value: 42, shown: "42", changes: 1 },
                { tag: "int typed, focus lost", type: "int", start: 3, text: "42", how: "focus", value: 42, shown: "42", changes: 1 },
                { tag: "int typed, picture clicked", type: "int", start: 3, text: "42", how: "image", value: 42, shown: "42", changes: 1 },
                { tag: "int typed, not finished", type: "int", start: 3, text: "42", how: "", value: 3, shown: "42", changes: 0 },
                { tag: "int negative", type: "int", start: 3, text: "-17", how: "return", value: -17, shown: "-17", changes: 1 },
                { tag: "int surrounding spaces", type: "int", start: 3, text: " 7 ", how: "return", value: 7, shown: "7", changes: 1 },
                { tag: "int cleared", type: "int", start: 3, text: "", how: "return", value: 0, shown: "0", changes: 1 },
                { tag: "int fraction truncated", type: "int", start: 3, text: "2.7", how: "return", value: 2, shown: "2", changes: 1 },
                { tag: "int fraction of the value held", type: "int", start: 2, text: "2.7", how: "return", value: 2, shown: "2", changes: 0 },
                { tag: "int no number kept out", type: "int", start: 3, text: "abc", how: "return", value: 3, shown: "abc", changes: 0,
                  refused: /^KInputInt: "abc" is no 32-bit integer \(locale C\); kvalue keeps 3$/ },
                { tag: "int beyond 32 bits kept out", type: "int", start: 3, text: "3000000000", how: "focus", value: 3, shown: "3000000000", changes: 0,
                  refused: /^KInputInt: "3000000000" is no 32-bit integer \(locale C\); kvalue keeps 3$/ },
                { tag: "int same value retyped", type: "int", start: 3, text: "03", how: "return", value: 3, shown: "03", changes: 0 },
                { tag: "float typed, Return", type: "float", start: 0, text: "2.345", how: "return", value: 2.345, shown: "2.3", changes: 1 },
                { tag: "float typed, focus lost", type: "float", start: 0, text: "2.345", how: "focus", value: 2.345, shown: "2.3", changes: 1 },
                { tag: "float typed, picture clicked", type: "float", start: 0, text: "2.345", how: "image", value: 2.345, shown: "2.3", changes: 1 },
                { tag: "float typed, not finished", type: "float", start: 0, text: "2.345", how: "", value: 0, shown: "2.345", changes: 0 },
                { tag: "float same value keeps text", type: "float", start: 2.3, text: "2.30", how: "return", value: 2.3, shown: "2.30", changes: 0 },
                { tag: "float exponent", type: "float", start: 0, text: "1e3", how: "return", value: 1000, shown: "1000.0", changes: 1 },
                { tag: "float cleared", type: "float", start: 5, text: "", how: "return", value: 0, shown: "0.0", changes: 1 },
                { tag: "float no number kept out", type: "float", start: 1.5, text: "1.5x", how: "return", value: 1.5, shown: "1.5x", changes: 0,
                  refused: /^KInputFloat: "1.5x" is no number \(locale C\); kvalue keeps 1.5$/ },
                { tag: "float retyped shown text", type: "float", start: 2.345, text: "2.3", how: "return", value: 2.3, shown: "2.3", changes: 1 },
            ]
        }

        // Refused text stays in the field to be mended, framed red, with one warning.
        function test_editing(data) {
            if (data.refused)
                ignoreWarning(data.refused)
            var input = make(data.type === "int" ? intComponent : floatComponent, { kvalue: data.start })
            typeInto(input, data.text)
            finish(data.how)
            compare(input.kvalue, data.value)
            compare(fieldOf(input).text, data.shown)
            compare(valueSpy.count, data.changes)
            compare(input.krule_isInputValid, !data.refused)
        }

        // Finishing without typing keeps the exact value, not the shown one.
        function test_finishWithoutTyping_data() {
            return [ { tag: "return", how: "return" }, { tag: "focus", how: "focus" } ]
        }

        function test_finishWithoutTyping(data) {
            var input = make(floatComponent, { kvalue: 2.345 })
            compare(fieldOf(input).text, "2.3")
            mouseClick(input, 150, 16)
            finish(data.how)
            compare(input.kvalue, 2.345)
            compare(valueSpy.count, 0)
        }

        function test_validatorStopsWriteBack() {
            var input = make(intComponent, { kvalue: 4 })
            input.kvalidator = createTemporaryObject(validatorComponent, input)
            typeInto(input, "55")
            // Refused in sight, as text the input cannot read is.
            ignoreWarning(/^KInputInt: "55" is outside kvalidator's range \[0, 10\]; kvalue keeps 4$/)
            finish("return")
            compare(input.kvalue, 4)
            compare(input.krule_isInputValid, false)
            typeInto(input, "9")
            finish("return")
            compare(input.kvalue, 9)
            compare(input.krule_isInputValid, true)
        }

        function test_maximumLength() {
            var input = make(intComponent, { kmaximumLength: 3 })
            typeInto(input, "12345")
            compare(fieldOf(input).text, "123")
            finish("return")
            compare(input.kvalue, 123)
        }

        // ---- values set by code ----------------------------------------

        function test_init_data() {
            return [
                { tag: "int new value", type: "int", start: 1, v: 5, value: 5, shown: "5", changes: 1 },
                { tag: "int same value", type: "int", start: 5, v: 5, value: 5, shown: "5", changes: 0 },
                { tag: "float new value", type: "float", start: 1, v: 0.25, value: 0.25, shown: "0.3", changes: 1 },
                { tag: "float negative", type: "float", start: 1, v: -0.04, value: -0.04, shown: "-0.0", changes: 1 },
            ]
        }

        function test_init(data) {
            var input = make(data.type === "int" ? intComponent : floatComponent, { kvalue: data.start })
            input.init(data.v)
            compare(input.kvalue, data.value)
            compare(fieldOf(input).text, data.shown)
            compare(valueSpy.count, data.changes)
        }

        function test_initSameValueKeepsTyping() {
            var input = make(intComponent, { kvalue: 5 })
            typeInto(input, "8")
            input.init(5)
            compare(fieldOf(input).text, "8")
            compare(input.kvalue, 5)
            // A different value replaces what was typed.
            input.init(6)
            compare(fieldOf(input).text, "6")
            finish("return")
            compare(input.kvalue, 6)
        }

        function test_directWrite_data() {
            return [
                { tag: "int", type: "int", v: 12, shown: "12" },
                { tag: "float", type: "float", v: 3.14159, shown: "3.1" },
            ]
        }

        function test_directWrite(data) {
            var input = make(data.type === "int" ? intComponent : floatComponent)
            input.kvalue = data.v
            compare(fieldOf(input).text, data.shown)
            compare(valueSpy.count, 1)
            // Text set by code does not finish editing.
            mouseClick(input, 150, 16)
            finish("return")
            compare(input.kvalue, data.v)
            compare(valueSpy.count, 1)
        }

        function test_kformat() {
            var input = make(floatComponent, { kformat: 3, kvalue: 2 })
            compare(fieldOf(input).text, "2.000")
            input.kformat = 0
            input.init(2.6)
            compare(fieldOf(input).text, "3")
        }

        function test_negativeKformatWarns() {
            ignoreWarning(/kformat must lie between 0 and 100/)
            var input = make(floatComponent, { kformat: -1 })
            compare(fieldOf(input).text, "0")
            ignoreWarning(/kformat must lie between 0 and 100/)
            input.kvalue = 2.5
            compare(fieldOf(input).text, "2.5")
        }

        // ---- range rules -------------------------------------------------

        function test_rules_data() {
            var valid = {
                1: { 1: true, 9: true, 5: true, 0: false, 10: true },
                2: { 1: true, 9: true, 5: true, 0: true, 10: false },
                3: { 1: true, 9: true, 5: true, 0: false, 10: false },
                4: { 1: true, 9: true, 5: false, 0: true, 10: true },
            }
            var rows = []
            for (var type = 1; type <= 4; ++type) {
                var values = [1, 9, 5, 0, 10]
                for (var i = 0; i < values.length; ++i) {
                    rows.push({ tag: "int type " + type + " value " + values[i], component: intComponent,
                                type: type, text: String(values[i]), valid: valid[type][values[i]] })
                    rows.push({ tag: "float type " + type + " value " + values[i], component: floatComponent,
                                type: type, text: String(values[i]), valid: valid[type][values[i]] })
                }
                rows.push({ tag: "int type " + type + " no number", component: intComponent,
                            type: type, text: "x", valid: false })
                rows.push({ tag: "float type " + type + " no number", component: floatComponent,
                            type: type, text: "x", valid: false })
            }
            rows.push({ tag: "type 0 no number", component: intComponent, type: 0, text: "x", valid: true })
            rows.push({ tag: "type 0 far out", component: floatComponent, type: 0, text: "-1e9", valid: true })
            rows.push({ tag: "float type 3 just inside", component: floatComponent, type: 3, text: "8.99", valid: true })
            rows.push({ tag: "float type 3 just outside", component: floatComponent, type: 3, text: "9.01", valid: false })
            rows.push({ tag: "float type 4 just inside the gap", component: floatComponent, type: 4, text: "1.01", valid: false })
            return rows
        }

        // Judged on every change of the text, before editing finishes.
        function test_rules(data) {
            var input = make(data.component, { kvalue: 1, krule_rangeType: data.type, krule_rangeMin: 1, krule_rangeMax: 9, ktip: "Count" })
            compare(input.krule_isInputValid, true)
            typeInto(input, data.text)
            compare(input.krule_isInputValid, data.valid)
            compare(invalidFrameShown(input), !data.valid)
            compare(tipOf(input).visible, !data.valid)
        }

        // Code that sets the value is judged too: the refresh changes the text.
        function test_ruleJudgesRefresh() {
            var input = make(intComponent, { kvalue: 5, krule_rangeType: 3, krule_rangeMin: 1, krule_rangeMax: 9 })
            input.init(12)
            compare(input.krule_isInputValid, false)
            input.kvalue = 4
            compare(input.krule_isInputValid, true)
        }

        // The rule never stops the write-back.
        function test_outOfRangeIsStored() {
            var input = make(intComponent, { kvalue: 5, krule_rangeType: 3, krule_rangeMin: 1, krule_rangeMax: 9 })
            typeInto(input, "99")
            finish("return")
            compare(input.kvalue, 99)
            compare(input.krule_isInputValid, false)
        }

        function test_invalidFromTheStart() {
            var input = make(intComponent, { krule_rangeType: 1, krule_rangeMin: 1, ktip: "Count" })
            compare(input.krule_isInputValid, false)
            verify(invalidFrameShown(input))
            compare(tipOf(input).visible, true)
            waitForRendering(frame)
            compare(pixel(104, 16), "#ff0000")
        }

        // However the application orders its declarations.
        function test_invalidDeclaredValue_data() {
            return [ { tag: "int", component: ruleFirstInt }, { tag: "float", component: ruleFirstFloat } ]
        }

        function test_invalidDeclaredValue(data) {
            var input = make(data.component)
            compare(input.krule_isInputValid, false)
            verify(invalidFrameShown(input))
        }

        // A value outside the range stays marked although its rounded text
        // lies inside.
        function test_roundedTextStillJudgedByValue() {
            var input = make(floatComponent, { kvalue: 0.5, krule_rangeType: 2, krule_rangeMax: 1.0, kformat: 1 })
            compare(input.krule_isInputValid, true)
            typeInto(input, "1.04")
            compare(input.krule_isInputValid, false)
            finish("return")
            compare(input.kvalue, 1.04)
            compare(fieldOf(input).text, "1.0")
            compare(input.krule_isInputValid, false)
            typeInto(input, "0.9")
            finish("return")
            compare(input.krule_isInputValid, true)
        }

        function test_boundsChangeAtNextText() {
            var input = make(intComponent, { kvalue: 5, krule_rangeType: 1, krule_rangeMin: 1 })
            input.krule_rangeMin = 8
            compare(input.krule_isInputValid, true)
            typeInto(input, "6")
            compare(input.krule_isInputValid, false)
        }

        // ---- tip texts ---------------------------------------------------

        function test_tipText_data() {
            return [
                { tag: "int min", component: intComponent, props: { ktip: "Count", krule_rangeType: 1, krule_rangeMin: 1 },
                  tip: "Count ValueRange [1, +\u221E)" },
                { tag: "int max negative", component: intComponent, props: { krule_rangeType: 2, krule_rangeMax: -5 },
                  tip: " ValueRange (-\u221E, -5]" },
                { tag: "int mid", component: intComponent, props: { ktip: "Count", krule_rangeType: 3, krule_rangeMin: 1, krule_rangeMax: 9, kvalue: 1 },
                  tip: "Count ValueRange [1, 9]" },
                { tag: "int exmid", component: intComponent, props: { ktip: "Count", krule_rangeType: 4, krule_rangeMin: 1, krule_rangeMax: 9 },
                  tip: "Count ValueRange (-\u221E, 1], [9, +\u221E)" },
                { tag: "int none", component: intComponent, props: { ktip: "Count", krule_rangeType: 0, krule_rangeMin: 1, krule_rangeMax: 9 },
                  tip: "Count" },
                { tag: "float min formatted", component: floatComponent, props: { kformat: 2, krule_rangeType: 1, krule_rangeMin: 0.5 },
                  tip: " ValueRange [0.50, +\u221E)" },
                { tag: "float mid", component: floatComponent, props: { ktip: "Gain", krule_rangeType: 3, krule_rangeMin: -1, krule_rangeMax: 2.25 },
                  tip: "Gain ValueRange [-1.0, 2.3]" },
                { tag: "float exmid no digits", component: floatComponent, props: { kformat: 0, krule_rangeType: 4, krule_rangeMin: -1, krule_rangeMax: 1 },
                  tip: " ValueRange (-\u221E, -1], [1, +\u221E)" },
            ]
        }

        function test_tipText(data) {
            var input = make(data.component, data.props)
            compare(input.ktip, data.tip)
            // Composed once: later rule changes leave it.
            input.krule_rangeType = 3
            input.krule_rangeMax = 100
            compare(input.ktip, data.tip)
        }

        function test_tipUsesAsciiMinusAndInfinitySign() {
            var input = make(intComponent, { krule_rangeType: 2, krule_rangeMax: 0 })
            compare(input.ktip.charCodeAt(13), 0x2d)
            compare(input.ktip.charCodeAt(14), 0x221e)
        }

        function test_unknownRuleType_data() {
            return [ { tag: "above 4", type: 5 }, { tag: "negative", type: -1 } ]
        }

        function test_unknownRuleType(data) {
            ignoreWarning(/krule_rangeType -?\d+ is no range rule/)
            var input = make(intComponent, { ktip: "Count", krule_rangeType: data.type, krule_rangeMin: 1, krule_rangeMax: 9 })
            compare(input.ktip, "Count")
            typeInto(input, "x")
            compare(input.krule_isInputValid, true)
        }

        // ---- looks -------------------------------------------------------

        function test_fieldGeometry() {
            var input = make(floatComponent)
            var field = fieldOf(input)
            compare(field.parent, input.kpanelValueLoader)
            compare(field.x, 0)
            compare(field.y, 0)
            compare(field.width, 100)
            compare(field.height, 32)
            compare(field.leftPadding, 12)
            compare(field.verticalAlignment, TextInput.AlignVCenter)
            input.kvalueMargin = 20
            compare(field.leftPadding, 20)
            input.kpanelValueWidth = 150
            compare(field.width, 150)
        }

        function test_fieldColours_data() {
            return [ { tag: "int", component: intComponent }, { tag: "float", component: floatComponent } ]
        }

        function test_fieldColours(data) {
            var input = make(data.component)
            var field = fieldOf(input)
            waitForRendering(frame)
            compare(pixel(190, 4), "#303040")
            verify(Qt.colorEqual(field.color, "#E5EAF3"))
            mouseMove(input, 150, 16)
            tryVerify(function() { return pixel(190, 4) === "#404050" })
            mouseClick(input, 150, 16)
            tryVerify(function() { return pixel(190, 4) === "#505060" })
            mouseMove(root, 390, 5)
            tryVerify(function() { return pixel(190, 4) === "#505060" }) // focus, not press
            input.enabled = false
            tryVerify(function() { return pixel(190, 4) === "#505050" })
            verify(Qt.colorEqual(field.color, "#6C6E72"))
        }

        function test_readOnly_data() {
            return [ { tag: "int", component: intComponent, shown: "7" }, { tag: "float", component: floatComponent, shown: "7.0" } ]
        }

        function test_readOnly(data) {
            var input = make(data.component, { kvalue: 7, kreadonly: true })
            var field = fieldOf(input)
            verify(field.readOnly)
            typeInto(input, "3")
            finish("return")
            compare(field.text, data.shown)
            compare(input.kvalue, 7)
            // The look stays that of an editable field.
            mouseMove(root, 390, 5)
            waitForRendering(frame)
            compare(pixel(190, 4), "#505060")
            verify(Qt.colorEqual(field.color, "#E5EAF3"))
        }

        function test_themeRecolours() {
            var input = make(intComponent)
            var saved = KTheme.input_colors4
            KTheme.input_colors4 = ["#102030", "#405060", "#708090", "#a0b0c0"]
            waitForRendering(frame)
            compare(pixel(190, 4), "#102030")
            KTheme.input_colors4 = saved
        }

        // ---- slider ------------------------------------------------------

        function sliderOf(input) { return input.kpanelValueLoader.children[0].children[0] }
        function numberOf(input) { return input.kpanelValueLoader.children[0].children[1] }

        function test_sliderDefaults() {
            var input = make(sliderComponent)
            var slider = sliderOf(input)
            compare(input.kmin, 0)
            compare(input.kmax, 1)
            compare(input.kstep, 1)
            compare(input.kformat, 0)
            compare(input.ktextWidth, 50)
            compare(slider.stepSize, 1)
            compare(slider.snapMode, Slider.SnapAlways)
            compare(numberOf(input).text, "0")
            compare(input.ktip, "")
            verify(Qt.colorEqual(numberOf(input).color, "#ffffff"))
        }

        function test_sliderGeometry() {
            var input = make(sliderComponent)
            var editor = input.kpanelValueLoader.children[0]
            var number = numberOf(input)
            compare(editor.width, 100)
            compare(editor.height, 32)
            compare(sliderOf(input).x, 0)
            compare(sliderOf(input).width, 50)
            compare(sliderOf(input).height, 32)
            compare(number.x, 50)
            compare(number.width, 50)
            compare(number.height, 32)
            compare(number.y, (32 - number.implicitHeight) / 2)
            input.ktextWidth = 30
            input.kpanelValueWidth = 150
            compare(sliderOf(input).width, 120)
            compare(number.x, 120)
        }

        function test_sliderMoveWritesBack() {
            var input = make(sliderComponent, { kmin: 0, kmax: 10, kvalue: 2 })
            var slider = sliderOf(input)
            compare(slider.value, 2)
            // Press at the right end of the groove.
            mouseClick(slider, slider.width - slider.rightPadding - 1, 16)
            compare(input.kvalue, 10)
            compare(numberOf(input).text, "10")
            compare(valueSpy.count, 1)
        }

        function test_sliderDrag() {
            var input = make(sliderComponent, { kmin: 0, kmax: 100, kstep: 10, kpanelValueWidth: 250 })
            var slider = sliderOf(input)
            var y = 16
            mousePress(slider, slider.leftPadding + 2, y)
            mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.52, y)
            compare(input.kvalue, 50)
            mouseRelease(slider, slider.leftPadding + slider.availableWidth * 0.52, y)
            compare(input.kvalue, 50)
        }

        function test_sliderOutsideRange() {
            var input = make(sliderComponent, { kmin: 0, kmax: 10, kformat: 1 })
            input.init(25)
            compare(input.kvalue, 25)
            compare(sliderOf(input).value, 10)
            compare(numberOf(input).text, "10.0")
            input.kvalue = 6
            compare(sliderOf(input).value, 6)
            input.kmax = 4
            compare(sliderOf(input).value, 4)
            compare(input.kvalue, 6)
            compare(valueSpy.count, 2)
        }

        // With the default range and step a move lands on 0 or 1 only.
        function test_sliderTwoPositionsByDefault() {
            var input = make(sliderComponent, { kpanelValueWidth: 250 })
            var slider = sliderOf(input)
            mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.6, 16)
            compare(input.kvalue, 1)
            mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.4, 16)
            compare(input.kvalue, 0)
        }

        function test_sliderInit() {
            var input = make(sliderComponent, { kmin: 0, kmax: 10, kvalue: 3 })
            input.init(3)
            compare(valueSpy.count, 0)
            input.init(7)
            compare(sliderOf(input).value, 7)
            compare(valueSpy.count, 1)
        }
    }
}
