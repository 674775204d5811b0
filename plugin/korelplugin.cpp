#include "korelplugin.h"

#include <QtQml/qqml.h>
#include <QLoggingCategory>
#include <QUrl>

namespace {

struct TypeRow
{
    const char *name;
    const char *source;
};

// Registration order is part of the module's interface: keep it.
constexpr TypeRow kTypes[] = {
    {"FGBGBO", "qrc:/Controls/FGBGBO.qml"},
    {"KButton", "qrc:/Controls/KButton.qml"},
    {"KButtonSvg", "qrc:/Controls/KButtonSvg.qml"},
    {"KButtonImage", "qrc:/Controls/KButtonImage.qml"},
    {"KButtonText", "qrc:/Controls/KButtonText.qml"},
    {"KColorPicker", "qrc:/Controls/KColorPicker.qml"},
    {"KComboBox", "qrc:/Controls/KComboBox.qml"},
    {"KCheckBox", "qrc:/Controls/KCheckBox.qml"},
    {"KFileDialog", "qrc:/Controls/KFileDialog.qml"},
    {"KFolderDialog", "qrc:/Controls/KFolderDialog.qml"},
    {"KGrid", "qrc:/Controls/KGrid.qml"},
    {"KHead", "qrc:/Controls/KHead.qml"},
    {"KImage", "qrc:/Controls/KImage.qml"},
    {"KInputBase", "qrc:/Controls/KInputBase.qml"},
    {"KInputBool", "qrc:/Controls/KInputBool.qml"},
    {"KInputColor", "qrc:/Controls/KInputColor.qml"},
    {"KInputEnum", "qrc:/Controls/KInputEnum.qml"},
    {"KInputFloat", "qrc:/Controls/KInputFloat.qml"},
    {"KInputFloatSlider", "qrc:/Controls/KInputFloatSlider.qml"},
    {"KInputInt", "qrc:/Controls/KInputInt.qml"},
    {"KInputString", "qrc:/Controls/KInputString.qml"},
    {"KListView", "qrc:/Controls/KListView.qml"},
    {"KListRow", "qrc:/Controls/KListRow.qml"},
    {"KListCellText", "qrc:/Controls/KListCellText.qml"},
    {"KListCellTextBox", "qrc:/Controls/KListCellTextBox.qml"},
    {"KListCellCheckBox", "qrc:/Controls/KListCellCheckBox.qml"},
    {"KListCellSelect", "qrc:/Controls/KListCellSelect.qml"},
    {"KListCellEdit", "qrc:/Controls/KListCellEdit.qml"},
    {"KTableView", "qrc:/Controls/KTableView.qml"},
    {"KTableCellBase", "qrc:/Controls/KTableCellBase.qml"},
    {"KTableCellText", "qrc:/Controls/KTableCellText.qml"},
    {"KTableCellSelect", "qrc:/Controls/KTableCellSelect.qml"},
    {"KTableCellEdit", "qrc:/Controls/KTableCellEdit.qml"},
    {"KPopup", "qrc:/Controls/KPopup.qml"},
    {"KPopupNotify", "qrc:/Controls/KPopupNotify.qml"},
    {"KSeperator", "qrc:/Controls/KSeperator.qml"},
    {"KSlider", "qrc:/Controls/KSlider.qml"},
    {"KSliderRange", "qrc:/Controls/KSliderRange.qml"},
    {"KSwitch", "qrc:/Controls/KSwitch.qml"},
    {"KTab", "qrc:/Controls/KTab.qml"},
    {"KText", "qrc:/Controls/KText.qml"},
    {"KTextBox", "qrc:/Controls/KTextBox.qml"},
};

constexpr const char *kThemeSource = "qrc:/Controls/KTheme.qml";

// The logger is used without a context so no file, line or function is attached.
void warn(const char *message)
{
    QMessageLogger().warning("%s", message);
}

} // namespace

// Generated with the internal module Korel.impl, which is linked into this
// plugin and has no plugin of its own.
void qml_register_types_Korel_impl();

void KorelPlugin::registerTypes(const char *uri)
{
    // The internal module first: the documents registered below import it.
    qml_register_types_Korel_impl();

    for (const TypeRow &row : kTypes) {
        const QUrl url(QString::fromLatin1(row.source), QUrl::TolerantMode);
        if (url.isRelative()) {
            warn("qmlRegisterType requires absolute URLs.");
            continue;
        }
        qmlRegisterType(url, uri, 1, 0, row.name);
    }

    const QUrl theme(QString::fromLatin1(kThemeSource), QUrl::TolerantMode);
    if (theme.isRelative()) {
        warn("qmlRegisterSingletonType requires absolute URLs.");
        return;
    }
    qmlRegisterSingletonType(theme, uri, 1, 0, "KTheme");
}
