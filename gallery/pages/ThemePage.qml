import QtQuick
import QtQuick.Controls
import Korel 1.0

// The theme at a glance: palette, font sizes, the derived ramps, the button
// schemes in their four states, the icon/text button sets and the writable
// four-colour arrays. Drawn with plain items only.
Item {
    id: page

    readonly property int margin: 24
    readonly property var accents: ["primary", "success", "warning", "danger", "info"]
    readonly property var stateNames: ["normal", "hovered", "pressed", "disabled"]
    readonly property var schemeNames: ["default", "primary", "success", "warning", "danger", "info", "plain",
                                        "plain primary", "plain success", "plain warning", "plain danger",
                                        "plain info", "text"]

    implicitWidth: content.implicitWidth + 2 * margin
    implicitHeight: content.implicitHeight + 2 * margin

    // A colour sample with its member name and value; translucent colours
    // sit on a checkerboard so that they read as such.
    component Swatch: Column {
        id: swatch
        property color value
        property string label
        property int swatchWidth: 120
        spacing: 3
        width: swatchWidth

        Item {
            width: swatch.swatchWidth
            height: 36
            Grid {
                anchors.fill: parent
                anchors.margins: 1
                columns: 14
                clip: true
                visible: swatch.value.a < 1
                Repeater {
                    model: 14 * 5
                    Rectangle {
                        required property int index
                        width: 8; height: 8
                        color: (index % 14 + Math.floor(index / 14)) % 2 ? "#3a3a3a" : "#262626"
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 3
                color: swatch.value
                border.color: KTheme.border_color_light
            }
        }
        Text {
            width: swatch.swatchWidth
            // zero-width spaces let long member names break after underscores
            text: swatch.label.replace(/_/g, "_\u200b")
            color: KTheme.text_color
            font.pointSize: KTheme.font_size_extra_small
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            text: String(swatch.value)
            color: KTheme.text_color_secondary
            font.pointSize: KTheme.font_size_extra_small
            font.family: "monospace"
        }
    }

    component SectionTitle: Text {
        color: KTheme.text_color
        font.pointSize: KTheme.font_size_large
        font.bold: true
        topPadding: 8
    }

    component GroupLabel: Text {
        width: 150
        color: KTheme.text_color_regular
        font.pointSize: KTheme.font_size_small
    }

    // One labelled row of palette members.
    component PaletteRow: Row {
        id: paletteRow
        property string title
        property var members: []
        spacing: 10
        GroupLabel { text: paletteRow.title; topPadding: 10 }
        Repeater {
            model: paletteRow.members
            Swatch {
                required property string modelData
                value: KTheme[modelData]
                label: modelData
            }
        }
    }

    // The four states of one colour set: background, border and text colour
    // of each state; `bo` may be empty, then a faint frame marks the cell.
    component StateRow: Row {
        id: stateRow
        property string title
        property var set
        spacing: 10
        GroupLabel {
            text: stateRow.title
            height: 30
            verticalAlignment: Text.AlignVCenter
        }
        Repeater {
            model: 4
            Rectangle {
                required property int index
                width: 100
                height: 30
                radius: 4
                color: stateRow.set.bg[index]
                border.width: 1
                border.color: stateRow.set.bo.length > 0 ? stateRow.set.bo[index] : KTheme.border_color_extra_light
                Text {
                    anchors.centerIn: parent
                    text: page.stateNames[index]
                    color: stateRow.set.fg[index]
                    font.pointSize: KTheme.font_size_base
                }
            }
        }
    }

    component StateHeader: Row {
        spacing: 10
        Item { width: 150; height: 1 }
        Repeater {
            model: page.stateNames
            Text {
                required property string modelData
                width: 100
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: KTheme.text_color_secondary
                font.pointSize: KTheme.font_size_extra_small
            }
        }
    }

    Column {
        id: content
        x: page.margin
        y: page.margin
        spacing: 14

        Text {
            text: "KTheme"
            color: KTheme.text_color
            font.pointSize: KTheme.font_size_extra_large
            font.bold: true
        }

        // ---- palette ----
        SectionTitle { text: "Palette" }
        PaletteRow {
            title: "Base"
            members: ["color_transparent", "color_black", "color_white", "color_dark", "color_primary",
                      "color_success", "color_warning", "color_danger", "color_info"]
        }
        PaletteRow {
            title: "Text"
            members: ["text_color_primary", "text_color_regular", "text_color_secondary",
                      "text_color_placeholder", "text_color_disabled", "text_color"]
        }
        PaletteRow {
            title: "Border"
            members: ["border_color_darker", "border_color_base", "border_color_light",
                      "border_color_lighter", "border_color_extra_light", "border_color"]
        }
        PaletteRow {
            title: "Background and fill"
            members: ["background_color_base", "background_color", "fill_color_1", "fill_color_2",
                      "fill_color_3", "fill_color_4", "fill_color_5"]
        }
        PaletteRow {
            title: "Button"
            members: ["button_default_text_color", "button_default_background_color",
                      "button_default_border_color", "button_disabled_text_color",
                      "button_disabled_background_color", "button_disabled_border_color"]
        }

        // ---- fonts ----
        SectionTitle { text: "Font sizes" }
        Row {
            spacing: 28
            Repeater {
                model: ["font_size_extra_large", "font_size_large", "font_size_medium", "font_size_base",
                        "font_size_small", "font_size_extra_small"]
                Column {
                    id: fontSample
                    required property string modelData
                    spacing: 2
                    anchors.bottom: parent ? parent.bottom : undefined
                    Text {
                        text: "Aa " + KTheme[fontSample.modelData] + " pt"
                        color: KTheme.text_color
                        font.pointSize: KTheme[fontSample.modelData]
                    }
                    Text {
                        text: fontSample.modelData
                        color: KTheme.text_color_secondary
                        font.pointSize: KTheme.font_size_extra_small
                    }
                }
            }
        }
        Text {
            text: "font_size (default) = " + KTheme.font_size + " pt"
            color: KTheme.text_color_regular
            font.pointSize: KTheme.font_size
        }

        // ---- ramps ----
        SectionTitle { text: "Colour ramps (toward white: light 1-9, toward #141414: dark 1-9)" }
        Repeater {
            model: page.accents.length * 2
            Row {
                id: rampRow
                required property int index
                readonly property string accent: page.accents[Math.floor(index / 2)]
                readonly property string kind: index % 2 ? "dark" : "light"
                spacing: 6
                GroupLabel { text: rampRow.accent + " " + rampRow.kind; topPadding: 10 }
                Swatch {
                    swatchWidth: 72
                    value: KTheme["color_" + rampRow.accent]
                    label: "base"
                }
                Item { width: 6; height: 1 }
                Repeater {
                    model: 9
                    Swatch {
                        required property int index
                        swatchWidth: 72
                        value: KTheme["color_" + rampRow.accent + "_" + rampRow.kind + "_" + (index + 1)]
                        label: rampRow.kind + "_" + (index + 1)
                    }
                }
            }
        }

        // ---- schemes ----
        SectionTitle { text: "Button schemes (_button_array)" }
        StateHeader {}
        Repeater {
            model: KTheme._button_array.length
            StateRow {
                required property int index
                title: index + "  " + page.schemeNames[index]
                set: KTheme._button_array[index]
            }
        }

        SectionTitle { text: "Icon, image and text button sets" }
        StateHeader {}
        Repeater {
            model: ["fgbgbo_icon", "fgbgbo_icon_2", "fgbgbo_text", "fgbgbo_update", "fgbgbo_delete",
                    "fgbgbo_create"]
            StateRow {
                required property string modelData
                title: modelData
                set: KTheme[modelData]
            }
        }

        // ---- writable arrays ----
        SectionTitle { text: "Four-colour arrays and head colours" }
        Repeater {
            model: ["dropdown_colors4", "input_colors4", "tab_colors4", "form_colors4"]
            Row {
                id: arrayRow
                required property string modelData
                readonly property string member: modelData
                spacing: 10
                GroupLabel { text: arrayRow.member; topPadding: 10 }
                Repeater {
                    model: 4
                    Swatch {
                        required property int index
                        value: KTheme[arrayRow.member][index]
                        label: "[" + index + "]"
                    }
                }
            }
        }
        PaletteRow {
            title: "Head colours"
            members: ["popup_color_head", "form_color_head"]
        }
    }
}
