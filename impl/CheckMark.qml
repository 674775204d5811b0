import QtQuick 2.12
import QtQuick.Templates 2.12 as T

// The check mark of the list's and the table's select boxes, shown while the
// box is checked. As large as the box's indicator, so it stands at its centre.
Image {
    // The box; only its template members are read.
    property T.AbstractButton control: null

    // A binding: a box's indicator may be made after the mark.
    parent: control ? control.indicator : null
    visible: control ? control.checked : false
    width: 16
    height: 16
    sourceSize: Qt.size(16, 16)
    // Drawn at its own size; unsmoothed it batches with the box's corners.
    smooth: false
    source: "qrc:/Controls/Icons/check.svg"
}
