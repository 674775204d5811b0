import QtQuick
import QtQuick.Controls
import Korel 1.0
import Korel.Properties
import KorelDemo 1.0

// A property panel over a C++ object with one property of every kind the
// panel edits: numbers typed and on sliders, text, a URL, a check box, an
// enumeration, flags, a colour, points, sizes, rectangles, vectors, a font
// and an owned sub-object. Beside it, what the object holds, read from C++.
Item {
    id: page

    implicitWidth: 900
    implicitHeight: 760

    DemoProperties {
        id: light
    }

    KPropertyPanel {
        id: panel
        width: 440
        height: page.height
        target: light
    }

    Column {
        x: panel.width + 24
        width: page.width - x
        spacing: 8

        KHead { ktext: "What the object holds"; kiconType: 1 }
        KText { text: "name: " + light.name }
        KText { text: "intensity: " + light.intensity.toFixed(1) }
        KText { text: "kind: " + light.kind + "   layers: " + light.layers }
        KText { text: "colour: " + light.colour }
        KText { text: "position: " + light.position.x + ", " + light.position.y }
        KText { text: "material roughness: " + light.material.roughness.toFixed(2) }

        KHead { ktext: "Undo"; kiconType: 1 }
        Row {
            spacing: 8
            KButtonText {
                text: panel.undoStack.canUndo ? panel.undoStack.undoText : "Undo"
                enabled: panel.undoStack.canUndo
                onClicked: panel.undoStack.undo()
            }
            KButtonText {
                text: "Redo"
                enabled: panel.undoStack.canRedo
                onClicked: panel.undoStack.redo()
            }
        }
        KButtonText {
            text: "Intensity from C++: 500"
            width: 200
            onClicked: light.intensity = 500
        }
    }
}
