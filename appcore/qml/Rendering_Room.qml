import QtQuick 2.15

Item {
    property var element: null
}
