import QtQuick 2.15
import Core.Theme 1.0

// One key of the PIN pad: a digit, the cancel/delete key or the OK key.
Rectangle {
    id: control

    property real size: 0
    property string label: ""
    property int type: ThemeMan.BUTTON_TYPE_NUMBER

    signal btnClicked()

    function getBkgColor() {
        switch (type) {
        case ThemeMan.BUTTON_TYPE_CANCEL: return ThemeMan.colorPinLockBtnCancelBkg
        case ThemeMan.BUTTON_TYPE_OK: return ThemeMan.colorPinLockBtnOkBkg
        default: return ThemeMan.colorPinLockBtnNumBkg
        }
    }

    function getBorderColor() {
        switch (type) {
        case ThemeMan.BUTTON_TYPE_CANCEL: return ThemeMan.colorPinLockBtnCancelBorder
        case ThemeMan.BUTTON_TYPE_OK: return ThemeMan.colorPinLockBtnOkBorder
        default: return ThemeMan.colorPinLockBtnNumBorder
        }
    }

    function getTextColor() {
        switch (type) {
        case ThemeMan.BUTTON_TYPE_CANCEL: return ThemeMan.colorPinLockBtnCancelText
        case ThemeMan.BUTTON_TYPE_OK: return ThemeMan.colorPinLockBtnOkText
        default: return ThemeMan.colorPinLockBtnNumText
        }
    }

    function _font() {
        switch (type) {
        case ThemeMan.BUTTON_TYPE_CANCEL: return ThemeMan.fontPinLockBtnCancel
        case ThemeMan.BUTTON_TYPE_OK: return ThemeMan.fontPinLockBtnOk
        default: return ThemeMan.fontPinLockBtnNum
        }
    }

    width: size
    height: size
    radius: height / 2
    border.width: 2
    color: touch.pressed ? getBorderColor() : getBkgColor()
    border.color: touch.pressed ? getBkgColor() : getBorderColor()
    opacity: enabled ? 1 : 0.5

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Control_Text {
        objectName: "keyLabel"
        anchors.fill: parent
        anchors.margins: parent.height * 0.1
        text: control.label
        color: control.getTextColor()
        font.family: control._font().family
        font.pixelSize: Math.max(1, control.height * 0.4)
        font.bold: false
        fontSizeMode: Text.Fit
        minimumPixelSize: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: control.btnClicked()
    }
}
