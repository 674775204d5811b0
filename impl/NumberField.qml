import QtQuick 2.12
import QtQuick.Controls 2.12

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

    // In the value cell from the start: moved there on the input's
    // completion, it would lay itself out twice.
    parent: kinput.kpanelValueLoader
    // The number as the field writes it: in decimal, or with the input's
    // kformat digits after the point.
    function ktextOf(v) {
        return kinteger ? String(v) : kinput._kfixed(v, kinput.kformat)
    }

    // Shows the input's value. The text may be rounded (1.0 for 1.04), or
    // show this value already, set before the rule's settings were: the rule
    // judges the value held, here too, so a value outside the range never
    // shows as valid.
    function kshow() {
        text = ktextOf(kinput.kvalue)
        edited = false
        kinput._kjudgeRange(kinput.krule_rangeType, kinput.kvalue, kinput.krule_rangeMin, kinput.krule_rangeMax)
    }

    width: parent.width
    height: parent.height
    readOnly: kinput.kreadonly
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: kinput.kvalueMargin
    color: kinput._ktextColor(field)
    background: Rectangle {
        color: field.kinput._kfieldColor(field)
    }

    onTextChanged: kinput._kjudgeRange(kinput.krule_rangeType, Number(text), kinput.krule_rangeMin, kinput.krule_rangeMax)
    onTextEdited: edited = true
    onEditingFinished: {
        // Return or focus loss without typing leaves the value alone (and
        // keeps a fraction exact that the text shows rounded).
        if (!edited)
            return
        edited = false
        var v = kinput._knumber(text, kinteger)
        if (!isNaN(v))
            kinput.kvalue = v
        // Text that is no number, or a fraction an integer value truncated,
        // gives way to the value actually held.
        if (kinput.kvalue !== v)
            kinput.model2view()
    }
}
