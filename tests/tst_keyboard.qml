// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

// The controls as a keyboard user meets them: Tab through a mixed panel,
// Space and Return on every button kind, the links and the tabs, Left and
// Right between tabs.
Item {
    id: root
    width: 600
    height: 700

    Rectangle {
        width: root.width
        height: root.height
        color: "#141414"
    }

    Item {
        id: start
        focus: true
    }

    Column {
        id: panel
        KButton { id: button; text: "Apply" }
        KButtonSvg { id: svg; iconSource: "qrc:/Controls/Icons/menu.svg" }
        KButtonText { id: textButton; text: "More" }
        KButtonImage { id: imageButton; iconSource: "qrc:/Controls/Icons/menu.svg" }
        KImage { id: image; width: 20; height: 20; source: "qrc:/Controls/Icons/check.svg" }
        KTab { id: tabs; width: 400; knames: ["One", "Two", "Three"] }
        KInputInt { id: inputInt; kname: "Count" }
        KInputBool { id: inputBool; kname: "Visible" }
        KInputEnum { id: inputEnum; kname: "Mode"; koptions: [{ name: "A", value: 0 }] }
        KInputColor { id: inputColor; kname: "Colour" }
        KCheckBox { id: check; text: "Snap" }
        KListView {
            id: list
            width: 400
            height: 80
            kcolumnNameArray: ["Name", ""]
            kcolumnWidthArray: [1, 200]
            model: [{ name: "Row" }]
            delegate: KListRow {
                kview: list
                krow: Row {
                    KListCellText { ktext: modelData.name }
                    KListCellEdit { keditNames: ["Edit", "Drop"]; onClicked: function(i) { root.lastLink = "list " + i } }
                }
            }
        }
        KTableView {
            id: table
            width: 400
            height: 90
            kcolumnNameArray: ["Actions"]
            kcolumnWidthArray: [1]
            model: tableModel
            delegate: KTableCellEdit {
                kview: table
                keditNames: ["Open"]
                onClicked: function(i) { root.lastLink = "table " + i }
            }
        }
    }

    property string lastLink: ""

    ListModel {
        id: tableModel
        ListElement { display: "a" }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    TestCase {
        name: "Keyboard"
        when: windowShown

        // The first item under `item` that shows `text` and takes Tab.
        function findLink(item, text) {
            if (item.text === text && item.activeFocusOnTab)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findLink(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }
        function link(view) { return findLink(view, view === list ? "Edit" : "Open") }

        function init() {
            failOnWarning(/.?/)
            start.forceActiveFocus()
            clickSpy.clear()
            root.lastLink = ""
            list.kcurrentRow = -1
            table.kcurrentRow = -1
        }

        // Tab visits the panel top to bottom: every button kind, the tab
        // bar, each property row's editor in turn, the check box and the
        // links; the picture is skipped.
        function test_tabOrder() {
            var expected = [button, svg, textButton, imageButton, tabs.children[0],
                            inputInt.kpanelValueLoader.children[0],
                            inputBool.kpanelValueLoader.children[0].children[0],
                            inputEnum.kpanelValueLoader.children[0],
                            inputColor.kpanelValueLoader.children[0].children[1],
                            check]
            for (var i = 0; i < expected.length; ++i) {
                keyClick(Qt.Key_Tab)
                // The tab bar hands its focus on to the current tab.
                verify(expected[i].activeFocus, "Tab stop " + i + ": " + root.Window.activeFocusItem)
            }
            // Further on: the list's links, then the table's.
            var seen = []
            for (var j = 0; j < 12 && seen.length < 3; ++j) {
                keyClick(Qt.Key_Tab)
                var item = root.Window.activeFocusItem
                if (item && item.text !== undefined && ["Edit", "Drop", "Open"].indexOf(item.text) >= 0
                        && seen.indexOf(item.text) < 0)
                    seen.push(item.text)
            }
            compare(seen, ["Edit", "Drop", "Open"])
            // Backtab walks back.
            start.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Backtab)
            compare(root.Window.activeFocusItem, button)
            verify(!image.activeFocusOnTab)
        }

        function test_activation_data() {
            return [
                { tag: "KButton, Space", target: button, key: Qt.Key_Space },
                { tag: "KButtonSvg, Space", target: svg, key: Qt.Key_Space },
                { tag: "KButtonText, Space", target: textButton, key: Qt.Key_Space },
                { tag: "KButtonText, Return", target: textButton, key: Qt.Key_Return },
                { tag: "KButtonText, Enter", target: textButton, key: Qt.Key_Enter },
                { tag: "KButtonImage, Space", target: imageButton, key: Qt.Key_Space },
                { tag: "KButtonImage, Return", target: imageButton, key: Qt.Key_Return },
            ]
        }

        // One key, one clicked(), as one click gives. KButton and KButtonSvg
        // are the toolkit's buttons and take the platform's keys (Space).
        function test_activation(data) {
            clickSpy.target = data.target
            data.target.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(clickSpy.count, 1)
            keyClick(Qt.Key_A)
            compare(clickSpy.count, 1)
        }

        function test_links_data() {
            return [
                { tag: "list, Space", view: list, key: Qt.Key_Space, expected: "list 0" },
                { tag: "list, Return", view: list, key: Qt.Key_Return, expected: "list 0" },
                { tag: "table, Space", view: table, key: Qt.Key_Space, expected: "table 0" },
                { tag: "table, Return", view: table, key: Qt.Key_Return, expected: "table 0" },
            ]
        }

        // A link makes its row current and emits its index, as a click does.
        function test_links(data) {
            var l = link(data.view)
            verify(l.activeFocusOnTab)
            l.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(root.lastLink, data.expected)
            compare(data.view.kcurrentRow, 0)
        }

        function test_secondListLinkGivesItsIndex() {
            findLink(list, "Drop").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(root.lastLink, "list 1")
        }

        // Left and Right move the focus between tabs; Space and Return make
        // the focused tab current, as a click does.
        function test_tabs_data() {
            return [
                { tag: "Right, Return", keys: [Qt.Key_Right, Qt.Key_Return], current: 1 },
                { tag: "Right, Right, Space", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Space], current: 2 },
                { tag: "past the end", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Space], current: 2 },
                { tag: "Right, Left, Return", keys: [Qt.Key_Right, Qt.Key_Left, Qt.Key_Return], current: 0 },
                { tag: "moving alone", keys: [Qt.Key_Right], current: 0 },
            ]
        }

        function test_tabs(data) {
            tabs.kcurrentIndex = 0
            tabs.children[0].forceActiveFocus(Qt.TabFocusReason)
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(tabs.kcurrentIndex, data.current)
            tabs.kcurrentIndex = 0
        }

        function test_tabsMirrored() {
            tabs.kcurrentIndex = 0
            tabs.LayoutMirroring.enabled = true
            tabs.LayoutMirroring.childrenInherit = true
            tabs.children[0].forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Return)
            compare(tabs.kcurrentIndex, 1)
            tabs.LayoutMirroring.enabled = false
            tabs.kcurrentIndex = 0
        }
    }
}
