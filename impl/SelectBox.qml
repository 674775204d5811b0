import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/Controls"
// The module's C++ parts: the directory import brings only its documents.
import Korel.impl

// The select box of the list and table views: in a row's select cell and as
// the header's select-all box. The themed indicator and its check mark (the
// theme's, made the first time the box is checked); and, for a row, the one
// place where a click becomes the row's flag, as the view kind wants it.
CheckBox {
    id: box

    // In a table: the table's own blue when checked, and the flag goes into
    // the item model (see views.mjs).
    property bool ktable: false
    // No Tab stop of its own: the view is one, whose Space and Ctrl+A
    // toggle the current row's box and select-all, and which rings the
    // current row.
    focusPolicy: Qt.NoFocus

    // Centred on whole pixels, as anchors would centre it.
    y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)

    // The check mark, made the first time the box is checked.
    property Item _kmark: null
    onCheckedChanged: {
        if (checked && !_kmark)
            _kmark = Parts.component("CheckMark").createObject(box, { control: box })
    }
    // One image per size and colours, shared by every box showing it.
    indicator: Face {
        x: box.leftPadding
        y: box.topPadding + (box.availableHeight - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 2
        // No keyboard focus to show: the view rings the current row.
        borderWidth: box.checked ? 0 : 1
        borderColor: KTheme.text_color
        color: box.checked ? (box.ktable ? "#4087F0" : KTheme.color_primary) : KTheme.color_transparent
    }
}
