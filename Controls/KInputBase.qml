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
    // What a screen reader says after the editor's name (kname): the tip,
    // led by the failure word while the entry breaks the rule.
    readonly property string _kaccessibleDescription: krule_isInputValid ? ktip : qsTrId("Fail") + " " + ktip

    // ---- Shared by the derived inputs ---------------------------------

    // Background of a text editor; index 2 stands for focus, not pressing.
    function _kfieldColor(field) {
        return KTheme.input_colors4[!field.enabled ? 3 : field.focus ? 2 : field.hovered ? 1 : 0]
    }

    function _ktextColor(item) {
        return item.enabled ? KTheme.text_color : KTheme.text_color_disabled
    }

    // Fixed-point text of a number; toFixed throws on a digit count outside
    // 0..100, so such a count shows the plain number and says why.
    function _kfixed(v, digits) {
        if (digits >= 0 && digits <= 100)
            return Number(v).toFixed(digits)
        console.warn("Korel: kformat must lie between 0 and 100, not", digits + "; the number is shown unformatted")
        return String(v)
    }

    // The number a numeric field's text stands for: read as the field shows
    // numbers (the script's number rule: "1.5", "1e3", empty for 0), else as
    // `locale` writes them ("1,5" and "1.234,5" under de_DE). NaN where it is
    // neither (or, for an integer input, lies outside the 32-bit range the
    // property holds): such text must not replace the value.
    function _knumber(text, integer, locale) {
        var v = Number(text)
        if (isNaN(v) && locale) {
            try {
                v = Number.fromLocaleString(locale, String(text).trim())
            } catch (e) {
                v = NaN
            }
        }
        if (integer && !(v >= -2147483648 && v <= 2147483647))
            return NaN
        return v
    }

    // Range rules 1 min, 2 max, 3 mid, 4 exmid, all bounds inclusive; NaN
    // fails every comparison. Type 0 (and any unknown type) checks nothing.
    function _kjudgeRange(type, v, min, max) {
        switch (type) {
        case 1: krule_isInputValid = v >= min; break
        case 2: krule_isInputValid = v <= max; break
        case 3: krule_isInputValid = v >= min && v <= max; break
        case 4: krule_isInputValid = v <= min || v >= max; break
        }
    }

    // The range rule's sentence for the tip, the bounds written by
    // `text` (a function of a number); empty when there is no rule.
    function _krangeSentence(type, min, max, text) {
        var range
        switch (type) {
        case 0: return ""
        case 1: range = "[" + text(min) + ", +\u221E)"; break
        case 2: range = "(-\u221E, " + text(max) + "]"; break
        case 3: range = "[" + text(min) + ", " + text(max) + "]"; break
        case 4: range = "(-\u221E, " + text(min) + "], [" + text(max) + ", +\u221E)"; break
        default:
            console.warn("Korel: krule_rangeType", type, "is no range rule (0 none, 1 min, 2 max, 3 mid, 4 exmid); nothing is checked")
            return ""
        }
        //% "Value range"
        return qsTrId("ValueRange") + " " + range
    }

    // The editor a derived input shows, which screen readers read by the
    // row's name and tip. Its Accessible object is made once a reader is on.
    property Item _kaccessibleEditor: null
    property bool _kreader: Accessibility.active
    property bool _kexposed: false

    function _kexposeEditor() {
        if (_kexposed || !_kreader || !_kaccessibleEditor)
            return
        _kexposed = true
        var editor = _kaccessibleEditor
        Accessibility.helpers.expose(editor, Accessible.NoRole, function() { return root.kname })
        _kkeepDescription(editor)
        // Text fields put their placeholder text there when accessibility
        // comes on; the row's description is what a reader wants.
        editor.Accessible.descriptionChanged.connect(function() { root._kkeepDescription(editor) })
    }

    function _kkeepDescription(editor) {
        if (editor.Accessible.description !== _kaccessibleDescription)
            editor.Accessible.description = Qt.binding(function() { return root._kaccessibleDescription })
    }

    on_KreaderChanged: _kexposeEditor()
    on_KaccessibleEditorChanged: _kexposeEditor()

    // Appends a rule's explanation to the tip; run once, on completion.
    function _kexplainRule(sentence) {
        if (sentence !== "")
            ktip = ktip + " " + sentence
    }

    // Made when first wanted, from the module's shared parts, since most rows
    // never show them: the tip and the name cell's hover area once there is
    // a tip text or an invalid entry, the red frame over the value cell once
    // the entry is invalid. The tip then joins the name cell's data as if
    // declared there.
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
