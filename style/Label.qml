import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.Label {
    id: control

    color: control.enabled ? KTheme.text_color : KTheme.text_color_disabled
    linkColor: KTheme.color_primary
}
