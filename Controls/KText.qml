import QtQuick 2.12
import QtQuick.Controls 2.12

Text {
    color: KTheme.text_color
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
