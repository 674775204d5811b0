// styles: Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

// The standard controls under Korel.Style as a user sees them: the colours
// of their faces, text and indicators read back from rendered pixels in
// each state, text contrast, and the behaviour a style most often breaks.
Item {
    id: root
    width: 640
    height: 480

    // Opaque stage in the window colour: what a transparent face shows.
    Rectangle {
        id: stage
        width: root.width
        height: root.height
        color: KTheme.background_color
    }

    Component { id: button; Button { text: "MW" } }
    Component { id: highlightedButton; Button { text: "MW"; highlighted: true } }
    Component { id: flatButton; Button { text: "MW"; flat: true } }
    Component { id: roundButton; RoundButton { text: "MW" } }
    Component { id: toolButton; ToolButton { text: "MW" } }
    Component { id: delayButton; DelayButton { text: "MW" } }
    Component { id: checkBox; CheckBox { text: "MW" } }
    Component { id: radioButton; RadioButton { text: "MW" } }
    Component { id: switchControl; Switch { text: "MW" } }
    Component { id: textField; TextField { text: "MW" } }
    Component { id: textArea; TextArea { text: "MW"; width: 120; height: 60 } }
    Component { id: label; Label { text: "MW"; font.pixelSize: 24 } }
    Component { id: comboBox; ComboBox { model: ["MW", "B"] } }
    Component { id: spinBox; SpinBox { value: 5 } }
    Component { id: slider; Slider { value: 0.5 } }
    Component { id: progressBar; ProgressBar { value: 0.5 } }
    Component { id: itemDelegate; ItemDelegate { text: "MW"; width: 160 } }
    Component { id: checkDelegate; CheckDelegate { text: "MW"; width: 160 } }
    Component { id: radioDelegate; RadioDelegate { text: "MW"; width: 160 } }
    Component { id: switchDelegate; SwitchDelegate { text: "MW"; width: 160 } }
    Component { id: tabButton; TabButton { text: "MW"; width: 100 } }
    Component { id: toolBar; ToolBar { width: 160 } }
    Component { id: menuBar; MenuBar { width: 160; Menu { title: "MW" } } }
    Component { id: menuBarItem; MenuBarItem { text: "MW" } }
    Component { id: menuItem; MenuItem { text: "MW" } }
    Component { id: pane; Pane { width: 100; height: 60 } }
    Component { id: frame; Frame { width: 100; height: 60 } }
    Component { id: groupBox; GroupBox { title: "MW"; width: 100; height: 80 } }
    Component { id: page; Page { width: 100; height: 60 } }
    Component { id: toolTip; ToolTip { text: "MW"; visible: true } }

    TestCase {
        name: "StyleColours"
        when: windowShown

        property var control: null

        function init() {
            failOnWarning(/.?/)
        }
        function cleanup() {
            if (control)
                control.destroy()
            control = null
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function hex(c) { return String(c).toLowerCase() }
        function channel(c) { return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
        function luminance(c) {
            c = Qt.lighter(c, 1.0) // a colour text as a colour
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b) }
        function contrast(a, b) {
            var la = luminance(a), lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        // The pixel inside the item's rectangle that differs most from `against`.
        function strongest(img, item, against) {
            var best = against, most = 1, seen = {}
            var p = item.mapToItem(stage, 0, 0)
            for (var x = Math.max(0, p.x); x < Math.min(stage.width, p.x + item.width); ++x) {
                for (var y = Math.max(0, p.y); y < Math.min(stage.height, p.y + item.height); ++y) {
                    var c = img.pixel(x, y)
                    var key = String(c)
                    if (seen[key])
                        continue
                    seen[key] = true
                    var k = contrast(c, against)
                    if (k > most) {
                        most = k
                        best = c
                    }
                }
            }
            return best
        }
        function pixelOf(img, item, x, y) {
            var p = item.mapToItem(stage, x, y)
            return img.pixel(Math.round(p.x), Math.round(p.y))
        }
        function put(state) {
            var c = control
            // A popup is drawn by its items; the pointer and the frame wait go to its face.
            var face = c.opened !== undefined ? c.background : c
            if (state === "disabled")
                c.enabled = false
            else if (state === "checked")
                c.checked = true
            else if (state === "highlighted")
                c.highlighted = true
            else if (state === "focused")
                c.forceActiveFocus(Qt.TabFocusReason)
            if (state === "hovered" || state === "pressed")
                mouseMove(face, face.width / 2, face.height / 2)
            if (state === "pressed")
                mousePress(face, face.width / 2, face.height / 2)
            // A switch's knob slides to its place.
            if (state === "checked" && c.visualPosition !== undefined)
                wait(400)
            waitForRendering(face)
        }

        // `at` is a point inside the part sampled: "face" the control,
        // "indicator", "handle", "up" (the spin box's up button) or "background".
        function test_colours_data() {
            var t = KTheme
            var s = t._button0.bg, b = t._button0.bo
            return [
                { tag: "Button normal", make: button, state: "", part: "face", at: [4, 4], want: t.background_color },
                { tag: "Button hovered", make: button, state: "hovered", part: "face", at: [4, 4], want: t._button0.bg[1] },
                { tag: "Button pressed", make: button, state: "pressed", part: "face", at: [4, 4], want: t._button0.bg[2] },
                { tag: "Button pressed border", make: button, state: "pressed", part: "face", at: [0, 10], want: t._button0.bo[2] },
                { tag: "Button normal border", make: button, state: "", part: "face", at: [0, 10], want: t._button0.bo[0] },
                { tag: "Button focused", make: button, state: "focused", part: "face", at: [0, 10], want: t.color_primary_light_3 },
                { tag: "Button highlighted", make: highlightedButton, state: "", part: "face", at: [4, 4], want: t._button1.bg[0] },
                { tag: "Button highlighted hovered", make: highlightedButton, state: "hovered", part: "face", at: [4, 4], want: t._button1.bg[1] },
                { tag: "Button highlighted disabled", make: highlightedButton, state: "disabled", part: "face", at: [4, 4], want: t._button1.bg[3] },
                { tag: "Button flat hovered border", make: flatButton, state: "hovered", part: "face", at: [0, 10], want: t._button6.bo[1] },
                { tag: "RoundButton hovered", make: roundButton, state: "hovered", part: "face", at: [20, 3], want: t._button0.bg[1] },
                { tag: "ToolButton hovered", make: toolButton, state: "hovered", part: "face", at: [4, 4], want: t.fgbgbo_icon.bg[1] },
                { tag: "ToolButton checked", make: toolButton, state: "checked", part: "face", at: [4, 4], want: t.fgbgbo_icon.bg[1] },
                { tag: "DelayButton hovered", make: delayButton, state: "hovered", part: "face", at: [4, 4], want: t._button0.bg[1] },
                { tag: "CheckBox normal", make: checkBox, state: "", part: "indicator", at: [3, 3], want: t.color_white },
                { tag: "CheckBox hovered", make: checkBox, state: "hovered", part: "indicator", at: [3, 3], want: t.color_primary_light_9 },
                { tag: "CheckBox pressed", make: checkBox, state: "pressed", part: "indicator", at: [3, 3], want: t.color_primary_light_7 },
                { tag: "CheckBox checked", make: checkBox, state: "checked", part: "indicator", at: [14, 14], want: t.color_primary },
                { tag: "CheckBox disabled", make: checkBox, state: "disabled", part: "indicator", at: [3, 3], want: t.text_color_disabled },
                { tag: "CheckBox focused", make: checkBox, state: "focused", part: "indicator", at: [0, 14], want: t.color_primary_light_3 },
                { tag: "RadioButton normal", make: radioButton, state: "", part: "indicator", at: [5, 14], want: t.color_white },
                { tag: "RadioButton checked", make: radioButton, state: "checked", part: "indicator", at: [14, 14], want: t.color_primary },
                { tag: "RadioButton hovered", make: radioButton, state: "hovered", part: "indicator", at: [5, 14], want: t.color_primary_light_9 },
                { tag: "Switch checked track", make: switchControl, state: "checked", part: "indicator", at: [4, 14], want: t.color_primary },
                { tag: "Switch normal track", make: switchControl, state: "", part: "indicator", at: [52, 14], want: t.border_color_darker },
                { tag: "TextField normal", make: textField, state: "", part: "face", at: [4, 4], want: t.input_colors4[0] },
                { tag: "TextField hovered", make: textField, state: "hovered", part: "face", at: [4, 4], want: t.input_colors4[1] },
                { tag: "TextField focused", make: textField, state: "focused", part: "face", at: [4, 4], want: t.input_colors4[2] },
                { tag: "TextField focused frame", make: textField, state: "focused", part: "face", at: [0, 10], want: t.color_primary_light_3 },
                { tag: "TextField disabled", make: textField, state: "disabled", part: "face", at: [4, 4], want: t.input_colors4[3] },
                { tag: "TextArea normal", make: textArea, state: "", part: "face", at: [4, 4], want: t.input_colors4[0] },
                { tag: "ComboBox normal", make: comboBox, state: "", part: "face", at: [4, 4], want: t.input_colors4[0] },
                { tag: "ComboBox hovered", make: comboBox, state: "hovered", part: "face", at: [4, 4], want: t.input_colors4[1] },
                { tag: "SpinBox normal", make: spinBox, state: "", part: "face", at: [70, 4], want: t.input_colors4[0] },
                { tag: "SpinBox up hovered", make: spinBox, state: "", part: "up", at: [4, 4], want: t.fill_color_2 },
                { tag: "Slider handle", make: slider, state: "", part: "handle", at: [14, 14], want: t.color_white },
                { tag: "ProgressBar fill", make: progressBar, state: "", part: "face", at: [4, 3], want: t.color_primary },
                { tag: "ItemDelegate hovered", make: itemDelegate, state: "hovered", part: "face", at: [4, 4], want: t.form_colors4[1] },
                { tag: "ItemDelegate pressed", make: itemDelegate, state: "pressed", part: "face", at: [4, 4], want: t.form_colors4[2] },
                { tag: "ItemDelegate highlighted", make: itemDelegate, state: "highlighted", part: "face", at: [4, 4], want: t.form_colors4[3] },
                { tag: "ItemDelegate focused", make: itemDelegate, state: "focused", part: "face", at: [0, 10], want: t.color_primary_light_3 },
                { tag: "CheckDelegate hovered", make: checkDelegate, state: "hovered", part: "face", at: [4, 4], want: t.form_colors4[1] },
                { tag: "RadioDelegate highlighted", make: radioDelegate, state: "highlighted", part: "face", at: [4, 4], want: t.form_colors4[3] },
                { tag: "SwitchDelegate pressed", make: switchDelegate, state: "pressed", part: "face", at: [4, 4], want: t.form_colors4[2] },
                { tag: "TabButton normal", make: tabButton, state: "", part: "face", at: [4, 4], want: t.tab_colors4[0] },
                { tag: "TabButton hovered", make: tabButton, state: "hovered", part: "face", at: [4, 4], want: t.tab_colors4[1] },
                { tag: "TabButton checked", make: tabButton, state: "checked", part: "face", at: [4, 4], want: t.tab_colors4[2] },
                { tag: "ToolBar", make: toolBar, state: "", part: "face", at: [4, 4], want: t.fill_color_1 },
                { tag: "MenuBar", make: menuBar, state: "", part: "face", at: [4, 4], want: t.fill_color_1 },
                { tag: "MenuBarItem highlighted", make: menuBarItem, state: "highlighted", part: "face", at: [4, 4], want: t.dropdown_colors4[1] },
                { tag: "MenuItem highlighted", make: menuItem, state: "highlighted", part: "face", at: [4, 4], want: t.dropdown_colors4[1] },
                { tag: "MenuItem pressed", make: menuItem, state: "pressed", part: "face", at: [4, 4], want: t.dropdown_colors4[2] },
                { tag: "Pane", make: pane, state: "", part: "face", at: [4, 4], want: t.background_color },
                { tag: "Frame border", make: frame, state: "", part: "face", at: [0, 10], want: t.border_color },
                { tag: "GroupBox border", make: groupBox, state: "", part: "background", at: [0, 10], want: t.border_color },
                { tag: "Page", make: page, state: "", part: "face", at: [4, 4], want: t.background_color },
                { tag: "ToolTip", make: toolTip, state: "", part: "background", at: [3, 3], want: t.color_black },
                { tag: "ToolTip frame", make: toolTip, state: "", part: "background", at: [0, 6], want: t.border_color_darker },
                { tag: "CheckDelegate checked", make: checkDelegate, state: "checked", part: "indicator", at: [14, 14], want: t.color_primary },
                { tag: "CheckDelegate box", make: checkDelegate, state: "", part: "indicator", at: [3, 3], want: t.color_white },
                { tag: "RadioDelegate checked", make: radioDelegate, state: "checked", part: "indicator", at: [14, 14], want: t.color_primary }
            ]
        }
        function test_colours(data) {
            control = data.make.createObject(stage, { x: 20, y: 20 })
            verify(control)
            put(data.state)
            var img = grabImage(stage)
            var part = data.part === "indicator" ? control.indicator
                     : data.part === "handle" ? control.handle
                     : data.part === "up" ? control.up.indicator
                     : data.part === "background" ? control.background
                     : control
            var got = pixelOf(img, part, data.at[0], data.at[1])
            compare(hex(got), hex(data.want))
            if (data.state === "pressed")
                mouseRelease(control, control.width / 2, control.height / 2)
        }

        // Under LayoutMirroring the indicator moves to the other side.
        function test_mirroring_data() {
            return [
                { tag: "CheckBox", make: checkBox }, { tag: "RadioButton", make: radioButton },
                { tag: "Switch", make: switchControl }, { tag: "CheckDelegate", make: checkDelegate },
                { tag: "RadioDelegate", make: radioDelegate }, { tag: "SwitchDelegate", make: switchDelegate },
                { tag: "ComboBox", make: comboBox }
            ]
        }
        function test_mirroring(data) {
            control = data.make.createObject(stage, { x: 20, y: 20, width: 200 })
            var left = control.indicator.x + control.indicator.width / 2 < control.width / 2
            control.LayoutMirroring.enabled = true
            compare(control.indicator.x + control.indicator.width / 2 < control.width / 2, !left)
        }

        // Text reads at 4.5:1 against what it is drawn on, in every state but disabled.
        function test_contrast_data() {
            var rows = []
            var makes = [["Button", button], ["highlighted Button", highlightedButton], ["flat Button", flatButton],
                         ["RoundButton", roundButton], ["ToolButton", toolButton], ["DelayButton", delayButton],
                         ["CheckBox", checkBox], ["RadioButton", radioButton], ["Switch", switchControl],
                         ["TextField", textField], ["TextArea", textArea], ["Label", label], ["ComboBox", comboBox],
                         ["SpinBox", spinBox], ["ItemDelegate", itemDelegate], ["CheckDelegate", checkDelegate],
                         ["RadioDelegate", radioDelegate], ["SwitchDelegate", switchDelegate], ["TabButton", tabButton],
                         ["MenuBarItem", menuBarItem], ["MenuItem", menuItem], ["ToolTip", toolTip]]
            var states = ["", "hovered", "pressed", "checked", "highlighted", "focused"]
            for (var i = 0; i < makes.length; ++i)
                for (var j = 0; j < states.length; ++j)
                    rows.push({ tag: makes[i][0] + " " + (states[j] || "normal"), make: makes[i][1], state: states[j] })
            return rows
        }
        function test_contrast(data) {
            control = data.make.createObject(stage, { x: 20, y: 20 })
            var writable = control.hasOwnProperty(data.state) && control.checkable !== false
            if (data.state === "highlighted")
                writable = ["ComboBox"].indexOf(data.tag.split(" ")[0]) < 0 && control.highlighted !== undefined
            if ((data.state === "checked" || data.state === "highlighted") && !writable
                    || control.opened !== undefined && data.state !== "")
                skip("no such state")
            put(data.state)
            var img = grabImage(stage)
            // Text controls are their own text.
            var text = control.contentItem || control
            // The backdrop behind the text: the face at the text's corner.
            var under = pixelOf(img, text, 2, 2)
            var ink = strongest(img, text, under)
            verify(contrast(ink, under) >= 4.5,
                   "text " + ink + " on " + under + ": " + contrast(ink, under).toFixed(2))
            if (data.state === "pressed")
                mouseRelease(control, control.width / 2, control.height / 2)
        }

        // The focus frame stands out at 3:1 from the window around it.
        function test_focusContrast() {
            verify(contrast(KTheme.color_primary_light_3, KTheme.background_color) >= 3)
            verify(contrast(KTheme.color_primary_light_3, KTheme.input_colors4[2]) >= 3)
            verify(contrast(KTheme.color_primary_light_3, KTheme.form_colors4[3]) >= 3)
        }
    }

    // A window with one of every type, and the parts the behaviour checks use.
    Component {
        id: everything
        ApplicationWindow {
            id: win
            width: 800
            height: 600
            visible: true
            property alias fileMenu: fileMenu
            property alias spin: spin
            property alias scroll: scroll
            property alias split: split
            menuBar: MenuBar {
                id: bar
                Menu { id: fileMenu; title: "File"; MenuItem { text: "Open" } MenuSeparator {} MenuItem { text: "Quit" } }
            }
            header: ToolBar { Row { ToolButton { text: "T" } ToolSeparator {} } }
            footer: TabBar { TabButton { text: "A" } TabButton { text: "B" } }
            Flow {
                width: parent.width
                SpinBox { id: spin; value: 5 }
                ScrollView {
                    id: scroll
                    width: 100
                    height: 60
                    Column { Repeater { model: 20; Label { text: "Line " + index } } }
                }
                SplitView {
                    id: split
                    width: 200
                    height: 60
                    Rectangle { implicitWidth: 100; SplitView.minimumWidth: 20; color: "black" }
                    Rectangle { implicitWidth: 100; color: "gray" }
                }
                BusyIndicator {} Dial {} Frame {} GroupBox { title: "G" } PageIndicator { count: 3 }
                Pane {} Page {} ProgressBar {} RangeSlider {} ScrollIndicator {} Slider {} StackView {}
                SwipeDelegate { text: "S" } SwipeView { Label { text: "S" } } Tumbler { model: 3 }
                TextArea {} TextField {} DelayButton {} RoundButton {} ComboBox { model: ["A"] }
                DayOfWeekRow {} MonthGrid {} WeekNumberColumn {}
                DialogButtonBox { standardButtons: DialogButtonBox.Ok }
            }
            Popup { visible: true } Dialog { visible: true; title: "D" } Drawer {}
            ToolTip { visible: true; text: "MW"; x: 300; y: 300 }
        }
    }

    TestCase {
        name: "StyleBehaviour"
        when: windowShown

        property var win: null

        function init() {
            failOnWarning(/.?/)
            win = everything.createObject(null)
            verify(win)
            waitForRendering(win.contentItem)
        }
        function cleanup() {
            win.destroy()
            win = null
        }

        function test_menuOpensUnderItsItemAndClosesOnEscape() {
            var item = win.menuBar.itemAt(0)
            mouseMove(item, item.width / 2, item.height / 2)
            mouseClick(item, item.width / 2, item.height / 2)
            tryVerify(function() { return win.fileMenu.opened })
            var under = item.mapToItem(null, 0, item.height)
            var top = win.fileMenu.contentItem.mapToItem(null, 0, 0)
            verify(Math.abs(top.y - under.y) <= win.fileMenu.topPadding + 2, "menu top " + top.y + ", item bottom " + under.y)
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !win.fileMenu.visible })
        }

        // Plain items that read the window's palette get the theme's colours.
        function test_windowPalette() {
            compare(win.palette.window, KTheme.background_color)
            compare(win.palette.windowText, KTheme.text_color)
            compare(win.palette.base, Qt.lighter(KTheme.input_colors4[0], 1.0))
            compare(win.palette.highlight, KTheme.form_colors4[3])
        }

        function test_spinBoxStepsByKeys() {
            win.spin.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(win.spin.value, 6)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(win.spin.value, 4)
        }

        function test_scrollViewScrolls() {
            var flick = win.scroll.contentItem
            mouseWheel(win.scroll, 50, 30, 0, -120)
            tryVerify(function() { return flick.contentY > 0 })
        }

        function test_splitHandleDrags() {
            var first = win.split.itemAt(0)
            var before = first.width
            // The handle sits right after the first item.
            var x = before + 3
            mouseMove(win.split, x, 30)
            mousePress(win.split, x, 30)
            mouseMove(win.split, x - 40, 30)
            mouseRelease(win.split, x - 40, 30)
            verify(first.width < before - 20, "width " + first.width + " after drag from " + before)
        }
    }
}
