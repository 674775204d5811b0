import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0
import Korel.impl

// The check box's colours on a round indicator.
T.RadioButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    // Kept in step with RadioDelegate.qml.
    indicator: Face {
        implicitWidth: 28
        implicitHeight: 28

        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding) : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: !control.enabled ? KTheme.text_color_disabled : control.down ? KTheme.color_primary_light_7
             : control.hovered ? KTheme.color_primary_light_9 : KTheme.color_white
        borderWidth: control.visualFocus ? 2 : 0
        borderColor: KTheme.color_primary_light_3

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

    contentItem: CheckLabel {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0

        text: control.text
        font: control.font
        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    }
}
