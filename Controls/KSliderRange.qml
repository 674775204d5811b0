import QtQuick 2.12
import QtQuick.Controls 2.12

// The toolkit's range slider in the application style's look.
RangeSlider {
}
