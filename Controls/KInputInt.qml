import QtQuick 2.12
import Korel.impl

// Integer property input: typed into a text field, stored when editing
// finishes, judged against its range rule on every change of the text.
KInputBase {
    id: root

    property alias kplaceholderText: field.placeholderText
    property alias kvalidator: field.validator
    property alias kmaximumLength: field.maximumLength
    property int kvalue: 0
    property int krule_rangeType: 0
    property int krule_rangeMin: 0
    property int krule_rangeMax: 0

    function model2view() {
        Parts.inputs.show(field)
    }

    // The property would wrap, or zero, what no 32-bit integer holds.
    function init(v) {
        if (v === kvalue)
            return
        if (isNaN(Parts.inputs.number(v, true))) {
            console.warn("KInputInt: init(" + v + ") refused: kvalue takes 32-bit integers; it keeps " + kvalue)
            return
        }
        kvalue = v
        model2view()
    }

    onKvalueChanged: model2view()

    _kaccessibleEditor: field

    Component.onCompleted: {
        field.parent = kpanelValueLoader
        model2view()
        //% "Value range"
        Parts.inputs.explainRange(root, field, qsTrId("ValueRange"))
    }

    NumberField {
        id: field
        kinput: root
        kinteger: true
    }
}
