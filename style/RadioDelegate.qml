import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0
import Korel.impl

T.RadioDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 12
    spacing: 12

    icon.width: 24
    icon.height: 24
    icon.color: KTheme.text_color

    contentItem: IconLabel {
        leftPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: !control.mirrored ? control.indicator.width + control.spacing : 0

        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon ? Qt.AlignCenter : Qt.AlignLeft

        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    }

    // Kept in step with RadioButton.qml.
    indicator: Face {
        implicitWidth: 28
        implicitHeight: 28

        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2

        radius: width / 2
        // The check box's colours.
        color: !control.enabled ? KTheme.text_color_disabled : control.down ? KTheme.color_primary_light_7
             : control.hovered ? KTheme.color_primary_light_9 : KTheme.color_white

        Face {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 16
            height: 16
            radius: width / 2
            color: control.enabled ? KTheme.color_primary : KTheme.border_color
            visible: control.checked
        }
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        visible: control.down || control.highlighted || control.hovered || control.visualFocus
        // The list rows' fills: hovered, pressed, current.
        color: control.highlighted ? KTheme.form_colors4[3] : control.down ? KTheme.form_colors4[2] : KTheme.form_colors4[1]
        border.width: control.visualFocus ? 2 : 0
        border.color: KTheme.color_primary_light_3
    }
}
