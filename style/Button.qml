import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

// A default button is the theme's default scheme, a highlighted one the
// primary scheme and a flat one the plain scheme. The label is drawn in
// palette.buttonText, which a KButton sets to its own scheme's colour.
T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    horizontalPadding: padding + 2
    spacing: 6

    // On the primary scheme's light faces the dark base reads better than white.
    palette.buttonText: !control.enabled ? KTheme.button_disabled_text_color
                      : control.highlighted ? (control.hovered && !control.down ? KTheme.color_white : KTheme.color_dark)
                      : (control.flat ? KTheme._button6 : KTheme._button0).fg[control.down || control.checked ? 2 : control.hovered ? 1 : 0]

    icon.width: 24
    icon.height: 24
    icon.color: control.palette.buttonText

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: control.palette.buttonText
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        radius: 2
        color: (control.highlighted ? KTheme._button1 : control.flat ? KTheme._button6 : KTheme._button0)
               .bg[!control.enabled ? 3 : control.down || control.checked ? 2 : control.hovered ? 1 : 0]
        // The focus frame in the colour of the Korel buttons' own.
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? KTheme.color_primary_light_3
                    : (control.highlighted ? KTheme._button1 : control.flat ? KTheme._button6 : KTheme._button0)
                      .bo[!control.enabled ? 3 : control.down || control.checked ? 2 : control.hovered ? 1 : 0]
    }
}
