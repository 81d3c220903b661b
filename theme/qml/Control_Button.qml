import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.impl 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The filter buttons of the notification centre; the caller sets the checked look.
Button {
    id: control

    property color textColor: ThemeMan.colorNotificationCentralFilterBtnText
    property color backgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkg
    property color symbolColor: ThemeMan.colorNotificationCentralFilterBtnIcon
    property color borderColor: ThemeMan.colorNotificationCentralFilterBtnBorder
    property int borderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorder
    property color checkedTextColor: textColor
    property color checkedBackgroundColor: backgroundColor
    property color checkedBorderColor: borderColor
    property color checkedSymbolColor: symbolColor
    property int checkedBorderWidth: borderWidth
    property int textAlignment: Text.AlignHCenter
    property alias radius: bkgRect.radius

    readonly property color _borderColor: checked ? checkedBorderColor : borderColor

    font.pixelSize: 20
    icon.width: 24
    icon.height: 24
    icon.color: checked ? checkedSymbolColor : symbolColor
    opacity: !enabled ? 0.5 : (pressed ? 0.7 : 1)

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.checked ? control.checkedTextColor : control.textColor
        alignment: control.textAlignment | Qt.AlignVCenter
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            transparentBorder: true
            color: control._borderColor
            // A pressed or checked button sits closer to the surface.
            opacity: control.checked || control.pressed ? 0.2 : 0.4
            radius: 8
            samples: 17
            verticalOffset: 2
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            color: control.checked ? control.checkedBackgroundColor : control.backgroundColor
            border.color: control._borderColor
            border.width: control.checked ? control.checkedBorderWidth : control.borderWidth
        }
    }
}
