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
        color: "#000000"

        TextField {
            id: elsewhere
            x: 250
            y: 250
            width: 100
            height: 40
        }
    }

    Component { id: stringComponent; KInputString {} }
    Component { id: boolComponent; KInputBool {} }
    Component { id: enumComponent; KInputEnum {} }

    SignalSpy { id: valueSpy; signalName: "kvalueChanged" }

    // The reference's pattern for a panel that edits a list's current row:
    // init() on a row change, and a write-back that targets the row current
    // when it runs and writes only a different value.
    Component {
        id: panelComponent
        Row {
            property alias list: list
            property alias input: nameInput
            property alias rows: rows
            property int writes: 0
            ListModel {
                id: rows
                ListElement { name: "Key" }
                ListElement { name: "Fill" }
            }
            KListView {
                id: list
                width: 150
                height: 100
                kcolumnNameArray: ["Name"]
                kcolumnWidthArray: [1]
                model: rows
                delegate: KListRow { kview: list; krow: Row { KListCellText { ktext: model.name } } }
                onKcurrentRowChanged: {
                    const row = rows.get(kcurrentRow)
                    if (row)
                        nameInput.init(row.name)
                }
            }
            KInputString {
                id: nameInput
                kname: "Name"
                onKvalueChanged: {
                    const row = list.kcurrentRow
                    if (row >= 0 && rows.get(row).name !== kvalue) {
                        rows.setProperty(row, "name", kvalue)
                        ++parent.writes
                    }
                }
            }
        }
    }

    readonly property var objectOptions: [
        { name: "Low", value: 10 },
        { name: "Medium", value: 20 },
        { name: "High", value: 30 },
    ]
    readonly property var plainOptions: ["Red", "Green", "Blue"]

    TestCase {
        name: "InputText"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            mouseMove(root, 390, 5)
            valueSpy.target = null
            valueSpy.clear()
        }

        function make(component, props) {
            var input = createTemporaryObject(component, frame, props || {})
            verify(input)
            valueSpy.target = input
            valueSpy.clear()
            return input
        }

        function editorOf(input) { return input.kpanelValueLoader.children[0] }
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
        function pixel(x, y) { return String(grabImage(frame).pixel(x, y)).toLowerCase() }

        // ---- the init() echo ------------------------------------------------

        // init() raises kvalueChanged like an edit; with the pattern the echo
        // writes nothing, and switching rows carries no name into another row.
        function test_initEchoCopiesNothing() {
            var panel = createTemporaryObject(panelComponent, frame)
            verify(panel)
            valueSpy.target = panel.input
            valueSpy.clear()
            panel.list.kcurrentRow = 0
            compare(panel.input.kvalue, "Key")
            panel.list.kcurrentRow = 1
            compare(panel.input.kvalue, "Fill")
            compare(valueSpy.count, 1)
            compare(panel.writes, 0)
            compare([panel.rows.get(0).name, panel.rows.get(1).name], ["Key", "Fill"])
            // A user's edit lands in the current row only.
            var field = editorOf(panel.input)
            field.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_X)
            compare([panel.rows.get(0).name, panel.rows.get(1).name], ["Key", "Fillx"])
            panel.list.kcurrentRow = 0
            compare(panel.input.kvalue, "Key")
            compare([panel.rows.get(0).name, panel.rows.get(1).name], ["Key", "Fillx"])
            compare(panel.writes, 1)
        }

        // ---- string ------------------------------------------------------

        function test_stringKeystrokes() {
            var input = make(stringComponent, { kvalue: "ab" })
            mouseClick(input, 190, 16)
            keyClick(Qt.Key_End)
            keyClick("c")
            compare(input.kvalue, "abc")
            compare(valueSpy.count, 1)
            keyClick("d")
            compare(valueSpy.count, 2)
            keyClick(Qt.Key_Backspace)
            compare(input.kvalue, "abc")
            compare(valueSpy.count, 3)
            keyClick(Qt.Key_Return)
            mouseClick(elsewhere)
            compare(input.kvalue, "abc")
            compare(valueSpy.count, 3)
        }

        function test_stringInitAndDirectWrite() {
            var input = make(stringComponent, { kvalue: "abc" })
            input.init("abc")
            compare(valueSpy.count, 0)
            input.init("xyz")
            compare(editorOf(input).text, "xyz")
            compare(valueSpy.count, 1)
            input.kvalue = "direct"
            compare(editorOf(input).text, "direct")
        }

        function test_stringNotNull() {
            var input = make(stringComponent, { krule_notNull: true, ktip: "Title" })
            compare(input.ktip, "Title ValueNotNull ")
            // Not judged until the text changes.
            compare(input.krule_isInputValid, true)
            verify(!invalidFrameShown(input))
            compare(tipOf(input).visible, false)
            mouseClick(input, 150, 16)
            keyClick("a")
            compare(input.krule_isInputValid, true)
            keyClick(Qt.Key_Backspace)
            compare(input.kvalue, "")
            compare(input.krule_isInputValid, false)
            verify(invalidFrameShown(input))
            compare(tipOf(input).visible, true)
            keyClick(Qt.Key_Space)
            compare(input.krule_isInputValid, true) // spaces pass
            compare(tipOf(input).visible, false)
            input.init("")
            compare(input.krule_isInputValid, false)
        }

        function test_stringTipWithoutRule() {
            var input = make(stringComponent, { ktip: "Title" })
            compare(input.ktip, "Title")
            mouseClick(input, 150, 16)
            keyClick("a")
            keyClick(Qt.Key_Backspace)
            compare(input.krule_isInputValid, true)
        }

        function test_stringEmptyTipGainsLeadingSpace() {
            var input = make(stringComponent, { krule_notNull: true })
            compare(input.ktip, " ValueNotNull ")
        }

        // Turning the rule off leaves the last judgement.
        function test_stringRuleOff() {
            var input = make(stringComponent, { krule_notNull: true, kvalue: "a" })
            input.kvalue = ""
            compare(input.krule_isInputValid, false)
            input.krule_notNull = false
            input.kvalue = "b"
            compare(input.krule_isInputValid, false)
        }

        function test_stringField() {
            var input = make(stringComponent, { kplaceholderText: "name", kmaximumLength: 4 })
            var field = editorOf(input)
            compare(field.width, 100)
            compare(field.height, 32)
            compare(field.leftPadding, 12)
            compare(field.placeholderText, "name")
            verify(field.selectByMouse)
            verify(Qt.colorEqual(field.selectedTextColor, "#c8c9cc"))
            mouseClick(input, 150, 16)
            for (var i = 0; i < 6; ++i)
                keyClick("x")
            compare(input.kvalue, "xxxx")
        }

        function test_stringColours() {
            var input = make(stringComponent)
            var field = editorOf(input)
            waitForRendering(frame)
            compare(pixel(190, 4), "#303040")
            mouseMove(input, 150, 16)
            tryVerify(function() { return pixel(190, 4) === "#404050" })
            mouseClick(input, 150, 16)
            tryVerify(function() { return pixel(190, 4) === "#505060" })
            input.enabled = false
            tryVerify(function() { return pixel(190, 4) === "#505050" })
            verify(Qt.colorEqual(field.color, "#6C6E72"))
        }

        function test_stringReadOnly() {
            var input = make(stringComponent, { kvalue: "fixed", kreadonly: true })
            mouseClick(input, 150, 16)
            keyClick("x")
            keyClick(Qt.Key_Backspace)
            compare(input.kvalue, "fixed")
            compare(valueSpy.count, 0)
            verify(Qt.colorEqual(editorOf(input).color, "#E5EAF3"))
        }

        // ---- bool --------------------------------------------------------

        function checkOf(input) { return editorOf(input).children[0] }

        function test_boolClick() {
            var input = make(boolComponent)
            compare(checkOf(input).checked, false)
            mouseClick(input, 104 + 12 + 8, 16)
            compare(input.kvalue, true)
            compare(valueSpy.count, 1)
            mouseClick(input, 104 + 12 + 8, 16)
            compare(input.kvalue, false)
            compare(valueSpy.count, 2)
        }

        function test_boolKeyboard() {
            var input = make(boolComponent)
            checkOf(input).forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(input.kvalue, true)
        }

        function test_boolInitAndDirectWrite() {
            var input = make(boolComponent)
            input.init(false)
            compare(valueSpy.count, 0)
            input.init(true)
            compare(checkOf(input).checked, true)
            compare(input.kvalue, true)
            compare(valueSpy.count, 1)
            input.kvalue = false
            compare(checkOf(input).checked, false)
            compare(valueSpy.count, 2)
        }

        // Indicator: 16 by 16 centred on the row at the cell's left inset.
        function test_boolLook() {
            var input = make(boolComponent, { kvalue: true })
            var indicator = checkOf(input).indicator
            compare(checkOf(input).x, 12)
            compare(indicator.width, 16)
            compare(indicator.height, 16)
            compare(indicator.mapToItem(input, 0, 0).x, 116)
            compare(indicator.mapToItem(input, 0, 0).y, 8)
            waitForRendering(frame)
            compare(pixel(190, 16), "#303040")
            compare(pixel(117, 9), "#4087f0")
            compare(pixel(122, 20), "#000000") // the check mark
            input.kvalue = false
            waitForRendering(frame)
            compare(pixel(116, 16), "#e5eaf3") // border
            compare(pixel(118, 10), "#303040") // no fill
        }

        function test_boolReadOnly() {
            var input = make(boolComponent, { kreadonly: true })
            waitForRendering(frame)
            var before = grabImage(frame)
            mouseClick(input, 104 + 12 + 8, 16)
            compare(input.kvalue, false)
            compare(valueSpy.count, 0)
            mouseMove(root, 390, 5)
            // Nothing to repaint: grab again without waiting for a frame.
            verify(grabImage(frame).equals(before))
        }

        function test_boolDisabled() {
            var input = make(boolComponent, { kvalue: true })
            input.enabled = false
            waitForRendering(frame)
            compare(pixel(190, 16), "#505050")
            compare(pixel(117, 9), "#4087f0")
        }

        // ---- enumeration -------------------------------------------------

        function boxOf(input) { return editorOf(input) }

        function test_enumSelect_data() {
            return [
                { tag: "object value", options: objectOptions, role: "name", value: 20, index: 1, shown: "Medium" },
                { tag: "object no match", options: objectOptions, role: "name", value: 25, index: -1, shown: "" },
                { tag: "object text value no match", options: objectOptions, role: "name", value: -1, index: -1, shown: "" },
                { tag: "object duplicate value", options: [{ name: "A", value: 1 }, { name: "B", value: 1 }], role: "name", value: 1, index: 0, shown: "A" },
                { tag: "plain index", options: plainOptions, role: "", value: 2, index: 2, shown: "Blue" },
                { tag: "plain none", options: plainOptions, role: "", value: -1, index: -1, shown: "" },
                { tag: "other role", options: [{ label: "One", name: "n1", value: 1 }, { label: "Two", name: "n2", value: 2 }], role: "label", value: 2, index: 1, shown: "Two" },
            ]
        }

        function test_enumSelect(data) {
            var input = make(enumComponent, { koptions: data.options, ktextRole: data.role, kvalue: data.value })
            compare(boxOf(input).currentIndex, data.index)
            compare(boxOf(input).contentItem.text, data.shown)
            compare(input.kvalue, data.value)
        }

        function test_enumDefaults() {
            var input = make(enumComponent)
            compare(input.kvalue, -1)
            compare(input.ktextRole, "name")
            compare(input.koptions.length, 0)
            compare(boxOf(input).currentIndex, -1)
        }

        function openList(input) {
            var box = boxOf(input)
            mouseClick(input, 150, 16)
            tryCompare(box.popup, "opened", true)
            // The list takes its height once its entries exist.
            tryCompare(box.popup, "height", box.count * 32 + 4)
            return box
        }

        // The entries lie below the box, one row high each.
        function clickEntry(input, index) {
            mouseClick(input, 150, 32 + 1 + 32 * index + 16)
        }

        function test_enumClick_data() {
            return [
                { tag: "objects", options: objectOptions, role: "name", start: 10, entry: 2, value: 30, shown: "High" },
                { tag: "plain", options: plainOptions, role: "", start: 2, entry: 0, value: 0, shown: "Red" },
            ]
        }

        function test_enumClick(data) {
            var input = make(enumComponent, { koptions: data.options, ktextRole: data.role, kvalue: data.start, y: 20 })
            var box = openList(input)
            clickEntry(input, data.entry)
            tryCompare(box.popup, "visible", false)
            compare(input.kvalue, data.value)
            compare(box.currentIndex, data.entry)
            compare(box.contentItem.text, data.shown)
            compare(valueSpy.count, 1)
        }

        // A choice made with the keyboard is the user's too.
        function test_enumKeyboard_data() {
            return [
                { tag: "objects", options: objectOptions, role: "name", start: 10, value: 20 },
                { tag: "plain", options: plainOptions, role: "", start: 0, value: 1 },
            ]
        }

        function test_enumKeyboard(data) {
            var input = make(enumComponent, { koptions: data.options, ktextRole: data.role, kvalue: data.start })
            var box = boxOf(input)
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.currentIndex, 1)
            compare(input.kvalue, data.value)
            // Through the open list: arrow down, then Return.
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 2)
            compare(input.kvalue, data.options === objectOptions ? 30 : 2)
        }

        function test_enumDirectWriteAndInit() {
            var input = make(enumComponent, { koptions: objectOptions, kvalue: 10 })
            var box = boxOf(input)
            input.kvalue = 30
            compare(box.currentIndex, 0)
            input.init(30)
            compare(box.currentIndex, 0) // same value: nothing happens
            input.init(20)
            compare(box.currentIndex, 1)
            compare(box.contentItem.text, "Medium")
            input.model2view()
            compare(box.currentIndex, 1)
        }

        function test_enumOptionsChangeLater() {
            var input = make(enumComponent, { koptions: objectOptions, kvalue: 30 })
            compare(boxOf(input).currentIndex, 2)
            valueSpy.clear()
            input.koptions = [{ name: "X", value: 30 }]
            compare(input.kvalue, 30)
            compare(valueSpy.count, 0)
            input.model2view()
            compare(boxOf(input).currentIndex, 0)
            compare(boxOf(input).contentItem.text, "X")
        }

        function test_enumListLook() {
            var input = make(enumComponent, { koptions: objectOptions, kvalue: 20, y: 20 })
            var box = openList(input)
            var popup = box.popup
            compare(popup.y, 32)
            compare(popup.width, 100)
            compare(popup.height, 3 * 32 + 4) // no maximum: one row per entry
            compare(popup.padding, 1)
            compare(box.indicator.rotation, -180)
            mouseMove(input, 150, 32 + 1 + 16) // over the first entry
            tryCompare(box, "highlightedIndex", 0)
            waitForRendering(frame)
            var y0 = 20 + 32 + 1
            compare(pixel(104, y0 - 1), "#353547") // the list's border, a little brighter than #303040
            compare(pixel(190, y0 + 4), "#4e5a69") // highlighted
            compare(pixel(190, y0 + 32 + 4), "#141820") // current
            compare(pixel(190, y0 + 64 + 4), "#2d323c") // other
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(box.indicator.rotation, 0)
        }

        // More entries than the window can hold: the list stays inside the
        // window and scrolls, so the last entry can still be chosen.
        function test_enumLongListFitsWindow() {
            var options = []
            for (var i = 0; i < 30; ++i)
                options.push({ name: "Option " + i, value: i })
            var input = make(enumComponent, { koptions: options, kvalue: 0, y: 150 })
            var box = boxOf(input)
            mouseClick(input, 150, 16)
            tryCompare(box.popup, "opened", true)
            tryCompare(box.popup, "height", root.height)
            var top = box.popup.contentItem.mapToItem(root, 0, 0).y
            verify(top >= 0)
            verify(top + box.popup.contentItem.height <= root.height)
            for (var k = 0; k < 29; ++k)
                keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(box.popup, "visible", false)
            compare(input.kvalue, 29)
        }

        function test_enumEntryTexts() {
            var input = make(enumComponent, { koptions: plainOptions, ktextRole: "", kvalue: 1, y: 20 })
            var box = openList(input)
            var list = box.popup.contentItem.children[0]
            compare(list.count, 3)
            compare(list.itemAtIndex(0).contentItem.text, "Red")
            compare(list.itemAtIndex(2).contentItem.text, "Blue")
            compare(list.itemAtIndex(2).contentItem.leftPadding, 6)
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false)
        }

        function test_enumColours() {
            var input = make(enumComponent, { koptions: objectOptions, kvalue: 10 })
            var box = boxOf(input)
            waitForRendering(frame)
            compare(pixel(120, 4), "#303040")
            verify(Qt.colorEqual(box.contentItem.color, "#E5EAF3"))
            compare(box.contentItem.leftPadding, 12)
            compare(box.indicator.x, 100 - 24 - 8)
            mouseMove(input, 120, 16)
            tryVerify(function() { return pixel(120, 4) === "#404050" })
        }

        function test_enumReadOnly() {
            var input = make(enumComponent, { koptions: objectOptions, kvalue: 10, kreadonly: true })
            var box = boxOf(input)
            compare(box.enabled, false)
            mouseClick(input, 150, 16)
            compare(box.popup.visible, false)
            waitForRendering(frame)
            compare(pixel(120, 4), "#505050")
            verify(Qt.colorEqual(box.contentItem.color, "#6C6E72"))
            compare(input.kvalue, 10)
        }
    }
}
