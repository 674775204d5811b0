import QtQuick
import Korel 1.0

// Placeholder until the page's controls land.
Item {
    implicitWidth: 600
    implicitHeight: 200

    Text {
        text: "PropertyInputs: coming soon"
        color: KTheme.text_color
        font.pointSize: KTheme.font_size_large
    }
}
