pragma ComponentBehavior: Bound
import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// Choice among options: objects with a text field (named by ktextRole) and
// an integer `value`, or, with an empty ktextRole, plain entries chosen by
// index.
KInputBase {
    id: root

    property var koptions: []
    property int kvalue: -1
    property alias ktextRole: box.textRole

    // The option for kvalue: its index (plain entries) or the first option
    // whose value is strictly equal; -1 where none matches.
    function model2view() {
        var index = -1
        var options = _koptionList()
        if (ktextRole === "") {
            index = kvalue
        } else {
            for (var i = 0; i < options.length; ++i) {
                if (options[i] && options[i].value === kvalue) {
                    index = i
                    break
                }
            }
        }
        box.currentIndex = index
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
        model2view()
    }

    // The options, or none where koptions holds no list.
    function _koptionList() {
        if (koptions && koptions.length !== undefined)
            return koptions
        console.warn("KInputEnum: koptions is " + koptions + ", not a list; there is no option to choose")
        return []
    }

    // Text of an option in the list and in the closed box; a null option,
    // or one without the text role, shows none.
    function _koptionText(option, index) {
        var text = option === null || option === undefined || ktextRole === "" ? option : option[ktextRole]
        if (text !== null && text !== undefined)
            return text
        console.warn("KInputEnum: option " + index + " of koptions "
                     + (option === null || option === undefined ? "is " + option : "has no field \"" + ktextRole + "\" (ktextRole)")
                     + "; it shows no text")
        return ""
    }

    _kaccessibleEditor: box

    Component.onCompleted: {
        box.parent = kpanelValueLoader
        model2view()
    }

    ComboBox {
        id: box

        width: parent.width
        height: parent.height
        enabled: !root.kreadonly
        textRole: "name"
        model: root.koptions
        rightPadding: 8

        // The keyboard focus ring round the box, made on the first keyboard focus.
        property Item _kfocusRing: null
        onVisualFocusChanged: {
            if (visualFocus && !_kfocusRing)
                _kfocusRing = Parts.component("FocusRing").createObject(box, {
                    shown: Qt.binding(function() { return box.visualFocus })
                })
        }

        // A choice by the user, by click or keyboard; setting the index
        // from kvalue is none, so the refresh never writes back.
        onActivated: function(index) {
            var option = root.koptions[index]
            if (root.ktextRole !== "" && (option === null || option === undefined)) {
                console.warn("KInputEnum: option " + index + " of koptions is " + option + "; kvalue keeps " + root.kvalue)
                return
            }
            root.kvalue = root.ktextRole === "" ? index : option.value
        }

        // Mirrored, the text keeps its margin from the right and the arrow
        // stands at the left.
        contentItem: KText {
            leftPadding: box.mirrored ? 0 : root.kvalueMargin
            rightPadding: box.mirrored ? root.kvalueMargin : 0
            text: box.currentIndex < 0 ? "" : box.displayText
            color: box.enabled ? KTheme.text_color : KTheme.text_color_disabled
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: KTheme.input_colors4[!box.enabled ? 3 : box.hovered ? 1 : 0]
        }

        indicator: Image {
            x: box.mirrored ? box.rightPadding : box.width - width - box.rightPadding
            y: box.topPadding + (box.availableHeight - height) / 2
            source: "qrc:/Controls/Icons/menu-down.svg"
        }

        delegate: ItemDelegate {
            id: entry

            required property var model
            required property var modelData
            required property int index

            width: box.width
            height: box.height
            // The entry as the row's text, as the stock box gives it.
            text: root._koptionText(entry.modelData, entry.index)
            contentItem: KText {
                width: box.width
                leftPadding: 6
                text: entry.text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                color: KTheme.dropdown_colors4[box.currentIndex === entry.index ? 2 : box.highlightedIndex === entry.index ? 1 : 0]
            }
        }

        // No ids inside: an object with an id would make the toolkit build
        // the list with the box, not on first opening.
        popup: Popup {
            y: box.height
            width: box.width
            padding: 1
            height: contentItem.implicitHeight + 2
            // Kept inside the window, so a long list scrolls instead of
            // running off the bottom with entries out of reach.
            topMargin: 0
            bottomMargin: 0

            contentItem: Column {
                width: box.width
                spacing: 0

                ListView {
                    width: box.width - 2
                    height: Math.min(implicitHeight, box.Window.height - 2)
                    clip: true
                    implicitHeight: contentHeight + 2
                    model: box.delegateModel
                    currentIndex: box.highlightedIndex
                    ScrollIndicator.vertical: ScrollIndicator {
                    }
                }
            }

            // Turns the indicator while the list is open. Set from here: were
            // the indicator to read box.popup, every box would build its list
            // at once.
            Binding {
                target: box.indicator
                property: "rotation"
                value: box.popup.visible ? -180 : 0
            }

            background: Rectangle {
                color: root.kpanelValueColor
                border.width: 1
                // A factor below 1 makes Qt.darker brighten, by about 11 %.
                border.color: Qt.darker(root.kpanelValueColor, 0.9)
            }
        }
    }
}
