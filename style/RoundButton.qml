import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0
import Korel.impl

T.RoundButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    icon.width: 24
    icon.height: 24
    // As the push button: the default, primary and plain schemes.
    icon.color: !control.enabled ? KTheme.button_disabled_text_color
                      : control.highlighted ? (control.hovered && !control.down ? KTheme.color_white : KTheme.color_dark)
                      : (control.flat ? KTheme._button6 : KTheme._button0).fg[control.down || control.checked ? 2 : control.hovered ? 1 : 0]

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: control.icon.color
    }

    // A Face: one shared image per size and colours, not a circle
    // painted for every button.
    background: Face {
        implicitWidth: 40
        implicitHeight: 40
        radius: control.radius
        color: (control.highlighted ? KTheme._button1 : control.flat ? KTheme._button6 : KTheme._button0)
               .bg[!control.enabled ? 3 : control.down || control.checked ? 2 : control.hovered ? 1 : 0]
        borderColor: control.visualFocus ? KTheme.color_primary_light_3
                   : (control.highlighted ? KTheme._button1 : control.flat ? KTheme._button6 : KTheme._button0)
                     .bo[!control.enabled ? 3 : control.down || control.checked ? 2 : control.hovered ? 1 : 0]
        borderWidth: control.visualFocus ? 2 : 1
    }
}
