import QtQuick 2.12

// Per-state colour table of a control: entry i of each list is the colour
// for state index i (0 normal, 1 hovered, 2 pressed, 3 disabled).
// A filled list has four entries; an empty `bo` means "keep the border".
QtObject {
    property list<color> fg
    property list<color> bg
    property list<color> bo
}
