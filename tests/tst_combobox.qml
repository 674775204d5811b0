// styles: Basic Fusion Korel.Style
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import Korel 1.0

Item {
    id: root
    width: 500
    height: 800

    readonly property var fruits: [{ name: "Apple" }, { name: "Banana" }, { name: "Cherry" }]

    KComboBox {
        id: box
        x: 10
        y: 10
        width: 200
        height: 30
        model: root.fruits
    }

    ListModel { id: listModel; ListElement { name: "one" } }
    Component { id: boxComponent; KComboBox { x: 250; y: 10; width: 200; height: 30 } }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function hex(c) { return String(c).toLowerCase() }
        function pixel(x, y) { return hex(grabImage(root).pixel(x, y)) }
        function list() { return box.popup.contentItem }
        function badge() { return box.indicator.children[1] }
        // The tip as the user sees it: pixels of its frame ("#a0a0a0") and of
        // its text (the theme's text colour) near the box.
        function tipPixels(b, colour) {
            var img = grabImage(root), n = 0
            for (var y = 0; y < b.y + b.height + 50; ++y)
                for (var x = Math.max(0, b.x - 40); x < Math.min(root.width, b.x + b.width + 40); ++x)
                    if (hex(img.pixel(x, y)) === colour)
                        ++n
            return n
        }
        function tipShown(b) {
            return tipPixels(b, "#a0a0a0") > 20 && tipPixels(b, "#e5eaf3") > 0
        }
        function open() {
            mouseMove(box, 50, 15)
            mouseClick(box, 50, 15)
            tryCompare(box.popup, "opened", true)
            // the list grows to its rows over a few layout passes
            tryVerify(function() { return list().count > 0 && list().itemAtIndex(list().count - 1) !== null })
        }

        function init() {
            failOnWarning(/.?/)
            box.textRole = "name"
            box.model = root.fruits
            box.currentIndex = 0
            box.kshowIndicator = true
            box.kshowCount = false
            box.ktip = ""
            mouseMove(root, 490, 790)
        }

        function cleanup() {
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }

        function test_enablementFollowsTheModel_data() {
            return [
                { tag: "empty array", model: [], enabled: false },
                { tag: "one entry", model: [{ name: "a" }], enabled: true },
                { tag: "plain values", model: [0, 1, 2], enabled: true },
                { tag: "number", model: 3, enabled: false },
                { tag: "list model", model: listModel, enabled: false },
                { tag: "nothing", model: undefined, enabled: false },
                { tag: "null", model: null, enabled: false },
            ]
        }

        function test_enablementFollowsTheModel(data) {
            box.model = data.model
            compare(box.enabled, data.enabled)
        }

        function test_addingAnEntryEnables() {
            var b = createTemporaryObject(boxComponent, root, { model: [] })
            verify(!b.enabled)
            b.model = [{ name: "first" }]
            verify(b.enabled)
            compare(b.displayText, "first")
        }

        function test_unsetModelDisables() {
            var b = createTemporaryObject(boxComponent, root)
            verify(!b.enabled)
        }

        function test_userEnabledWins() {
            var b = createTemporaryObject(boxComponent, root, { model: [], enabled: true })
            verify(b.enabled)
        }

        function test_modelKinds_data() {
            return [
                { tag: "objects", role: "name", model: root.fruits, texts: ["Apple", "Banana", "Cherry"] },
                { tag: "plain values", role: "", model: [0, 1, 2], texts: ["0", "1", "2"] },
            ]
        }

        function test_modelKinds(data) {
            box.textRole = data.role
            box.model = data.model
            box.currentIndex = 0
            compare(box.contentItem.text, data.texts[0])
            compare(list().count, 0, "no rows while closed")
            open()
            compare(list().count, data.texts.length)
            for (var i = 0; i < data.texts.length; ++i) {
                var row = list().itemAtIndex(i)
                compare(String(row.contentItem.text), data.texts[i])
                compare(row.width, 200)
                compare(row.height, 30)
            }
            // pick the last entry with the mouse
            var last = list().itemAtIndex(data.texts.length - 1)
            mouseMove(last, 50, 15)
            mouseClick(last, 50, 15)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, data.texts.length - 1)
            compare(box.contentItem.text, data.texts[data.texts.length - 1])
            compare(list().count, 0, "rows dropped when closed")
        }

        function test_boxColours() {
            compare(pixel(box.x + 100, box.y + 3), "#272727")
            compare(hex(box.contentItem.color), "#ffffff")
            mouseMove(box, 100, 15)
            tryCompare(box, "hovered", true)
            compare(pixel(box.x + 100, box.y + 3), "#373737")
        }

        function test_arrow() {
            // the arrow is the rightmost item: 30 wide, 4 from the right edge; its triangle's top row is at 5
            var ax = box.x + box.width - 4 - 30
            var ay = box.y + box.indicator.y
            compare(pixel(ax + 15, ay + 7), "#ffffff", "arrow")
            compare(pixel(ax + 15, ay + 14), "#272727", "below the arrow")
            box.kshowIndicator = false
            compare(pixel(ax + 15, ay + 7), "#272727", "hidden arrow")
        }

        function test_badge() {
            box.kshowCount = true
            var b = badge()
            verify(b.visible)
            compare(String(b.children[0].text), "3")
            var bx = box.x + box.indicator.x + b.x
            var by = box.y + box.indicator.y + b.y
            compare(box.x + box.indicator.x + box.indicator.width, box.x + box.width - 4)
            compare(pixel(bx + 3, by + 10), "#cccccc", "normal fill")
            compare(hex(b.children[0].color), "#000000")

            mouseMove(box, 20, 15)
            tryCompare(box, "hovered", true)
            var img = grabImage(root)
            compare(hex(img.pixel(bx + 3, by + 10)), "#373737", "hovered: no fill")
            compare(hex(img.pixel(bx, by + 10)), "#cccccc", "hovered: outline")
            compare(hex(b.children[0].color), "#ffffff")

            box.model = [1, 2, 3, 4, 5]
            compare(String(b.children[0].text), "5")

            box.kshowIndicator = false
            compare(pixel(bx, by + 10), "#373737", "no badge without the indicator row")
        }

        function test_highlightedRow() {
            open()
            var second = list().itemAtIndex(1)
            mouseMove(second, 100, 15)
            tryCompare(box, "highlightedIndex", 1)
            var img = grabImage(root)
            var p0 = second.mapToItem(root, 0, 0)
            compare(hex(img.pixel(p0.x + 150, p0.y + 15)), "#48484f", "highlighted row")
            compare(hex(img.pixel(p0.x + 1, p0.y + 15)), "#18aae2", "bar")
            compare(hex(img.pixel(p0.x + 3, p0.y + 2)), "#18aae2", "bar")
            compare(hex(img.pixel(p0.x + 5, p0.y + 15)), "#48484f", "bar is 4 wide")
            var p2 = list().itemAtIndex(2).mapToItem(root, 0, 0)
            compare(hex(img.pixel(p2.x + 150, p2.y + 15)), "#2f2f37", "other row")
            compare(hex(img.pixel(p2.x + 1, p2.y + 15)), "#2f2f37", "no bar on other rows")
            // the drop-down sits right below the box
            compare(list().itemAtIndex(0).mapToItem(root, 0, 0).y, box.y + box.height)
        }

        function test_manyEntries() {
            var many = []
            for (var i = 0; i < 20; ++i)
                many.push({ name: "Entry " + i })
            box.model = many
            open()
            tryCompare(box.popup, "height", 20 * 30)
            compare(box.popup.width, 200)
            compare(list().count, 20)
        }

        // Taller than the window: the drop-down stays inside it and scrolls,
        // and opening makes the rows in sight only.
        function test_entriesBeyondTheWindow() {
            var many = []
            for (var i = 0; i < 10000; ++i)
                many.push({ name: "Entry " + i })
            box.model = many
            var started = Date.now()
            mouseMove(box, 50, 15)
            mouseClick(box, 50, 15)
            tryCompare(box.popup, "opened", true)
            waitForRendering(root)
            var took = Date.now() - started
            verify(took < 3000 * korelTimeFactor, "opened in " + took + " ms")
            compare(box.popup.height, root.height)
            var top = box.popup.contentItem.mapToItem(root, 0, 0).y
            verify(top >= 0 && top + box.popup.height <= root.height, "inside the window, at " + top)
            var rows = 0
            var items = list().contentItem.children
            for (i = 0; i < items.length; ++i)
                if (items[i].highlighted !== undefined)
                    ++rows
            verify(rows < 100, rows + " rows made")
            verify(list().contentHeight > list().height)

            mouseWheel(list(), 100, 100, 0, -120 * 50)
            tryVerify(function () { return list().contentY > 0 }, 2000, "the list scrolls")
        }

        function test_elide() {
            var longText = "A rather long entry text that cannot fit into two hundred pixels"
            box.model = [{ name: longText }, { name: "short" }]
            box.currentIndex = 0
            verify(box.contentItem.truncated)
            open()
            verify(list().itemAtIndex(0).contentItem.truncated)
            verify(!list().itemAtIndex(1).contentItem.truncated)
        }

        function test_tooltip() {
            mouseMove(box, 50, 15)
            tryCompare(box, "hovered", true)
            verify(!tipShown(box), "no tooltip without text")

            box.ktip = "Pick a fruit"
            tryVerify(function() { return tipShown(box) }, 2000, "tooltip on hover")
            compare(box.ktip, "Pick a fruit")

            mouseClick(box, 50, 15)
            tryCompare(box.popup, "opened", true)
            tryVerify(function() { return !tipShown(box) }, 2000, "hidden while the drop-down is open")
            box.popup.close()
            tryCompare(box.popup, "visible", false)
            tryVerify(function() { return tipShown(box) }, 2000, "back when it closes")

            mouseMove(root, 490, 790)
            tryVerify(function() { return !tipShown(box) }, 2000, "gone when the pointer leaves")
        }

        // The drop-down is made on first use; a box created with a tip meets
        // it first through the tooltip, and both still behave.
        function test_tooltipOfANewBox() {
            var b = createTemporaryObject(boxComponent, root, { model: root.fruits, ktip: "Fresh" })
            verify(!tipShown(b), "closed before hovering")
            mouseMove(b, 50, 15)
            tryVerify(function() { return tipShown(b) }, 2000, "tooltip on hover")
            mouseClick(b, 50, 15)
            tryCompare(b.popup, "opened", true)
            tryVerify(function() { return !tipShown(b) }, 2000, "hidden while the drop-down is open")
            tryCompare(b.popup.contentItem, "count", 3)
            compare(b.popup.contentItem.itemAtIndex(0).mapToItem(root, 0, 0).y, b.y + b.height)
            b.popup.close()
            tryCompare(b.popup, "visible", false)
            tryVerify(function() { return tipShown(b) }, 2000, "back when it closes")
            compare(b.popup.contentItem.count, 0, "rows dropped when closed")
        }

        // A box created with its count shown has the badge from the start.
        function test_badgeOfANewBox() {
            var b = createTemporaryObject(boxComponent, root, { model: root.fruits, kshowCount: true })
            waitForRendering(b)
            var ind = b.indicator
            verify(ind.children.length === 2, "arrow and badge")
            var badge = ind.children[1]
            var p = badge.mapToItem(root, 3, 10)
            compare(pixel(p.x, p.y), "#cccccc", "badge fill")
            compare(String(badge.children[0].text), "3")
        }
    }
}
