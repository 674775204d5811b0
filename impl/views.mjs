// The rules the list and the table view share, in script: one copy for
// every view and row, where a function of an item is made again with each
// item, and no detour through the items' properties on these hot paths.
// A module handed out as Parts.views rather than a script in the qmldir,
// which would be set up in every instance of every document importing
// Korel.impl.

// Width of column `col` of a view `width` wide: pixels above 1, weights
// otherwise; weights share what the pixels leave. `view` names the view in
// the warning about a column without a width.
export function columnWidth(widths, col, width, view) {
    var w = widths ? widths[col] : undefined
    if (typeof w !== "number") {
        console.warn(view + ": no width for column " + col + " in kcolumnWidthArray")
        return 0
    }
    if (w > 1)
        return w
    var pixels = 0
    var weights = 0
    for (var i = 0; i < widths.length; ++i) {
        if (widths[i] > 1)
            pixels += widths[i]
        else
            weights += widths[i]
    }
    return weights === 0 ? 0 : (width - pixels) * w / weights
}

// Writes the state of `box` as the flag of row `row` (null outside a view's
// delegate) of `view`. A list writes it through the view, which holds the
// row objects themselves: through the cell's `model` the flag of an array's
// row would go to its copy, and the engine would then keep taking that way
// for every list's rows. A table (box.ktable) writes `item`, the row's item
// of its item model, and recounts; into a model without the role the flag
// would go to a stray property of that item, and the engine would then write
// every table's flags that way. What writes nothing unchecks the box.
export function writeFlag(box, view, row, item) {
    var cell = box.ktable ? "KTableCellSelect" : "KListCellSelect"
    if (row !== null && view) {
        if (!box.ktable) {
            view.updateSelect(row, box.checked)
            return
        }
        if ("edit_select" in item) {
            item.edit_select = box.checked
            view.kselectUpdate()
            return
        }
        console.warn(cell + ": the table's model has no edit_select role, so the click writes no flag")
    } else if (row !== null) {
        console.warn(cell + ": kview is not set, so the click writes no flag")
    }
    box.checked = false
}
