// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

// The four buttons as a user sees them: colours read back from rendered
// pixels while hovering, pressing and disabling with the mouse functions.
Item {
    id: root
    width: 400
    height: 300

    // Opaque backdrop: a transparent face or border renders as this colour.
    Rectangle {
        id: stage
        width: root.width
        height: root.height
        color: "#141414"
    }

    // Low enough on the stage that a tooltip above the button stays on it.
    readonly property point origin: Qt.point(40, 160)

    Component { id: kbutton; KButton { text: "MW" } }
    Component { id: kbuttonSvg; KButtonSvg { iconSource: "qrc:/Controls/Icons/menu.svg" } }
    Component { id: kbuttonText; KButtonText { text: "MW" } }
    Component { id: kbuttonImage; KButtonImage { iconSource: "qrc:/Controls/Icons/menu.svg" } }
    // Sets an application might bind; every entry distinct so the index shows.
    FGBGBO {
        id: customSet
        fg: ["#00ff00", "#00ff01", "#00ff02", "#00ff03"]
        bg: ["#f56c6c", "#0000ff", "#0000fe", "#0000fd"]
        bo: ["#ff0000", "#ff0001", "#ff0002", "#ff0003"]
    }
    FGBGBO {
        id: distinctBackgrounds
        fg: ["#ff0000", "#ff0000", "#ff0000", "#ff0000"]
        bg: ["#101080", "#108010", "#801010", "#808010"]
    }

    TestCase {
        id: tc
        name: "Buttons"
        when: windowShown

        readonly property var components: ({ KButton: kbutton, KButtonSvg: kbuttonSvg,
                                             KButtonText: kbuttonText, KButtonImage: kbuttonImage })

        // Expected colours per state index (normal, hovered, pressed,
        // disabled); bo null means the border keeps its transparent start.
        readonly property var sets: ({
            scheme0: { fg: ["#cfd3dc", "#409eff", "#409eff", "#6c6e72"],
                       bg: ["#00000000", "#18222c", "#18222c", "#00000000"],
                       bo: ["#4c4d4f", "#213d5b", "#409eff", "#414243"] },
            scheme1: { fg: ["#ffffff", "#ffffff", "#ffffff", "#cfd3dc"],
                       bg: ["#409eff", "#3375b9", "#66b1ff", "#2a598a"],
                       bo: ["#409eff", "#3375b9", "#66b1ff", "#2a598a"] },
            scheme7: { fg: ["#409eff", "#ffffff", "#ffffff", "#2a598a"],
                       bg: ["#18222c", "#409eff", "#66b1ff", "#18222c"],
                       bo: ["#264b72", "#409eff", "#66b1ff", "#1d3043"] },
            scheme12: { fg: ["#409eff", "#2a598a", "#3782d0", "#6c6e72"],
                        bg: ["#00000000", "#00000000", "#00000000", "#00000000"],
                        bo: ["#00000000", "#00000000", "#00000000", "#00000000"] },
            icon: { fg: ["#cccccc", "#ffffff", "#cccccc", "#505050"],
                    bg: ["#00000000", "#3a3a3a", "#00000000", "#00000000"], bo: null },
            del: { fg: ["#cccccc", "#000000", "#000000", "#505050"],
                   bg: ["#00000000", "#ff6666", "#ff6666", "#00000000"], bo: null },
            text: { fg: ["#ffffff", "#ffffff", "#ffffff", "#505050"],
                    bg: ["#3b3b43", "#48484f", "#2f2f37", "#00000000"], bo: null }
        })
        readonly property var states: ["normal", "hovered", "pressed", "disabled"]

        function init() {
            failOnWarning(/.?/)
            park()
        }

        // ---- helpers ---------------------------------------------------

        function park() { mouseMove(stage, stage.width - 1, stage.height - 1) }

        function create(type, props) {
            var p = props || {}
            p.x = origin.x
            p.y = origin.y
            var b = createTemporaryObject(components[type], stage, p)
            verify(b, type)
            return b
        }

        // Puts the button into a state with the mouse (or `enabled`).
        function enter(b, state) {
            if (state === "hovered" || state === "pressed")
                mouseMove(b, b.width / 2, b.height / 2)
            if (state === "pressed")
                mousePress(b, b.width / 2, b.height / 2)
            if (state === "disabled")
                b.enabled = false
        }

        // What a colour looks like on the stage (sets are opaque or fully transparent).
        function seen(c) {
            c = Qt.color(c)
            return c.a === 0 ? stage.color : c
        }
        function distance(a, b) {
            a = Qt.color(a); b = Qt.color(b)
            return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
        }
        function hex(c) { return String(Qt.color(c)) }

        function compareColour(actual, expected, what, tolerance) {
            verify(distance(actual, expected) <= (tolerance || 0.02),
                   what + ": rendered " + hex(actual) + ", expected " + hex(expected))
        }

        // Pixel at button coordinates.
        function pixel(img, b, x, y) { return img.pixel(b.x + x, b.y + y) }

        // The ink of a label or icon: the pixel of the glyph area (the middle
        // of the button) that differs most from the face.
        function ink(img, b, face) {
            var best = face, bestDistance = -1
            for (var y = Math.floor(b.height / 4); y < Math.ceil(3 * b.height / 4); ++y) {
                for (var x = Math.floor(b.width / 4); x < Math.ceil(3 * b.width / 4); ++x) {
                    var c = pixel(img, b, x, y)
                    var d = distance(c, face)
                    if (d > bestDistance) {
                        best = c
                        bestDistance = d
                    }
                }
            }
            return best
        }

        // Counts pixels of a colour in the stage area above the button, where
        // the tooltip opens.
        function countAbove(img, b, colour) {
            var n = 0
            for (var y = Math.max(0, b.y - 80); y < b.y; ++y)
                for (var x = Math.max(0, b.x - 40); x < Math.min(stage.width, b.x + b.width + 120); ++x)
                    if (distance(img.pixel(x, y), colour) <= 0.02)
                        ++n
            return n
        }

        // ---- colours per state, rendered ------------------------------

        function test_colours_data() {
            var cases = [
                { type: "KButton", set: "scheme0", props: { kbuttonType: 0 } },
                { type: "KButton", set: "scheme1", props: { kbuttonType: 1 } },
                { type: "KButton", set: "scheme7", props: { kbuttonType: 7 } },
                { type: "KButton", set: "scheme12", props: { kbuttonType: 12 } },
                // the icon takes the label colour
                { type: "KButton", set: "scheme7", name: "icon", props: { kbuttonType: 7, text: "",
                                                   iconSource: "qrc:/Controls/Icons/menu.svg" } },
                { type: "KButtonSvg", set: "icon", props: {} },
                { type: "KButtonSvg", set: "del", props: { _kfgbgbo: KTheme.fgbgbo_delete } },
                // a set with border colours borders the icon button too
                { type: "KButtonSvg", set: "scheme7", props: { _kfgbgbo: KTheme._button7, kborderWidth: 1 } },
                { type: "KButtonText", set: "text", props: {} },
                { type: "KButtonText", set: "scheme1", props: { _kfgbgbo: KTheme._button1 } }
            ]
            var rows = []
            for (var i = 0; i < cases.length; ++i) {
                for (var s = 0; s < 4; ++s) {
                    var c = cases[i], set = sets[c.set]
                    rows.push({ tag: c.type + " " + (c.name ? c.name + " " : "") + c.set + " " + states[s],
                                type: c.type, props: c.props, state: states[s], index: s,
                                fg: set.fg[s], bg: set.bg[s], bo: set.bo ? set.bo[s] : null })
                }
            }
            return rows
        }

        function test_colours(data) {
            var b = create(data.type, data.props)
            enter(b, data.state)
            compare(b._kstate, data.index, "state index")
            var img = grabImage(stage)
            var face = seen(data.bg)
            compareColour(pixel(img, b, 4, 4), face, "background")
            // Without border colours the border stays transparent, so the
            // edge shows the face beneath it.
            var edge = data.bo !== null ? seen(data.bo) : face
            compareColour(pixel(img, b, 0, b.height / 2), edge, "left border")
            compareColour(pixel(img, b, b.width / 2, 0), edge, "top border")
            compareColour(ink(img, b, face), data.fg, "label or icon", 0.06)
            if (data.state === "pressed")
                mouseRelease(b, b.width / 2, b.height / 2)
        }

        // ---- one state rule through hover, press, release and disable ----

        function test_transitions_data() {
            return [
                { tag: "KButton", type: "KButton", props: { kbuttonType: 1 }, bg: sets.scheme1.bg },
                { tag: "KButtonSvg", type: "KButtonSvg", props: {}, bg: sets.icon.bg },
                { tag: "KButtonText", type: "KButtonText", props: {}, bg: sets.text.bg }
            ]
        }

        function test_transitions(data) {
            var b = create(data.type, data.props)
            var cx = b.width / 2, cy = b.height / 2
            function expectState(index, what) {
                tryCompare(b, "_kstate", index, 1000, what)
                compareColour(pixel(grabImage(stage), b, 4, 4), seen(data.bg[index]), what)
            }
            expectState(0, "start")
            mouseMove(b, cx, cy)
            expectState(1, "entered")
            mousePress(b, cx, cy)
            expectState(2, "pressed")
            mouseRelease(b, cx, cy)
            expectState(1, "released over the button")
            park()
            expectState(0, "left")
            mouseMove(b, cx, cy)
            mousePress(b, cx, cy)
            b.enabled = false
            expectState(3, "disabled while pressed")
            mouseRelease(b, cx, cy)
            b.enabled = true
            park()
            mouseMove(b, cx, cy)
            expectState(1, "enabled again and hovered")
            b.enabled = false
            expectState(3, "disabled while hovered")
            park()

            var created = create(data.type, { enabled: false })
            compare(created._kstate, 3, "created disabled")
        }

        // ---- icon size -------------------------------------------------

        function test_iconSize_data() {
            return [
                { tag: "KButtonSvg default 30 by 30", type: "KButtonSvg", props: {}, size: 30 },
                { tag: "KButtonSvg 20 by 20", type: "KButtonSvg", props: { iconWidth: 20, iconHeight: 20 }, size: 20 },
                { tag: "KButton default 30 by 30", type: "KButton",
                  props: { text: "", iconSource: "qrc:/Controls/Icons/menu.svg" }, size: 30 }
            ]
        }

        // menu.svg's bars span 18 by 12 of its 24 by 24 view box, so the drawn
        // bars measure 3/4 by 1/2 of the icon size, centred on the button.
        function test_iconSize(data) {
            var b = create(data.type, data.props)
            var img = grabImage(stage)
            var face = pixel(img, b, 1, 1)
            var left = b.width, right = -1, top = b.height, bottom = -1
            for (var y = 0; y < b.height; ++y) {
                for (var x = 0; x < b.width; ++x) {
                    if (distance(pixel(img, b, x, y), face) > 0.3) {
                        left = Math.min(left, x); right = Math.max(right, x)
                        top = Math.min(top, y); bottom = Math.max(bottom, y)
                    }
                }
            }
            verify(Math.abs(right - left + 1 - 0.75 * data.size) <= 1.5, "icon width " + (right - left + 1))
            verify(Math.abs(bottom - top + 1 - 0.5 * data.size) <= 1.5, "icon height " + (bottom - top + 1))
            verify(Math.abs((left + right + 1) / 2 - b.width / 2) <= 1, "centred horizontally")
            verify(Math.abs((top + bottom + 1) / 2 - b.height / 2) <= 1, "centred vertically")
        }

        // ---- the colour set and the explicit repaint ------------------

        function test_laterSet_data() {
            return [
                { tag: "kbuttonType, repaint by _ksetState()", change: "type", repaint: "call" },
                { tag: "kbuttonType, repaint by hover", change: "type", repaint: "hover" },
                { tag: "_kfgbgbo, repaint by _ksetState()", change: "set", repaint: "call" },
                { tag: "_kfgbgbo, repaint by hover", change: "set", repaint: "hover" }
            ]
        }

        // A new set is selected at once but shows only at the next state change.
        function test_laterSet(data) {
            var b = create("KButton", { kbuttonType: 0 })
            if (data.change === "type") {
                b.kbuttonType = 4
                compare(b._kfgbgbo, KTheme._button4)
            } else {
                b._kfgbgbo = customSet
            }
            var img = grabImage(stage)
            compareColour(pixel(img, b, 4, 4), stage.color, "background before the repaint")
            compareColour(pixel(img, b, 0, b.height / 2), "#4c4d4f", "border before the repaint")
            if (data.repaint === "call") {
                b._ksetState()
                img = grabImage(stage)
                compareColour(pixel(img, b, 4, 4), "#f56c6c", "background after _ksetState()")
            } else {
                mouseMove(b, b.width / 2, b.height / 2)
                img = grabImage(stage)
                compareColour(pixel(img, b, 4, 4), data.change === "type" ? "#b25252" : "#0000ff",
                              "background after hovering")
            }
        }

        function test_setWithoutBorder_data() {
            return [
                { tag: "KButton", type: "KButton" },
                { tag: "KButtonText", type: "KButtonText" }
            ]
        }

        // fgbgbo_icon has no border colours: the border stays transparent in
        // every state, so the edge looks like the face.
        function test_setWithoutBorder(data) {
            for (var s = 0; s < 4; ++s) {
                var b = create(data.type, { _kfgbgbo: KTheme.fgbgbo_icon })
                enter(b, states[s])
                compare(b._kbocolor, KTheme.color_transparent, states[s])
                var img = grabImage(stage)
                compareColour(pixel(img, b, 0, b.height / 2), pixel(img, b, 4, 4), states[s])
                if (states[s] === "pressed")
                    mouseRelease(b, b.width / 2, b.height / 2)
                park()
                b.destroy()
            }
        }

        // An unknown scheme number is reported by the engine; the button keeps its set.
        function test_unknownScheme() {
            var b = create("KButton", { kbuttonType: 1 })
            ignoreWarning(/Unable to assign \[undefined\]/)
            b.kbuttonType = 13
            compare(b._kfgbgbo, KTheme._button1)
            mouseMove(b, b.width / 2, b.height / 2)
            compareColour(pixel(grabImage(stage), b, 4, 4), "#3375b9", "hovered background")
        }

        // ---- KButtonImage: a binding, index 2 meaning selected ----------

        function test_image_data() {
            var distinct = ["#101080", "#108010", "#801010", "#808010"]
            return [
                { tag: "normal", distinct: true, hover: false, selected: false, enabled: true, bg: distinct[0] },
                { tag: "hovered", distinct: true, hover: true, selected: false, enabled: true, bg: distinct[1] },
                { tag: "selected", distinct: true, hover: false, selected: true, enabled: true, bg: distinct[2] },
                { tag: "selected and hovered", distinct: true, hover: true, selected: true, enabled: true, bg: distinct[2] },
                { tag: "disabled", distinct: true, hover: false, selected: false, enabled: false, bg: distinct[3] },
                { tag: "disabled and selected", distinct: true, hover: true, selected: true, enabled: false, bg: distinct[3] },
                { tag: "fgbgbo_icon normal", distinct: false, hover: false, selected: false, enabled: true, bg: "#00000000" },
                { tag: "fgbgbo_icon hovered", distinct: false, hover: true, selected: false, enabled: true, bg: "#3a3a3a" },
                { tag: "fgbgbo_icon selected and hovered", distinct: false, hover: true, selected: true, enabled: true, bg: "#00000000" },
                { tag: "fgbgbo_icon disabled", distinct: false, hover: true, selected: false, enabled: false, bg: "#00000000" }
            ]
        }

        function test_image(data) {
            var props = { kselected: data.selected, enabled: data.enabled }
            if (data.distinct)
                props._kfgbgbo = distinctBackgrounds
            var b = create("KButtonImage", props)
            if (data.hover)
                mouseMove(b, b.width / 2, b.height / 2)
            var img = grabImage(stage)
            compareColour(pixel(img, b, 4, 4), seen(data.bg), "background")
            // no border: the edge is the face
            compareColour(pixel(img, b, 0, b.height / 2), seen(data.bg), "edge")
            // the image keeps its own (black) colours; fg is never applied
            compareColour(pixel(img, b, b.width / 2, b.height / 2), "#000000", "image", 0.06)
        }

        // Its colour is a binding: a new set shows without any state change.
        function test_image_newSetShowsAtOnce() {
            var b = create("KButtonImage")
            b._kfgbgbo = KTheme.fgbgbo_delete
            mouseMove(b, b.width / 2, b.height / 2)
            compareColour(pixel(grabImage(stage), b, 4, 4), "#ff6666", "hovered with fgbgbo_delete")
            b._kfgbgbo = KTheme.fgbgbo_update
            compareColour(pixel(grabImage(stage), b, 4, 4), "#ffffff", "after switching to fgbgbo_update")
        }

        // ---- tooltip -------------------------------------------------

        function test_tooltip_data() {
            return [
                { tag: "KButton with tip", type: "KButton", tip: "Hint", selected: false, shown: true },
                { tag: "KButton without tip", type: "KButton", tip: "", selected: false, shown: false },
                { tag: "KButtonSvg with tip", type: "KButtonSvg", tip: "Hint", selected: false, shown: true },
                { tag: "KButtonSvg without tip", type: "KButtonSvg", tip: "", selected: false, shown: false },
                { tag: "KButtonImage with tip", type: "KButtonImage", tip: "Hint", selected: false, shown: true },
                { tag: "KButtonImage without tip", type: "KButtonImage", tip: "", selected: false, shown: false },
                { tag: "KButtonImage selected", type: "KButtonImage", tip: "Hint", selected: true, shown: false }
            ]
        }

        function test_tooltip(data) {
            var b = create(data.type, { ktip: data.tip, kselected: data.selected })
            compare(countAbove(grabImage(stage), b, "#000000"), 0, "no tooltip before hovering")
            mouseMove(b, b.width / 2, b.height / 2)
            if (data.shown) {
                // black face, #a0a0a0 frame, text in the theme's text colour
                tryVerify(function() { return countAbove(grabImage(stage), b, "#000000") > 20 }, 1000,
                          "tooltip face")
                var img = grabImage(stage)
                verify(countAbove(img, b, "#a0a0a0") > 8, "tooltip frame")
                verify(countAbove(img, b, KTheme.text_color) > 0, "tooltip text")
                park()
                tryVerify(function() { return countAbove(grabImage(stage), b, "#000000") === 0 }, 1000,
                          "tooltip closes when the pointer leaves")
            } else {
                wait(50)
                compare(countAbove(grabImage(stage), b, "#000000"), 0, "no tooltip while hovered")
            }
        }

        function tipShown(b) { return countAbove(grabImage(stage), b, "#000000") > 20 }

        function test_tooltipLater_data() {
            return [
                { tag: "KButton", type: "KButton" },
                { tag: "KButtonSvg", type: "KButtonSvg" },
                { tag: "KButtonImage", type: "KButtonImage" }
            ]
        }

        // The tip is made when it is first needed: a tip given while the
        // pointer rests on the button, taken away, and shown on every new hover.
        function test_tooltipLater(data) {
            var b = create(data.type)
            mouseMove(b, b.width / 2, b.height / 2)
            wait(50)
            verify(!tipShown(b), "no tip before one is given")
            b.ktip = "Later"
            tryVerify(function() { return tipShown(b) }, 1000, "tip given while hovered")
            var img = grabImage(stage)
            verify(countAbove(img, b, "#a0a0a0") > 8, "tooltip frame")
            verify(countAbove(img, b, KTheme.text_color) > 0, "tooltip text")
            b.ktip = ""
            tryVerify(function() { return !tipShown(b) }, 1000, "tip taken away while hovered")
            b.ktip = "Again"
            tryVerify(function() { return tipShown(b) }, 1000, "tip given back")
            for (var i = 0; i < 2; ++i) {
                park()
                tryVerify(function() { return !tipShown(b) }, 1000, "closed on leaving, round " + i)
                mouseMove(b, b.width / 2, b.height / 2)
                tryVerify(function() { return tipShown(b) }, 1000, "open on hovering again, round " + i)
            }
        }

        function test_tooltipWhileSelected_data() {
            return [
                { tag: "KButton", type: "KButton", shown: true },
                { tag: "KButtonSvg", type: "KButtonSvg", shown: true },
                { tag: "KButtonImage", type: "KButtonImage", shown: false }
            ]
        }

        // Selection and tip share their lazily made items: each still follows
        // its own rule when the other comes and goes.
        function test_tooltipWhileSelected(data) {
            var b = create(data.type, { ktip: "Hint", kselected: true })
            mouseMove(b, b.width / 2, b.height / 2)
            if (data.shown)
                tryVerify(function() { return tipShown(b) }, 1000, "tip over a selected button")
            else {
                wait(50)
                verify(!tipShown(b), "no tip over a selected image button")
            }
            b.kselected = false
            tryVerify(function() { return tipShown(b) }, 1000, "tip after unselecting while hovered")
            var img = grabImage(stage)
            compareColour(pixel(img, b, 4, b.height - 2), pixel(img, b, 4, 4), "bar gone after unselecting")
            b.kselected = true
            compareColour(pixel(grabImage(stage), b, 4, b.height - 2), "#18aae2", "bar back while hovered")
            park()
            tryVerify(function() { return !tipShown(b) }, 1000, "tip closes on leaving")
            compareColour(pixel(grabImage(stage), b, 4, b.height - 2), "#18aae2", "bar stays after leaving")
            b.kselected = false
            img = grabImage(stage)
            compareColour(pixel(img, b, 4, b.height - 2), pixel(img, b, 4, 4), "bar gone after unselecting")
        }

        // ---- selection bar -------------------------------------------

        function test_selectionBar_data() {
            return [
                { tag: "KButton", type: "KButton", props: { kbuttonType: 1 } },
                { tag: "KButtonSvg", type: "KButtonSvg", props: {} },
                { tag: "KButtonImage", type: "KButtonImage", props: {} }
            ]
        }

        // A 4-pixel #18AAE2 bar along the bottom; the colours stay as they are.
        function test_selectionBar(data) {
            var plain = create(data.type, data.props)
            var before = grabImage(stage)
            var face = pixel(before, plain, 4, 4)
            compareColour(pixel(before, plain, 4, plain.height - 2), face, "no bar unselected")
            plain.kselected = true
            var img = grabImage(stage)
            var h = plain.height
            for (var y = h - 4; y < h; ++y) {
                compareColour(pixel(img, plain, 0, y), "#18aae2", "bar at the left, row " + y)
                compareColour(pixel(img, plain, plain.width - 1, y), "#18aae2", "bar at the right, row " + y)
            }
            compareColour(pixel(img, plain, 4, h - 6), face, "face above the bar")
            compareColour(pixel(img, plain, 4, 4), face, "face unchanged")
            if (plain._kstate !== undefined)
                compare(plain._kstate, 0)
        }

        // ---- KButtonText label placement and clicks ---------------------

        function label(b) {
            for (var i = 0; i < b.children.length; ++i)
                if (b.children[i].text !== undefined)
                    return b.children[i]
            return null
        }

        function test_textPos_data() {
            return [
                { tag: "centred", textPos: 0, text: "MW" },
                { tag: "left", textPos: 1, text: "MW" },
                { tag: "any other value is left", textPos: 7, text: "MW" },
                { tag: "wider than the button overflows both sides", textPos: 0,
                  text: "A label much wider than the button" }
            ]
        }

        function test_textPos(data) {
            var b = create("KButtonText", { textPos: data.textPos, text: data.text })
            var l = label(b)
            verify(l)
            if (data.textPos === 0)
                compare(l.x, (b.width - l.implicitWidth) / 2)
            else
                compare(l.x, 5)
            if (data.text.length > 10)
                verify(l.x < 0 && l.x + l.implicitWidth > b.width)
            compare(l.y, (b.height - l.height) / 2)
        }

        function test_clicks_data() {
            return [
                { tag: "KButtonText left", type: "KButtonText", button: Qt.LeftButton, count: 1 },
                { tag: "KButtonText right", type: "KButtonText", button: Qt.RightButton, count: 0 },
                { tag: "KButtonImage left", type: "KButtonImage", button: Qt.LeftButton, count: 1 },
                { tag: "KButtonImage right", type: "KButtonImage", button: Qt.RightButton, count: 0 },
                { tag: "KButton left", type: "KButton", button: Qt.LeftButton, count: 1 }
            ]
        }

        function test_clicks(data) {
            var b = create(data.type)
            var spy = createTemporaryObject(signalSpyComponent, tc, { target: b, signalName: "clicked" })
            mouseMove(b, b.width / 2, b.height / 2)
            mouseClick(b, b.width / 2, b.height / 2, data.button)
            compare(spy.count, data.count)
        }

        Component { id: signalSpyComponent; SignalSpy {} }

        // ---- interface -----------------------------------------------

        function test_defaults_data() {
            return [
                { tag: "KButton", type: "KButton",
                  values: { width: 80, height: 40, padding: 0, kbuttonType: 0, kborderWidth: 1, kborderRadius: 2,
                            iconWidth: 30, iconHeight: 30, iconSource: "", ktip: "", kselected: false } },
                { tag: "KButtonSvg", type: "KButtonSvg",
                  values: { width: 40, height: 40, padding: 0, kborderWidth: 0, kborderRadius: 2,
                            iconWidth: 30, iconHeight: 30, ktip: "", kselected: false } },
                { tag: "KButtonText", type: "KButtonText",
                  values: { width: 100, height: 30, textPos: 0, kborderWidth: 1, kborderRadius: 2 } },
                { tag: "KButtonImage", type: "KButtonImage",
                  values: { width: 40, height: 40, iconWidth: 20, iconHeight: 32, ktip: "", kselected: false } }
            ]
        }

        function test_defaults(data) {
            var b = createTemporaryObject(components[data.type], stage)
            for (var key in data.values)
                compare(b[key], data.values[key], key)
        }

        function test_svgHasNoSchemeNumber() {
            var b = create("KButtonSvg")
            compare(b.kbuttonType, undefined)
            var failed = false
            try {
                Qt.createQmlObject("import Korel 1.0; KButtonSvg { kbuttonType: 1 }", stage)
            } catch (e) {
                failed = true
            }
            verify(failed, "kbuttonType on KButtonSvg is an error of the using document")
        }
    }
}
