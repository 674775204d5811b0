.pragma library
.import Korel 1.0 as Korel

// What the list and table tests look for in a view, found the way a user
// meets it (the header bar by its colour, a box by its check state), and
// the pixels of a check mark.

// A destroyed item's wrapper stays behind with no properties.
function gone(item) {
    return item === null || item.width === undefined
}

// The header row: the row positioner on the bar in the head colour.
function headRow(view) {
    var items = [view]
    while (items.length > 0) {
        var it = items.shift()
        if (it.parent && it.parent.color !== undefined && it.spacing !== undefined
                && Qt.colorEqual(it.parent.color, Korel.KTheme.form_color_head))
            return it
        for (var i = 0; i < it.children.length; ++i)
            items.push(it.children[i])
    }
    return null
}

// The header's cells, left to right; throws (failing the test) without a header row.
function headCells(view) {
    var row = headRow(view)
    if (!row)
        throw new Error("no header row in " + view)
    var out = []
    for (var i = 0; i < row.children.length; ++i)
        out.push(row.children[i])
    return out
}

// The check box among an item's children, or null.
function selectBoxOf(item) {
    for (var i = 0; i < item.children.length; ++i)
        if (item.children[i].checkState !== undefined)
            return item.children[i]
    return null
}

// A table view's body: the toolkit table among its children.
function bodyOf(table) {
    for (var i = 0; i < table.children.length; ++i)
        if (table.children[i].columnWidthProvider !== undefined)
            return table.children[i]
    return null
}

// The middle of row i of a list or table view, in the view's coordinates.
function rowY(view, i) {
    return view.kheaderHeight + i * view.krowHeight + view.krowHeight / 2
}

// Pixels inside a 16 px select box at p whose colour differs from its fill:
// the check mark, when there is one.
function markPixels(image, p, fill) {
    var n = 0
    for (var x = 2; x < 14; ++x)
        for (var y = 2; y < 14; ++y) {
            var c = image.pixel(p.x + x, p.y + y)
            if (Math.abs(c.r - fill.r) + Math.abs(c.g - fill.g) + Math.abs(c.b - fill.b) > 0.3)
                ++n
        }
    return n
}
