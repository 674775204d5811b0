import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Korel 1.0
import Korel.Properties

// A property panel that builds itself from objects: a filter field over a
// scrolling list of grouped KHead headers and one Korel input row per
// property, made as they scroll into view. Rows show the targets' values
// and follow their changes; only the user's edits write, as undo steps.
Item {
    id: panel

    property QtObject target: null
    property var targets: []
    property var description: ({})
    property string filter: ""
    property KUndoStack undoStack: KUndoStack { }
    readonly property KPropertyModel model: properties

    // The rows show values through init(), which raises kvalueChanged
    // like a keystroke: this tells the panel's own refresh from an edit.
    property bool _krefreshing: false
    readonly property real _knameWidth: Math.round(list.width * 0.4)
    readonly property real _kvalueWidth: list.width - _knameWidth - 4 - 8

    function _kshow(row, value) {
        _krefreshing = true
        row.init(value)
        _krefreshing = false
    }

    // Targets that disagree show blank: an empty field, judged by no rule.
    function _kshowField(row, blank) {
        var v = properties.shownValueAt(row.index)
        _krefreshing = true
        row.init(v === undefined ? blank : v)
        _krefreshing = false
        if (v === undefined) {
            row.kpanelValueLoader.children[0].text = ""
            row.krule_isInputValid = true
        }
    }

    // Tab and Backtab go from row to row, scrolling the next one into view
    // and making it first where it was not made yet; past the first or the
    // last row, on to what comes before or after the panel.
    function _kmoveFocus(forward) {
        var row = Window.activeFocusItem
        while (row && row.parent !== list.contentItem && row !== filterField)
            row = row.parent
        var next = row === filterField ? (forward ? 0 : -1) : row ? row.index + (forward ? 1 : -1) : -1
        var target = null
        if (next === -1 && row !== filterField) {
            target = filterField
        } else if (next >= 0 && next < list.count) {
            list.positionViewAtIndex(next, ListView.Contain)
            target = list.itemAtIndex(next).nextItemInFocusChain(true)
        } else {
            target = panel.nextItemInFocusChain(forward)
            while (target && target !== panel && _kinside(target))
                target = target.nextItemInFocusChain(forward)
        }
        if (target)
            target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    function _kinside(item) {
        while (item && item !== panel)
            item = item.parent
        return item === panel
    }

    implicitWidth: 360
    implicitHeight: 480

    KPropertyModel {
        id: properties
        targets: panel.targets.length > 0 ? panel.targets : panel.target ? [panel.target] : []
        description: panel.description
        filter: panel.filter
        undoStack: panel.undoStack
        shortcutScope: panel
        onTabPressed: function(forward) { panel._kmoveFocus(forward) }
    }

    // A notice from the targets refreshes the rows made for it; the others
    // read their value when made. Each row has _krefresh().
    Connections {
        target: properties
        function onDataChanged(topLeft, bottomRight) {
            for (var r = topLeft.row; r <= bottomRight.row; ++r) {
                var row = list.itemAtIndex(r)
                if (row)
                    row._krefresh()
            }
        }
    }

    // A run of keystrokes or slider moves is one undo step until the
    // keyboard focus moves on.
    Connections {
        target: panel.Window.window
        function onActiveFocusItemChanged() { properties.endEdit() }
    }

    // A check box's partial state while the targets disagree, over the box
    // of a bool row; a later child of the row, so drawn above the value cell.
    Component {
        id: partialMark
        Rectangle {
            required property Item row
            visible: row._kmixed
            x: row.kpanelValueLoader.x + row.kvalueMargin
            y: (row.height - height) / 2
            width: 16
            height: 16
            radius: 2
            color: KTheme.input_colors4[0]
            border.color: KTheme.text_color
            Rectangle {
                x: 4
                y: 7
                width: 8
                height: 2
                color: KTheme.text_color
            }
        }
    }

    KTextBox {
        id: filterField
        width: panel.width
        height: 28
        text: panel.filter
        //: Placeholder of the field that narrows the rows by name
        //% "Filter"
        placeholderText: qsTrId("PropertyFilter")
        onTextEdited: panel.filter = text
    }

    ListView {
        id: list
        y: filterField.height + 6
        width: panel.width
        height: panel.height - y
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        // Rows are made as they come into view, not ahead of it: the view
        // warns when rows it was making ahead leave with the filter.
        cacheBuffer: 0
        model: properties
        ScrollBar.vertical: ScrollBar { }

        section.property: "group"
        // The view shows every section item it makes: the rows without a
        // group get an empty one.
        section.delegate: Item {
            id: head
            required property string section
            width: ListView.view.width
            height: section === "" ? 0 : 34
            KHead {
                visible: head.section !== ""
                width: head.width
                ktext: head.section
                klineVisible: true
            }
        }

        delegate: DelegateChooser {
            role: "editor"

            DelegateChoice {
                roleValue: "int"
                KInputInt {
                    id: intRow
                    required property var model
                    required property int index
                    kname: model.label
                    ktip: model.tip
                    kreadonly: !model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    krule_rangeType: model.rangeType
                    krule_rangeMin: model.min
                    krule_rangeMax: model.max
                    function _krefresh() { panel._kshowField(intRow, -2147483648) }
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, false)
                    Component.onCompleted: panel._kshowField(intRow, -2147483648)
                }
            }
            DelegateChoice {
                roleValue: "float"
                KInputFloat {
                    id: floatRow
                    required property var model
                    required property int index
                    kname: model.label
                    ktip: model.tip
                    kreadonly: !model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    kformat: model.digits
                    krule_rangeType: model.rangeType
                    krule_rangeMin: model.min
                    krule_rangeMax: model.max
                    function _krefresh() { panel._kshowField(floatRow, NaN) }
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, false)
                    Component.onCompleted: panel._kshowField(floatRow, NaN)
                }
            }
            DelegateChoice {
                roleValue: "slider"
                KInputFloatSlider {
                    id: sliderRow
                    required property var model
                    required property int index
                    kname: model.label
                    ktip: model.tip
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    kmin: model.min
                    kmax: model.max
                    kstep: model.step
                    kformat: model.digits
                    function _krefresh() { panel._kshow(sliderRow, properties.valueAt(index)) }
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, true)
                    Component.onCompleted: panel._kshow(sliderRow, properties.valueAt(index))
                }
            }
            DelegateChoice {
                roleValue: "string"
                KInputString {
                    id: stringRow
                    required property var model
                    required property int index
                    kname: model.label
                    ktip: model.tip
                    kreadonly: !model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    function _krefresh() { panel._kshowField(stringRow, "") }
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, true)
                    Component.onCompleted: panel._kshowField(stringRow, "")
                }
            }
            DelegateChoice {
                roleValue: "bool"
                KInputBool {
                    id: boolRow
                    required property var model
                    required property int index
                    property bool _kmixed: false
                    function _krefresh() {
                        var v = properties.shownValueAt(index)
                        _kmixed = v === undefined
                        if (_kmixed && !_kmark)
                            _kmark = partialMark.createObject(boolRow, { row: boolRow })
                        panel._kshow(boolRow, _kmixed ? false : v)
                    }
                    // The partial state over the box, made once the targets disagree.
                    property Item _kmark: null
                    kname: model.label
                    ktip: model.tip
                    kreadonly: !model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, false)
                    Component.onCompleted: _krefresh()
                }
            }
            DelegateChoice {
                roleValue: "enum"
                KInputEnum {
                    id: enumRow
                    required property var model
                    required property int index
                    function _krefresh() {
                        var v = properties.shownValueAt(index)
                        panel._kshow(enumRow, v === undefined ? -1 : model.enumValues.indexOf(v))
                    }
                    kname: model.label
                    ktip: model.tip
                    kreadonly: !model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    koptions: model.enumKeys
                    ktextRole: ""
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, model.enumValues[kvalue], false)
                    Component.onCompleted: _krefresh()
                }
            }
            DelegateChoice {
                roleValue: "colour"
                KInputColor {
                    id: colourRow
                    required property var model
                    required property int index
                    function _krefresh() {
                        var v = properties.shownValueAt(index)
                        panel._kshow(colourRow, v === undefined ? "#00000000" : v)
                    }
                    kname: model.label
                    ktip: model.tip
                    // The picker has no read-only state of its own.
                    enabled: model.writable
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    onKvalueChanged: if (!panel._krefreshing) properties.setValue(index, kvalue, false)
                    Component.onCompleted: _krefresh()
                }
            }
            // The head of a group (point, font, flags, sub-object): its value as text.
            DelegateChoice {
                roleValue: "text"
                KInputString {
                    id: textRow
                    required property var model
                    required property int index
                    kname: model.label
                    ktip: model.tip
                    kreadonly: true
                    knameMargin: 12 + 14 * model.depth
                    kpanelNameWidth: panel._knameWidth
                    kpanelValueWidth: panel._kvalueWidth
                    function _krefresh() { panel._kshowField(textRow, "") }
                    Component.onCompleted: panel._kshowField(textRow, "")
                }
            }
        }
    }
}
