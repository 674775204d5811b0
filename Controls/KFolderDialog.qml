import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs

// The platform's folder chooser, modal for the application, that also
// reports its URLs as native paths.
FolderDialog {
    id: dialog

    property string kselectedFolder: _kpath(selectedFolder)
    property string kcurrentFolder: _kpath(currentFolder)

    // A URL whose escapes do not decode (not UTF-8) yields no path rather
    // than a stale one from the previous choice.
    function _kpath(url) {
        try {
            return KTheme.fn_url2os(String(url))
        } catch (e) {
            console.warn("KFolderDialog: cannot convert", String(url), "to a native path:", e.message)
            return ""
        }
    }

    modality: Qt.ApplicationModal
}
