import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0
import Korel.impl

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

    // The schemes' colours read as the theme members they are made of:
    // a list<color> read per binding would cost more than the whole
    // control under Basic. The style test holds them to the schemes.
    // On the primary scheme's light faces the dark base reads better than white.
    palette.buttonText: !control.enabled ? KTheme.button_disabled_text_color
                      : control.highlighted ? (control.hovered && !control.down ? KTheme.color_white : KTheme.color_dark)
                      : control.down || control.checked || control.hovered ? KTheme.color_primary : KTheme.button_default_text_color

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

    // KButton's face: radius 2 and a 1 px border, drawn from an image
    // shared by all faces of one look.
    background: Face {
        implicitWidth: 100
        implicitHeight: 40
        radius: 2
        color: !control.enabled ? (control.highlighted ? KTheme.color_primary_dark_5 : KTheme.button_disabled_background_color)
             : control.highlighted ? (control.down || control.checked ? KTheme.color_primary_light_2
                                      : control.hovered ? KTheme.color_primary_dark_3 : KTheme.color_primary)
             : control.flat || !(control.down || control.checked || control.hovered) ? KTheme.button_default_background_color
             : KTheme.color_primary_dark_9
        // The focus frame in the colour of the Korel buttons' own.
        borderWidth: control.visualFocus ? 2 : 1
        borderColor: control.visualFocus ? KTheme.color_primary_light_3
                   : control.highlighted ? color
                   : !control.enabled ? KTheme.button_disabled_border_color
                   : control.down || control.checked || control.flat && control.hovered ? KTheme.color_primary
                   : control.hovered ? KTheme.color_primary_dark_7 : KTheme.button_default_border_color
    }
}
