pragma ComponentBehavior: Bound
import QtQuick
import Korel 1.0

// A list of lights on the left; the property panel on the right edits the
// current one. The panel's inputs take the row's values through init(), and
// write the user's changes back into the model.
Window {
    id: window

    readonly property var kinds: ["Point", "Spot", "Area", "Sun"]

    function edit(role, value) {
        if (lights.count > 0 && list.kcurrentRow >= 0 && lights.get(list.kcurrentRow)[role] !== value)
            lights.setProperty(list.kcurrentRow, role, value)
    }

    function showCurrent() {
        var light = lights.get(list.kcurrentRow)
        if (!light)
            return
        nameInput.init(light.name)
        kindInput.init(light.kind)
        intensityInput.init(light.intensity)
        colourInput.init(light.colour)
        shadowsInput.init(light.shadows)
    }

    width: 860
    height: 420
    visible: true
    title: "Property editor"
    color: KTheme.background_color

    ListModel {
        id: lights
        ListElement { name: "Key light"; kind: 1; intensity: 1250.5; colour: "#FFCC99"; shadows: true; edit_select: false }
        ListElement { name: "Fill light"; kind: 2; intensity: 400; colour: "#99CCFF"; shadows: false; edit_select: false }
        ListElement { name: "Rim light"; kind: 0; intensity: 800; colour: "#FFFFFF"; shadows: true; edit_select: false }
    }

    KListView {
        id: list
        x: 12
        y: 12
        width: 420
        height: parent.height - 24
        kcolumnNameArray: ["Name", "Kind", "Intensity"]
        kcolumnWidthArray: [0.5, 0.25, 0.25]
        model: lights
        onKcurrentRowChanged: window.showCurrent()
        // The row's index and model, which the row and its cells read, reach
        // it as required properties of a delegate bound to this document.
        delegate: KListRow {
            id: row

            required property int index
            required property var model

            kview: list
            krow: Row {
                KListCellText { ktext: row.model.name }
                KListCellText { ktext: window.kinds[row.model.kind] }
                KListCellText { ktext: Number(row.model.intensity).toFixed(1) }
            }
        }
        Component.onCompleted: kcurrentRow = 0
    }

    Column {
        x: list.x + list.width + 16
        y: 12
        spacing: 6

        KHead { ktext: "Light"; kiconType: 0 }
        KInputString {
            id: nameInput
            kname: "Name"
            ktip: "Shown in the list."
            krule_notNull: true
            onKvalueChanged: window.edit("name", kvalue)
        }
        KInputEnum {
            id: kindInput
            kname: "Kind"
            koptions: window.kinds
            ktextRole: ""
            onKvalueChanged: window.edit("kind", kvalue)
        }
        KInputFloat {
            id: intensityInput
            kname: "Intensity"
            ktip: "In candela."
            kformat: 1
            krule_rangeType: 1
            krule_rangeMin: 0
            onKvalueChanged: window.edit("intensity", kvalue)
        }
        KInputColor {
            id: colourInput
            kname: "Colour"
            onKvalueChanged: window.edit("colour", String(kvalue))
        }
        KInputBool {
            id: shadowsInput
            kname: "Shadows"
            onKvalueChanged: window.edit("shadows", kvalue)
        }
    }
}
