import QtQuick 2.12

// The red frame over an input row's value cell while its entry is invalid,
// made the first time it is; the row gives its place and its visibility.
// Above the cell, so it stays visible over an opaque editor.
Rectangle {
    color: "#00000000"
    border.color: "#ff0000"
}
