import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

TextField {
    id: control

    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color borderColor: ThemeMan.colorListEntryBorder
    property int borderWidth: ThemeMan.sizeListEntryBorder
    property alias radius: bkgRect.radius

    color: ThemeMan.colorListEntryText
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.4)
    selectionColor: Qt.darker(backgroundColor, 1.3)
    selectedTextColor: color
    font.pixelSize: 20

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            transparentBorder: true
            opacity: 0.4
            radius: 8
            samples: 17
            verticalOffset: 2
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            color: control.backgroundColor
            border.color: control.borderColor
            border.width: control.enabled ? control.borderWidth : 1
            opacity: control.enabled ? 1 : 0.5
        }
    }
}
