import QtQuick
import QtQuick.Controls.impl
import QtQuick.Shapes
import QtQuick.Templates as T
import Korel 1.0

T.SelectionRectangle {
    id: control

    topLeftHandle: Handle {}
    bottomRightHandle: Handle {}

    component Handle : Rectangle {
        id: handle
        width: 28
        height: width
        radius: width / 2
        color: SelectionRectangle.dragging ? KTheme.color_primary_light_7 : KTheme.color_white
        border.width: 1
        border.color: KTheme.color_primary
        visible: SelectionRectangle.control.active

        property Item control: SelectionRectangle.control
    }

}
