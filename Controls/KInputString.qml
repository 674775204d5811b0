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

    onKvalueChanged: {
        if (kvalue.length > field.maximumLength)
            console.warn("KInputString: kvalue of " + kvalue.length + " characters is longer than kmaximumLength ("
                         + field.maximumLength + "); the field shows the first " + field.maximumLength + ", kvalue keeps them all")
    }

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
        text: root.kvalue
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

        // Every keystroke writes the value.
        onTextEdited: root.kvalue = text

        // Judged on changes only: a field that starts empty shows as valid
        // until the user has touched it.
        onTextChanged: {
            if (root.krule_notNull)
                root.krule_isInputValid = text !== ""
        }
    }
}
