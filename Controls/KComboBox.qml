pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Shapes 1.0
import Korel.impl

// Takes a list of objects carrying the textRole field (default "name") or, with textRole "",
// a plain array of values; both must have a length, and an empty one disables the box.
ComboBox {
    id: control

    property bool kshowIndicator: true
    property bool kshowCount: false
    property string ktip: ""
    // The count badge and the tip are the module's shared parts, made the
    // first time the box shows its count or its tip.
    property Item _kbadge: null
    property ToolTip _ktooltip: null
    readonly property bool _kneedsBadge: kshowCount
    readonly property bool _kneedsTip: hovered && ktip !== ""
    // The keyboard focus ring round the box, made on the first keyboard focus.
    property Item _kfocusRing: null
    onVisualFocusChanged: {
        if (visualFocus && !_kfocusRing)
            _kfocusRing = Parts.component("FocusRing").createObject(control, {
                shown: Qt.binding(function() { return control.visualFocus })
            })
    }

    // A missing model has no length either: guard it so it disables instead of raising a TypeError.
    enabled: !!model && model.length > 0
    textRole: "name"

    on_KneedsBadgeChanged: {
        if (_kneedsBadge && !_kbadge)
            _kbadge = Parts.component("ComboBadge").createObject(control, {
                control: control,
                visible: Qt.binding(function() { return control.kshowCount }),
                // Counted only while the badge is asked for: a hidden badge lays out no text.
                count: Qt.binding(function() {
                    return control.kshowCount && control.model && control.model.length !== undefined
                           ? control.model.length : ""
                })
            })
    }
    on_KneedsTipChanged: {
        if (_kneedsTip && !_ktooltip)
            _ktooltip = Parts.component("DarkTip").createObject(control, {
                parent: control,
                // Reads the drop-down last, so a box without a tip never creates it.
                visible: Qt.binding(function() { return control.ktip !== "" && control.hovered && !control.popup.visible }),
                text: Qt.binding(function() { return control.ktip })
            })
    }

    // Text of a drop-down row; a null entry, or one without the text role,
    // shows none.
    function _kentryText(row) {
        var m = model
        var entry
        if (m === null || m === undefined) {
            return ""
        } else if (typeof m.length === "number") {
            // A list (Qt 6.8 hands it back as a sequence, not an array): read
            // from the box's model, not the row's. While a new model replaces
            // an open drop-down's, the old rows are asked once more with what
            // their old entries have become; a row past the new model's end
            // is one of those and goes with it.
            if (!(row.index >= 0 && row.index < m.length))
                return ""
            entry = m[row.index]
        } else {
            entry = textRole === "" || row.modelData === null ? row.modelData : row.model
        }
        var text = entry === null || entry === undefined || textRole === "" ? entry : entry[textRole]
        // An entry that is an object while textRole is "" (the role is
        // emptied before the model is replaced) shows as text too.
        if (text !== null && text !== undefined)
            return String(text)
        console.warn("KComboBox: entry " + row.index + " of model "
                     + (entry === null || entry === undefined ? "is " + entry : "has no field \"" + textRole + "\" (textRole)")
                     + "; it shows no text")
        return ""
    }

    background: Rectangle {
        // Keyboard focus tints the face; no border pen to make.
        color: control.hovered ? "#373737" : "#272727"
    }

    contentItem: Text {
        leftPadding: 10
        text: control.displayText
        font: control.font
        color: "#ffffff"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Row {
        anchors.right: control.right
        anchors.rightMargin: 4
        anchors.verticalCenter: control.verticalCenter
        spacing: 4
        visible: control.kshowIndicator

        Shape {
            width: 30
            height: 20

            ShapePath {
                fillColor: "#ffffff"
                strokeColor: "transparent"
                // One path element for the three corners: an object less than two lines.
                PathSvg { path: "M 8 5 L 22 5 L 15 12" }
            }
        }
    }

    delegate: ItemDelegate {
        id: row
        required property var model
        required property var modelData
        required property int index

        width: control.width
        height: control.height
        highlighted: control.highlightedIndex === index
        // The entry as the row's text, as the stock box gives it: read by
        // screen readers and by code; the content below draws it.
        text: control._kentryText(row)

        background: Rectangle {
            color: row.highlighted ? "#48484f" : "#2f2f37"

            Rectangle {
                width: 4
                height: control.height
                color: "#18AAE2"
                visible: row.highlighted
            }
        }

        contentItem: Text {
            text: row.text
            font: control.font
            color: "#ffffff"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // Without an id anywhere inside, the drop-down stays deferred: it is
    // created when first opened, not with every box.
    popup: Popup {
        y: control.height
        width: control.width
        // As tall as its rows, but kept inside the window: a long list
        // scrolls there, and only the rows in sight are made.
        height: Math.min(contentItem.implicitHeight, control.Window.height)
        topMargin: 0
        bottomMargin: 0
        padding: 0

        background: Rectangle {
            color: "#2f2f37"
        }

        // The rows are created afresh on every opening.
        contentItem: ListView {
            width: control.width
            implicitHeight: contentHeight
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
