import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)

    // KComboBox's drop-down rows: the highlighted one lighter, with a bar
    // at its leading edge, in the drop-down colours of the theme.
    delegate: ItemDelegate {
        id: row
        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled

        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 40
            color: KTheme.dropdown_colors4[row.highlighted ? 1 : control.currentIndex === index ? 2 : 0]

            Rectangle {
                x: row.mirrored ? parent.width - width : 0
                width: 4
                height: parent.height
                color: KTheme.color_primary
                visible: row.highlighted
            }
        }
    }

    indicator: ColorImage {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
        defaultColor: "#353637"
        source: "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/double-arrow.png"
    }

    contentItem: T.TextField {
        leftPadding: !control.mirrored ? 12 : control.editable && activeFocus ? 3 : 1
        rightPadding: control.mirrored ? 12 : control.editable && activeFocus ? 3 : 1
        topPadding: 6 - control.padding
        bottomPadding: 6 - control.padding

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse

        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
        selectionColor: KTheme.form_colors4[3]
        selectedTextColor: KTheme.color_white
        verticalAlignment: Text.AlignVCenter

        background: Rectangle {
            visible: control.enabled && control.editable && !control.flat
            border.width: parent && parent.activeFocus ? 2 : 1
            border.color: parent && parent.activeFocus ? KTheme.color_primary_light_3 : KTheme.border_color
            color: KTheme.input_colors4[parent && parent.activeFocus ? 2 : control.hovered ? 1 : 0]
        }
    }

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 40

        // The inputs' fills: normal, hovered, open (as focused), disabled.
        color: KTheme.input_colors4[!control.enabled ? 3 : control.down ? 2 : control.hovered ? 1 : 0]
        border.color: KTheme.color_primary_light_3
        border.width: !control.editable && control.visualFocus ? 2 : 0
        visible: !control.flat || control.down
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            Rectangle {
                z: 10
                width: parent.width
                height: parent.height
                color: "transparent"
                border.color: KTheme.border_color_darker
            }

            T.ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle {
            color: KTheme.dropdown_colors4[0]
        }
    }
}
