import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Korel 1.0

T.SplitView {
    id: control
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    handle: Rectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? 6 : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : 6
        color: T.SplitHandle.pressed ? KTheme.color_primary
            : (T.SplitHandle.hovered ? KTheme.fill_color_5 : KTheme.border_color_light)
    }
}
