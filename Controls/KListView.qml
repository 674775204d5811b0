import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

Rectangle {
    id: root

    property int kcolumnSpacing: 5
    property int krowHeight: 40
    property int kheaderHeight: 30
    property var kcolumnWidthArray
    property var kcolumnNameArray
    // Kept as the application gave it: the list copies a JavaScript array, and
    // flags written through that copy would be lost.
    property var model
    property alias delegate: list.delegate
    property alias kcurrentRow: list.currentIndex
    property int khoverRow: -1
    readonly property real kheadWidth: width - ((kcolumnNameArray ? kcolumnNameArray.length : 0) - 1) * kcolumnSpacing
    property alias ksection: list.section
    property real kmargin: 12
    property bool kselectEnable: false
    property bool kselectAll: false
    property int kselectRows: 0
    property int kmodelType: 0
    // The height the rows take: one below 1 pixel would make the list build
    // every row of its model at once.
    readonly property int _krowHeight: krowHeight >= 1 ? krowHeight : _krefuseRowHeight(krowHeight)
    // Counts the recounts: cells showing a JavaScript array's flags read
    // them again on each, since the array's rows tell no one of a change.
    property int _kselectRevision: 0

    function _krefuseRowHeight(h) {
        console.warn("KListView: krowHeight " + h + " refused: a row must be at least 1 pixel high; rows are 40 high")
        return 40
    }

    // The column width rule, shared with the table view.
    function getColumnWidth(col) {
        return Parts.views.columnWidth(kcolumnWidthArray, col, width, "KListView")
    }

    function kselectUpdate() {
        var m = model
        var all = 0
        var sel = 0
        var i
        if (kmodelType === 1) {
            all = (m && m.count) || 0
            sel = all > 0 ? _kcountListModel(m, all) : 0
        } else {
            all = (m && m.length) || 0
            var missing = []
            for (i = 0; i < all; ++i) {
                if (!m[i])
                    missing.push(i)
                else if (m[i].edit_select)
                    ++sel
            }
            _kwarnMissingRows(missing, "counts as not selected")
        }
        kselectRows = sel
        kselectAll = all > 0 && sel === all
        ++_kselectRevision
    }

    // A ListModel gives a role one type for all its rows and numbers its
    // roles in the order of a row's keys: boolean flags are counted by
    // match() in C++. Any other kind of flag is judged row by row.
    function _kcountListModel(m, all) {
        var first = m.get(0)
        if (m.dynamicRoles === false && typeof first.edit_select === "boolean") {
            var role = Object.keys(first).indexOf("edit_select")
            var start = m.index(0, 0)
            if (m.data(start, role) === first.edit_select) {
                var sel = m.match(start, role, true, -1, Qt.MatchExactly).length
                if (sel + m.match(start, role, false, -1, Qt.MatchExactly).length === all)
                    return sel
            }
        }
        var n = 0
        for (var i = 0; i < all; ++i)
            if (m.get(i).edit_select)
                ++n
        return n
    }

    function kselectAllDo(b) {
        var m = model
        var all = 0
        var i
        if (kmodelType === 1) {
            all = (m && m.count) || 0
            // A handler of the flag's change may move rows out of the model
            // or into it ("archive on select"): then the row count read here
            // no longer holds, and the rest is done row by row.
            var moved = false
            var mark = function () { moved = true }
            var signals = all > 0 ? [m.rowsInserted, m.rowsRemoved, m.rowsMoved, m.modelReset, m.layoutChanged] : []
            for (i = 0; i < signals.length; ++i)
                signals[i].connect(mark)
            // setProperty also creates the role on rows that lack it. Looked
            // up once: a method lookup per row costs more than the write.
            var setProperty = m.setProperty
            for (i = 0; i < all && !moved; ++i)
                setProperty(i, "edit_select", b)
            if (moved)
                _kselectMovingRows(m, b)
            for (i = 0; i < signals.length; ++i)
                signals[i].disconnect(mark)
            if (moved) {
                // The counts are what the model holds now.
                kselectUpdate()
                return
            }
        } else {
            all = (m && m.length) || 0
            var missing = []
            for (i = 0; i < all; ++i) {
                if (m[i])
                    m[i].edit_select = b
                else
                    missing.push(i)
            }
            _kwarnMissingRows(missing, "is skipped")
            all -= missing.length
        }
        kselectAll = b
        kselectRows = b ? all : 0
        ++_kselectRevision
    }

    // Select-all over a list model whose rows move while it runs: every row
    // it holds gets the flag, read afresh at each step; a write that took
    // rows away looks at the same place again. Bounded, in case a handler
    // keeps adding rows.
    function _kselectMovingRows(m, b) {
        var i = 0
        for (var steps = 4 * m.count + 8; i < m.count && steps > 0; --steps) {
            if (Boolean(m.get(i).edit_select) === b) {
                ++i
                continue
            }
            var before = m.count
            m.setProperty(i, "edit_select", b)
            if (m.count >= before)
                ++i
        }
    }

    // Null rows of an object list hold no flag.
    function _kwarnMissingRows(missing, what) {
        if (missing.length > 0)
            console.warn("KListView: row " + missing.join(", ") + " of model is null and " + what)
    }

    // The flag a select cell shows for row i of a JavaScript array.
    function _kflagOf(i) {
        var r = model[i]
        return Boolean(r && r.edit_select)
    }

    function updateSelect(row, value) {
        var m = model
        var all = !m ? 0 : kmodelType === 1 ? m.count : m.length
        if (!(row >= 0 && row < all && row === Math.floor(row)) || kmodelType !== 1 && !m[row]) {
            console.warn("KListView: updateSelect(" + row + ", " + value + ") refused: "
                         + (row >= 0 && row < all ? "row " + row + " of model is null" : "model has no row " + row + " (" + all + " rows)")
                         + "; nothing is written")
            // Boxes that toggled on their own show the flags again.
            ++_kselectRevision
            return
        }
        if (kmodelType === 1)
            model.setProperty(row, "edit_select", value)
        else
            model[row].edit_select = value
        kselectUpdate()
    }

    function layoutHead() {
        head.klayout()
    }

    function initHead() {
        head.kbuild()
    }

    color: KTheme.background_color

    onModelChanged: {
        if (model === null || model === undefined)
            return
        kmodelType = model.length !== undefined ? 0 : model.count !== undefined ? 1 : 0
    }
    Component.onCompleted: initHead()

    Column {
        width: root.width
        height: root.height

        ViewHeader {
            id: head
            kview: root
            width: root.width
            height: root.kheaderHeight
            onKselectAllClicked: function (checked) { root.kselectAllDo(checked) }
        }

        ListView {
            id: list
            width: root.width
            height: root.height - root.kheaderHeight
            clip: true
            model: root.model
            ScrollBar.vertical: ScrollBar {}
            // One Tab stop for the whole list; its keyboard is made on the
            // first keyboard focus.
            activeFocusOnTab: true
            keyNavigationEnabled: false
            property Item _kkeys: null
            onActiveFocusChanged: if (activeFocus && !_kkeys) _kkeys = Parts.component("ViewKeys").createObject(list, { kview: root, kflickable: list })
            // Read as a list once a screen reader is on.
            property bool _kreader: Accessibility.active
            on_KreaderChanged: if (_kreader) Accessible.role = Accessible.List

            ViewPointer {
                kflickable: list
                kview: root
            }
        }
    }
}
