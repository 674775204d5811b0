// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

// What keyboard focus and layout mirroring change on screen: focus from Tab
// draws an indicator, focus from a mouse click draws nothing; a mirrored
// row, check box and tab bar stand the other way round. An unsized slider
// can be dragged.
Item {
    id: root
    width: 500
    height: 300
    // The row index a list cell reads from its delegate's context.
    property int index: 0

    Rectangle {
        width: root.width
        height: root.height
        color: "#141414"
    }

    Item {
        id: start
        focus: true
    }

    // Opaque, so a grab shows exactly what the user sees there.
    Rectangle {
        id: stage
        x: 20
        y: 20
        width: 420
        height: 60
        color: "#141414"
    }

    Component { id: kbutton; KButton { text: "Apply" } }
    Component { id: kbuttonSvg; KButtonSvg { iconSource: "qrc:/Controls/Icons/menu.svg" } }
    Component { id: kbuttonText; KButtonText { text: "More" } }
    Component { id: kbuttonImage; KButtonImage { iconSource: "qrc:/Controls/Icons/menu.svg" } }
    Component { id: kcheckBox; KCheckBox { text: "Snap" } }
    Component { id: kswitch; KSwitch { } }
    Component { id: kslider; KSlider { width: 200; height: 30; value: 0.5 } }
    Component { id: kcomboBox; KComboBox { width: 150; height: 32; model: [{ name: "One" }, { name: "Two" }] } }
    Component { id: ktab; KTab { width: 400; knames: ["One", "Two"] } }
    Component { id: kinputBool; KInputBool { kname: "Visible" } }
    Component { id: kinputEnum; KInputEnum { kname: "Mode"; koptions: [{ name: "A", value: 0 }] } }
    Component { id: klistCheck; KListCellCheckBox { } }
    Component { id: klistEdit; KListCellEdit { keditNames: ["Edit"] } }

    Component { id: mirroredRow; KInputBool { kname: "Name"; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true } }
    Component { id: plainRow; KInputBool { kname: "Name" } }
    Component { id: mirroredCheck; KCheckBox { text: "Snap"; width: 120; LayoutMirroring.enabled: true } }
    Component { id: plainCheck; KCheckBox { text: "Snap"; width: 120 } }
    Component { id: mirroredTabs; KTab { width: 400; knames: ["One", "Two"]; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true } }
    Component { id: plainTabs; KTab { width: 400; knames: ["One", "Two"] } }

    Component { id: mirroredEnum; KInputEnum { kname: "Mode"; koptions: [{ name: "A", value: 0 }]; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true } }
    Component { id: plainEnum; KInputEnum { kname: "Mode"; koptions: [{ name: "A", value: 0 }] } }

    Component { id: unsizedSlider; KSlider { from: 0; to: 100 } }
    Component { id: sizedSlider; KSlider { width: 120; from: 0; to: 100 } }
    Component { id: inputSlider; KInputFloatSlider { kmax: 100 } }

    TestCase {
        name: "FocusAndMirroring"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            start.forceActiveFocus()
            mouseMove(root, 490, 290)
        }

        // The control's own item that takes the focus.
        function focusItem(name, control) {
            switch (name) {
            case "KTab": return control.children[0]
            case "KInputBool": return control.kpanelValueLoader.children[0].children[0]
            case "KInputEnum": return control.kpanelValueLoader.children[0]
            case "KListCellCheckBox": return control.children[0]
            case "KListCellEdit": return control.children[0].children[0]
            }
            return control
        }

        function test_focus_data() {
            return [
                { tag: "KButton", component: kbutton },
                { tag: "KButtonSvg", component: kbuttonSvg },
                { tag: "KButtonText", component: kbuttonText },
                { tag: "KButtonImage", component: kbuttonImage },
                { tag: "KCheckBox", component: kcheckBox, toggles: true },
                { tag: "KSwitch", component: kswitch, toggles: true },
                { tag: "KSlider", component: kslider },
                { tag: "KComboBox", component: kcomboBox, toggles: true },
                { tag: "KTab", component: ktab },
                { tag: "KInputBool", component: kinputBool, toggles: true },
                { tag: "KInputEnum", component: kinputEnum, toggles: true },
                { tag: "KListCellCheckBox", component: klistCheck, toggles: true },
                { tag: "KListCellEdit", component: klistEdit, noClick: true },
            ]
        }

        function test_focus(data) {
            var control = createTemporaryObject(data.component, stage)
            verify(control)
            var target = focusItem(data.tag, control)
            var plain = grabImage(stage)

            // Focus from the keyboard shows.
            start.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(target.activeFocus, "Tab reaches " + data.tag)
            verify(!grabImage(stage).equals(plain), "a focus indicator shows")

            // Gone with the focus.
            start.forceActiveFocus()
            verify(grabImage(stage).equals(plain), "the indicator goes with the focus")

            if (data.noClick)
                return
            // A mouse click, twice where it toggles so the state comes back,
            // leaves the picture of an unfocused control.
            var clicks = data.toggles ? 2 : 1
            var at = data.tag === "KTab" ? target.itemAtIndex(0) : target
            var p = at.mapToItem(stage, at.width / 2, at.height / 2)
            for (var i = 0; i < clicks; ++i) {
                mouseMove(stage, p.x, p.y)
                mouseClick(stage, p.x, p.y)
            }
            mouseMove(root, 490, 290)
            var clicked = grabImage(stage)
            start.forceActiveFocus()
            verify(clicked.equals(grabImage(stage)), "mouse focus draws nothing")
            if (data.tag !== "KSlider")
                verify(clicked.equals(plain), "the click left the look as it was")
        }

        // x positions with and without mirroring: the row's name cell and
        // editor, the check box's indicator and label, the first tab.
        function test_mirrored_data() {
            return [
                { tag: "row, name cell", mirrored: mirroredRow, plain: plainRow,
                  at: function(r) { return r.children[0].x }, plainX: 0, mirroredX: 104 },
                { tag: "row, value cell", mirrored: mirroredRow, plain: plainRow,
                  at: function(r) { return r.kpanelValueLoader.x }, plainX: 104, mirroredX: 0 },
                // The name keeps its margin from the cell's edge nearest the row's start.
                { tag: "row, name text margin", mirrored: mirroredRow, plain: plainRow,
                  at: function(r) { var t = r.children[0].children[0]
                                    return r._kmirrored ? r.children[0].width - t.x - t.width : t.x },
                  plainX: 12, mirroredX: 12 },
                { tag: "check box, indicator", mirrored: mirroredCheck, plain: plainCheck,
                  at: function(c) { return c.indicator.x },
                  plainX: function(c) { return c.leftPadding },
                  mirroredX: function(c) { return c.width - c.indicator.width - c.rightPadding } },
                { tag: "enumeration, arrow", mirrored: mirroredEnum, plain: plainEnum,
                  at: function(r) { return r.kpanelValueLoader.children[0].indicator.x }, plainX: 100 - 24 - 8, mirroredX: 8 },
                { tag: "tabs, first tab", mirrored: mirroredTabs, plain: plainTabs,
                  at: function(t) { return t.children[0].itemAtIndex(0).mapToItem(t, 0, 0).x },
                  plainX: 4, mirroredX: 400 - 4 - 100 },
            ]
        }

        function test_mirrored(data) {
            var plain = createTemporaryObject(data.plain, stage)
            var mirrored = createTemporaryObject(data.mirrored, stage)
            verify(plain && mirrored)
            var want = function(v, item) { return typeof v === "function" ? v(item) : v }
            compare(data.at(plain), want(data.plainX, plain), "unmirrored")
            compare(data.at(mirrored), want(data.mirroredX, mirrored), "mirrored")
        }

        function test_mirroredCheckBoxLabelBesideTheBox() {
            var c = createTemporaryObject(mirroredCheck, stage)
            compare(c.contentItem.leftPadding, 0)
            compare(c.contentItem.rightPadding, c.indicator.width + c.spacing)
            // The box stays clear of the label: nothing of it left of the text's end.
            verify(c.indicator.x > c.width / 2)
        }

        function test_mirroredRowValidFrameFollowsTheEditor() {
            var r = createTemporaryObject(mirroredRow, stage)
            r.krule_isInputValid = false
            compare(r.children[2].x, 0)
            compare(r.children[2].width, 100)
        }

        function test_sliderWidth_data() {
            return [
                { tag: "unsized", component: unsizedSlider, width: 200 },
                { tag: "sized", component: sizedSlider, width: 120 },
            ]
        }

        // An unsized slider takes the stock width, and can be dragged.
        function test_sliderWidth(data) {
            var s = createTemporaryObject(data.component, stage)
            compare(s.implicitWidth, 200)
            compare(s.width, data.width)
            var y = s.height / 2
            mouseMove(s, s.leftPadding + 2, y)
            mousePress(s, s.leftPadding + 2, y)
            mouseMove(s, s.width / 2, y)
            mouseMove(s, s.width - s.rightPadding - 1, y)
            mouseRelease(s, s.width - s.rightPadding - 1, y)
            verify(s.value > 90, "dragged to " + s.value)
        }

        function test_inputSliderKeepsItsCellWidth() {
            var input = createTemporaryObject(inputSlider, stage)
            var slider = input.kpanelValueLoader.children[0].children[0]
            compare(slider.implicitWidth, 200)
            compare(slider.width, 50)
        }
    }
}
