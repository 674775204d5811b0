import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.SwipeDelegate {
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

    swipe.transition: Transition { SmoothedAnimation { velocity: 3; easing.type: Easing.InOutCubic } }

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: control.display === IconLabel.IconOnly || control.display === IconLabel.TextUnderIcon ? Qt.AlignCenter : Qt.AlignLeft

        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        // The list rows' fills: normal, hovered, pressed, current.
        color: control.highlighted ? KTheme.form_colors4[3] : control.down ? KTheme.form_colors4[2]
             : control.hovered ? KTheme.form_colors4[1] : KTheme.form_colors4[0]
        border.width: control.visualFocus ? 2 : 0
        border.color: KTheme.color_primary_light_3
    }
}
