import QtQuick
import QtQuick.Controls
import Korel 1.0

// The button family: every KButton scheme, icons, selection, the icon, text
// and image buttons in each state, and tooltips.
Item {
    id: page

    readonly property int margin: 24
    readonly property var schemeNames: ["default", "primary", "success", "warning", "danger", "info", "plain",
                                        "plain primary", "plain success", "plain warning", "plain danger",
                                        "plain info", "text"]
    readonly property var icons: ["check", "close", "menu", "menu-down",
                                  "notify-info", "notify-success", "notify-warning", "notify-danger"]
    // A small picture in its own colours for the image buttons (the module's
    // icons are black and would vanish on the dark face).
    readonly property string picture: "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 32'>"
        + "<rect x='1' y='1' width='18' height='30' rx='3' fill='%23409EFF'/>"
        + "<rect x='5' y='6' width='10' height='8' rx='1' fill='%23E6A23C'/>"
        + "<rect x='5' y='18' width='10' height='8' rx='1' fill='%2367C23A'/></svg>"

    implicitWidth: content.implicitWidth + 2 * margin
    implicitHeight: content.implicitHeight + 2 * margin

    function icon(name) { return "qrc:/Controls/Icons/" + name + ".svg" }

    // A copy of `set` that shows state `k` in every state, so a hovered or
    // pressed look can stand still on the page.
    Component { id: setComponent; FGBGBO {} }
    function held(set, k) {
        var s = setComponent.createObject(page)
        s.fg = [set.fg[k], set.fg[k], set.fg[k], set.fg[k]]
        s.bg = [set.bg[k], set.bg[k], set.bg[k], set.bg[k]]
        if (set.bo.length > 0)
            s.bo = [set.bo[k], set.bo[k], set.bo[k], set.bo[k]]
        return s
    }

    component SectionTitle: Text {
        color: KTheme.text_color
        font.pointSize: KTheme.font_size_large
        font.bold: true
        topPadding: 12
    }
    component Caption: Text {
        color: KTheme.text_color_secondary
        font.pointSize: KTheme.font_size_small
    }
    // A control with a caption under it.
    component Labelled: Column {
        property alias caption: captionText.text
        default property alias content: holder.data
        spacing: 4
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
        Caption {
            id: captionText
            font.pointSize: KTheme.font_size_extra_small
        }
    }

    Column {
        id: content
        x: page.margin
        y: page.margin
        spacing: 12

        SectionTitle { text: "Schemes (kbuttonType)"; topPadding: 0 }
        Caption { text: "Each scheme enabled and disabled. Hover and press them to see the state colours." }
        Grid {
            columns: 3
            columnSpacing: 40
            rowSpacing: 10
            flow: Grid.TopToBottom
            rows: 5
            Repeater {
                model: 13
                Row {
                    required property int index
                    spacing: 10
                    Text {
                        width: 125
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        text: index + "  " + page.schemeNames[index]
                        color: KTheme.text_color_regular
                        font.pointSize: KTheme.font_size_base
                    }
                    KButton { kbuttonType: index; text: "Button" }
                    KButton { kbuttonType: index; text: "Button"; enabled: false }
                }
            }
        }

        SectionTitle { text: "States" }
        Caption { text: "Hovered and pressed are shown with that state's colours held still; the image button's third state is selected." }
        Grid {
            columns: 5
            columnSpacing: 24
            rowSpacing: 10
            verticalItemAlignment: Grid.AlignVCenter

            Item { width: 130; height: 1 }
            Repeater {
                model: ["normal", "hovered", "pressed", "disabled"]
                Caption { required property string modelData; text: modelData; width: 100 }
            }

            Text { text: "KButton, primary"; color: KTheme.text_color_regular }
            KButton { kbuttonType: 1; text: "Save" }
            KButton { _kfgbgbo: page.held(KTheme._button1, 1); text: "Save" }
            KButton { _kfgbgbo: page.held(KTheme._button1, 2); text: "Save" }
            KButton { kbuttonType: 1; text: "Save"; enabled: false }

            Text { text: "KButton, default"; color: KTheme.text_color_regular }
            KButton { text: "Cancel" }
            KButton { _kfgbgbo: page.held(KTheme._button0, 1); text: "Cancel" }
            KButton { _kfgbgbo: page.held(KTheme._button0, 2); text: "Cancel" }
            KButton { text: "Cancel"; enabled: false }

            Text { text: "KButton, plain danger"; color: KTheme.text_color_regular }
            KButton { kbuttonType: 10; text: "Delete" }
            KButton { _kfgbgbo: page.held(KTheme._button10, 1); text: "Delete" }
            KButton { _kfgbgbo: page.held(KTheme._button10, 2); text: "Delete" }
            KButton { kbuttonType: 10; text: "Delete"; enabled: false }

            Text { text: "KButtonSvg"; color: KTheme.text_color_regular }
            KButtonSvg { iconSource: page.icon("menu") }
            KButtonSvg { iconSource: page.icon("menu"); _kfgbgbo: page.held(KTheme.fgbgbo_icon, 1) }
            KButtonSvg { iconSource: page.icon("menu"); _kfgbgbo: page.held(KTheme.fgbgbo_icon, 2) }
            KButtonSvg { iconSource: page.icon("menu"); enabled: false }

            Text { text: "KButtonText"; color: KTheme.text_color_regular }
            KButtonText { text: "More colours" }
            KButtonText { text: "More colours"; _kfgbgbo: page.held(KTheme.fgbgbo_text, 1) }
            KButtonText { text: "More colours"; _kfgbgbo: page.held(KTheme.fgbgbo_text, 2) }
            KButtonText { text: "More colours"; enabled: false }

            Text { text: "KButtonImage"; color: KTheme.text_color_regular }
            KButtonImage { iconSource: page.picture }
            KButtonImage { iconSource: page.picture; _kfgbgbo: page.held(KTheme.fgbgbo_icon, 1) }
            KButtonImage { iconSource: page.picture; kselected: true }
            KButtonImage { iconSource: page.picture; enabled: false }
        }

        SectionTitle { text: "With icons" }
        Row {
            spacing: 16
            KButton { width: 110; kbuttonType: 1; text: "Apply"; iconSource: page.icon("check"); iconWidth: 20; iconHeight: 20 }
            KButton { width: 110; text: "Menu"; iconSource: page.icon("menu"); iconWidth: 20; iconHeight: 20 }
            KButton { width: 110; kbuttonType: 4; text: "Close"; iconSource: page.icon("close"); iconWidth: 20; iconHeight: 20 }
            KButton { width: 110; kbuttonType: 8; text: "Done"; iconSource: page.icon("notify-success"); iconWidth: 20; iconHeight: 20 }
            KButton { width: 110; kbuttonType: 12; text: "More"; iconSource: page.icon("menu-down"); iconWidth: 20; iconHeight: 20 }
            KButton { width: 40; kbuttonType: 6; iconSource: page.icon("close") }
            KButton { width: 110; kbuttonType: 1; text: "Apply"; iconSource: page.icon("check"); iconWidth: 20; iconHeight: 20; enabled: false }
        }

        SectionTitle { text: "Selected (kselected)" }
        Row {
            spacing: 0
            KButton { text: "Scene"; kbuttonType: 12; kselected: true }
            KButton { text: "Layers"; kbuttonType: 12 }
            KButton { text: "Assets"; kbuttonType: 12 }
            Item { width: 40; height: 1 }
            KButton { text: "Scene"; kselected: true }
            KButton { text: "Layers" }
            Item { width: 40; height: 1 }
            KButtonSvg { iconSource: page.icon("menu"); kselected: true }
            KButtonSvg { iconSource: page.icon("check") }
            Item { width: 40; height: 1 }
            KButtonImage { iconSource: page.picture; kselected: true }
            KButtonImage { iconSource: page.picture }
        }

        SectionTitle { text: "Icon buttons (KButtonSvg)" }
        Row {
            spacing: 12
            Repeater {
                model: page.icons
                Labelled {
                    required property string modelData
                    caption: modelData
                    KButtonSvg { iconSource: page.icon(modelData); ktip: modelData }
                }
            }
        }
        Row {
            spacing: 12
            Labelled { caption: "fgbgbo_icon_2"; KButtonSvg { iconSource: page.icon("menu"); _kfgbgbo: KTheme.fgbgbo_icon_2 } }
            Labelled { caption: "fgbgbo_update"; KButtonSvg { iconSource: page.icon("check"); _kfgbgbo: KTheme.fgbgbo_update } }
            Labelled { caption: "fgbgbo_delete"; KButtonSvg { iconSource: page.icon("close"); _kfgbgbo: KTheme.fgbgbo_delete } }
            Labelled { caption: "fgbgbo_create"; KButtonSvg { iconSource: page.icon("check"); _kfgbgbo: KTheme.fgbgbo_create } }
            Labelled { caption: "icon 20 by 20"; KButtonSvg { iconSource: page.icon("menu"); iconWidth: 20; iconHeight: 20 } }
            Labelled { caption: "30 by 30, border"; KButtonSvg { width: 30; height: 30; iconSource: page.icon("close"); iconWidth: 20; iconHeight: 20; kborderWidth: 1; _kbocolor: KTheme.border_color } }
        }

        SectionTitle { text: "Text buttons (KButtonText)" }
        Row {
            spacing: 16
            Labelled { caption: "centred"; KButtonText { text: "More colours" } }
            Labelled { caption: "textPos 1"; KButtonText { text: "Left label"; textPos: 1 } }
            Labelled { caption: "primary set"; KButtonText { text: "Primary"; _kfgbgbo: KTheme._button1 } }
            Labelled { caption: "disabled"; KButtonText { text: "Disabled"; enabled: false } }
        }

        SectionTitle { text: "Image buttons (KButtonImage)" }
        Row {
            spacing: 16
            Labelled { caption: "normal"; KButtonImage { iconSource: page.picture; ktip: "An image button" } }
            Labelled { caption: "selected"; KButtonImage { iconSource: page.picture; kselected: true; ktip: "Hidden while selected" } }
            Labelled { caption: "disabled"; KButtonImage { iconSource: page.picture; enabled: false } }
            Labelled { caption: "fgbgbo_delete"; KButtonImage { iconSource: page.picture; _kfgbgbo: KTheme.fgbgbo_delete } }
            Labelled { caption: "click to select"
                KButtonImage { iconSource: page.picture; ktip: "Click to toggle kselected"; onClicked: kselected = !kselected }
            }
        }

        SectionTitle { text: "Tooltips (ktip)" }
        Caption { text: "Hover: a tooltip opens only when ktip is not empty (and, for the image button, while not selected)." }
        Row {
            spacing: 16
            KButton { kbuttonType: 1; text: "Save"; ktip: "Save the document" }
            KButton { text: "No tip" }
            KButtonSvg { iconSource: page.icon("notify-info"); ktip: "Shows details" }
            KButtonImage { iconSource: page.picture; ktip: "An image button" }
        }
    }
}
