import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs

// The platform's file chooser, modal for the application, that also reports
// its single-file URLs as native paths.
FileDialog {
    id: dialog

    property string kselectedFile: _kpath(selectedFile)
    property string kcurrentFile: _kpath(currentFile)

    // A URL whose escapes do not decode (not UTF-8) yields no path rather
    // than a stale one from the previous choice.
    function _kpath(url) {
        try {
            return KTheme.fn_url2os(String(url))
        } catch (e) {
            console.warn("KFileDialog: cannot convert", String(url), "to a native path:", e.message)
            return ""
        }
    }

    modality: Qt.ApplicationModal
}
