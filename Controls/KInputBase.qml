import QtQuick 2.12
import QtQuick.Controls 2.12
import Korel.impl

// One row of a property panel: a name cell, a value cell that a derived
// input fills with its editor on completion, the name cell's tooltip and a
// red frame over the editor while the entry breaks the input's rule.
Item {
    id: root

    property bool krule_isInputValid: true
    property alias kpanelNameColor: panelName.color
    property alias kpanelNameWidth: panelName.width
    property int kpanelNameSpacing: 4
    property int knameMargin: 12
    property alias kname: nameText.text
    property alias knameFontSize: nameText.font.pixelSize
    property alias knameColor: nameText.color
    property string ktip: ""
    property alias kpanelValueWidth: panelValueLoader.width
    property color kpanelValueColor: KTheme.input_colors4[0]
    property alias kpanelValueLoader: panelValueLoader
    property int kvalueMargin: 12
    property bool kreadonly: false

    // The name cell's tooltip, once made (see _kmakeOnNeed).
    property ToolTip _ktipPopup: null
    // The red frame over the value cell, once made (see _kmakeOnNeed).
    property Item _kinvalidFrame: null
    // Under layout mirroring the name cell stands at the right and the
    // editor at the left. Read off the name text, which mirrors its
    // alignment, so no attached object is made per row.
    readonly property bool _kmirrored: nameText.effectiveHorizontalAlignment === Text.AlignRight

    // The editor a derived input shows, which screen readers read by the
    // row's name and then its tip, led by the failure word while the entry
    // breaks the rule. Its Accessible object is made once a reader is on.
    property Item _kaccessibleEditor: null
    readonly property Item _kexposedEditor: Accessibility.active ? _kaccessibleEditor : null
    on_KexposedEditorChanged: {
        if (_kexposedEditor)
            Accessibility.helpers.describe(_kexposedEditor, function() { return root.kname },
                                           function() { return root.krule_isInputValid ? root.ktip : qsTrId("Fail") + " " + root.ktip })
    }

    // Made when first wanted, from the module's shared parts, since most rows
    // never show them: the tip and the name cell's hover area once there is
    // a tip text or an invalid entry, the red frame over the value cell once
    // the entry is invalid. The tip then joins the name cell's data as if
    // declared there. (The rows' other rules are shared script,
    // Parts.inputs: a function declared here is made again for every row.
    // This one binds, which only a document can.)
    function _kmakeOnNeed() {
        if (!krule_isInputValid && _kinvalidFrame === null)
            _kinvalidFrame = Parts.component("InvalidFrame").createObject(root, {
                x: Qt.binding(function() { return root.kpanelValueLoader.x }),
                width: Qt.binding(function() { return root.kpanelValueLoader.width }),
                height: Qt.binding(function() { return root.height }),
                visible: Qt.binding(function() { return !root.krule_isInputValid })
            })
        if (_ktipPopup === null && (ktip !== "" || !krule_isInputValid)) {
            // createObject() is typed QObject; the hover area has the tip.
            _ktipPopup = Parts.component("InputTip").createObject(panelName, {
                text: Qt.binding(function() { return root.ktip }),
                invalidShown: Qt.binding(function() { return !root.krule_isInputValid && root.visible })
            }).popup // qmllint disable missing-property
            panelName.data.push(_ktipPopup)
        }
    }

    onKtipChanged: _kmakeOnNeed()
    onKrule_isInputValidChanged: _kmakeOnNeed()

    width: kpanelNameWidth + kpanelNameSpacing + kpanelValueWidth
    height: 32

    Rectangle {
        id: panelName

        x: root._kmirrored ? root.width - width : 0
        width: 100
        height: root.height
        color: KTheme.fill_color_5

        KText {
            id: nameText
            x: root._kmirrored ? panelName.width - root.knameMargin - width : root.knameMargin
            // Centred as anchors would, whole pixels, without an anchors object per row.
            y: Math.round((panelName.height - height) / 2)
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        id: panelValueLoader
        x: root._kmirrored ? panelName.x - root.kpanelNameSpacing - width : panelName.width + root.kpanelNameSpacing
        width: 100
        height: root.height
    }
}
