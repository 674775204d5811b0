import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// Number chosen with a slider, the current number shown beside it. The
// slider's value is the value itself; range and step are the slider's own.
KInputBase {
    id: root

    property alias kmin: slider.from
    property alias kmax: slider.to
    property alias kstep: slider.stepSize
    property int kformat: 0
    property real kvalue: 0
    property alias ktextWidth: number.width

    // The slider keeps the value within kmin..kmax; kvalue itself is kept.
    function model2view() {
        slider.value = kvalue
    }

    function init(v) {
        if (v === kvalue)
            return
        kvalue = v
        model2view()
    }

    onKvalueChanged: model2view()

    _kaccessibleEditor: slider

    Component.onCompleted: {
        editor.parent = kpanelValueLoader
        model2view()
    }

    Item {
        id: editor

        width: parent.width
        height: parent.height

        KSlider {
            id: slider
            x: 0
            width: parent.width - number.width
            height: parent.height
            stepSize: 1
            onMoved: root.kvalue = value
        }

        Text {
            id: number
            width: 50
            height: parent.height
            x: parent.width - width
            y: (height - implicitHeight) / 2
            color: "#ffffff"
            text: Parts.inputs.fixed(slider.value, root.kformat)
        }
    }
}
