import QtQuick 2.12
import Korel.impl

// Stands in for a MouseArea on every row of a list view or cell of a table
// view: it covers the visible part of the toolkit view's content, behind
// the rows, and tells the row under the pointer that the pointer entered,
// left or clicked it, as that row's own MouseArea would have been told.
// A row is any item of the content that carries the row rules (_kentered,
// _kclicked) for the view `kview`. When the pointer leaves, the area itself
// clears the hovered row the row set: by then the row may be gone, or be
// reused for another row, since the application refreshed the model under
// the pointer.
MouseArea {
    id: pointer

    // The toolkit ListView or TableView, and the view whose rows it serves.
    property Flickable kflickable
    property Item kview
    property Item hoverRow: null
    property Item pressRow: null
    // The hovered row's index as the row gave it to the view, -1 for none.
    property int heldRow: -1

    function rowAt(mx, my) {
        var item = kflickable.contentItem.childAt(x + mx, y + my)
        // Any item that carries the row rules is a row: qmllint knows only Item.
        // A released row may linger there a moment while it is deleted.
        return item && item.kview === kview && item._kentered && Parts.alive(item) ? item : null // qmllint disable missing-property
    }
    function hover(row) {
        // A row that went away leaves hoverRow null, its index still held.
        if (row === hoverRow && (row || heldRow < 0))
            return
        hoverRow = row
        if (row) {
            // The next row takes over the index, or the same row again when
            // the pointer crosses the cells of one table row.
            row._kentered() // qmllint disable missing-property
            heldRow = kview.khoverRow // qmllint disable missing-property
        } else {
            if (kview.khoverRow === heldRow) // qmllint disable missing-property
                kview.khoverRow = -1 // qmllint disable missing-property
            heldRow = -1
        }
    }
    // A pressed row keeps the pointer to itself until the release.
    function track(mx, my) {
        var row = rowAt(mx, my)
        hover(pressed && row !== pressRow ? null : row)
    }
    // Rows scrolled under a still pointer take over its hover.
    function follow() {
        if (containsMouse)
            track(mouseX, mouseY)
    }

    parent: kflickable.contentItem
    x: kflickable.contentX
    y: kflickable.contentY
    // Behind the rows, which the views raise to z 1; below 0 the views
    // would let no press reach it.
    z: 0
    width: kflickable.width
    height: kflickable.height
    hoverEnabled: true
    // Scrolling moves it along with the visible part.
    onXChanged: follow()
    onYChanged: follow()
    onEntered: track(mouseX, mouseY)
    // Also after a flick has taken a press: the MouseArea may then no
    // longer count itself as hovered, but still hears the pointer move.
    onPositionChanged: function (mouse) { track(mouse.x, mouse.y) }
    onExited: hover(null)
    onPressed: function (mouse) { pressRow = rowAt(mouse.x, mouse.y) }
    onCanceled: pressRow = null
    onClicked: function (mouse) {
        if (pressRow && rowAt(mouse.x, mouse.y) === pressRow)
            pressRow._kclicked() // qmllint disable missing-property
    }
}
