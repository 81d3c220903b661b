import QtQuick 2.15

// Detail or editor view: comes with its own work; until then this stand-in
// keeps the members the application object calls.
Item {
    property var element: null
    property var parameters: []
    visible: false

    function attachElement(_element) {
        element = _element
    }

    function _disconnectEvents() {
        element = null
    }
}
