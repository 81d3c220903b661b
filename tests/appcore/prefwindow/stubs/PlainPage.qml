import QtQuick 2.15

// A settings page without any hook: the window falls back to its own behaviour.
Rectangle {
    property string preftitle: objectName
}
