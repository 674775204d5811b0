// A page without Korel that uses Qt Quick's image paths the way the controls do:
// an SVG Image, and a Button whose tinted icon goes through IconImage. Under the
// sanitizer build, with the suppressions switched off, it reports the same leaks
// that lsan.supp lets through (see there for the command).
import QtQuick
import QtQuick.Controls
import QtTest

TestCase {
    id: page
    name: "QtOnly"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: images
        Row {
            Image { source: Qt.resolvedUrl("../../Controls/Icons/check.svg"); sourceSize: Qt.size(16, 16) }
            Button { icon.source: Qt.resolvedUrl("../../Controls/Icons/check.svg"); icon.color: "red"; text: "x" }
        }
    }

    function test_images() {
        const row = createTemporaryObject(images, page)
        tryCompare(row.children[0], "status", Image.Ready)
        waitForRendering(row)
    }
}
