import QtQuick
import QtTest
import Korel 1.0
import Korel.Properties
import KorelDemo 1.0

Item {
    id: root
    width: 520
    height: 900

    Component {
        id: panelComponent
        KPropertyPanel { width: 500; height: 880 }
    }
    Component {
        id: demoComponent
        DemoProperties { }
    }
    Component {
        id: plainComponent
        QtObject {
            property int count: 3
            property real ratio: 0.5
            property string title: "Lamp"
            property bool on: true
            property color tint: "#ff0000"
        }
    }

    TestCase {
        name: "KPropertyPanel"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function makePanel(properties) {
            var panel = createTemporaryObject(panelComponent, root, properties)
            verify(panel)
            waitForRendering(panel)
            return panel
        }

        function make(component, properties) {
            var object = createTemporaryObject(component, root, properties || {})
            verify(object)
            return object
        }

        // The row labelled label, once the view has made it.
        function row(panel, label) {
            var found = null
            function walk(item) {
                for (var i = 0; i < item.children.length && !found; ++i) {
                    var c = item.children[i]
                    if (c.kname === label && c.visible && c.index !== undefined)
                        found = c
                    else
                        walk(c)
                }
            }
            tryVerify(function() { walk(panel); return found !== null }, 2000, "no row " + label)
            return found
        }

        function typeOf(row) {
            return String(row).replace(/_QML.*/, "")
        }

        function editor(row) {
            return row.kpanelValueLoader.children[0]
        }

        function typeInto(row, text) {
            var field = editor(row)
            mouseMove(field, field.width / 2, field.height / 2)
            mouseClick(field, field.width / 2, field.height / 2)
            field.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function clickCentre(item) {
            mouseMove(item, item.width / 2, item.height / 2)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        // A plain QML object: a row per property, its label and value; an
        // edit writes it, a change of it shows, undo restores it.
        function test_plainObject() {
            var object = make(plainComponent)
            var panel = makePanel({ target: object })
            compare(panel.model.count, 5)
            compare(row(panel, "Count").kvalue, 3)
            compare(row(panel, "Ratio").kvalue, 0.5)
            compare(row(panel, "Title").kvalue, "Lamp")
            compare(row(panel, "On").kvalue, true)
            verify(Qt.colorEqual(row(panel, "Tint").kvalue, "#ff0000"))

            typeInto(row(panel, "Count"), "12")
            compare(object.count, 12)
            compare(panel.undoStack.undoText, "PropertyChange Count")
            object.count = 20
            compare(row(panel, "Count").kvalue, 20)
            panel.undoStack.undo()
            compare(object.count, 3)
            compare(row(panel, "Count").kvalue, 3)
        }

        // Each kind: the editor shown, the value shown, an edit reaching the
        // C++ property, a change from C++ reaching the row.
        function test_kinds_data() {
            return [
                { tag: "int", label: "Count", type: "KInputInt", shown: 3, edit: "type", input: "7", property: "count", expected: 7, later: 9 },
                { tag: "real", label: "Spread", type: "KInputFloat", shown: 0.25, edit: "type", input: "0.75", property: "spread", expected: 0.75, later: 0.5 },
                { tag: "real with a range", label: "Intensity", type: "KInputFloatSlider", shown: 1250.5, edit: "slider", property: "intensity", expected: 0, later: 500 },
                { tag: "string", label: "Name", type: "KInputString", shown: "Key light", edit: "type", input: "Fill", property: "name", expected: "Fill", later: "Rim" },
                { tag: "url", label: "Texture", type: "KInputString", shown: "qrc:/textures/key.png", edit: "type", input: "file:a.png", property: "texture", expected: "file:a.png", later: "file:b.png" },
                { tag: "bool", label: "Cast shadows", type: "KInputBool", shown: true, edit: "click", property: "castShadows", expected: false, later: true },
                { tag: "enumeration", label: "Kind", type: "KInputEnum", shown: 1, edit: "enum", property: "kind", expected: DemoProperties.Sun, later: DemoProperties.Point },
                { tag: "colour", label: "Colour", type: "KInputColor", shown: "#ffcc99", edit: "colour", property: "colour", expected: "#000000", later: "#00ff00" },
                { tag: "flag", filter: "layers", label: "Diffuse", type: "KInputBool", shown: true, edit: "click", property: "layers", expected: DemoProperties.Shadow, later: DemoProperties.Diffuse | DemoProperties.Specular, laterShown: true },
                { tag: "point part", filter: "position", label: "X", type: "KInputFloat", shown: 1.5, edit: "type", input: "4", property: "position", expected: Qt.point(4, -2), later: Qt.point(5, 0), laterShown: 5 },
                { tag: "integer rect part", filter: "area", label: "Width", type: "KInputInt", shown: 640, edit: "type", input: "800", property: "area", expected: Qt.rect(0, 0, 800, 480), later: Qt.rect(0, 0, 320, 200), laterShown: 320 },
                { tag: "vector part", filter: "origin", label: "Z", type: "KInputFloat", shown: 5, edit: "type", input: "6", property: "origin", expected: Qt.vector3d(0, 2, 6), later: Qt.vector3d(0, 2, 1), laterShown: 1 },
                { tag: "font part", filter: "font", label: "Point size", type: "KInputFloat", shown: 12, edit: "type", input: "14", property: "font.pointSize", expected: 14, later: 9, laterShown: 9 },
                { tag: "sub-object", filter: "roughness", label: "Roughness", type: "KInputFloatSlider", shown: 0.5, edit: "slider", property: "material.roughness", expected: 0, later: 0.25 },
            ]
        }

        function test_kinds(data) {
            var demo = make(demoComponent)
            var panel = makePanel({ target: demo, filter: data.filter || data.property.split(".")[0] })
            var r = row(panel, data.label)
            compare(typeOf(r), data.type)
            if (data.type === "KInputColor")
                verify(Qt.colorEqual(r.kvalue, data.shown))
            else
                compare(r.kvalue, data.shown)

            switch (data.edit) {
            case "type":
                typeInto(r, data.input)
                break
            case "click":
                clickCentre(editor(r).children[0])
                break
            case "slider":
                var slider = editor(r).children[0]
                mouseMove(slider, 1, slider.height / 2)
                mouseClick(slider, 1, slider.height / 2)
                break
            case "enum":
                var box = editor(r)
                clickCentre(box)
                tryCompare(box.popup, "opened", true)
                var entry = box.popup.contentItem.children[0].itemAtIndex(3)
                clickCentre(entry)
                break
            case "colour":
                var picker = editor(r)
                mouseMove(picker, 10, picker.height / 2)
                mouseClick(picker, 10, picker.height / 2)
                var popup = picker.children[picker.children.length - 1]
                tryVerify(function() { return picker.Window.window.contentItem !== null })
                break
            }
            var path = data.property.split(".")
            var holder = path.length > 1 && path[0] === "material" ? demo.material : demo
            var name = path[0] === "material" ? path[1] : path[0]
            if (data.edit === "colour") {
                // The picker's own pop-up is Korel's; set its colour as a swatch click does.
                editor(r).kcolor = "#000000"
                verify(Qt.colorEqual(demo.colour, data.expected))
            } else if (data.property === "font.pointSize") {
                compare(demo.font.pointSize, data.expected)
            } else {
                compare(holder[name], data.expected)
            }
            verify(panel.undoStack.canUndo)

            if (data.property === "font.pointSize")
                demo.font = Qt.font({ family: "Sans", pointSize: data.later })
            else
                holder[name] = data.later
            r = row(panel, data.label)
            var shown = data.laterShown !== undefined ? data.laterShown : data.later
            if (data.type === "KInputColor")
                verify(Qt.colorEqual(r.kvalue, shown))
            else
                compare(r.kvalue, shown)
        }

        // A value the property does not take: a warning, the held value shown
        // again, no undo step.
        function test_refused() {
            var demo = make(demoComponent)
            var panel = makePanel({ target: demo, description: { intensity: { digits: 1 } } })
            var r = row(panel, "Intensity")
            compare(typeOf(r), "KInputFloat")
            ignoreWarning(/KPropertyModel: intensity did not take -5 ; it holds 1250.5/)
            typeInto(r, "-5")
            compare(demo.intensity, 1250.5)
            compare(r.kvalue, 1250.5)
            compare(editor(r).text, "1250.5")
            verify(!panel.undoStack.canUndo)

            ignoreWarning(/KPropertyModel: count takes no abc ; it keeps 3/)
            var countRow = row(panel, "Count")
            verify(!panel.model.setValue(countRow.index, "abc", false))
            compare(demo.count, 3)
        }

        // What cannot be written shows read-only; typing changes nothing.
        function test_readOnly() {
            var demo = make(demoComponent)
            var panel = makePanel({ target: demo })
            var serial = row(panel, "Serial")
            verify(serial.kreadonly)
            compare(serial.kvalue, 7)
            compare(serial.ktip, "Given by the scene")
            typeInto(serial, "9")
            compare(demo.serial, 7)
            compare(editor(serial).text, "7")
            panel.filter = "material"
            var material = row(panel, "Material")
            verify(material.kreadonly)
            compare(material.kvalue, "DemoMaterial")
            verify(!panel.undoStack.canUndo)
        }

        // The description object: label, group, tip, range, order, hidden;
        // without one, a C++ class describes its properties itself.
        function test_description() {
            var object = make(plainComponent)
            var panel = makePanel({ target: object, description: {
                count: { label: "Number", group: "Shape", tip: "How many", min: 0, max: 10 },
                ratio: { hidden: true },
                title: { order: -1 }
            } })
            compare(panel.model.count, 4)
            var count = row(panel, "Number")
            compare(count.krule_rangeType, 3)
            compare(count.ktip, "How many ValueRange [0, 10]")
            verify(row(panel, "Title").y < row(panel, "On").y)
            verify(row(panel, "Tint").y < count.y, "groups stand in the order of their first row")
            var head = null
            for (var i = 0; i < count.parent.children.length; ++i) {
                if (count.parent.children[i].section === "Shape")
                    head = count.parent.children[i]
            }
            verify(head, "no head for the group")
            verify(head.y < count.y)

            var demo = make(demoComponent)
            panel.description = {}
            panel.target = demo
            var intensity = row(panel, "Intensity")
            compare(intensity.kmin, 0)
            compare(intensity.kmax, 2000)
            compare(intensity.ktip, "In candela")
            compare(intensity.kformat, 1)
            for (i = 0; i < panel.model.count; ++i)
                verify(panel.model.valueAt(i) !== 42, "the hidden property shows")
        }

        // Another target: the rows follow it and nothing is written back.
        function test_retarget() {
            var a = make(plainComponent, { count: 1, title: "a" })
            var b = make(plainComponent, { count: 2, title: "b", on: false })
            var panel = makePanel({ target: a })
            panel.target = b
            compare(row(panel, "Count").kvalue, 2)
            compare(row(panel, "Title").kvalue, "b")
            compare(row(panel, "On").kvalue, false)
            compare(a.count, 1)
            compare(a.title, "a")
            compare(a.on, true)
            verify(!panel.undoStack.canUndo)
        }

        // Targets that disagree: an empty field, a partial check box; an edit
        // writes all of them, one undo step restores each.
        function test_multiTarget() {
            var a = make(plainComponent, { count: 1, on: true })
            var b = make(plainComponent, { count: 2, on: false })
            var panel = makePanel({ targets: [a, b] })
            var count = row(panel, "Count")
            compare(editor(count).text, "")
            verify(count.krule_isInputValid)
            compare(row(panel, "Title").kvalue, "Lamp")
            var on = row(panel, "On")
            verify(on._kmixed)
            var shot = grabImage(on)
            var cell = on.kpanelValueLoader
            // The partial mark's light dash in the middle of the box, which
            // an unchecked box leaves dark.
            verify(shot.pixel(cell.x + on.kvalueMargin + 8, on.height / 2).r > 0.5)

            typeInto(count, "5")
            compare(a.count, 5)
            compare(b.count, 5)
            compare(editor(count).text, "5")
            clickCentre(editor(on).children[0])
            compare(a.on, true)
            compare(b.on, true)
            verify(!on._kmixed)

            panel.undoStack.undo()
            panel.undoStack.undo()
            compare(a.count, 1)
            compare(b.count, 2)
            compare(b.on, false)
            compare(editor(row(panel, "Count")).text, "")
        }

        // Keystrokes on one property are one step; finished edits are one
        // each; Ctrl+Z and Ctrl+Shift+Z in the panel.
        function test_undoRedo() {
            var object = make(plainComponent)
            var panel = makePanel({ target: object })
            var title = row(panel, "Title")
            var field = editor(title)
            clickCentre(field)
            field.cursorPosition = field.length
            keyClick("s")
            keyClick("!")
            compare(object.title, "Lamps!")
            compare(panel.undoStack.undoText, "PropertyChange Title")
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(object.title, "Lamp")
            verify(!panel.undoStack.canUndo)
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            compare(object.title, "Lamps!")
            verify(!panel.undoStack.canRedo)

            typeInto(row(panel, "Count"), "4")
            typeInto(row(panel, "Count"), "5")
            panel.undoStack.undo()
            compare(object.count, 4)
            panel.undoStack.undo()
            compare(object.count, 3)
            compare(object.title, "Lamps!")
            panel.undoStack.undo()
            compare(object.title, "Lamp")
        }

        function test_sharedStack() {
            var object = make(plainComponent)
            var stack = createTemporaryQmlObject("import Korel.Properties; KUndoStack { }", root)
            var first = makePanel({ target: object, undoStack: stack, height: 400 })
            var second = makePanel({ target: object, undoStack: stack, height: 400, y: 440 })
            typeInto(row(first, "Count"), "8")
            compare(row(second, "Count").kvalue, 8)
            verify(stack.canUndo)
            second.undoStack.undo()
            compare(object.count, 3)
            compare(row(first, "Count").kvalue, 3)
        }

        // A target destroyed while shown takes its rows with it; one of
        // several leaves the others.
        function test_destroyedTarget() {
            var a = plainComponent.createObject(root, { count: 1 })
            var b = make(plainComponent, { count: 2 })
            var panel = makePanel({ targets: [a, b] })
            typeInto(row(panel, "Count"), "6")
            a.destroy()
            tryCompare(panel.model, "targets", [b])
            compare(row(panel, "Count").kvalue, 6)
            panel.undoStack.undo()
            compare(b.count, 2)
            var c = plainComponent.createObject(root)
            panel.targets = []
            panel.target = c
            compare(panel.model.count, 5)
            c.destroy()
            tryCompare(panel.model, "count", 0)
            waitForRendering(panel)
        }

        function test_filter() {
            var demo = make(demoComponent)
            var panel = makePanel({ target: demo })
            panel.filter = "SHAD"
            compare(panel.model.count, 3) // Cast shadows; Layers and its Shadow
            compare(row(panel, "Cast shadows").kvalue, true)
            panel.filter = "position"
            compare(panel.model.count, 3)
            row(panel, "Position")
            row(panel, "X")
            panel.filter = "roughness"
            compare(panel.model.count, 2)
            panel.filter = ""
            verify(panel.model.count > 30)
        }

        // Tab goes to the next row's editor, scrolling it into view.
        function test_tab() {
            var demo = make(demoComponent)
            var panel = makePanel({ target: demo, height: 200 })
            var name = row(panel, "Name")
            clickCentre(editor(name))
            verify(editor(name).activeFocus)
            keyClick(Qt.Key_Tab)
            verify(editor(row(panel, "Texture")).activeFocus)
            keyClick(Qt.Key_Backtab)
            verify(editor(name).activeFocus)
            // Down the rows one by one, past the bottom of the panel.
            var last = name.index
            for (var i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                var r = panel.Window.activeFocusItem
                while (r && r.index === undefined)
                    r = r.parent
                verify(r && r.index > last, "Tab " + i + " left the rows")
                last = r.index
            }
            verify(r.y + r.height > 0)
        }
    }
}
