// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

Item {
    id: root
    width: 400
    height: 200

    // Everything under test sits in this frame at 0,0, so grabImage(frame)
    // crops nothing away.
    Rectangle {
        id: frame
        width: 400
        height: 200
        color: "#000000"

        Item {
            id: hidden
            visible: false
        }
    }

    // An input of the application's own, made the way the module's are: an
    // opaque editor moved into the value cell on completion.
    Component {
        id: rowComponent
        KInputBase {
            id: row
            y: 100
            property alias editor: editor
            Component.onCompleted: editor.parent = kpanelValueLoader
            Rectangle {
                id: editor
                width: parent.width
                height: parent.height
                color: "#00ff00"
            }
        }
    }

    TestCase {
        name: "InputBase"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            mouseMove(root, 390, 10) // away from every row
        }

        function make(props) {
            var row = createTemporaryObject(rowComponent, frame, props || {})
            verify(row)
            return row
        }

        function nameCell(row) { return row.children[0] }

        function tipOf(row) {
            var data = nameCell(row).data
            for (var i = 0; i < data.length; ++i) {
                if (data[i] instanceof ToolTip)
                    return data[i]
            }
            return null
        }

        function hoverAreaOf(row) {
            var kids = nameCell(row).children
            for (var i = 0; i < kids.length; ++i) {
                if (kids[i] instanceof MouseArea)
                    return kids[i]
            }
            return null
        }

        // The red frame as drawn, at mid height of the row: where its left
        // and right edges are (-1 when there is none).
        function frameEdges(row) {
            var img = grabImage(frame), y = row.y + Math.floor(row.height / 2), left = -1, right = -1
            for (var x = 0; x < frame.width; ++x) {
                if (String(img.pixel(x, y)).toLowerCase() === "#ff0000") {
                    if (left < 0)
                        left = x
                    right = x
                }
            }
            return { left: left, right: right }
        }
        function frameShown(row) { return frameEdges(row).left >= 0 }

        function pixel(x, y) {
            var image = grabImage(frame)
            return String(image.pixel(x, y)).toLowerCase()
        }

        function test_defaultGeometry() {
            var row = make()
            compare(row.width, 204)
            compare(row.height, 32)
            compare(nameCell(row).x, 0)
            compare(nameCell(row).width, 100)
            compare(nameCell(row).height, 32)
            compare(row.kpanelValueLoader.x, 104)
            compare(row.kpanelValueLoader.width, 100)
            compare(row.kpanelValueLoader.height, 32)
            // The invalid frame covers the value cell exactly.
            row.krule_isInputValid = false
            compare(frameEdges(row).left, 104)
            compare(frameEdges(row).right, 203)
            verify(String(grabImage(frame).pixel(150, row.y)).toLowerCase() === "#ff0000", "top edge")
            verify(String(grabImage(frame).pixel(150, row.y + 31)).toLowerCase() === "#ff0000", "bottom edge")
            row.krule_isInputValid = true
            compare(row.editor.width, 100)
            compare(row.editor.height, 32)
            compare(row.kpanelNameSpacing, 4)
            compare(row.knameMargin, 12)
            compare(row.kvalueMargin, 12)
            compare(row.kreadonly, false)
            compare(row.krule_isInputValid, true)
            verify(Qt.colorEqual(row.kpanelNameColor, "#515A65"))
            verify(Qt.colorEqual(row.kpanelValueColor, "#303040"))
            verify(Qt.colorEqual(row.knameColor, "#E5EAF3"))
        }

        function test_sizesFollow() {
            var row = make()
            row.kpanelNameWidth = 150
            row.kpanelNameSpacing = 10
            row.kpanelValueWidth = 120
            compare(row.width, 280)
            compare(row.kpanelValueLoader.x, 160)
            row.krule_isInputValid = false
            compare(frameEdges(row).left, 160)
            compare(frameEdges(row).right, 279)
            compare(row.editor.width, 120)

            // Writing the row's width replaces the bound width only.
            row.width = 400
            compare(nameCell(row).width, 150)
            compare(row.kpanelValueLoader.width, 120)
            row.kpanelValueWidth = 60
            compare(row.width, 400)

            row.height = 50
            compare(nameCell(row).height, 50)
            compare(row.kpanelValueLoader.height, 50)
            compare(row.editor.height, 50)
            verify(String(grabImage(frame).pixel(200, row.y + 49)).toLowerCase() === "#ff0000", "frame as tall as the row")
        }

        function test_nameText() {
            var row = make({ kname: "Opacity" })
            var text = nameCell(row).children[0]
            compare(text.text, "Opacity")
            compare(text.x, 12)
            compare(text.y + text.height / 2, 16)
            row.knameMargin = 20
            compare(text.x, 20)
            row.knameFontSize = 20
            compare(text.font.pixelSize, 20)
        }

        // A name wider than its cell runs on unclipped, under the editor.
        function test_longNameUnderEditor() {
            var row = make({ kname: "A name far wider than the name cell", knameColor: "#ffffff" })
            var text = nameCell(row).children[0]
            compare(text.elide, Text.ElideNone)
            verify(text.width > 104)
            verify(!nameCell(row).clip)
            waitForRendering(frame)
            compare(pixel(150, 116), "#00ff00")
        }

        function test_emptyTipNeverShows() {
            var row = make()
            // No tip text: the name cell watches no hover (it may have no hover area yet).
            var area = hoverAreaOf(row)
            verify(!area || !area.hoverEnabled)
            row.krule_isInputValid = false
            mouseMove(row, 50, 16)
            compare(tipOf(row).visible, false)
        }

        function test_tipOnHoverOfNameCellOnly() {
            var row = make({ ktip: "Help" })
            var tip = tipOf(row)
            compare(hoverAreaOf(row).hoverEnabled, true)
            compare(tip.visible, false)
            mouseMove(row, 50, 16)
            tryCompare(tip, "visible", true)
            compare(tip.contentItem.text, "Help")
            verify(Qt.colorEqual(tip.contentItem.color, "#E5EAF3"))
            verify(Qt.colorEqual(tip.background.color, "#000000"))
            verify(Qt.colorEqual(tip.background.border.color, "#a0a0a0"))
            compare(tip.background.border.width, 1)
            mouseMove(row, 102, 16) // the gap
            tryCompare(tip, "visible", false)
            mouseMove(row, 150, 16) // the value cell
            compare(tip.visible, false)
        }

        function test_invalidShowsTipAndFrameWithoutHover() {
            var row = make({ ktip: "Help" })
            var tip = tipOf(row)
            verify(!frameShown(row))
            row.krule_isInputValid = false
            compare(tip.visible, true)
            verify(frameShown(row))
            // A click elsewhere does not close it while the entry is invalid.
            mouseClick(frame, 300, 150)
            compare(tip.visible, true)
            row.krule_isInputValid = true
            compare(tip.visible, false)
            verify(!frameShown(row))
        }

        // The tip of an invalid row opens only while the row can be seen,
        // including a row that reaches its window after completion.
        function test_invalidTipFollowsVisibility() {
            var row = createTemporaryObject(rowComponent, null, { ktip: "Help" })
            var tip = tipOf(row)
            row.krule_isInputValid = false
            compare(tip.visible, false)
            row.parent = hidden
            compare(tip.visible, false)
            hidden.visible = true
            tryCompare(tip, "opened", true)
            hidden.visible = false
            compare(tip.visible, false)
        }

        function test_validAgainWhileHovered() {
            var row = make({ ktip: "Help", krule_isInputValid: false })
            var tip = tipOf(row)
            mouseMove(row, 50, 16)
            row.krule_isInputValid = true
            compare(tip.visible, true)
            mouseMove(row, 150, 16)
            tryCompare(tip, "visible", false)
        }

        // A tip given after creation, to a row that so far had no use for
        // one, still opens on hover, in its own look, and at once while the
        // entry is invalid.
        function test_tipGivenLater() {
            var row = make()
            row.ktip = "Later"
            compare(hoverAreaOf(row).hoverEnabled, true)
            var tip = tipOf(row)
            verify(tip)
            compare(tip.visible, false)
            mouseMove(row, 50, 16)
            tryCompare(tip, "visible", true)
            compare(tip.contentItem.text, "Later")
            verify(Qt.colorEqual(tip.contentItem.color, "#E5EAF3"))
            verify(Qt.colorEqual(tip.background.color, "#000000"))
            verify(Qt.colorEqual(tip.background.border.color, "#a0a0a0"))
            compare(tip.background.border.width, 1)
            mouseMove(row, 150, 16)
            tryCompare(tip, "visible", false)

            row.ktip = "Changed"
            compare(tip.contentItem.text, "Changed")
            compare(tipOf(row), tip) // one tip, made once

            var invalidFirst = make({ krule_isInputValid: false })
            compare(tipOf(invalidFirst).visible, false)
            invalidFirst.ktip = "Now"
            compare(tipOf(invalidFirst).visible, true)
        }

        // A row that turns invalid after creation draws the same frame as
        // one created invalid.
        function test_framePixelsWhenTurnedInvalid() {
            var row = make()
            waitForRendering(frame)
            compare(pixel(104, 116), "#00ff00")
            row.krule_isInputValid = false
            waitForRendering(frame)
            compare(pixel(104, 116), "#ff0000")
            compare(pixel(203, 116), "#ff0000")
            compare(pixel(150, 100), "#ff0000")
            compare(pixel(150, 131), "#ff0000")
            compare(pixel(105, 116), "#00ff00") // one pixel wide
        }

        // The red frame is drawn over the opaque editor.
        function test_framePixels() {
            var row = make({ krule_isInputValid: false })
            waitForRendering(frame)
            compare(pixel(104, 116), "#ff0000")
            compare(pixel(203, 116), "#ff0000")
            compare(pixel(150, 100), "#ff0000")
            compare(pixel(150, 131), "#ff0000")
            compare(pixel(150, 116), "#00ff00")
            compare(pixel(102, 116), "#000000") // the gap shows what lies behind
            compare(pixel(50, 116), "#515a65")
            row.krule_isInputValid = true
            waitForRendering(frame)
            compare(pixel(104, 116), "#00ff00")
        }
            // ---- the module's inputs keep the derived-input contract ----------

        // An input of the module, declared with `props`, that logs its
        // completion: "move" when its editor arrives in the value cell (with
        // what the editor shows then, `shown` read off the editor `e`), "tip"
        // when the rule's sentence is appended (with the validity judged by
        // then).
        function makeLogged(type, props, shown) {
            var input = createTemporaryQmlObject(
                'import QtQuick 2.12; import Korel 1.0; ' + type + ' { id: probe; ' + props + '\n'
                + '    property var steps: []; property var editorAtMove\n'
                + '    function shown(e) { return ' + shown + ' }\n'
                + '    onKtipChanged: steps.push("tip " + krule_isInputValid)\n'
                + '    Connections { target: probe.kpanelValueLoader; function onChildrenChanged() {\n'
                + '        probe.editorAtMove = probe.kpanelValueLoader.children[0]\n'
                + '        probe.steps.push("move " + probe.shown(probe.editorAtMove)) } } }', frame, "contract")
            verify(input)
            return input
        }

        function test_completionOrder_data() {
            var text = "e.text"
            return [
                // A text field's text is set once, in the cell: model2view
                // runs after the move, and the rule has judged the value when
                // the tip is composed. Editors refreshed on every change of
                // kvalue show a declared value before the move.
                { tag: "KInputInt", props: "kvalue: 12; krule_rangeType: 3; krule_rangeMin: 1; krule_rangeMax: 9",
                  shown: text, steps: ["move ", "tip false"], value: "12", tip: " ValueRange [1, 9]" },
                { tag: "KInputFloat", props: "kvalue: 2.5; kformat: 2; krule_rangeType: 1; krule_rangeMin: 0",
                  shown: text, steps: ["move ", "tip true"], value: "2.50", tip: " ValueRange [0.00, +\u221E)" },
                { tag: "KInputString", props: "kvalue: \"Text\"; krule_notNull: true",
                  shown: text, steps: ["move ", "tip true"], value: "Text", tip: " ValueNotNull " },
                { tag: "KInputFloatSlider", props: "kmax: 10; kvalue: 3",
                  shown: "e.children[0].value", steps: ["move 3"], value: 3, tip: "" },
                { tag: "KInputBool", props: "kvalue: true",
                  shown: "e.children[0].checked", steps: ["move true"], value: true, tip: "" },
                { tag: "KInputEnum", props: "koptions: [\"a\", \"b\", \"c\"]; ktextRole: \"\"; kvalue: 2",
                  shown: "e.currentIndex", value: 2, tip: "" },
                { tag: "KInputColor", props: "kvalue: \"#336699\"",
                  shown: "String(e.kcolor)", steps: ["move #336699"], value: "#336699", tip: "" }
            ]
        }

        function test_completionOrder(data) {
            var input = makeLogged(data.tag, data.props, data.shown)
            // Declared in the row, moved into the value cell, sized to it.
            var editor = input.kpanelValueLoader.children[0]
            compare(input.kpanelValueLoader.children.length, 1)
            compare(input.editorAtMove, editor)
            compare(editor.parent, input.kpanelValueLoader)
            compare(editor.width, 100)
            compare(editor.height, 32)
            if (data.steps)
                compare(input.steps, data.steps)
            else
                compare(input.steps[0].indexOf("move"), 0)
            compare(input.shown(editor), data.value)
            compare(input.ktip, data.tip)
        }
    }
}
