import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0

T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 12

    background: Rectangle {
        color: KTheme.background_color_base
        border.color: KTheme.border_color_darker
    }

    T.Overlay.modal: Rectangle {
        color: Color.transparent(KTheme.color_black, 0.5)
    }

    T.Overlay.modeless: Rectangle {
        color: Color.transparent(KTheme.color_black, 0.12)
    }
}
