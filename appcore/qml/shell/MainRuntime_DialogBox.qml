import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// One dialog box of the root window (modalBox), sized after the runtime view; it answers through
// appWindow._answer and goes away once closed.
Control_Dialog {
    id: dialog
    objectName: "appDialog"

    property bool safetyHint: false
    readonly property real _loaderWidth: mainLoader.width
    readonly property real _loaderHeight: mainLoader.height
    readonly property real _ownWidth: ThemeMan.pageColumns > 1 ? _loaderWidth / ThemeMan.pageColumns + 40
                                                                : _loaderWidth - 40

    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape
    width: safetyHint ? (ThemeMan.pageColumns > 1 ? _loaderWidth * 0.75 : _loaderWidth - 40) : _ownWidth
    height: safetyHint ? (ThemeMan.pageColumns > 1 ? _loaderHeight * 0.75 : _loaderHeight - 40)
                       : (appWindow.height > _ownWidth ? _ownWidth : appWindow.height - 40)

    header: Rectangle {
        implicitHeight: 60
        color: "transparent"
        visible: dialog.title !== ""

        Control_Text {
            objectName: "dlgTitle"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            text: dialog.title
            color: ThemeMan.colorDlgBtn
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: 25
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ThemeMan.colorDlgBtn
            opacity: 0.5
        }
    }

    contentItem: Flickable {
        clip: true
        contentWidth: width
        contentHeight: dialogTexts.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: dialogTexts
            width: parent.width
            spacing: 10

            Control_Text {
                objectName: "dlgText"
                width: parent.width
                visible: text !== ""
                text: dialog.dlgText
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                wrapMode: Text.Wrap
            }

            Control_Text {
                objectName: "dlgInformativeText"
                width: parent.width
                visible: text !== ""
                text: dialog.informativeText
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                wrapMode: Text.Wrap
            }
        }
    }

    onAccepted: appWindow._answer(dialog, true)
    onRejected: appWindow._answer(dialog, false)
    onClosed: dialog.destroy()
}
