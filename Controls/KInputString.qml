import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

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

    // The field shows the value: nothing to copy.
    function model2view() {
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
    }

    // The part of the value the field cannot hold, kept out of it: an edit
    // of the field changes the head it shows and keeps this tail.
    property string _ktail: ""
    // The field's own edit is writing the value.
    property bool _kwriting: false

    // Shows the value in the field, cut to its limit, with one word when cut.
    onKvalueChanged: Parts.inputs.showText(root, field)

    _kaccessibleEditor: field

    Component.onCompleted: {
        field.parent = kpanelValueLoader
        // The field shows the value only in the value cell, so that its text
        // is laid out once; a value given with the input may also have come
        // before the field's limit.
        if (field.text + _ktail !== kvalue)
            Parts.inputs.showText(root, field)
        model2view()
        //% "Value must not be empty"
        if (krule_notNull)
            ktip = ktip + " " + qsTrId("ValueNotNull") + " "
    }

    TextField {
        id: field

        width: parent.width
        height: parent.height
        readOnly: root.kreadonly
        verticalAlignment: TextInput.AlignVCenter
        leftPadding: root.kvalueMargin
        color: enabled ? KTheme.text_color : KTheme.text_color_disabled
        selectByMouse: true
        wrapMode: TextInput.Wrap
        autoScroll: true
        selectedTextColor: KTheme.color_info_light_5
        // Index 2 stands for focus here, not pressing.
        background: Rectangle {
            color: KTheme.input_colors4[!field.enabled ? 3 : field.focus ? 2 : field.hovered ? 1 : 0]
        }

        // Every keystroke writes the value: the field's text and the tail it
        // cannot hold. The field keeps its text as edited.
        onTextEdited: {
            root._kwriting = true
            root.kvalue = text + root._ktail
            root._kwriting = false
        }
        onMaximumLengthChanged: Parts.inputs.showText(root, field)

        // Judged on changes only: a field that starts empty shows as valid
        // until the user has touched it.
        onTextChanged: {
            if (root.krule_notNull)
                root.krule_isInputValid = text + root._ktail !== ""
        }
    }
}
