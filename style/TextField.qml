import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: padding + 4

    color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    selectionColor: KTheme.form_colors4[3]
    selectedTextColor: KTheme.color_white
    // Kept at 4.5:1 on the lighter fills of hover and focus as well.
    placeholderTextColor: control.activeFocus || control.hovered ? KTheme.text_color_regular : KTheme.text_color_secondary
    verticalAlignment: TextInput.AlignVCenter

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
        implicitWidth: 200
        implicitHeight: 40
        // The inputs' fills: normal, hovered, focused, disabled.
        color: KTheme.input_colors4[!control.enabled ? 3 : control.activeFocus ? 2 : control.hovered ? 1 : 0]
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? KTheme.color_primary_light_3 : KTheme.border_color
    }
}
