import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// Stand-in for the notification centre until its lists are built: the runtime view opens it like
// the real one, and it says that it has nothing to show yet.
Control_Dialog {
    id: control

    modal: true
    dim: true
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.Ok
    title: qsTr("NOTIFICATIONS", "Notification center title")
    width: Math.min(600, _parentWidth - 40)
    height: Math.min(320, _parentHeight - 40)

    contentItem: Control_Text {
        text: qsTr("No notifications to show.", "Notification center: empty list")
        color: ThemeMan.colorDlgText
        font.family: ThemeMan.fontDlg.family
        font.pixelSize: ThemeMan.sizeDlgText
        wrapMode: Text.WordWrap
    }
}
