import QtQuick
import QtQuick.Controls
import Korel 1.0

// The basic controls in their states: text, text boxes, images, separators,
// check boxes, switches, sliders, combo boxes, the tab bar and the section heads.
Item {
    id: page

    property bool screenshotMode: false
    readonly property int margin: 24
    readonly property var fruits: [{ name: "Apple" }, { name: "Banana" }, { name: "Cherry" },
                                   { name: "Damson" }, { name: "Elderberry" }]
    readonly property var icons: ["check", "close", "menu", "menu-down",
                                  "notify-info", "notify-success", "notify-warning", "notify-danger"]

    implicitWidth: content.implicitWidth + 2 * margin
    // room under the content for the drop-down opened in screenshot mode
    implicitHeight: content.implicitHeight + 2 * margin + 140

    function icon(name) { return "qrc:/Controls/Icons/" + name + ".svg" }

    component Caption: Text {
        color: KTheme.text_color_secondary
        font.pointSize: KTheme.font_size_extra_small
    }
    // A control with a caption under it.
    component Labelled: Column {
        property alias caption: captionText.text
        default property alias content: holder.data
        spacing: 6
        Item {
            id: holder
            width: Math.max(childrenRect.width, 1)
            height: childrenRect.height
        }
        Caption { id: captionText }
    }
    component Section: KHead {
        width: 960
        klineVisible: true
        kiconType: 0
    }

    Column {
        id: content
        x: page.margin
        y: page.margin
        spacing: 14

        // ---- section heads ------------------------------------------------
        Section { ktext: "Section heads (KHead)" }
        Row {
            spacing: 40
            Labelled { caption: "kiconType 0: bar"; KHead { width: 200; ktext: "Geometry"; kiconType: 0 } }
            Labelled { caption: "kiconType 1: triangle"; KHead { width: 200; ktext: "Material"; kiconType: 1 } }
            Labelled { caption: "kiconType 2: no mark"; KHead { width: 200; ktext: "Lighting"; kiconType: 2 } }
            Labelled {
                caption: "kiconColor, kfontSize 12, line"
                KHead { width: 200; ktext: "Export"; kiconType: 1; kiconColor: KTheme.color_warning; kfontSize: 12; klineVisible: true }
            }
        }

        // ---- text, text boxes -----------------------------------------------
        Section { ktext: "Text and text boxes (KText, KTextBox)" }
        Row {
            spacing: 40
            Labelled { caption: "KText"; KText { text: "Theme text colour" } }
            Labelled { caption: "color set"; KText { text: "Success colour"; color: KTheme.color_success } }
            Labelled { caption: "bold, 16 pt"; KText { text: "Large bold"; font.bold: true; font.pointSize: KTheme.font_size_large } }
            Labelled {
                caption: "wrapMode, width 160"
                KText { width: 160; wrapMode: Text.WordWrap; text: "A longer text that wraps onto a second line." }
            }
        }
        Row {
            spacing: 24
            Labelled { caption: "normal"; KTextBox { width: 160; text: "Cube.001" } }
            Labelled { caption: "placeholder"; KTextBox { width: 160; placeholderText: "Object name" } }
            Labelled { caption: "focused"; KTextBox { width: 160; text: "Focused"; focus: true } }
            Labelled { caption: "disabled"; KTextBox { width: 160; text: "Read only"; enabled: false } }
            Labelled { caption: "disabled, placeholder"; KTextBox { width: 160; placeholderText: "Nothing"; enabled: false } }
        }

        // ---- images, separators ---------------------------------------------
        Section { ktext: "Images and separators (KImage, KSeperator)" }
        Row {
            spacing: 40
            Labelled {
                caption: "the module's icons, 24 x 24, white"
                Row {
                    spacing: 10
                    Repeater {
                        model: page.icons
                        KImage { required property var modelData; width: 24; height: 24; source: page.icon(modelData) }
                    }
                }
            }
            Labelled {
                caption: "32 x 32 in the accent colours"
                Row {
                    spacing: 10
                    Repeater {
                        model: [KTheme.color_primary, KTheme.color_success, KTheme.color_warning,
                                KTheme.color_danger, KTheme.color_info]
                        KImage { required property var modelData; width: 32; height: 32; source: page.icon("check"); color: modelData }
                    }
                }
            }
            Labelled {
                caption: "horizontal and vertical"
                Item {
                    width: 200
                    height: 32
                    KSeperator { width: 90; height: 1; anchors.verticalCenter: parent.verticalCenter }
                    KSeperator { x: 105; width: 1; height: parent.height }
                    KSeperator { x: 120; width: 80; height: 1; anchors.verticalCenter: parent.verticalCenter; color: KTheme.color_primary }
                }
            }
        }

        // ---- check boxes, switches ------------------------------------------
        Section { ktext: "Check boxes and switches (KCheckBox, KSwitch)" }
        Row {
            spacing: 28
            Labelled { caption: "unchecked"; KCheckBox { text: "Visible"; textColor: KTheme.text_color } }
            Labelled { caption: "checked"; KCheckBox { text: "Cast shadows"; checked: true; textColor: KTheme.text_color } }
            Labelled { caption: "disabled"; KCheckBox { text: "Locked"; enabled: false; textColor: KTheme.text_color } }
            Labelled { caption: "disabled, checked"; KCheckBox { text: "Baked"; checked: true; enabled: false; textColor: KTheme.text_color } }
            Labelled { caption: "textColor not set (black)"; Rectangle { width: 130; height: 40; color: "#d0d0d0"; KCheckBox { text: "Default"; checked: true } } }
        }
        Row {
            spacing: 28
            Labelled { caption: "off"; KSwitch {} }
            Labelled { caption: "on"; KSwitch { checked: true } }
            Labelled { caption: "disabled off"; KSwitch { enabled: false } }
            Labelled { caption: "disabled on"; KSwitch { checked: true; enabled: false } }
            Labelled { caption: "cfg_width 64, cfg_height 30"; KSwitch { width: 80; height: 36; cfg_width: 64; cfg_height: 30; checked: true } }
        }

        // ---- sliders --------------------------------------------------------
        Section { ktext: "Sliders (KSlider, KSliderRange)" }
        Row {
            spacing: 28
            Labelled { caption: "minimum"; KSlider { width: 170; height: 24; value: 0; kcolor2: KTheme.color_primary } }
            Labelled { caption: "middle"; KSlider { width: 170; height: 24; value: 0.5; kcolor2: KTheme.color_primary } }
            Labelled { caption: "maximum"; KSlider { width: 170; height: 24; value: 1; kcolor2: KTheme.color_primary } }
            Labelled { caption: "default colours, 0.3"; KSlider { width: 170; height: 24; value: 0.3 } }
            Labelled { caption: "disabled, 0.7"; KSlider { width: 170; height: 24; value: 0.7; enabled: false; kcolor2: KTheme.color_info } }
        }
        Row {
            spacing: 28
            Labelled {
                id: stepped
                caption: "stepSize 10, 0 to 100: " + steppedSlider.value
                KSlider { id: steppedSlider; width: 360; height: 24; from: 0; to: 100; stepSize: 10; value: 40; kcolor2: KTheme.color_success }
            }
            Labelled {
                caption: "range " + range.first.value.toFixed(0) + " to " + range.second.value.toFixed(0)
                KSliderRange { id: range; width: 360; from: 0; to: 100; stepSize: 1; first.value: 25; second.value: 75 }
            }
        }

        // ---- tab bar --------------------------------------------------------
        Section { ktext: "Tab bar (KTab)" }
        Column {
            spacing: 0
            KTab {
                id: tabs
                width: 960
                knames: ["Object", "Modifiers", "Material", "Render"]
            }
            Rectangle {
                width: 960
                height: 48
                color: KTheme.fill_color_1
                KText {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    text: ["Object: location, rotation and scale.", "Modifiers: the modifier stack.",
                           "Material: surface and volume.", "Render: samples and output."][tabs.kcurrentIndex]
                }
            }
        }

        // ---- combo boxes ----------------------------------------------------
        Section { ktext: "Combo boxes (KComboBox)" }
        Row {
            spacing: 24
            Labelled { caption: "objects with a name"; KComboBox { width: 170; height: 32; model: page.fruits } }
            Labelled { caption: "plain values, textRole \"\""; KComboBox { width: 170; height: 32; textRole: ""; model: [8, 16, 32, 64]; currentIndex: 2 } }
            Labelled { caption: "kshowCount"; KComboBox { width: 170; height: 32; model: page.fruits; kshowCount: true; ktip: "Five fruits" } }
            Labelled { caption: "no indicator"; KComboBox { width: 170; height: 32; model: page.fruits; kshowIndicator: false; currentIndex: 1 } }
            Labelled { caption: "empty model: disabled"; KComboBox { width: 170; height: 32; model: [] } }
        }
        Row {
            spacing: 24
            Labelled {
                caption: "long entries elide"
                KComboBox {
                    width: 170; height: 32
                    model: [{ name: "A very long entry that does not fit" }, { name: "Short" }]
                }
            }
            Labelled {
                caption: "open drop-down, highlighted row"
                KComboBox {
                    id: opened
                    width: 170; height: 32
                    model: page.fruits
                    kshowCount: true
                    currentIndex: 2
                }
            }
        }
    }

    // Show one drop-down for the picture; it highlights the current row.
    onScreenshotModeChanged: if (screenshotMode) opened.popup.open()
}
