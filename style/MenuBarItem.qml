import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Korel 1.0

T.MenuBarItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    spacing: 6
    padding: 6
    leftPadding: 12
    rightPadding: 16

    icon.width: 24
    icon.height: 24
    icon.color: enabled ? KTheme.text_color : KTheme.text_color_disabled

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: Qt.AlignLeft

        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        color: control.down ? KTheme.dropdown_colors4[2] : control.highlighted ? KTheme.dropdown_colors4[1] : "transparent"
    }
}
