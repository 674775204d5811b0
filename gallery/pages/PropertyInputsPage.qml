import QtQuick
import QtQuick.Controls
import Korel 1.0

// The property inputs as a real property panel: a light's settings with one
// row of every input, rules (some broken from the start), the read-only and
// disabled looks, and beside each editable row the value it holds now, so
// the moment of write-back can be watched.
Item {
    id: page

    readonly property int margin: 24
    readonly property int nameWidth: 130
    readonly property int valueWidth: 200
    readonly property int readoutWidth: 190

    readonly property var lightTypes: [
        { name: "Point", value: 0 },
        { name: "Spot", value: 1 },
        { name: "Area", value: 2 },
        { name: "Sun", value: 3 },
    ]
    readonly property var falloffs: ["Constant", "Linear", "Quadratic"]

    implicitWidth: content.implicitWidth + 2 * margin
    implicitHeight: content.implicitHeight + 2 * margin

    component SectionTitle: Text {
        color: KTheme.text_color
        font.pointSize: KTheme.font_size_large
        font.bold: true
    }
    component Caption: Text {
        color: KTheme.text_color_secondary
        font.pointSize: KTheme.font_size_small
    }
    // The value an input holds, as the application sees it.
    component Readout: Text {
        width: page.readoutWidth
        height: 32
        leftPadding: 12
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: KTheme.color_primary_light_3
        font.family: "monospace"
        font.pointSize: KTheme.font_size_small
    }
    // A group heading inside a panel. An invalid row keeps its tip open
    // above itself, so the rows that start invalid open their group and
    // the tip lies over the heading instead of over another row.
    component GroupHead: Rectangle {
        property alias text: headText.text
        width: page.nameWidth + 4 + page.valueWidth + page.readoutWidth
        height: 28
        color: KTheme.fill_color_1
        Text {
            id: headText
            x: 12
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: KTheme.text_color_secondary
            font.pointSize: KTheme.font_size_small
            font.capitalization: Font.AllUppercase
        }
    }
    // A titled panel holding rows of inputs.
    component Panel: Rectangle {
        property alias title: titleText.text
        default property alias rows: column.data
        width: column.width + 2
        height: titleText.height + column.height + 1
        color: KTheme.border_color_lighter
        Text {
            id: titleText
            x: 12
            height: 30
            verticalAlignment: Text.AlignVCenter
            color: KTheme.text_color_regular
            font.pointSize: KTheme.font_size_base
            font.bold: true
        }
        Column {
            id: column
            x: 1
            y: titleText.height
            spacing: 1
        }
    }

    function fixed(v, digits) { return Number(v).toFixed(digits) }
    function quoted(s) { return "\"" + s + "\"" }

    Row {
        id: content
        x: page.margin
        y: page.margin
        spacing: 40
        // Right to left, as a user of Arabic or Hebrew sees the panel.
        LayoutMirroring.enabled: keyboardSwitch.checked
        LayoutMirroring.childrenInherit: true

        Column {
            spacing: 10

            SectionTitle { text: "Spot light" }
            Caption {
                text: "Name column on the left, editor on the right, and what kvalue holds now.\n"
                    + "Numbers are stored when editing finishes (Return or leaving the field); text on\n"
                    + "every keystroke. Hover a name for its tip. A red frame marks a broken rule and its\n"
                    + "tip stays open until the value is valid again: type 0 into Samples to see one."
            }
            Row {
                spacing: 10
                KSwitch {
                    id: keyboardSwitch
                    // Hands the focus to the first row as Tab would, so its frame shows.
                    onToggled: if (checked) nameInput.kpanelValueLoader.children[0].forceActiveFocus(Qt.TabFocusReason)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Keyboard and mirroring"
                    color: KTheme.text_color
                }
            }
            Caption {
                visible: keyboardSwitch.checked
                text: "Mirrored: names on the right, editors on the left. Tab and Shift+Tab move row by row;\n"
                    + "Space checks a box or presses a button, Return too on text buttons and links."
            }

            Panel {
                title: "Properties"

                GroupHead { text: "Object" }
                Row {
                    KInputString {
                        id: nameInput
                        kname: "Name"
                        ktip: "Shown in the outliner."
                        krule_notNull: true
                        kvalue: "Key light"
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: page.quoted(nameInput.kvalue) }
                }
                Row {
                    KInputString {
                        id: noteInput
                        kname: "Note"
                        ktip: "Free text for the team."
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: page.quoted(noteInput.kvalue) }
                }
                Row {
                    KInputEnum {
                        id: typeInput
                        kname: "Type"
                        ktip: "How the light spreads."
                        koptions: page.lightTypes
                        kvalue: 1
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(typeInput.kvalue) }
                }
                GroupHead { text: "Sampling" }
                Row {
                    KInputInt {
                        id: samplesInput
                        kname: "Samples"
                        ktip: "Shadow rays per pixel."
                        krule_rangeType: 1
                        krule_rangeMin: 1
                        kvalue: 8
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(samplesInput.kvalue) }
                }
                Row {
                    KInputInt {
                        id: bouncesInput
                        kname: "Bounces"
                        ktip: "Indirect light bounces."
                        krule_rangeType: 3
                        krule_rangeMin: 0
                        krule_rangeMax: 16
                        kvalue: 4
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(bouncesInput.kvalue) }
                }
                GroupHead { text: "Emission" }
                Row {
                    KInputFloat {
                        id: exposureInput
                        kname: "Exposure"
                        ktip: "In stops."
                        krule_rangeType: 3
                        krule_rangeMin: -5
                        krule_rangeMax: 5
                        kvalue: 1.5
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(exposureInput.kvalue) }
                }
                Row {
                    KInputFloat {
                        id: intensityInput
                        kname: "Intensity"
                        ktip: "In candela."
                        kformat: 2
                        krule_rangeType: 1
                        krule_rangeMin: 0
                        kvalue: 1250.5
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(intensityInput.kvalue) }
                }
                Row {
                    KInputColor {
                        id: colourInput
                        kname: "Colour"
                        ktip: "Pick from the palette or More colours."
                        kvalue: "#FFCC99"
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(colourInput.kvalue) }
                }
                GroupHead { text: "Shape" }
                Row {
                    KInputFloatSlider {
                        id: angleInput
                        kname: "Cone angle"
                        ktip: "Degrees, in steps of 5."
                        kmin: 5
                        kmax: 120
                        kstep: 5
                        kvalue: 45
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(angleInput.kvalue) }
                }
                Row {
                    KInputFloatSlider {
                        id: softnessInput
                        kname: "Softness"
                        kmin: 0
                        kmax: 1
                        kstep: 0.05
                        kformat: 2
                        kvalue: 0.35
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: page.fixed(softnessInput.kvalue, 2) }
                }
                Row {
                    KInputFloat {
                        id: spreadInput
                        kname: "Blend"
                        ktip: "Keep clear of the middle."
                        kformat: 2
                        krule_rangeType: 4
                        krule_rangeMin: 0.4
                        krule_rangeMax: 0.6
                        kvalue: 0.15
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(spreadInput.kvalue) }
                }
                Row {
                    KInputEnum {
                        id: falloffInput
                        kname: "Falloff"
                        ktip: "Plain entries, stored by index."
                        ktextRole: ""
                        koptions: page.falloffs
                        kvalue: 2
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(falloffInput.kvalue) }
                }
                Row {
                    KInputBool {
                        id: shadowsInput
                        kname: "Cast shadows"
                        kvalue: true
                        kpanelNameWidth: page.nameWidth
                        kpanelValueWidth: page.valueWidth
                    }
                    Readout { text: String(shadowsInput.kvalue) }
                }
            }
        }

        Column {
            spacing: 10

            SectionTitle { text: "Locked and disabled" }
            Caption {
                text: "Read-only rows refuse edits but keep their look; the slider and the colour\n"
                    + "ignore read-only. A disabled row shows every editor greyed."
            }

            Panel {
                title: "Read-only"

                KInputString {
                    kname: "Identifier"
                    kvalue: "light_07"
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputInt {
                    kname: "Layer"
                    kvalue: 3
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputFloat {
                    kname: "Scale"
                    kvalue: 1
                    kformat: 3
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputFloatSlider {
                    kname: "Mix"
                    kmax: 10
                    kvalue: 6
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputBool {
                    kname: "Linked"
                    kvalue: true
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputEnum {
                    kname: "Renderer"
                    koptions: [{ name: "Path tracer", value: 0 }, { name: "Rasteriser", value: 1 }]
                    kvalue: 0
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputColor {
                    kname: "Tag colour"
                    kvalue: "#3366FF"
                    kreadonly: true
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
            }

            Panel {
                title: "Disabled"

                KInputString {
                    kname: "Group"
                    kvalue: "Studio rig"
                    enabled: false
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputFloat {
                    kname: "Radius"
                    kvalue: 0.25
                    kformat: 2
                    enabled: false
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputBool {
                    kname: "Visible"
                    kvalue: false
                    enabled: false
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
                KInputEnum {
                    kname: "Quality"
                    koptions: ["Draft", "Final"]
                    ktextRole: ""
                    kvalue: 1
                    enabled: false
                    kpanelNameWidth: page.nameWidth
                    kpanelValueWidth: page.valueWidth
                }
            }
        }
    }
}
