// styles: Basic Fusion Korel.Style
import QtQuick
import QtQuick.Controls
import QtTest
import Korel 1.0

// Bad input, one row per control and input: each is answered by the
// warnings it expects, naming the control and the property, and by a sound
// fallback; any other message fails the row.
Item {
    id: root
    width: 600
    height: 500

    Component { id: intComponent; KInputInt { width: 300 } }
    Component { id: stringComponent; KInputString { width: 300 } }
    Component { id: colorComponent; KInputColor { width: 300 } }
    Component { id: comboComponent; KComboBox { width: 200; height: 30 } }
    Component { id: enumComponent; KInputEnum { width: 300 } }
    Component { id: listSelectComponent; KListCellSelect {} }
    Component {
        id: listEditComponent
        KListCellEdit {
            property int clicks: 0
            keditNames: ["Edit"]
            onClicked: ++clicks
        }
    }
    Component { id: tableSelectComponent; KTableCellSelect {} }
    // Cells in a view's delegate, but with no kview.
    Component {
        id: plainListComponent
        ListView {
            width: 200
            height: 100
            model: listRows
            delegate: KListCellSelect {}
        }
    }
    ListModel {
        id: listRows
        ListElement { edit_select: false }
    }
    Component { id: tableTextComponent; KTableCellText { ktext: "x" } }
    Component { id: tableComponent; KTableView { width: 300; height: 200 } }
    Component { id: imageButtonComponent; KButtonImage {} }
    Component { id: textButtonComponent; KButtonText { text: "OK" } }
    Component { id: textBoxComponent; KTextBox {} }
    Component { id: listComponent; KListView { width: 300; height: 200 } }
    Component {
        id: longListComponent
        KListView {
            id: longList
            width: 300
            height: 200
            kcolumnWidthArray: [1]
            kcolumnNameArray: ["Row"]
            model: 100000
            delegate: KListRow {
                kview: longList
                krow: Row { KListCellText { ktext: "row" } }
            }
        }
    }
    // "Archive on select": each row that becomes selected leaves the model.
    Component {
        id: archivingComponent
        ListModel {
            id: archiving
            property var archived: []
            Component.onCompleted: {
                for (var i = 0; i < 10; ++i)
                    append({ name: "row " + i, edit_select: false })
            }
            onDataChanged: function (topLeft) {
                var row = topLeft.row
                if (get(row).edit_select) {
                    archived.push(get(row).name)
                    remove(row)
                }
            }
        }
    }
    Component { id: floatComponent; KInputFloat { width: 300 } }
    Component { id: localeValidatorComponent; DoubleValidator { locale: "de_DE" } }
    // A view whose rows the application refreshes: cleared and filled again.
    ListModel { id: refreshedRows }
    Component {
        id: refreshedListComponent
        KListView {
            id: refreshedList
            width: 300
            height: 400
            kcolumnWidthArray: [1]
            kcolumnNameArray: ["Row"]
            model: refreshedRows
            delegate: KListRow {
                kview: refreshedList
                krow: Row { KListCellText { ktext: model.name } }
            }
        }
    }
    Component {
        id: refreshedTableComponent
        KTableView {
            id: refreshedTable
            width: 300
            height: 400
            kcolumnWidthArray: [1]
            kcolumnNameArray: ["Row"]
            model: refreshedRows
            delegate: KTableCellText {
                kview: refreshedTable
                ktext: model.name
            }
        }
    }
    Component { id: notifyComponent; KPopupNotify {} }
    Component { id: listModelComponent; ListModel {} }
    Component {
        id: shortSetComponent
        FGBGBO {
            fg: ["#111111", "#222222", "#333333", "#444444"]
            bg: ["#aa0000", "#00aa00"]
        }
    }

    TestCase {
        name: "BadInput"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            // Away from where the rows' controls stand: a hover would warn again.
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function make(component, props) {
            var obj = createTemporaryObject(component, root, props || {})
            verify(obj)
            return obj
        }
        function longText(n) {
            var parts = []
            for (var i = 0; i < n / 10; ++i)
                parts.push("0123456789")
            return parts.join("")
        }
        // The drop-down rows of a combo box, once it has opened.
        function openRows(box) {
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            if (list.count === undefined)
                list = list.children[0]
            tryVerify(function () { return list.count > 0 && list.itemAtIndex(list.count - 1) !== null })
            return list
        }
        function enumBox(input) {
            return input.kpanelValueLoader.children[0]
        }
        function boxIn(item) {
            var items = [item]
            while (items.length > 0) {
                var it = items.shift()
                if (it.checkState !== undefined)
                    return it
                for (var i = 0; i < it.children.length; ++i)
                    items.push(it.children[i])
            }
            return null
        }
        // Clicks into an input's field, then presses the keys; returns the field.
        function editAt(input) {
            var field = input.kpanelValueLoader.children[0]
            mouseMove(field, 10, field.height / 2)
            mouseClick(field, 10, field.height / 2)
            verify(field.activeFocus)
            for (var i = 1; i < arguments.length; ++i)
                keyClick(arguments[i])
            return field
        }
        // The toolkit list inside a list view.
        function listIn(view) {
            var items = [view]
            while (items.length > 0) {
                var it = items.shift()
                if (typeof it.itemAtIndex === "function")
                    return it
                for (var i = 0; i < it.children.length; ++i)
                    items.push(it.children[i])
            }
            return null
        }
        // A row height below 1 would make the list build every row.
        function checkRowHeightRefused(height) {
            var view = make(longListComponent, { krowHeight: height })
            var list = listIn(view)
            waitForItemPolished(list)
            compare(view.krowHeight, height, "kept as given")
            compare(list.itemAtIndex(0).height, 40)
            verify(list.itemAtIndex(100) === null, "only the rows in sight are built")
            view.krowHeight = 20
            compare(list.itemAtIndex(0).height, 20)
        }
        // The text field inside an input row.
        function fieldIn(input) {
            var items = [input.kpanelValueLoader]
            while (items.length > 0) {
                var it = items.shift()
                if (it.cursorPosition !== undefined)
                    return it
                for (var i = 0; i < it.children.length; ++i)
                    items.push(it.children[i])
            }
            return null
        }
        // Types text into a float input's field and presses Return, or with
        // `leave` clicks into another field instead.
        function typeNumber(text, props, leave) {
            var input = make(floatComponent, props || {})
            input.init(2)
            var field = fieldIn(input)
            mouseMove(field, 10, field.height / 2)
            mouseClick(field, 10, field.height / 2)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            if (leave)
                clickElsewhere()
            else
                keyClick(Qt.Key_Return)
            return input
        }
        function clickElsewhere() {
            var other = fieldIn(make(floatComponent, { y: 400 }))
            mouseMove(other, 10, other.height / 2)
            mouseClick(other, 10, other.height / 2)
            verify(other.activeFocus)
        }
        // An application's DoubleValidator that follows de_DE rewrites text it
        // does not take when editing finishes ("1.5" becomes "1,5E+01", the
        // shown "2.0" becomes "2E+01"): the field reads what the user typed, by
        // the same rules as without a validator, and keeps the validator's range.
        function validatorRows() {
            var cases = [
                // text typed (null: none), finished by, validator's top, value or refused
                ["1.5", "Return", Infinity, 1.5], ["1.5", "leaving", Infinity, 1.5],
                ["1,5", "leaving", Infinity, 1.5], [null, "leaving", Infinity, 2],
                ["50", "Return", 10, null], ["50", "leaving", 10, null], ["9.5", "Return", 10, 9.5]
            ]
            return cases.map(function (c) {
                var leave = c[1] === "leaving"
                return { tag: "KInputFloat " + (c[0] === null ? "untouched" : "\"" + c[0] + "\"") + " through a de_DE validator (top "
                              + c[2] + "), " + c[1],
                         warns: c[3] === null ? [new RegExp("^KInputFloat: \"" + c[0] + "\" is outside kvalidator's range \\[-Infinity, "
                                                            + c[2] + "\\]; kvalue keeps 2$")] : [],
                         run: function () {
                             var props = { kvalidator: make(localeValidatorComponent, { top: c[2] }) }
                             var input
                             if (c[0] === null) {
                                 input = make(floatComponent, props)
                                 input.init(2)
                                 var shown = fieldIn(input)
                                 mouseMove(shown, 10, shown.height / 2)
                                 mouseClick(shown, 10, shown.height / 2)
                                 clickElsewhere()
                             } else {
                                 input = typeNumber(c[0], props, leave)
                             }
                             compare(input.kvalue, c[3] === null ? 2 : c[3])
                             compare(input.krule_isInputValid, c[3] !== null, "the red frame shows a refused text")
                             compare(fieldIn(input).text, c[3] === null ? c[0] : Number(c[3]).toFixed(input.kformat),
                                     "the field shows what was typed or the value held")
                         } }
            })
        }
        // Which texts a float input reads as which number, per locale: read
        // as the field shows numbers, then as the locale writes them; what is
        // neither is refused with the red frame and one warning. The table
        // runs under the C locale and again under de_DE (see CMakeLists.txt).
        function numberTextRows() {
            var cases = [
                ["C", "1.5", 1.5], ["C", " 2.25 ", 2.25], ["C", "1e3", 1000], ["C", "-0.5", -0.5],
                ["C", "", 0], ["C", "1,5", null], ["C", "abc", null], ["C", "1.5.2", null],
                ["de_DE", "1,5", 1.5], ["de_DE", "1.5", 1.5], ["de_DE", "-0,25", -0.25],
                ["de_DE", "1.234,5", 1234.5], ["de_DE", "1,5E+01", 15], ["de_DE", "", 0],
                ["de_DE", "abc", null], ["de_DE", "1,2,3", null]
            ]
            var locale = Qt.locale().name
            return cases.filter(function (c) { return c[0] === locale }).map(function (c) {
                var escaped = c[1].replace(/[.+*()]/g, "\\$&")
                return { tag: "KInputFloat \"" + c[1] + "\" under " + c[0],
                         warns: c[2] === null ? [new RegExp("^KInputFloat: \"" + escaped + "\" is no number \\(locale " + c[0] + "\\); kvalue keeps 2$")] : [],
                         run: function () {
                             var input = typeNumber(c[1])
                             compare(input.kvalue, c[2] === null ? 2 : c[2])
                             compare(input.krule_isInputValid, c[2] !== null, "the red frame shows a refused text")
                             if (c[2] === null)
                                 compare(fieldIn(input).text, c[1], "the refused text stays to be mended")
                         } }
            })
        }
        function refillRows(rows) {
            rows.clear()
            for (var i = 0; i < 10; ++i)
                rows.append({ name: "row " + i })
        }
        // The pointer rests on row 4 while the rows are refreshed, then leaves.
        function checkHoverAfterRefresh(component) {
            refillRows(refreshedRows)
            var view = make(component)
            waitForRendering(view)
            var y = view.kheaderHeight + 4 * view.krowHeight + 20
            mouseMove(view, 100, y)
            compare(view.khoverRow, 4)
            refillRows(refreshedRows)
            waitForRendering(view)
            mouseMove(root, root.width - 1, root.height - 1)
            compare(view.khoverRow, -1, "no row is hovered once the pointer has left")
            waitForRendering(view)
            var shot = grabImage(view)
            compare(String(shot.pixel(250, y)), String(KTheme.form_colors4[0]), "row 4 shows no hover fill")
        }
        function clickBox(box) {
            mouseMove(box, box.width / 2, box.height / 2)
            mouseClick(box, box.width / 2, box.height / 2)
        }

        function test_badInput_data() {
            return [
                // ---- init() of the inputs: refused, the held value kept ----
                { tag: "KInputInt.init(3e9)", warns: [/^KInputInt: init\(3000000000\) refused.*keeps 5$/],
                  run: function () {
                      var input = make(intComponent)
                      input.init(5)
                      input.init(3e9)
                      compare(input.kvalue, 5)
                      compare(input.kpanelValueLoader.children[0].text, "5")
                  } },
                { tag: "KInputInt.init(NaN)", warns: [/^KInputInt: init\(NaN\) refused.*keeps 5$/],
                  run: function () {
                      var input = make(intComponent)
                      input.init(5)
                      input.init(NaN)
                      compare(input.kvalue, 5)
                  } },
                { tag: "KInputInt.init(Infinity)", warns: [/^KInputInt: init\(Infinity\) refused.*keeps -7$/],
                  run: function () {
                      var input = make(intComponent)
                      input.init(-7)
                      input.init(Infinity)
                      compare(input.kvalue, -7)
                  } },
                { tag: "KInputInt.init(text)", warns: [/^KInputInt: init\(abc\) refused.*keeps 0$/],
                  run: function () {
                      var input = make(intComponent)
                      input.init("abc")
                      compare(input.kvalue, 0)
                  } },
                { tag: "KInputString.init(40 000 characters)",
                  warns: [/^KInputString: kvalue of 40000 characters is longer than kmaximumLength \(32767\)/],
                  run: function () {
                      var input = make(stringComponent)
                      var text = longText(40000)
                      input.init(text)
                      compare(input.kvalue.length, 40000)
                      verify(input.kvalue === text, "held whole")
                      compare(input.kpanelValueLoader.children[0].text.length, 32767)
                  } },
                // An edit of a field that shows only the head of its value
                // applies to the whole value: the tail the field cannot hold stays.
                { tag: "KInputString Backspace, 40 000 characters",
                  warns: [/^KInputString: kvalue of 40000 characters is longer than kmaximumLength \(32767\)/],
                  run: function () {
                      var input = make(stringComponent)
                      var text = longText(40000)
                      input.init(text)
                      editAt(input, Qt.Key_End, Qt.Key_Backspace)
                      compare(input.kvalue.length, 39999)
                      verify(input.kvalue === text.slice(0, 32766) + text.slice(32767), "only the erased character is gone")
                  } },
                { tag: "KInputString Backspace, kmaximumLength 8",
                  warns: [/^KInputString: kvalue of 16 characters is longer than kmaximumLength \(8\)/],
                  run: function () {
                      var input = make(stringComponent, { kmaximumLength: 8 })
                      input.init("abcdefghijklmnop")
                      var field = editAt(input, Qt.Key_End, Qt.Key_Backspace)
                      compare(input.kvalue, "abcdefgijklmnop")
                      compare(field.text, "abcdefg")
                      compare(field.cursorPosition, 7)
                  } },
                { tag: "KInputString Delete at the start, kmaximumLength 8",
                  warns: [/^KInputString: kvalue of 16 characters is longer than kmaximumLength \(8\)/],
                  run: function () {
                      var input = make(stringComponent, { kmaximumLength: 8 })
                      input.init("abcdefghijklmnop")
                      var field = editAt(input, Qt.Key_Home, Qt.Key_Delete)
                      compare(input.kvalue, "bcdefghijklmnop")
                      compare(field.text, "bcdefgh")
                      compare(field.cursorPosition, 0)
                  } },
                { tag: "KInputString kmaximumLength lowered, then raised",
                  warns: [/^KInputString: kvalue of 6 characters is longer than kmaximumLength \(4\)/,
                          /^KInputString: kvalue of 6 characters is longer than kmaximumLength \(5\)/],
                  run: function () {
                      var input = make(stringComponent, { kvalue: "abcdef" })
                      var field = input.kpanelValueLoader.children[0]
                      input.kmaximumLength = 4
                      compare(field.text, "abcd")
                      input.kmaximumLength = 5
                      compare(field.text, "abcde")
                      editAt(input, Qt.Key_End, Qt.Key_Backspace)
                      compare(input.kvalue, "abcdf")
                  } },
                // A validator's locale is the application's word on how numbers are written.
                { tag: "KInputFloat \"1,5\" through a de_DE validator", warns: [],
                  run: function () {
                      var input = typeNumber("1,5", { kvalidator: make(localeValidatorComponent) })
                      compare(input.kvalue, 1.5)
                  } },
                { tag: "KInputFloat range rule on the locale's fraction while typing", warns: [],
                  run: function () {
                      var input = make(floatComponent, { krule_rangeType: 3, krule_rangeMin: 1, krule_rangeMax: 2 })
                      var field = fieldIn(input)
                      field.text = "1" + Qt.locale().decimalPoint + "5"
                      compare(input.krule_isInputValid, true)
                      field.text = "2" + Qt.locale().decimalPoint + "5"
                      compare(input.krule_isInputValid, false)
                  } },
                { tag: "KInputColor.init(bogus)", warns: [/^KInputColor: init\(bogus\) refused.*keeps #ff0000$/],
                  run: function () {
                      var input = make(colorComponent)
                      input.init("#ff0000")
                      input.init("bogus")
                      verify(Qt.colorEqual(input.kvalue, "#ff0000"), String(input.kvalue))
                  } },
                { tag: "KInputColor.init(#12345)", warns: [/^KInputColor: init\(#12345\) refused.*keeps #ff0000$/],
                  run: function () {
                      var input = make(colorComponent)
                      input.init("#ff0000")
                      input.init("#12345")
                      verify(Qt.colorEqual(input.kvalue, "#ff0000"), String(input.kvalue))
                  } },

                // ---- combo box and enumeration entries ----
                { tag: "KComboBox null entry", warns: [/^KComboBox: entry 1 of model is null; it shows no text$/],
                  run: function () {
                      var box = make(comboComponent, { model: [{ name: "a" }, null] })
                      var list = openRows(box)
                      compare(list.itemAtIndex(0).contentItem.text, "a")
                      compare(list.itemAtIndex(1).contentItem.text, "")
                  } },
                { tag: "KComboBox missing text role",
                  warns: [/^KComboBox: entry 0 of model has no field "name" \(textRole\); it shows no text$/],
                  run: function () {
                      var box = make(comboComponent, { model: [{ label: "a" }] })
                      var list = openRows(box)
                      compare(list.itemAtIndex(0).contentItem.text, "")
                  } },
                // The drop-down's rows of the old model are asked for their
                // text once more while the new model replaces them.
                { tag: "KComboBox model replaced while open", warns: [],
                  run: function () {
                      var models = [[{ name: "c" }, { name: "d" }, { name: "e" }], [{ name: "c" }], [], null]
                      for (var i = 0; i < models.length; ++i) {
                          var box = make(comboComponent, { model: [{ name: "a" }, { name: "b" }] })
                          openRows(box)
                          box.model = models[i]
                          var list = box.popup.contentItem
                          if (models[i] && models[i].length > 0)
                              tryVerify(function () { return list.itemAtIndex(0) && list.itemAtIndex(0).contentItem.text === "c" })
                          compare(box.enabled, !!models[i] && models[i].length > 0)
                          box.popup.close()
                      }
                  } },
                { tag: "KComboBox textRole emptied while open", warns: [],
                  run: function () {
                      var box = make(comboComponent, { model: [{ name: "a" }, { name: "b" }] })
                      openRows(box)
                      box.textRole = ""
                      box.model = [1, 2, 3]
                      var list = box.popup.contentItem
                      tryVerify(function () { return list.count === 3 && list.itemAtIndex(2) && list.itemAtIndex(2).contentItem.text === "3" })
                  } },
                { tag: "KInputEnum null option",
                  warns: [/^KInputEnum: option 1 of koptions is null; it shows no text$/,
                          /^KInputEnum: option 1 of koptions is null; kvalue keeps 1$/],
                  run: function () {
                      var input = make(enumComponent, { koptions: [{ name: "a", value: 1 }, null], kvalue: 1 })
                      var list = openRows(enumBox(input))
                      compare(list.itemAtIndex(1).contentItem.text, "")
                      enumBox(input).activated(1)
                      compare(input.kvalue, 1)
                  } },
                { tag: "KInputEnum missing text role",
                  warns: [/^KInputEnum: option 0 of koptions has no field "name" \(ktextRole\); it shows no text$/],
                  run: function () {
                      var input = make(enumComponent, { koptions: [{ label: "a", value: 1 }] })
                      var list = openRows(enumBox(input))
                      compare(list.itemAtIndex(0).contentItem.text, "")
                  } },
                { tag: "KInputEnum null options",
                  warns: [/^KInputEnum: koptions is null, not a list; there is no option to choose$/,
                          /^KInputEnum: koptions is null, not a list; there is no option to choose$/],
                  run: function () {
                      var input = make(enumComponent, { koptions: null })
                      input.init(2)
                      compare(input.kvalue, 2)
                      compare(enumBox(input).currentIndex, -1)
                  } },

                // ---- cells outside a view ----
                { tag: "KListCellSelect outside a view",
                  warns: [/^KListCellSelect: index and model are not defined: used outside a list view's delegate/],
                  run: function () {
                      var cell = make(listSelectComponent)
                      var box = boxIn(cell)
                      compare(box.checked, false)
                      clickBox(box)
                      compare(box.checked, false, "nothing selected")
                  } },
                { tag: "KListCellSelect without kview",
                  warns: [/^KListCellSelect: kview is not set, so the click writes no flag$/],
                  run: function () {
                      var list = make(plainListComponent)
                      waitForRendering(list)
                      var box = boxIn(list.itemAtIndex(0))
                      clickBox(box)
                      compare(box.checked, false)
                      compare(listRows.get(0).edit_select, false)
                  } },
                { tag: "KListCellEdit outside a view",
                  warns: [/^KListCellEdit: index is not defined: used outside a list view's delegate, krow is -1$/],
                  run: function () {
                      var cell = make(listEditComponent)
                      compare(cell.krow, -1)
                      var link = cell.children[0].children[0]
                      mouseMove(link, 2, 2)
                      mouseClick(link, 2, 2)
                      compare(cell.clicks, 1)
                  } },
                { tag: "KTableCellSelect outside a view",
                  warns: [/^KTableCellSelect: row and model are not defined: used outside a table view's delegate/],
                  run: function () {
                      var cell = make(tableSelectComponent, { width: 100 })
                      var box = boxIn(cell)
                      compare(box.checked, false)
                      clickBox(box)
                      compare(box.checked, false, "nothing selected")
                  } },
                { tag: "KTableCellText outside a view",
                  warns: [/^KTableCellText: row is not defined: used outside a table view's delegate/],
                  run: function () {
                      var table = make(tableComponent)
                      var cell = make(tableTextComponent, { kview: table })
                      verify(Qt.colorEqual(cell.color, KTheme.form_colors4[0]))
                  } },

                // ---- colour sets ----
                { tag: "KButtonImage null set",
                  warns: [/^KButtonImage: _kfgbgbo is null; the face is transparent$/],
                  run: function () {
                      var button = make(imageButtonComponent, { _kfgbgbo: null })
                      verify(Qt.colorEqual(button.color, "transparent"))
                  } },
                { tag: "KButtonImage short set",
                  warns: [/^KButtonImage: _kfgbgbo has no bg colour for state 3; the face is transparent$/],
                  run: function () {
                      var button = make(imageButtonComponent, { _kfgbgbo: make(shortSetComponent) })
                      verify(Qt.colorEqual(button.color, "#aa0000"))
                      button.enabled = false
                      verify(Qt.colorEqual(button.color, "transparent"))
                      // Its own set again before the short one goes.
                      button._kfgbgbo = KTheme.fgbgbo_icon
                  } },
                { tag: "KButtonText null set",
                  warns: [/^KButtonText: _kfgbgbo is null; the colours stay as they are$/],
                  run: function () {
                      var button = make(textButtonComponent, { _kfgbgbo: null })
                      compare(button._kstate, 0)
                  } },
                { tag: "KButtonText short set",
                  warns: [/^KButtonText: _kfgbgbo has no colours for state 3; the colours stay as they are$/],
                  run: function () {
                      var button = make(textButtonComponent, { _kfgbgbo: make(shortSetComponent) })
                      verify(Qt.colorEqual(button._kbgcolor, "#aa0000"))
                      button.enabled = false
                      verify(Qt.colorEqual(button._kbgcolor, "#aa0000"), "kept")
                      verify(Qt.colorEqual(button._kcolor, "#111111"), "kept")
                  } },
                { tag: "KTextBox null input_colors4",
                  warns: [/^KTextBox: KTheme.input_colors4 has no colour 0 \(it is null\); the box draws no background$/],
                  run: function () {
                      var box = make(textBoxComponent)
                      var saved = KTheme.input_colors4
                      KTheme.input_colors4 = null
                      try {
                          verify(Qt.colorEqual(box.background.color, "transparent"))
                      } finally {
                          KTheme.input_colors4 = saved
                      }
                      verify(Qt.colorEqual(box.background.color, saved[0]))
                  } },

                // ---- list rows ----
                { tag: "KListView null row",
                  warns: [/^KListView: row 1 of model is null and counts as not selected$/,
                          /^KListView: row 1 of model is null and is skipped$/],
                  run: function () {
                      var rows = [{ edit_select: true }, null, { edit_select: false }]
                      var view = make(listComponent)
                      view.model = rows
                      view.kselectUpdate()
                      compare(view.kselectRows, 1)
                      compare(view.kselectAll, false)
                      view.kselectAllDo(true)
                      compare(view.kselectRows, 2)
                      compare(rows[2].edit_select, true)
                      compare(rows[1], null)
                  } },
                { tag: "KListView krowHeight 0, 100 000 rows",
                  warns: [/^KListView: krowHeight 0 refused: a row must be at least 1 pixel high; rows are 40 high$/],
                  run: function () { checkRowHeightRefused(0) } },
                { tag: "KListView krowHeight -5, 100 000 rows",
                  warns: [/^KListView: krowHeight -5 refused: a row must be at least 1 pixel high; rows are 40 high$/],
                  run: function () { checkRowHeightRefused(-5) } },
                { tag: "KListView select all, rows leave on selection", warns: [],
                  run: function () {
                      var rows = make(archivingComponent)
                      var view = make(listComponent)
                      view.model = rows
                      view.kselectAllDo(true)
                      compare(rows.archived.length, 10, "every row was selected once")
                      compare(rows.archived[9], "row 9")
                      compare(rows.count, 0)
                      compare(view.kselectRows, 0)
                      compare(view.kselectAll, false)
                  } },
                { tag: "KListView rows refreshed under the pointer", warns: [],
                  run: function () { checkHoverAfterRefresh(refreshedListComponent) } },
                { tag: "KTableView rows refreshed under the pointer", warns: [],
                  run: function () { checkHoverAfterRefresh(refreshedTableComponent) } },
                { tag: "KListView updateSelect out of range, array",
                  warns: [/^KListView: updateSelect\(3, true\) refused: model has no row 3 \(3 rows\); nothing is written$/],
                  run: function () {
                      var rows = [{ edit_select: false }, { edit_select: false }, { edit_select: false }]
                      var view = make(listComponent)
                      view.model = rows
                      view.updateSelect(3, true)
                      compare(view.kselectRows, 0)
                      compare(rows.length, 3)
                  } },
                { tag: "KListView updateSelect out of range, list model",
                  warns: [/^KListView: updateSelect\(-1, true\) refused: model has no row -1 \(1 rows\); nothing is written$/],
                  run: function () {
                      var rows = make(listModelComponent)
                      rows.append({ edit_select: false })
                      var view = make(listComponent)
                      view.model = rows
                      view.updateSelect(-1, true)
                      compare(rows.get(0).edit_select, false)
                      compare(rows.count, 1)
                  } },

                // ---- notifications ----
                { tag: "KPopupNotify.kopen(null, null)",
                  warns: [/^KPopupNotify: kopen\(null, null\) refused.*nothing is shown$/],
                  run: function () {
                      var popup = make(notifyComponent)
                      popup.knofityType = 2
                      popup.kopen(null, null)
                      compare(popup.knofityType, 2, "kind unchanged")
                      compare(popup.knotifyInfo, "")
                      compare(popup.visible, false)
                  } },
                { tag: "KPopupNotify.kopenErrorCode(null, ...)",
                  warns: [/^KPopupNotify: kopenErrorCode\(null, Save\) refused: the code must be a number; nothing is shown$/],
                  run: function () {
                      var popup = make(notifyComponent)
                      popup.kopenErrorCode(null, "Save")
                      compare(popup.visible, false, "no success reported")
                      compare(popup.knotifyInfo, "")
                  } }
            ].concat(numberTextRows(), validatorRows())
        }

        function test_badInput(data) {
            for (var i = 0; i < data.warns.length; ++i)
                ignoreWarning(data.warns[i])
            data.run()
        }
    }
}
