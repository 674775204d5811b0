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
    // The text as typed or shown. A validator rewrites text it does not take
    // when the field loses focus (a de_DE DoubleValidator makes "1.5"
    // "1,5E+01", and the shown "2.0" "2E+01"): that text is not the user's.
    property string ktyped
    property bool kfixedUp: false
    property bool khearsReturn: false

    // Return on text the validator does not take is finished here: the
    // field would first rewrite it by the validator and read another number.
    // Heard only with a validator: most fields have none, and the key
    // handlers would cost every field two objects.
    function khearReturn() {
        if (!validator || khearsReturn)
            return
        khearsReturn = true
        var finish = function(event) {
            event.accepted = !field.acceptableInput
            if (event.accepted)
                Parts.inputs.store(field)
        }
        Keys.returnPressed.connect(finish)
        Keys.enterPressed.connect(finish)
    }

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
    onTextChanged: {
        if (!kfixedUp)
            ktyped = text
        Parts.inputs.judgeText(field)
    }
    // The user types only into the focused field: an edit without focus is
    // the validator's rewrite on focus loss, taken back when editing finishes.
    onTextEdited: {
        kfixedUp = !activeFocus
        if (!kfixedUp)
            edited = true
    }
    onEditingFinished: {
        if (kfixedUp) {
            kfixedUp = false
            text = ktyped
        }
        Parts.inputs.store(field)
    }
    // Focus left text the validator neither takes nor rewrites: the field
    // finishes no editing then, and the text is judged here.
    onActiveFocusChanged: {
        if (activeFocus)
            khearReturn()
        else
            Parts.inputs.store(field)
    }
    onValidatorChanged: khearReturn()
}
