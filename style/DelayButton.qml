import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Korel 1.0
import Korel.impl

T.DelayButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    horizontalPadding: padding + 2

    transition: Transition {
        NumberAnimation {
            duration: control.delay * (control.pressed ? 1.0 - control.progress : 0.3 * control.progress)
        }
    }

    contentItem: ItemGroup {
        ClippedText {
            clip: control.progress > 0
            clipX: -control.leftPadding + control.progress * control.width
            clipWidth: (1.0 - control.progress) * control.width
            visible: control.progress < 1

            text: control.text
            font: control.font
            opacity: enabled ? 1 : 0.3
            color: control.enabled ? KTheme.button_default_text_color : KTheme.text_color_disabled
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        ClippedText {
            clip: control.progress > 0
            clipX: -control.leftPadding
            clipWidth: control.progress * control.width
            visible: control.progress > 0

            text: control.text
            font: control.font
            opacity: enabled ? 1 : 0.3
            color: KTheme.color_white
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // KButton's face, as the push button's.
    background: Face {
        implicitWidth: 100
        implicitHeight: 40
        radius: 2
        color: KTheme._button0.bg[!control.enabled ? 3 : control.down ? 2 : control.hovered ? 1 : 0]
        borderColor: control.visualFocus ? KTheme.color_primary_light_3 : KTheme._button0.bo[!control.enabled ? 3 : control.down ? 2 : control.hovered ? 1 : 0]
        borderWidth: control.visualFocus ? 2 : 1

        PaddedRectangle {
            padding: control.visualFocus ? 2 : 0
            radius: 2
            visible: control.progress > 0
            width: control.progress * parent.width
            height: parent.height
            color: KTheme.form_colors4[3]
        }
    }
}
