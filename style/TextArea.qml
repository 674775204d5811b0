import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.TextArea {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: padding + 4

    color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    placeholderTextColor: control.activeFocus || control.hovered ? KTheme.text_color_regular : KTheme.text_color_secondary
    selectionColor: KTheme.form_colors4[3]
    selectedTextColor: KTheme.color_white

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        color: KTheme.input_colors4[!control.enabled ? 3 : control.activeFocus ? 2 : control.hovered ? 1 : 0]
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? KTheme.color_primary_light_3 : KTheme.border_color
    }
}
