import QtQuick 2.15

// The item picker drawer scrolled to its last rows.
PageItemPicker {
    atEnd: true
}
