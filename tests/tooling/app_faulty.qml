import QtQuick
import Korel 1.0

// Two faults, and only two: a misspelt property and a string given to a number.
Item {
    KButton { text: "Apply"; kbuttonTyp: 1 }
    KInputInt { kname: "Count"; kvalue: "three" }
}
