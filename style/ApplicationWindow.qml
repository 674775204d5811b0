import QtQuick
import QtQuick.Templates as T
import Korel 1.0

// The window in the theme's background, and a palette from the theme, so
// plain Qt Quick items and popups that read palette colours match.
T.ApplicationWindow {
    id: window

    color: KTheme.background_color

    palette.window: KTheme.background_color
    palette.windowText: KTheme.text_color
    palette.base: KTheme.input_colors4[0]
    palette.alternateBase: KTheme.fill_color_1
    palette.text: KTheme.text_color
    palette.button: KTheme.fill_color_2
    palette.buttonText: KTheme.button_default_text_color
    palette.brightText: KTheme.color_white
    palette.highlight: KTheme.form_colors4[3]
    palette.highlightedText: KTheme.color_white
    palette.light: KTheme.fill_color_3
    palette.midlight: KTheme.border_color_light
    palette.mid: KTheme.border_color
    palette.dark: KTheme.color_primary
    palette.shadow: KTheme.color_black
    palette.toolTipBase: KTheme.color_black
    palette.toolTipText: KTheme.text_color
    palette.placeholderText: KTheme.text_color_secondary
    palette.link: KTheme.color_primary
    palette.linkVisited: KTheme.color_primary_light_3
}
