import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The buttons of the dialogs: a word on the dialog's background that glows when touched.
Button {
    id: control

    font.family: ThemeMan.fontDlg.family
    font.pixelSize: 30

    background: Item {
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Control_Text {
            id: label
            anchors.fill: parent
            text: control.text
            font: control.font
            color: ThemeMan.colorDlgBtn
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            opacity: control.enabled ? 1 : 0.3
        }

        DropShadow {
            anchors.fill: label
            source: label
            visible: control.enabled && (control.hovered || control.pressed)
            transparentBorder: true
            color: ThemeMan.colorDlgBtn
            opacity: control.pressed ? 0.6 : 0.2
            radius: 16
            samples: 32
            verticalOffset: 2
        }
    }
}
