import QtQuick 2.12
import QtQuick.Controls 2.12

// Free text property input: the field shows the value and writes it back on
// every keystroke; the value may be required to be non-empty.
KInputBase {
    id: root

    property alias kplaceholderText: field.placeholderText
    property alias kvalidator: field.validator
    property alias kmaximumLength: field.maximumLength
    // Held here, not as the field's text: the field keeps at most
    // kmaximumLength characters, the value keeps the whole text.
    property string kvalue: ""
    property bool krule_notNull: false

    // The field follows kvalue by binding: nothing to copy.
    function model2view() {
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
    }

    // The field's own edits keep the value cut as it was: no new word.
    property bool _kwriting: false

    function _kwarnCut() {
        if (!_kwriting && kvalue.length > field.maximumLength)
            console.warn("KInputString: kvalue of " + kvalue.length + " characters is longer than kmaximumLength ("
                         + field.maximumLength + "); the field shows the first " + field.maximumLength + ", kvalue keeps them all")
    }

    onKvalueChanged: _kwarnCut()

    _kaccessibleEditor: field

    Component.onCompleted: {
        field.parent = kpanelValueLoader
        model2view()
        //% "Value must not be empty"
        _kexplainRule(krule_notNull ? qsTrId("ValueNotNull") + " " : "")
    }

    TextField {
        id: field

        width: parent.width
        height: parent.height
        // The head of the value that the field can hold; cut here, not by
        // the field, so a raised limit shows more of it again.
        text: root.kvalue.length > maximumLength ? root.kvalue.substring(0, maximumLength) : root.kvalue
        readOnly: root.kreadonly
        verticalAlignment: TextInput.AlignVCenter
        leftPadding: root.kvalueMargin
        color: root._ktextColor(field)
        selectByMouse: true
        wrapMode: TextInput.Wrap
        autoScroll: true
        selectedTextColor: KTheme.color_info_light_5
        background: Rectangle {
            color: root._kfieldColor(field)
        }

        // Every keystroke writes the value. An edit of a cut value changes
        // the head the field shows and keeps the tail it cannot hold; the
        // field then shows the new head, with the cursor where it was.
        onTextEdited: {
            var tail = root.kvalue.length > maximumLength ? root.kvalue.substring(maximumLength) : ""
            if (tail === "") {
                root.kvalue = text
                return
            }
            var cursor = cursorPosition
            root._kwriting = true
            root.kvalue = text + tail
            root._kwriting = false
            cursorPosition = cursor
        }
        onMaximumLengthChanged: root._kwarnCut()

        // Judged on changes only: a field that starts empty shows as valid
        // until the user has touched it.
        onTextChanged: {
            if (root.krule_notNull)
                root.krule_isInputValid = text !== ""
        }
    }
}
