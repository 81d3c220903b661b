import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0

ApplicationWindow {
    id: appWindow
    objectName: "appWindow"
    width: 1280
    height: 800
    visible: true
    title: appcore.getAppInfoAppname()

    property var themeManager: ThemeMan

    signal readyGui()

    function loadPref() {
        appcore.onPreferenceLoaded()
    }

    Item {
        id: appFrame
        objectName: "appFrame"
        anchors.fill: parent

        StackView {
            objectName: "_mainStackView"
            anchors.fill: parent
        }
    }

    onClosing: appcore.exitApp()

    Timer {
        interval: 0
        running: true
        onTriggered: appWindow.readyGui()
    }
}
