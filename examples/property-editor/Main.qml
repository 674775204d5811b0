pragma ComponentBehavior: Bound
import QtQuick
import Korel 1.0
import Korel.Properties

// A list of lights on the left; the property panel on the right edits the
// current one, or every ticked one at once. Each edit is an undo step.
Window {
    id: window

    component Light: QtObject {
        property string name
        property int kind
        property real intensity: 800
        property color colour: "#ffffff"
        property bool shadows: true
        property bool edit_select: false
    }

    readonly property var kinds: ["Point", "Spot", "Area", "Sun"]
    readonly property list<Light> scene: [
        Light { name: "Key light"; kind: 1; intensity: 1250.5; colour: "#FFCC99" },
        Light { name: "Fill light"; kind: 2; intensity: 400; colour: "#99CCFF"; shadows: false },
        Light { name: "Rim light"; kind: 0 }
    ]
    // The list view takes a JavaScript array of row objects.
    readonly property var lights: Array.from(scene)
    readonly property var ticked: lights.filter(light => light.edit_select)

    width: 900
    height: 440
    visible: true
    title: "Property editor"
    color: KTheme.background_color

    KListView {
        id: list
        x: 12
        y: 12
        width: 440
        height: parent.height - 24
        kselectEnable: true
        kcolumnNameArray: ["", "Name", "Kind", "Intensity"]
        kcolumnWidthArray: [60, 0.45, 0.25, 0.3]
        model: window.lights
        delegate: KListRow {
            id: row
            required property int index
            required property var modelData
            kview: list
            krow: Row {
                KListCellSelect { }
                KListCellText { ktext: row.modelData.name }
                KListCellText { ktext: window.kinds[row.modelData.kind] }
                KListCellText { ktext: row.modelData.intensity.toFixed(1) }
            }
        }
        Component.onCompleted: kcurrentRow = 0
    }

    KPropertyPanel {
        id: panel
        x: list.x + list.width + 16
        y: 12
        width: parent.width - x - 12
        height: parent.height - 68
        targets: window.ticked.length > 0 ? window.ticked : [window.lights[Math.max(0, list.kcurrentRow)]]
        description: ({
            name: { group: "Light", tip: "Shown in the list." },
            kind: { group: "Light", options: window.kinds },
            intensity: { group: "Light", min: 0, max: 2000, digits: 1, tip: "In candela." },
            colour: { group: "Light" },
            shadows: { group: "Light" },
            edit_select: { hidden: true }
        })
    }

    Row {
        x: panel.x
        y: panel.y + panel.height + 12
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
}
