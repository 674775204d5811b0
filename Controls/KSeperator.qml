import QtQuick 2.12

Rectangle {
    color: KTheme.border_color
}
