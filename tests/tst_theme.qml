import QtQuick 2.12
import QtTest 1.2
import Korel 1.0

TestCase {
    id: testCase
    name: "Theme"

    // "#rrggbb" for opaque colours, "#aarrggbb" for translucent ones
    function hex(c) { return String(c).toLowerCase() }
    function hexList(list) {
        var out = []
        for (var i = 0; i < list.length; ++i)
            out.push(hex(list[i]))
        return out
    }

    readonly property var accents: ({ primary: "409eff", success: "67c23a", warning: "e6a23c",
                                      danger: "f56c6c", info: "909399" })

    Component { id: fgbgboComponent; FGBGBO {} }
    Component { id: pickerComponent; QtObject { property color kcolor: "red" } }

    Rectangle { id: boundItem; width: 10; height: 10 }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        KTheme.colorDialog.close()
    }

    // ---- palette, fonts, ramps --------------------------------------------

    function test_palette_data() {
        return [
            { tag: "color_transparent", value: "#00000000" },
            { tag: "color_black", value: "#000000" },
            { tag: "color_white", value: "#ffffff" },
            { tag: "color_dark", value: "#141414" },
            { tag: "color_primary", value: "#409eff" },
            { tag: "color_success", value: "#67c23a" },
            { tag: "color_warning", value: "#e6a23c" },
            { tag: "color_danger", value: "#f56c6c" },
            { tag: "color_info", value: "#909399" },
            { tag: "text_color_primary", value: "#e5eaf3" },
            { tag: "text_color_regular", value: "#cfd3dc" },
            { tag: "text_color_secondary", value: "#a3a6ad" },
            { tag: "text_color_placeholder", value: "#8d9095" },
            { tag: "text_color_disabled", value: "#6c6e72" },
            { tag: "text_color", value: "#e5eaf3" },
            { tag: "border_color_darker", value: "#636466" },
            { tag: "border_color_base", value: "#4c4d4f" },
            { tag: "border_color_light", value: "#414243" },
            { tag: "border_color_lighter", value: "#363637" },
            { tag: "border_color_extra_light", value: "#2b2b2c" },
            { tag: "border_color", value: "#4c4d4f" },
            { tag: "background_color_base", value: "#262627" },
            { tag: "background_color", value: "#141414" },
            { tag: "fill_color_1", value: "#21242a" },
            { tag: "fill_color_2", value: "#2d323c" },
            { tag: "fill_color_3", value: "#393f47" },
            { tag: "fill_color_4", value: "#3e454e" },
            { tag: "fill_color_5", value: "#515a65" },
            { tag: "button_default_text_color", value: "#cfd3dc" },
            { tag: "button_default_background_color", value: "#00000000" },
            { tag: "button_default_border_color", value: "#4c4d4f" },
            { tag: "button_disabled_text_color", value: "#6c6e72" },
            { tag: "button_disabled_background_color", value: "#00000000" },
            { tag: "button_disabled_border_color", value: "#414243" },
            // the ramp rows that tell the rounding rule apart
            { tag: "color_primary_light_1", value: "#53a8ff" },
            { tag: "color_primary_light_5", value: "#a0cfff" },
            { tag: "color_primary_dark_3", value: "#3375b9" },
            { tag: "color_primary_dark_9", value: "#18222c" },
            { tag: "color_warning_light_1", value: "#e9ab50" },
            { tag: "color_info_dark_5", value: "#525457" },
            { tag: "color_success_dark_9", value: "#1c2518" },
            { tag: "color_danger_light_9", value: "#fef0f0" },
        ]
    }

    function test_palette(data) {
        compare(hex(KTheme[data.tag]), data.value)
    }

    function test_bound_members_data() {
        return [
            { tag: "text_color", source: "text_color_primary" },
            { tag: "border_color", source: "border_color_base" },
            { tag: "background_color", source: "color_dark" },
            { tag: "button_default_text_color", source: "text_color_regular" },
            { tag: "button_default_background_color", source: "color_transparent" },
            { tag: "button_default_border_color", source: "border_color_base" },
            { tag: "button_disabled_text_color", source: "text_color_disabled" },
            { tag: "button_disabled_background_color", source: "color_transparent" },
            { tag: "button_disabled_border_color", source: "border_color_light" },
            { tag: "font_size", source: "font_size_base" },
        ]
    }

    function test_bound_members(data) {
        compare(KTheme[data.tag], KTheme[data.source])
    }

    function test_font_sizes_data() {
        return [
            { tag: "font_size_extra_large", value: 18 },
            { tag: "font_size_large", value: 16 },
            { tag: "font_size_medium", value: 14 },
            { tag: "font_size_base", value: 12 },
            { tag: "font_size_small", value: 10 },
            { tag: "font_size_extra_small", value: 8 },
            { tag: "font_size", value: 12 },
        ]
    }

    function test_font_sizes(data) {
        compare(KTheme[data.tag], data.value)
    }

    // All 90 stored ramp colours against the mixing rule, in exact integer
    // arithmetic (tenths), halves rounded up; and every one is opaque.
    function test_ramps_data() {
        var rows = []
        for (var base in accents)
            for (var kind of ["light", "dark"])
                rows.push({ tag: base + "_" + kind, base: base, target: kind === "light" ? 255 : 20 })
        return rows
    }

    function test_ramps(data) {
        var src = accents[data.base]
        for (var n = 1; n <= 9; ++n) {
            var expected = "#"
            for (var i = 0; i < 3; ++i) {
                var c = parseInt(src.substr(i * 2, 2), 16)
                var tenths = c * 10 + (data.target - c) * n
                var v = Math.floor((2 * tenths + 10) / 20)
                expected += (v < 16 ? "0" : "") + v.toString(16)
            }
            var name = "color_" + data.tag + "_" + n
            var value = KTheme[name]
            compare(hex(value), expected, name)
            compare(value.a, 1, name + " alpha")
        }
    }

    function test_transparent_alpha() {
        compare(KTheme.color_transparent.a, 0)
    }

    function test_readonly_data() {
        return [
            { tag: "color_primary", value: "red" },
            { tag: "color_transparent", value: "red" },
            { tag: "text_color", value: "red" },
            { tag: "border_color", value: "red" },
            { tag: "fill_color_3", value: "red" },
            { tag: "button_default_text_color", value: "red" },
            { tag: "font_size", value: 30 },
            { tag: "font_size_small", value: 30 },
            { tag: "color_info_dark_9", value: "red" },
            { tag: "color_primary_light_5", value: "red" },
            { tag: "_button4", value: null },
            { tag: "_button_array", value: [] },
            { tag: "fgbgbo_icon", value: null },
            { tag: "fgbgbo_create", value: null },
        ]
    }

    function test_readonly(data) {
        var before = KTheme[data.tag]
        var error = null
        try {
            KTheme[data.tag] = data.value
        } catch (e) {
            error = e
        }
        verify(error instanceof TypeError, "assignment must throw a TypeError, got " + error)
        // String() also names the object of object-valued members
        compare(String(KTheme[data.tag]), String(before), "value must be unchanged")
    }

    // ---- state colour sets ------------------------------------------------

    function test_button_array() {
        compare(KTheme._button_array.length, 13)
        for (var k = 0; k < 13; ++k)
            verify(KTheme._button_array[k] === KTheme["_button" + k], "_button_array[" + k + "]")
        compare(hex(KTheme._button_array[4].bg[0]), "#f56c6c")
    }

    function test_schemes_data() {
        var T = "#00000000", W = "#ffffff", D = "#cfd3dc"
        function solid(k, a, h, p, d) {
            return { tag: String(k), fg: [W, W, W, D], bg: [a, h, p, d], bo: [a, h, p, d] }
        }
        function plain(k, a, disabledFg, fill, boNormal, boDisabled, pressed) {
            return { tag: String(k), fg: [a, W, W, disabledFg], bg: [fill, a, pressed, fill],
                     bo: [boNormal, a, pressed, boDisabled] }
        }
        return [
            { tag: "0", fg: ["#cfd3dc", "#409eff", "#409eff", "#6c6e72"],
                        bg: [T, "#18222c", "#18222c", T],
                        bo: ["#4c4d4f", "#213d5b", "#409eff", "#414243"] },
            solid(1, "#409eff", "#3375b9", "#66b1ff", "#2a598a"),
            solid(2, "#67c23a", "#4e8e2f", "#85ce61", "#3e6b27"),
            solid(3, "#e6a23c", "#a77730", "#ebb563", "#7d5b28"),
            solid(4, "#f56c6c", "#b25252", "#f78989", "#854040"),
            solid(5, "#909399", "#6b6d71", "#a6a9ad", "#525457"),
            { tag: "6", fg: ["#cfd3dc", "#409eff", "#409eff", "#6c6e72"],
                        bg: [T, T, T, T],
                        bo: ["#4c4d4f", "#409eff", "#409eff", "#414243"] },
            plain(7, "#409eff", "#2a598a", "#18222c", "#264b72", "#1d3043", "#66b1ff"),
            plain(8, "#67c23a", "#3e6b27", "#1c2518", "#355a23", "#25371c", "#85ce61"),
            plain(9, "#e6a23c", "#7d5b28", "#292218", "#684d24", "#3e301c", "#ebb563"),
            plain(10, "#f56c6c", "#854040", "#2b1d1d", "#6e3737", "#412626", "#f78989"),
            plain(11, "#909399", "#525457", "#202121", "#464749", "#2d2d2f", "#a6a9ad"),
            { tag: "12", fg: ["#409eff", "#2a598a", "#3782d0", "#6c6e72"],
                         bg: [T, T, T, T], bo: [T, T, T, T] },
        ]
    }

    function test_schemes(data) {
        var scheme = KTheme._button_array[Number(data.tag)]
        compare(hexList(scheme.fg), data.fg, "fg")
        compare(hexList(scheme.bg), data.bg, "bg")
        compare(hexList(scheme.bo), data.bo, "bo")
    }

    function test_fgbgbo_sets_data() {
        var T = "#00000000"
        return [
            { tag: "fgbgbo_icon", fg: ["#cccccc", "#ffffff", "#cccccc", "#505050"], bg: [T, "#3a3a3a", T, T] },
            { tag: "fgbgbo_icon_2", fg: ["#ffffff", "#18aae2", "#18aae2", "#505050"], bg: [T, "#3a3a3a", T, T] },
            { tag: "fgbgbo_text", fg: ["#ffffff", "#ffffff", "#ffffff", "#505050"],
                                  bg: ["#3b3b43", "#48484f", "#2f2f37", T] },
            { tag: "fgbgbo_update", fg: ["#cccccc", "#000000", "#000000", "#505050"], bg: [T, "#ffffff", "#ffffff", T] },
            { tag: "fgbgbo_delete", fg: ["#cccccc", "#000000", "#000000", "#505050"], bg: [T, "#ff6666", "#ff6666", T] },
            { tag: "fgbgbo_create", fg: ["#cccccc", "#66ff66", "#66ff66", "#505050"], bg: [T, T, T, T] },
        ]
    }

    function test_fgbgbo_sets(data) {
        var set = KTheme[data.tag]
        compare(hexList(set.fg), data.fg, "fg")
        compare(hexList(set.bg), data.bg, "bg")
        compare(set.bo.length, 0, "bo stays empty")
    }

    function test_fgbgbo_defaults() {
        var set = createTemporaryObject(fgbgboComponent, testCase)
        verify(set)
        compare(set.fg.length, 0)
        compare(set.bg.length, 0)
        compare(set.bo.length, 0)
    }

    function test_writable_arrays_data() {
        return [
            { tag: "dropdown_colors4", value: ["#2d323c", "#4e5a69", "#141820", "#505050"] },
            { tag: "input_colors4", value: ["#303040", "#404050", "#505060", "#505050"] },
            { tag: "tab_colors4", value: ["#141414", "#18222c", "#18222c", "#505050"] },
            { tag: "form_colors4", value: ["#1d1d1d", "#2d2d2d", "#3d3d3d", "#2a598a"] },
        ]
    }

    // Defaults, and a bound item follows when the application swaps the array.
    function test_writable_arrays(data) {
        var original = KTheme[data.tag]
        compare(hexList(original), data.value)
        boundItem.color = Qt.binding(function() { return KTheme[data.tag][1] })
        compare(hex(boundItem.color), data.value[1])
        try {
            KTheme[data.tag] = ["#010101", "#020202", "#030303", "#040404"]
            compare(hex(boundItem.color), "#020202")
        } finally {
            KTheme[data.tag] = original
        }
        compare(hex(boundItem.color), data.value[1])
    }

    function test_head_colours_data() {
        return [
            { tag: "popup_color_head", value: "#141414" },
            { tag: "form_color_head", value: "#2d323c" },
        ]
    }

    function test_head_colours(data) {
        compare(hex(KTheme[data.tag]), data.value)
        boundItem.color = Qt.binding(function() { return KTheme[data.tag] })
        KTheme[data.tag] = "#123456"
        compare(hex(boundItem.color), "#123456")
        KTheme[data.tag] = data.value
        compare(hex(boundItem.color), data.value)
    }

    // ---- URL <-> path (rules of every platform except Windows) --------------

    function test_os2url_data() {
        return [
            { tag: "absolute", path: "/home/u/a.txt", url: "file:///home/u/a.txt" },
            { tag: "empty", path: "", url: "file://" },
            { tag: "space not encoded", path: "/tmp/My Files/a.txt", url: "file:///tmp/My Files/a.txt" },
            { tag: "percent kept", path: "/tmp/a%20b", url: "file:///tmp/a%20b" },
            { tag: "backslashes kept", path: "C:\\data\\a.txt", url: "file://C:\\data\\a.txt" },
            { tag: "relative kept", path: "rel/a.txt", url: "file://rel/a.txt" },
        ]
    }

    function test_os2url(data) {
        if (Qt.platform.os === "windows")
            skip("covers the non-Windows rule")
        compare(KTheme.fn_os2url(data.path), data.url)
    }

    function test_url2os_data() {
        return [
            { tag: "absolute", url: "file:///home/u/a.txt", path: "/home/u/a.txt" },
            { tag: "empty", url: "", path: "" },
            { tag: "escapes", url: "file:///tmp/My%20Files/a%2Eb.txt", path: "/tmp/My Files/a.b.txt" },
            { tag: "reserved escapes", url: "file:///a%2Fb%23c%3Fd%25", path: "/a/b#c?d%" },
            { tag: "no prefix", url: "/plain%20path", path: "/plain path" },
            { tag: "first occurrence only", url: "file:///a/file://b", path: "/a/file://b" },
            { tag: "prefix not at start", url: "x file:///y", path: "x /y" },
            { tag: "windows-style url", url: "file:///C:/My%20Files/a.txt", path: "/C:/My Files/a.txt" },
        ]
    }

    function test_url2os(data) {
        if (Qt.platform.os === "windows")
            skip("covers the non-Windows rule")
        compare(KTheme.fn_url2os(data.url), data.path)
    }

    function test_url_round_trip() {
        if (Qt.platform.os === "windows")
            skip("covers the non-Windows rule")
        compare(KTheme.fn_url2os(KTheme.fn_os2url("/home/u/a.txt")), "/home/u/a.txt")
        // not encoded on the way out, decoded on the way back
        compare(KTheme.fn_url2os(KTheme.fn_os2url("/tmp/100%41")), "/tmp/100A")
    }

    function test_url2os_malformed_data() {
        return [
            { tag: "bad hex", url: "file:///a%zz" },
            { tag: "truncated", url: "file:///a%4" },
            { tag: "invalid utf-8", url: "file:///a%ff" },
        ]
    }

    function test_url2os_malformed(data) {
        var error = null
        try {
            KTheme.fn_url2os(data.url)
        } catch (e) {
            error = e
        }
        verify(error instanceof URIError, "expected URIError, got " + error)
    }

    // ---- shared colour dialog ---------------------------------------------
    // Without a native dialog backend (offscreen, no widgets) open() shows
    // nothing; accept() and reject() still run the dialog's own result path
    // (accepted/rejected signals and the theme's handlers), which is what
    // these tests exercise.

    // Runs before the other colorDialog tests (functions run in name order).
    function test_colorDialog_defaults() {
        var dialog = KTheme.colorDialog
        verify(dialog)
        compare(dialog.colorPicker, undefined)
        compare(dialog.title, "SelectColor")
        compare(dialog.modality, Qt.ApplicationModal)
    }

    function test_colorDialog_open_accept() {
        var picker = createTemporaryObject(pickerComponent, testCase)
        var other = createTemporaryObject(pickerComponent, testCase, { kcolor: "green" })
        KTheme.openColorDialog(picker)
        verify(KTheme.colorDialog.colorPicker === picker)
        verify(Qt.colorEqual(KTheme.colorDialog.color, "red"))
        KTheme.colorDialog.color = "blue"
        KTheme.colorDialog.accept()
        verify(Qt.colorEqual(picker.kcolor, "blue"), "picker got " + picker.kcolor)
        verify(Qt.colorEqual(other.kcolor, "green"), "other picker untouched")
    }

    function test_colorDialog_reject() {
        var picker = createTemporaryObject(pickerComponent, testCase)
        KTheme.openColorDialog(picker)
        KTheme.colorDialog.color = "blue"
        KTheme.colorDialog.reject()
        verify(Qt.colorEqual(picker.kcolor, "red"))
    }

    // Reopening for a second picker moves the dialog to it; the first gets nothing.
    function test_colorDialog_reopen() {
        var first = createTemporaryObject(pickerComponent, testCase)
        var second = createTemporaryObject(pickerComponent, testCase, { kcolor: "yellow" })
        KTheme.openColorDialog(first)
        KTheme.openColorDialog(second)
        verify(KTheme.colorDialog.colorPicker === second)
        verify(Qt.colorEqual(KTheme.colorDialog.color, "yellow"))
        KTheme.colorDialog.color = "blue"
        KTheme.colorDialog.accept()
        verify(Qt.colorEqual(second.kcolor, "blue"))
        verify(Qt.colorEqual(first.kcolor, "red"))
    }

    function test_colorDialog_without_kcolor_data() {
        return [
            { tag: "object without kcolor", arg: {} },
            { tag: "null", arg: null },
            { tag: "undefined", arg: undefined },
        ]
    }

    // The call fails with a script error and leaves the dialog's colour alone.
    function test_colorDialog_without_kcolor(data) {
        KTheme.colorDialog.color = "cyan"
        var error = null
        try {
            KTheme.openColorDialog(data.arg)
        } catch (e) {
            error = e
        }
        verify(error instanceof Error, "expected a script error, got " + error)
        verify(!KTheme.colorDialog.visible)
        verify(Qt.colorEqual(KTheme.colorDialog.color, "cyan"))
    }

    // A picker destroyed while the dialog is open: accepting writes nothing,
    // raises no script error and warns.
    function test_colorDialog_destroyed_picker() {
        var survivor = createTemporaryObject(pickerComponent, testCase)
        var picker = pickerComponent.createObject(testCase)
        KTheme.openColorDialog(picker)
        picker.destroy()
        wait(0)
        compare(KTheme.colorDialog.colorPicker, null)
        ignoreWarning(/colour picker that opened the dialog no longer exists/)
        KTheme.colorDialog.color = "blue"
        KTheme.colorDialog.accept()
        verify(Qt.colorEqual(survivor.kcolor, "red"))
        compare(KTheme.colorDialog.colorPicker, null)
    }
}
