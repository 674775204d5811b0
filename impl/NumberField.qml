import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/Controls"
import Korel.impl

// The text field of KInputInt and KInputFloat, moved into the input's value
// cell on completion: the rule judges its text on every change, and the
// number typed becomes the input's value when editing finishes.
// kinput is a KInputInt or a KInputFloat, which share the members read here
// and no type that qmllint knows.
// qmllint disable missing-property
TextField {
    id: field

    // The KInputInt or KInputFloat that holds the field.
    property Item kinput
    // The value holds a 32-bit integer: other numbers are no entry.
    property bool kinteger: false
    // Typed by the user since the value was last shown.
    property bool edited: false
    // The text was refused when editing finished: the red frame shows it
    // until the text changes.
    property bool refused: false

    width: parent.width
    height: parent.height
    readOnly: kinput.kreadonly
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: kinput.kvalueMargin
    color: enabled ? KTheme.text_color : KTheme.text_color_disabled
    // Index 2 stands for focus here, not pressing.
    background: Rectangle {
        color: KTheme.input_colors4[!field.enabled ? 3 : field.focus ? 2 : field.hovered ? 1 : 0]
    }

    // What it shows, judges and stores: the input rows' shared rules.
    onTextChanged: Parts.inputs.judgeText(field)
    onTextEdited: edited = true
    onEditingFinished: Parts.inputs.store(field)
}
