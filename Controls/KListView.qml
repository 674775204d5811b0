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

    // A table view wears a list view without rows as its header: it sets these
    // to its own look and takes the select-all clicks itself.
    property Item _kselectView: root
    property color _kselectColor: KTheme.color_primary
    property color _kseparatorColor: KTheme.border_color_light

    function _krefuseRowHeight(h) {
        console.warn("KListView: krowHeight " + h + " refused: a row must be at least 1 pixel high; rows are 40 high")
        return 40
    }

    // Pixels above 1, weights otherwise; weights share what the pixels leave.
    function getColumnWidth(col) {
        var widths = kcolumnWidthArray
        var w = widths ? widths[col] : undefined
        if (typeof w !== "number") {
            console.warn("KListView: no width for column " + col + " in kcolumnWidthArray")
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
        var names = kcolumnNameArray || []
        var cells = rowHead.children
        for (var i = 0; i < cells.length; ++i) {
            cells[i].width = getColumnWidth(i)
            cells[i].head = i < names.length ? names[i] : ""
        }
    }

    function initHead() {
        while (rowHead.children.length > 0) {
            var old = rowHead.children[0]
            old.parent = null
            old.destroy()
        }
        var n = kcolumnNameArray ? kcolumnNameArray.length : 0
        var i = 0
        if (kselectEnable) {
            comHeadSelect.createObject(rowHead)
            i = 1
        }
        for (; i < n; ++i)
            comHead.createObject(rowHead)
        layoutHead()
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

        Rectangle {
            width: root.width
            height: root.kheaderHeight
            color: KTheme.form_color_head

            Row {
                id: rowHead
                width: parent.width
                height: parent.height
                onWidthChanged: root.layoutHead()
            }

            Rectangle {
                y: parent.height - 1
                width: parent.width
                height: 1
                color: KTheme.border_color
            }
        }

        ListView {
            id: list
            width: root.width
            height: root.height - root.kheaderHeight
            clip: true
            model: root.model
            ScrollBar.vertical: ScrollBar {}
            // Read as a list once a screen reader is on; the table's header
            // is a list view without rows, no list to read there.
            property bool _kreader: Accessibility.active && root._kselectView === root
            on_KreaderChanged: if (_kreader) Accessible.role = Accessible.List
            // Rows scrolled under a still pointer take over its hover.
            onContentYChanged: rowPointer.follow()

            // Stands in for a MouseArea on every row: it covers the visible
            // part of the content, behind the rows, and tells the row under
            // the pointer that the pointer entered, left or clicked it, as
            // that row's own MouseArea would have been told.
            MouseArea {
                id: rowPointer

                property Item hoverRow: null
                property Item pressRow: null

                function rowAt(mx, my) {
                    var item = list.contentItem.childAt(x + mx, y + my)
                    // Any item that carries the row rules is a row: qmllint knows only Item.
                    return item && item.kview === root && item._kentered ? item : null // qmllint disable missing-property
                }
                function hover(row) {
                    var old = hoverRow
                    if (row === old)
                        return
                    hoverRow = row
                    // Entering first spares the rows one change of khoverRow.
                    if (row)
                        row._kentered()
                    if (old)
                        old._kexited() // qmllint disable missing-property
                }
                // A pressed row keeps the pointer to itself until the release.
                function track(mx, my) {
                    var row = rowAt(mx, my)
                    hover(pressed && row !== pressRow ? null : row)
                }
                function follow() {
                    if (containsMouse)
                        track(mouseX, mouseY)
                }

                parent: list.contentItem
                x: list.contentX
                y: list.contentY
                // Behind the rows, which the view raises to z 1; below 0 the views
                // would let no press reach it.
                z: 0
                width: list.width
                height: list.height
                hoverEnabled: true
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
        }
    }

    // Qt 6.4 cannot create a Bound component through a Loader or createObject
    // ("Cannot instantiate bound component outside its creation context"), so
    // this document cannot say pragma ComponentBehavior: Bound, and qmllint
    // counts the ids of the enclosing document as unqualified here.
    // qmllint disable unqualified
    Component {
        id: comHeadSelect

        Row {
            property alias head: title.text

            height: root.kheaderHeight
            leftPadding: root.kmargin

            CheckBox {
                id: box
                // Centred on whole pixels, as anchors would centre it.
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
                checked: root.kselectAll
                // The shared check mark, made the first time the box is checked.
                property Item _kmark: null
                readonly property bool _kneedsMark: checked
                on_KneedsMarkChanged: {
                    if (_kneedsMark && !_kmark)
                        _kmark = Parts.component("CheckMark").createObject(box, { control: box })
                }
                indicator: Face {
                    x: box.leftPadding
                    y: box.topPadding + (box.availableHeight - height) / 2
                    implicitWidth: 16
                    implicitHeight: 16
                    radius: 2
                    // The border doubles as the keyboard focus frame.
                    borderWidth: box.visualFocus ? 2 : box.checked ? 0 : 1
                    borderColor: box.visualFocus ? KTheme.color_primary_light_3 : KTheme.text_color
                    color: box.checked ? root._kselectColor : KTheme.color_transparent
                }
                // The select view is a list or a table, both with kselectAllDo.
                onToggled: root._kselectView.kselectAllDo(checked) // qmllint disable missing-property
            }

            KText {
                id: title
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
            }
        }
    }
    // qmllint enable unqualified

    // qmllint disable unqualified
    Component {
        id: comHead

        Item {
            property alias head: title.text

            height: root.kheaderHeight

            Rectangle {
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
                width: 2
                height: 24
                color: root._kseparatorColor
            }

            KText {
                id: title
                x: root.kmargin
                width: parent.width - root.kmargin
                y: Math.ceil(parent.height / 2) - Math.ceil(height / 2)
                font.bold: true
                font.pointSize: KTheme.font_size
                elide: Text.ElideRight
            }
        }
    }
    // qmllint enable unqualified
}
