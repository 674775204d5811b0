import QtQuick
import QtQuick.Controls 2.12
import Korel.impl

// Unversioned QtQuick: TableView.selectionModel is newer than Qt Quick 2.12.
Rectangle {
    id: root

    property int krowHeight: 40
    property int kheaderHeight: 40
    property int kmargin: 12
    property var kcolumnWidthArray
    property var kcolumnNameArray
    // Kept here, not as the inner table's own, which would still point at a
    // destroyed model; this one is dropped when the model is destroyed.
    property var model
    property alias delegate: table.delegate
    property int kcurrentRow: -1
    property int khoverRow: -1
    property bool kselectEnable: false
    property bool kselectAll: false
    property int kselectRows: 0

    // The column width rule, shared with the list view.
    function getColumnWidth(col) {
        return Parts.views.columnWidth(kcolumnWidthArray, col, width, "KTableView")
    }

    // The item model, or null where there is none or it was destroyed (its
    // wrapper then stays behind without members until it is dropped).
    function _kitemModel() {
        var m = model
        return m && typeof m.rowCount === "function" ? m : null
    }

    // Counts through the item model: column 0's display data is the flag.
    function kselectUpdate() {
        var m = _kitemModel()
        var all = m ? m.rowCount() : 0
        var sel = 0
        if (all > 0) {
            // match() walks column 0 in C++, far faster than a call per row
            // from here; flags that are neither true nor false (a number, a
            // text) leave rows unmatched, and then every row is judged here.
            var first = m.index(0, 0)
            sel = m.match(first, Qt.DisplayRole, true, -1, Qt.MatchExactly).length
            if (sel + m.match(first, Qt.DisplayRole, false, -1, Qt.MatchExactly).length !== all) {
                sel = 0
                for (var i = 0; i < all; ++i)
                    if (m.data(m.index(i, 0)))
                        ++sel
            }
        }
        kselectRows = sel
        kselectAll = all > 0 && sel === all
    }

    // The model sets the rows' flags itself; the view touches no row.
    // Without a model (none given, or destroyed) there is no row to touch.
    function kselectAllDo(b) {
        var m = _kitemModel()
        if (m)
            m.kselectAll = b
        kselectRows = b && m ? m.rowCount() : 0
        kselectAll = b
    }

    function _kdropDestroyedModel() {
        var m = model
        if (m && typeof m === "object" && !Array.isArray(m) && m.rowCount === undefined)
            model = null
    }

    function layoutHead() {
        head.klayout()
    }

    function initHead() {
        head.kbuild()
    }

    color: KTheme.background_color

    Component.onCompleted: initHead()

    // The list view's header bar, in the table's colours.
    ViewHeader {
        id: head
        kview: root
        ktable: true
        width: root.width
        height: root.kheaderHeight
        onKselectAllClicked: function (checked) { root.kselectAllDo(checked) }
    }

    TableView {
        id: table
        y: root.kheaderHeight
        width: root.width
        height: root.height - root.kheaderHeight
        // Rows scrolled out of the body would otherwise draw over the header.
        clip: true
        model: root.model
        // A method is a function; qmllint takes the reference for a plain QJSValue.
        columnWidthProvider: root.getColumnWidth // qmllint disable Quick.unexpected-var-type
        // One Tab stop for the whole table; its keyboard is made on the
        // first keyboard focus, and moves the current row, which the cells
        // alone set otherwise. Scrolled at once, not animated, so that the
        // current row's cell is there to take the focus.
        activeFocusOnTab: true
        keyNavigationEnabled: false
        animate: false
        property Item _kkeys: null
        onActiveFocusChanged: if (activeFocus && !_kkeys) _kkeys = Parts.component("ViewKeys").createObject(table, { kview: root, kflickable: table, ktable: true })
        // Read as a table once a screen reader is on.
        property bool _kreader: Accessibility.active
        on_KreaderChanged: if (_kreader) Accessible.role = Accessible.Table
        // The table hands it the item model, which it forgets when the model
        // is destroyed: then the view drops the model too, once the model
        // has finished going.
        selectionModel: ItemSelectionModel {
            onModelChanged: function (m) {
                if (!m)
                    Qt.callLater(root._kdropDestroyedModel)
            }
        }

        ViewPointer {
            kflickable: table
            kview: root
        }
    }
}
