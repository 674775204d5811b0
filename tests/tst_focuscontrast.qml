import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0
import KorelDemo 1.0

// Keyboard focus must be seen: what Tab focus changes on screen (the focus
// indicator) reaches a contrast of at least 3:1 against the colours beside
// it, in every button scheme and on every control that takes Tab. Measured
// from the rendered pixels: the pixels that Tab focus changes, in their most
// common colour, against the unchanged pixels that touch them.
Item {
    id: root
    width: 500
    height: 200

    Item {
        id: start
        focus: true
    }

    // The theme's page colour around the control, opaque, so a grab shows
    // exactly what the user sees.
    Rectangle {
        id: stage
        x: 20
        y: 20
        width: 440
        height: 80
        color: KTheme.background_color
    }

    Component { id: kbutton; KButton { x: 20; y: 20; text: "Apply" } }
    Component { id: kbuttonSvg; KButtonSvg { x: 20; y: 20; iconSource: "qrc:/Controls/Icons/menu.svg" } }
    Component { id: kbuttonText; KButtonText { x: 20; y: 20; text: "More" } }
    Component { id: kbuttonImage; KButtonImage { x: 20; y: 20; iconSource: "qrc:/Controls/Icons/menu.svg" } }
    Component { id: kcheckBox; KCheckBox { x: 20; y: 20; text: "Snap" } }
    Component { id: kswitch; KSwitch { x: 20; y: 20 } }
    Component { id: kslider; KSlider { x: 20; y: 20; width: 200; height: 30; value: 0.5 } }
    Component { id: kcomboBox; KComboBox { x: 20; y: 20; width: 150; height: 32; model: [{ name: "One" }, { name: "Two" }] } }
    Component { id: ktab; KTab { x: 20; y: 10; width: 400; knames: ["One", "Two"] } }
    Component { id: kinputBool; KInputBool { x: 20; y: 20; kname: "Visible" } }
    // The views ring their current row; a check box cell stands on a row's fill.
    Component {
        id: klistView
        KListView {
            id: list
            width: 440
            height: 80
            kselectEnable: true
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [60, 1]
            model: ListModel { ListElement { name: "One" } ListElement { name: "Two" } }
            delegate: KListRow {
                kview: list
                krow: Row { KListCellSelect {} KListCellText { ktext: model.name } }
            }
        }
    }
    Component {
        id: ktableView
        KTableView {
            id: table
            width: 440
            height: 80
            kselectEnable: true
            kcurrentRow: 0
            kcolumnNameArray: ["", "Name"]
            kcolumnWidthArray: [60, 1]
            model: DemoTableModel { rows: 2; columns: 2 }
            delegate: KTableCellText { kview: table; ktext: String(model.display) }
        }
    }
    Component {
        id: klistCellCheckBox
        Rectangle {
            property int fill: 0
            property alias checked: cell.kchecked
            width: 440
            height: 80
            color: KTheme.form_colors4[fill]
            KListCellCheckBox { id: cell; x: 20; y: 20 }
        }
    }
    Component { id: kinputEnum; KInputEnum { x: 20; y: 20; kname: "Mode"; koptions: [{ name: "A", value: 0 }] } }

    // WCAG's relative luminance and contrast ratio.
    function luminance(c) {
        function channel(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    TestCase {
        name: "FocusContrast"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            start.forceActiveFocus()
            mouseMove(root, 490, 190)
        }

        function test_contrast_data() {
            var rows = []
            var schemes = ["default", "primary", "success", "warning", "danger", "info", "plain",
                           "plain primary", "plain success", "plain warning", "plain danger", "plain info", "text"]
            for (var i = 0; i < schemes.length; ++i)
                rows.push({ tag: "KButton " + i + " " + schemes[i], component: kbutton, props: { kbuttonType: i } })
            rows.push({ tag: "KButtonSvg", component: kbuttonSvg })
            rows.push({ tag: "KButtonText", component: kbuttonText })
            rows.push({ tag: "KButtonImage", component: kbuttonImage })
            rows.push({ tag: "KCheckBox", component: kcheckBox })
            rows.push({ tag: "KCheckBox checked", component: kcheckBox, props: { checked: true } })
            rows.push({ tag: "KSwitch", component: kswitch })
            rows.push({ tag: "KSwitch on", component: kswitch, props: { checked: true } })
            rows.push({ tag: "KSlider", component: kslider })
            rows.push({ tag: "KComboBox", component: kcomboBox })
            rows.push({ tag: "KTab", component: ktab })
            rows.push({ tag: "KInputBool", component: kinputBool })
            rows.push({ tag: "KInputEnum", component: kinputEnum })
            rows.push({ tag: "KListView current row", component: klistView })
            rows.push({ tag: "KTableView current row", component: ktableView })
            // The row fills a list row takes: plain, hovered, current.
            var fills = [0, 2, 3]
            for (i = 0; i < fills.length; ++i) {
                rows.push({ tag: "KListCellCheckBox on fill " + fills[i], component: klistCellCheckBox, props: { fill: fills[i] } })
                rows.push({ tag: "KListCellCheckBox checked on fill " + fills[i], component: klistCellCheckBox,
                            props: { fill: fills[i], checked: true } })
            }
            return rows
        }

        function test_contrast(data) {
            var control = createTemporaryObject(data.component, stage, data.props || {})
            verify(control)
            var plain = grabImage(stage)
            keyClick(Qt.Key_Tab)
            var focused = grabImage(stage)
            verify(!focused.equals(plain), "Tab focus shows")

            var w = stage.width, h = stage.height
            var changed = {}
            var counts = {}
            for (var y = 0; y < h; ++y) {
                for (var x = 0; x < w; ++x) {
                    var c = String(focused.pixel(x, y))
                    if (c !== String(plain.pixel(x, y))) {
                        changed[y * w + x] = c
                        counts[c] = (counts[c] || 0) + 1
                    }
                }
            }
            // The indicator's colour: the one most of the changed pixels take.
            var colour = ""
            for (var k in counts)
                if (colour === "" || counts[k] > counts[colour])
                    colour = k
            // The unchanged pixels touching it, by colour; a colour seen on
            // fewer than a tenth of them is anti-aliasing, not a neighbour.
            var beside = {}
            var total = 0
            for (var p in changed) {
                if (changed[p] !== colour)
                    continue
                var px = p % w, py = Math.floor(p / w)
                var around = [[px - 1, py], [px + 1, py], [px, py - 1], [px, py + 1]]
                for (var j = 0; j < around.length; ++j) {
                    var ax = around[j][0], ay = around[j][1]
                    if (ax < 0 || ay < 0 || ax >= w || ay >= h || changed[ay * w + ax] !== undefined)
                        continue
                    var n = String(focused.pixel(ax, ay))
                    beside[n] = (beside[n] || 0) + 1
                    ++total
                }
            }
            verify(total > 0, "the indicator " + colour + " has unchanged neighbours")
            var worst = Infinity, against = ""
            for (var b in beside) {
                if (beside[b] * 10 < total)
                    continue
                var ratio = contrast(Qt.color(colour), Qt.color(b))
                if (ratio < worst) {
                    worst = ratio
                    against = b
                }
            }
            verify(worst >= 3, "indicator " + colour + " against " + against + ": "
                   + worst.toFixed(2) + ":1")
        }
    }
}
