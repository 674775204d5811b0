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
    // The text as typed or shown. A validator rewrites text it does not take
    // when the field loses focus (a de_DE DoubleValidator makes "1.5"
    // "1,5E+01", and the shown "2.0" "2E+01"): that text is not the user's.
    property string ktyped
    property bool kfixedUp: false
    property bool khearsReturn: false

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

    // The locale the text is read in: the validator's, where the
    // application gave one with a locale, else the application's.
    function klocale() {
        return validator && typeof validator.locale === "string" && validator.locale !== ""
            ? Qt.locale(validator.locale) : Qt.locale()
    }

    // Text the value cannot take: it stays in the field, framed red, with
    // one word, and the value stays as it was.
    function krefuse(why) {
        refused = true
        kinput.krule_isInputValid = false
        console.warn(String(kinput).replace(/[_(].*/, "") + ": \"" + text + "\" " + why + "; kvalue keeps " + kinput.kvalue)
    }

    // Read as the field shows numbers, else as the locale writes them; text
    // that is neither, or outside the validator's range, stays to be mended,
    // and the value stays too.
    function kfinish() {
        // Nothing typed leaves the value alone (and keeps a fraction exact
        // that the text shows rounded).
        if (!edited)
            return
        edited = false
        var locale = klocale()
        var v = kinput._knumber(text, kinteger, locale)
        if (isNaN(v)) {
            krefuse("is no " + (kinteger ? "32-bit integer" : "number") + " (locale " + locale.name + ")")
            return
        }
        if (validator && typeof validator.bottom === "number" && !(v >= validator.bottom && v <= validator.top)) {
            krefuse("is outside kvalidator's range [" + validator.bottom + ", " + validator.top + "]")
            return
        }
        kinput.kvalue = v
        // A fraction an integer value truncated gives way to the value held.
        if (kinput.kvalue !== v)
            kinput.model2view()
    }

    // Return on text the validator does not take is finished here: the
    // field would first rewrite it by the validator and read another number.
    // Heard only with a validator: most fields have none, and the key
    // handlers would cost every field two objects.
    function kreturn(event) {
        event.accepted = !acceptableInput
        if (event.accepted)
            kfinish()
    }
    function khearReturn() {
        if (!validator || khearsReturn)
            return
        khearsReturn = true
        Keys.returnPressed.connect(kreturn)
        Keys.enterPressed.connect(kreturn)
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
        if (!kfixedUp)
            ktyped = text
        if (refused) {
            refused = false
            kinput.krule_isInputValid = true
        }
        kinput._kjudgeRange(kinput.krule_rangeType, kinput._knumber(text, false, klocale()),
                            kinput.krule_rangeMin, kinput.krule_rangeMax)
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
        kfinish()
    }
    // Focus left text the validator neither takes nor rewrites: the field
    // finishes no editing then, and the text is judged here.
    onActiveFocusChanged: {
        if (activeFocus)
            khearReturn()
        else
            kfinish()
    }
    onValidatorChanged: khearReturn()
}
