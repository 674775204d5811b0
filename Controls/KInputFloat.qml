import QtQuick 2.12
import Korel.impl

// Floating-point property input: typed into a text field, shown with
// kformat digits after the point, stored when editing finishes and judged
// against its range rule on every change of the text.
KInputBase {
    id: root

    property alias kplaceholderText: field.placeholderText
    property alias kvalidator: field.validator
    property alias kmaximumLength: field.maximumLength
    property double kvalue: 0
    property int kformat: 1
    property int krule_rangeType: 0
    property double krule_rangeMin: 0
    property double krule_rangeMax: 0

    function model2view() {
        Parts.inputs.show(field)
    }

    function init(v) {
        if (v === kvalue)
            return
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
    }
}
