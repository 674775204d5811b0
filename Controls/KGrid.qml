import QtQuick 2.12
import QtQuick.Controls 2.12

// Places its items row by row into rows x columns units. A row height or
// column width above 1 is in pixels; every other entry is a weight sharing
// what the pixel entries leave. Lays out on completion and on size changes
// after it only; after other changes the owner calls layout().
Item {
    id: grid

    default property list<Item> kchildren
    property int rows: 2
    property int columns: 2
    property real unitMargin: 4
    property var rowHeightArray: []
    property var columnWidthArray: []
    property var rowHeightLut: []
    property var columnWidthLut: []
    // Sizes given as initial properties arrive before rows, columns and the
    // lists: a layout then would correct lists that are still to come.
    property bool _kcompleted: false

    function layout() {
        if (rows <= 0 || columns <= 0)
            return
        calcLayout()
        applyLayout()
    }

    // Sizes of one dimension by the column width rule; a list of the wrong
    // length becomes equal weights.
    function _klut(count, weights, full) {
        var lut = []
        var fixed = 0
        var relative = 0
        var i
        for (i = 0; i < count; ++i) {
            if (weights[i] > 1)
                fixed += weights[i]
            else
                relative += weights[i]
        }
        var rest = full - fixed
        for (i = 0; i < count; ++i) {
            var t = weights[i]
            // Weights summing to 0 would give NaN sizes.
            lut.push(t > 1 ? t : (relative !== 0 ? rest * t / relative : 0))
        }
        return lut
    }

    function _kequalWeights(count) {
        var w = []
        for (var i = 0; i < count; ++i)
            w.push(0.1)
        return w
    }

    function calcLayout() {
        if (!rowHeightArray || rowHeightArray.length !== rows)
            rowHeightArray = _kequalWeights(rows)
        if (!columnWidthArray || columnWidthArray.length !== columns)
            columnWidthArray = _kequalWeights(columns)
        rowHeightLut = _klut(rows, rowHeightArray, height)
        columnWidthLut = _klut(columns, columnWidthArray, width)
    }

    function applyLayout() {
        var k = 0
        for (var i = 0; i < rows; ++i) {
            for (var j = 0; j < columns; ++j, ++k) {
                if (k >= kchildren.length)
                    return
                var item = kchildren[k]
                // A destroyed item leaves its unit empty.
                if (!item)
                    continue
                item.x = getUnitX(j) + unitMargin
                item.y = getUnitY(i) + unitMargin
                item.width = columnWidthLut[j] - 2 * unitMargin
                item.height = rowHeightLut[i] - 2 * unitMargin
            }
        }
    }

    function getUnitX(col) {
        var x = 0
        for (var j = 0; j < col; ++j)
            x += columnWidthLut[j]
        return x
    }

    function getUnitY(row) {
        var y = 0
        for (var i = 0; i < row; ++i)
            y += rowHeightLut[i]
        return y
    }

    onWidthChanged: if (_kcompleted) layout()
    onHeightChanged: if (_kcompleted) layout()

    Component.onCompleted: {
        for (var k = 0; k < kchildren.length; ++k)
            kchildren[k].parent = grid
        _kcompleted = true
        layout()
    }
}
