import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    icon.width: 24
    icon.height: 24
    icon.color: KTheme.fgbgbo_icon.fg[!enabled ? 3 : down || checked ? 2 : hovered ? 1 : 0]

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: KTheme.fgbgbo_icon.fg[!control.enabled ? 3 : control.down || control.checked ? 2 : control.hovered ? 1 : 0]
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40

        // Pressed and checked tool buttons take the hovered fill, so their
        // state shows on any bar.
        color: KTheme.fgbgbo_icon.bg[control.down || control.checked || control.highlighted || control.hovered ? 1 : 0]
        border.width: control.visualFocus ? 2 : 0
        border.color: KTheme.color_primary_light_3
    }
}
