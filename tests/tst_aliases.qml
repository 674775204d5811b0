// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtTest 1.2
import Korel 1.0

// Every alias of every type (and the plain properties standing in for
// aliases into a control's deferred parts), set by a literal and bound to an
// expression that later changes. Qt 6.4 ends the process when an alias into
// a deferred part is bound, so this file runs as a test of its own.
Item {
    id: root
    width: 400
    height: 300

    TestCase {
        name: "Aliases"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // a and b are two values; an entry with `decl` names objects it
        // declares instead. `shown` is the part that must show the value.
        // Left out, since no owner can set them: the read-only `pressed`, the
        // slots `kpanelValueLoader` and `kcontentLoader`, and `ksection`.
        function aliasRows() {
            var button = [
                { p: "kborderWidth", a: 3, b: 5, shown: "background.borderWidth" },
                { p: "kborderRadius", a: 4, b: 6, shown: "background.radius" },
                { p: "iconWidth", a: 12, b: 14, shown: "icon.width" },
                { p: "iconHeight", a: 16, b: 18, shown: "icon.height" }
            ]
            var base = [
                { p: "kpanelNameColor", a: "#ff0000", b: "#00ff00" },
                { p: "kpanelNameWidth", a: 120, b: 140 },
                { p: "kname", a: "Width", b: "Height" },
                { p: "knameFontSize", a: 11, b: 13 },
                { p: "knameColor", a: "#123456", b: "#654321" },
                { p: "kpanelValueWidth", a: 150, b: 170 }
            ]
            var field = [
                { p: "kplaceholderText", a: "none", b: "some" },
                { p: "kvalidator", a: "va", b: "vb",
                  decl: "property IntValidator va: IntValidator {} property IntValidator vb: IntValidator {}" },
                { p: "kmaximumLength", a: 10, b: 20 }
            ]
            var cellText = [
                { p: "ktext", a: "one", b: "two" },
                { p: "ktextColor", a: "#ff0000", b: "#0000ff" }
            ]
            var types = {
                KButton: button,
                KButtonSvg: button,
                KButtonImage: [
                    { p: "iconSource", a: "qrc:/Controls/Icons/check.svg", b: "qrc:/Controls/Icons/menu-down.svg" },
                    { p: "iconWidth", a: 12, b: 14 },
                    { p: "iconHeight", a: 16, b: 18 }
                ],
                KButtonText: [{ p: "text", a: "OK", b: "Cancel" }],
                KCheckBox: [{ p: "textColor", a: "#ff0000", b: "#00ff00" }],
                KComboBox: [{ p: "ktip", a: "tip", b: "other tip" }],
                KHead: [
                    { p: "ktext", a: "Head", b: "Other" },
                    { p: "ktextWidth", a: 80, b: 90 },
                    { p: "kfontSize", a: 10, b: 20 },
                    { p: "klineVisible", a: true, b: false }
                ],
                KInputBool: base,
                KInputColor: base.concat([{ p: "kvalue", a: "#ff0000", b: "#00ff00" }]),
                KInputEnum: base.concat([{ p: "ktextRole", a: "", b: "label" }]),
                KInputFloat: base.concat(field),
                KInputFloatSlider: base.concat([
                    { p: "kmin", a: -5, b: -10 },
                    { p: "kmax", a: 50, b: 60 },
                    { p: "kstep", a: 0.5, b: 2 },
                    { p: "ktextWidth", a: 40, b: 50 }
                ]),
                KInputInt: base.concat(field),
                KInputString: base.concat(field, [{ p: "kvalue", a: "abc", b: "xyz" }]),
                KListCellCheckBox: [{ p: "kchecked", a: true, b: false }],
                KListCellText: cellText,
                KListCellTextBox: cellText,
                KListView: [
                    { p: "delegate", a: "ca", b: "cb",
                      decl: "property Component ca: Component { Item {} } property Component cb: Component { Item {} }" },
                    { p: "kcurrentRow", a: -1, b: -1 }
                ],
                KPopup: [{ p: "ktitle", a: "Title", b: "Other" }],
                KPopupNotify: [{ p: "knotifyInfo", a: "Saved", b: "Failed" }],
                KTab: [{ p: "kcurrentIndex", a: 0, b: 0 }],
                KTableCellText: cellText,
                KTableView: [
                    { p: "delegate", a: "ca", b: "cb",
                      decl: "property Component ca: Component { Item {} } property Component cb: Component { Item {} }" }
                ]
            }
            var rows = []
            for (var t in types) {
                for (var i = 0; i < types[t].length; ++i) {
                    var r = types[t][i]
                    for (var bound = 0; bound < 2; ++bound) {
                        rows.push({ tag: t + "." + r.p + (bound ? " bound" : " literal"),
                                    type: t, prop: r.p, a: r.a, b: r.b, decl: r.decl || "",
                                    shown: r.shown || "", bound: bound === 1 })
                    }
                }
            }
            return rows
        }

        function test_alias_data() {
            return aliasRows()
        }

        function valueText(data, v) {
            return data.decl !== "" ? v : JSON.stringify(v)
        }

        function expected(obj, data, v) {
            return data.decl !== "" ? obj[v] : v
        }

        function same(actual, want) {
            if (typeof want === "string" && want.charAt(0) === "#")
                return Qt.colorEqual(actual, want)
            if (typeof want === "object")
                return actual === want
            return String(actual) === String(want)
        }

        function shownValue(obj, path) {
            var v = obj
            var parts = path.split(".")
            for (var i = 0; i < parts.length; ++i)
                v = v[parts[i]]
            return v
        }

        function test_alias(data) {
            var a = valueText(data, data.a)
            var b = valueText(data, data.b)
            var body = data.bound
                    ? "property bool _kflip: false; " + data.prop + ": _kflip ? " + b + " : " + a
                    : data.prop + ": " + a
            var obj = Qt.createQmlObject("import QtQuick; import Korel 1.0; " + data.type
                                         + " { " + data.decl + " " + body + " }", root, data.tag)
            verify(obj, data.tag)
            try {
                waitForRendering(root)
                verify(same(obj[data.prop], expected(obj, data, data.a)), data.prop + " reads " + obj[data.prop])
                if (data.shown !== "")
                    compare(shownValue(obj, data.shown), data.a, data.shown)
                if (data.bound) {
                    obj._kflip = true
                    verify(same(obj[data.prop], expected(obj, data, data.b)), data.prop + " follows: " + obj[data.prop])
                    if (data.shown !== "")
                        compare(shownValue(obj, data.shown), data.b, data.shown)
                }
            } finally {
                obj.destroy()
            }
        }
    }
}
