import QtQuick
import QtTest
import Korel 1.0
import Korel.impl

// The controls' faces draw from shared images: every look must come out
// pixel for pixel as the Rectangle it stands for, on the same backdrop,
// also after its colours, border or size change.
Item {
    id: root
    width: 400
    height: 200

    // Each shape at the origin of its own stage: the grabs then line up.
    Rectangle { id: left; width: 200; height: 200; color: "#202020" }
    Rectangle { id: right; x: 200; width: 200; height: 200; color: "#202020" }

    Component { id: rectangle; Rectangle { } }
    Component { id: face; Face { } }
    Component { id: mark; Image { source: "qrc:/Controls/Icons/check.svg"; sourceSize: Qt.size(16, 16) } }

    TestCase {
        name: "Face"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // The first pixel where the two grabs differ, or "" when none does.
        function difference(a, b, w, h) {
            if (a.equals(b))
                return ""
            for (var y = 0; y < h; ++y) {
                for (var x = 0; x < w; ++x) {
                    if (!Qt.colorEqual(a.pixel(x, y), b.pixel(x, y)))
                        return "at " + x + "," + y + ": " + a.pixel(x, y) + " as a Rectangle, " + b.pixel(x, y) + " as a face"
                }
            }
            return "the images differ"
        }

        // The Rectangle takes its grouped border; the face its own flat
        // one, as the controls give it, or the grouped one where asked.
        function look(data, grouped) {
            var l = { width: data.w, height: data.h, radius: data.radius, color: data.color }
            l[grouped ? "border.width" : "borderWidth"] = data.border
            l[grouped ? "border.color" : "borderColor"] = data.borderColor
            return l
        }

        function compareShapes(r, f, tag) {
            waitForRendering(f)
            var a = grabImage(left), b = grabImage(right)
            var why = difference(a, b, Math.ceil(r.width) + 2, Math.ceil(r.height) + 2)
            verify(why === "", tag + ": " + why)
        }

        function test_samePixels_data() {
            return [
                // The controls' own looks.
                { tag: "outlined button", w: 80, h: 40, radius: 2, border: 1, color: "#00000000", borderColor: "#4c4d4f" },
                { tag: "solid button", w: 80, h: 40, radius: 2, border: 1, color: "#409eff", borderColor: "#3375b9" },
                { tag: "icon button", w: 40, h: 40, radius: 2, border: 0, color: "#3a3a3a", borderColor: "#00000000" },
                { tag: "select box", w: 16, h: 16, radius: 2, border: 1, color: "#00000000", borderColor: "#e5eaf3" },
                { tag: "focused select box", w: 16, h: 16, radius: 2, border: 2, color: "#409eff", borderColor: "#79bbff" },
                { tag: "checked select box", w: 16, h: 16, radius: 2, border: 0, color: "#4087f0", borderColor: "#e5eaf3" },
                // The check mark drawn unsmoothed on a face, as the boxes draw it
                // (so it batches with the corners), is the smoothed one on a Rectangle.
                { tag: "checked select box with mark", w: 16, h: 16, radius: 2, border: 0, color: "#4087f0", borderColor: "#e5eaf3", mark: true },
                // Geometry at its limits.
                { tag: "radius over border", w: 60, h: 30, radius: 8, border: 3, color: "#303040", borderColor: "#f0f0f0" },
                { tag: "border over radius", w: 60, h: 30, radius: 2, border: 5, color: "#303040", borderColor: "#f0f0f0" },
                { tag: "circle", w: 30, h: 30, radius: 15, border: 1, color: "#f0f0f0", borderColor: "#999999" },
                { tag: "radius over half the height", w: 48, h: 12, radius: 8, border: 1, color: "#18aae2", borderColor: "#18aae2" },
                { tag: "border over half the face", w: 10, h: 10, radius: 2, border: 6, color: "#ff0000", borderColor: "#00ff00" },
                { tag: "square with border", w: 50, h: 20, radius: 0, border: 1, color: "#2d323c", borderColor: "#4c4d4f" },
                { tag: "translucent", w: 50, h: 20, radius: 4, border: 2, color: "#80ff0000", borderColor: "#4000ff00" },
                { tag: "fractional size", w: 40.5, h: 20.3, radius: 2.5, border: 1, color: "#303040", borderColor: "#e5eaf3" },
                { tag: "border only, transparent", w: 20, h: 20, radius: 2, border: 1, color: "#00000000", borderColor: "#00000000" }
            ]
        }

        function test_samePixels(data) {
            var r = createTemporaryObject(rectangle, left, look(data, true))
            if (data.mark)
                verify(createTemporaryObject(mark, r))
            for (var grouped of [false, true]) {
                var f = createTemporaryObject(face, right, look(data, grouped))
                verify(r && f)
                if (data.mark)
                    verify(createTemporaryObject(mark, f, { smooth: false }))
                compareShapes(r, f, grouped ? "border.*" : "borderWidth, borderColor")
                f.destroy()
            }
        }

        // A change after the first frame shows as it would on a Rectangle:
        // hover colours, a focus frame, a resized face, a dropped radius.
        function test_followsChanges_data() {
            return [
                { tag: "colours", change: { color: "#18222c", borderColor: "#213d5b" } },
                { tag: "border", change: { borderWidth: 2 } },
                { tag: "size", change: { width: 60, height: 30 } },
                { tag: "no radius", change: { radius: 0 } },
                { tag: "no border nor radius", change: { radius: 0, borderWidth: 0 } },
                { tag: "hidden fill and border", change: { color: "transparent", borderColor: "transparent" } },
                // A valid grouped border set later wins over the flat one.
                { tag: "grouped border", change: { "border.width": 3, "border.color": "#ff0000" } }
            ]
        }

        function test_followsChanges(data) {
            var start = { w: 80, h: 40, radius: 2, border: 1, color: "#00000000", borderColor: "#4c4d4f" }
            var r = createTemporaryObject(rectangle, left, look(start, true))
            var f = createTemporaryObject(face, right, look(start, false))
            compareShapes(r, f, "before")
            var grouped = { borderWidth: "width", borderColor: "color", "border.width": "width", "border.color": "color" }
            for (var key in data.change) {
                if (key in grouped)
                    r.border[grouped[key]] = data.change[key]
                else
                    r[key] = data.change[key]
                if (key.startsWith("border."))
                    f.border[grouped[key]] = data.change[key]
                else
                    f[key] = data.change[key]
            }
            compareShapes(r, f, "after")
        }
    }
}
