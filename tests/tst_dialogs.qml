import QtQuick
import QtQuick.Dialogs
import QtTest
import Korel 1.0

// The path properties only: no dialog is opened.
Item {
    id: root

    Component {
        id: fileComponent
        KFileDialog {}
    }

    // A save dialog takes any file name; an open dialog only existing files.
    Component {
        id: saveComponent
        KFileDialog {
            fileMode: FileDialog.SaveFile
        }
    }

    Component {
        id: folderComponent
        KFolderDialog {}
    }

    TestCase {
        name: "KFileDialog and KFolderDialog"

        function init() {
            failOnWarning(/.?/)
        }

        function test_settings() {
            var file = createTemporaryObject(fileComponent, root)
            var folder = createTemporaryObject(folderComponent, root)
            compare(file.modality, Qt.ApplicationModal)
            compare(folder.modality, Qt.ApplicationModal)
            compare(file.fileMode, FileDialog.OpenFile)
            verify(!file.visible)
            verify(!folder.visible)
        }

        function test_emptyUrls() {
            var file = createTemporaryObject(fileComponent, root)
            compare(String(file.selectedFile), "")
            compare(file.kselectedFile, "")
            compare(file.kcurrentFile, "")
            var folder = createTemporaryObject(folderComponent, root)
            compare(String(folder.selectedFolder), "")
            compare(folder.kselectedFolder, "")
            compare(folder.kcurrentFolder, KTheme.fn_url2os(String(folder.currentFolder)))
        }

        function test_paths_data() {
            return [
                { tag: "plain", url: "file:///home/user/a.txt", path: "/home/user/a.txt" },
                { tag: "escaped spaces", url: "file:///tmp/My%20Files/a%20b.txt", path: "/tmp/My Files/a b.txt" },
                { tag: "escaped percent sign", url: "file:///tmp/100%25/%2541.txt", path: "/tmp/100%/%41.txt" },
                { tag: "escaped UTF-8", url: "file:///tmp/caf%C3%A9/%E2%82%AC.txt", path: "/tmp/caf\u00e9/\u20ac.txt" },
                { tag: "escaped reserved characters", url: "file:///tmp/a%23b%3Fc.txt", path: "/tmp/a#b?c.txt" },
                { tag: "from a local path", url: "", local: "/tmp/x y/#1 100%.txt", path: "/tmp/x y/#1 100%.txt" }
            ]
        }

        function test_paths(data) {
            var url = data.local ? KTheme.fn_os2url(encodeURI(data.local).replace(/#/g, "%23")) : data.url
            var file = createTemporaryObject(saveComponent, root)
            file.selectedFile = url
            compare(file.kselectedFile, data.path)
            compare(file.kcurrentFile, data.path)
            var folder = createTemporaryObject(folderComponent, root, { currentFolder: url })
            compare(folder.kcurrentFolder, data.path)
            // The bindings follow later changes too.
            file.selectedFile = "file:///srv/b.txt"
            compare(file.kselectedFile, "/srv/b.txt")
            folder.currentFolder = "file:///srv"
            compare(folder.kcurrentFolder, "/srv")
        }

        function test_existingFile() {
            var url = Qt.resolvedUrl("tst_dialogs.qml")
            var path = String(url).replace(/^file:\/\//, "")
            var file = createTemporaryObject(fileComponent, root)
            file.selectedFile = url
            compare(file.kselectedFile, path)
            // Escapes of letters are decoded as well.
            file.selectedFile = String(url).replace("tst_dialogs", "tst%5Fdialog%73")
            compare(file.kselectedFile, path)
            compare(file.kcurrentFile, path)
        }

        // Before opening, the owner points the dialog at a folder.
        function test_currentFolderBeforeOpening() {
            var folder = createTemporaryObject(folderComponent, root)
            folder.currentFolder = KTheme.fn_os2url("/var/tmp")
            compare(folder.kcurrentFolder, "/var/tmp")
            var file = createTemporaryObject(fileComponent, root)
            file.currentFolder = "file:///var/log"
            compare(String(file.currentFolder), "file:///var/log")
            compare(file.kselectedFile, "")
        }

        // Escapes that do not decode as UTF-8 give no path and a warning,
        // never the path of an earlier choice.
        function test_undecodableEscapes() {
            var file = createTemporaryObject(saveComponent, root)
            file.selectedFile = "file:///home/user/a.txt"
            compare(file.kselectedFile, "/home/user/a.txt")
            // Once for each of the two path properties: currentFile is selectedFile.
            ignoreWarning(/KFileDialog: cannot convert file:\/\/\/tmp\/caf%E9\.txt to a native path/)
            ignoreWarning(/KFileDialog: cannot convert file:\/\/\/tmp\/caf%E9\.txt to a native path/)
            file.selectedFile = "file:///tmp/caf%E9.txt"
            compare(file.kselectedFile, "")
            compare(file.kcurrentFile, "")
            var folder = createTemporaryObject(folderComponent, root, { currentFolder: "file:///srv" })
            ignoreWarning(/KFolderDialog: cannot convert file:\/\/\/tmp\/caf%E9 to a native path/)
            folder.currentFolder = "file:///tmp/caf%E9"
            compare(folder.kcurrentFolder, "")
        }
    }
}
