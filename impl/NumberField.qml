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
    // The text was refused when editing finished: the red frame shows it
    // until the text changes.
    property bool refused: false

    // The number as the field writes it: in decimal, or with the input's
    // kformat digits after the point.
    function ktextOf(v) {
        return kinteger ? String(v) : kinput._kfixed(v, kinput.kformat)
    }

    // Shows the input's value. The text may be rounded (1.0 for 1.04), or
    // show this value already, set before the rule's settings were: the rule
    // judges the value held, here too, so a value outside the range never
    // shows as valid. Not before the input's completion has moved the field
    // into the value cell, which then shows the value: text set at the
    // row's width would be laid out again at the cell's.
    function kshow() {
        if (parent !== kinput.kpanelValueLoader)
            return
        text = ktextOf(kinput.kvalue)
        edited = false
        kinput._kjudgeRange(kinput.krule_rangeType, kinput.kvalue, kinput.krule_rangeMin, kinput.krule_rangeMax)
    }

    // The locale the text is read in: the validator's, where the
    // application gave one with a locale, else the application's.
    function klocale() {
        return validator && typeof validator.locale === "string" && validator.locale !== ""
            ? Qt.locale(validator.locale) : Qt.locale()
    }

    // Text the value cannot take: it stays in the field, framed red, with
    // one word, and the value stays as it was.
    function krefuse(locale) {
        refused = true
        kinput.krule_isInputValid = false
        console.warn(String(kinput).replace(/[_(].*/, "") + ": \"" + text + "\" is no "
                     + (kinteger ? "32-bit integer" : "number") + " (locale " + locale.name + "); kvalue keeps " + kinput.kvalue)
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

    onTextChanged: {
        if (refused) {
            refused = false
            kinput.krule_isInputValid = true
        }
        kinput._kjudgeRange(kinput.krule_rangeType, kinput._knumber(text, false, klocale()),
                            kinput.krule_rangeMin, kinput.krule_rangeMax)
    }
    onTextEdited: edited = true
    onEditingFinished: {
        // Return or focus loss without typing leaves the value alone (and
        // keeps a fraction exact that the text shows rounded).
        if (!edited)
            return
        edited = false
        // Read as the field shows numbers, else as the locale writes them;
        // text that is neither stays to be mended, and the value stays too.
        var locale = klocale()
        var v = kinput._knumber(text, kinteger, locale)
        if (isNaN(v)) {
            krefuse(locale)
            return
        }
        kinput.kvalue = v
        // A fraction an integer value truncated gives way to the value held.
        if (kinput.kvalue !== v)
            kinput.model2view()
    }
}
