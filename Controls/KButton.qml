import QtQuick 2.12
import QtQuick.Controls 2.12

// The push button: the icon button's document with a scheme number, a
// bordered 80 by 40 face and the scheme's colour set.
KButtonSvg {
    property int kbuttonType: 0

    width: 80
    height: 40
    kborderWidth: 1
    _kfgbgbo: KTheme._button_array[kbuttonType]
}
