import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.TabButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    icon.width: 24
    icon.height: 24
    icon.color: !enabled ? KTheme.text_color_disabled : checked ? KTheme.color_primary : KTheme.text_color

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: !control.enabled ? KTheme.text_color_disabled : control.checked ? KTheme.color_primary : KTheme.text_color
    }

    background: Rectangle {
        implicitHeight: 40
        // The tab bar's fills: normal, hovered, current; pressed as current.
        color: KTheme.tab_colors4[control.checked || control.down ? 2 : control.hovered ? 1 : 0]
        border.width: control.visualFocus ? 2 : 0
        border.color: KTheme.color_primary_light_3
    }
}
