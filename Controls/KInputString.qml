import QtQuick 2.12
import QtQuick.Controls 2.12

// Free text property input: the field's text is the value, written back on
// every keystroke, optionally required to be non-empty.
KInputBase {
    id: root

    property alias kplaceholderText: field.placeholderText
    property alias kvalidator: field.validator
    property alias kmaximumLength: field.maximumLength
    property alias kvalue: field.text
    property bool krule_notNull: false

    // The text is the value: nothing to copy.
    function model2view() {
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
    }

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

        // Judged on changes only: a field that starts empty shows as valid
        // until the user has touched it.
        onTextChanged: {
            if (root.krule_notNull)
                root.krule_isInputValid = text !== ""
        }
    }
}
