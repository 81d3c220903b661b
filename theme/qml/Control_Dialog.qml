import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The program's message box. Its users put their content in it; the dialog shows the title, the
// content and a footer with one button per standard button and the time it was opened.
Dialog {
    id: control

    property bool fillParent: false
    property int minimumWidth: 250
    property int minimumHeight: 30
    // Data of the dialog's users; the dialog does not show them itself.
    property string dlgText: ""
    property string informativeText: ""
    property string timestamp: ""
    property int tag: 0
    property var callback
    property bool forceTimestampHidden: false
    property bool disableAcceptBtn: false
    property bool disableRejectBtn: false
    // Markup in the title only for the caller's own fixed texts.
    property int textFormat: Text.PlainText
    // A title from outside (a converter's question, say) can be long: wrapped instead of cut.
    property bool wrapTitle: false

    property date _openedAt: new Date()
    property int _btnWidth: 0
    readonly property real _parentWidth: parent ? parent.width : 0
    readonly property real _parentHeight: parent ? parent.height : 0
    readonly property var _buttons: [
        { name: "Cancel", flag: Dialog.Cancel },
        { name: "Abort", flag: Dialog.Abort },
        { name: "Close", flag: Dialog.Close },
        { name: "Reset", flag: Dialog.Reset },
        { name: "No", flag: Dialog.No },
        { name: "Yes", flag: Dialog.Yes },
        { name: "Ok", flag: Dialog.Ok }
    ]

    function calcBtnWidth() {
        var shown = 0
        for (var i = 0; i < _buttons.length; ++i) {
            if (standardButtons & _buttons[i].flag)
                ++shown
        }
        if (shown === 0)
            return 0
        return Math.floor((footerBar.width - buttonRow.spacing * (shown - 1)) / shown)
    }

    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    standardButtons: Dialog.Ok
    // Without fillParent the dialog takes what its content needs, up to a share of its parent that
    // keeps lines short enough to read on a wide window.
    width: fillParent ? _parentWidth
                      : Math.max(minimumWidth, Math.min(implicitWidth, _parentWidth * (ThemeMan.pageColumns < 2 ? 0.95 : 0.6)))
    height: fillParent ? _parentHeight : Math.max(minimumHeight, Math.min(implicitHeight, _parentHeight * 0.9))
    padding: 20
    font.family: ThemeMan.fontDlg.family
    palette.windowText: ThemeMan.colorDlgText
    palette.text: ThemeMan.colorDlgText
    palette.base: ThemeMan.colorDlgBkg
    palette.window: ThemeMan.colorDlgBkg

    onAboutToShow: {
        _openedAt = new Date()
        _btnWidth = calcBtnWidth()
    }
    onVisibleChanged: _btnWidth = calcBtnWidth()
    onWidthChanged: _btnWidth = calcBtnWidth()
    onStandardButtonsChanged: _btnWidth = calcBtnWidth()

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.4; duration: 100 }
    }

    background: Item {
        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            transparentBorder: true
            opacity: 0.4
            radius: 16
            samples: 32
            verticalOffset: 4
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            color: ThemeMan.colorDlgBkg
        }
    }

    header: Control_Label {
        objectName: "dlgTitle"
        visible: control.title !== ""
        text: control.title
        textFormat: control.textFormat
        color: ThemeMan.colorDlgText
        font.family: ThemeMan.fontDlg.family
        font.pixelSize: ThemeMan.sizeDlgTitle
        elide: control.wrapTitle ? Text.ElideNone : Text.ElideRight
        wrapMode: control.wrapTitle ? Text.Wrap : Text.NoWrap
        padding: 20
        bottomPadding: 0
    }

    footer: Rectangle {
        id: footerBar
        implicitHeight: 60
        color: ThemeMan.colorDlgBkg

        onWidthChanged: control._btnWidth = control.calcBtnWidth()

        Rectangle {
            width: parent.width
            height: 1
            color: ThemeMan.colorDlgText
            opacity: 0.5
        }

        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1
            height: parent.height - 1 - (stamp.visible ? stamp.height : 0)
            spacing: 10

            Control_BtnDialog {
                objectName: "dlgBtnCancel"
                visible: control.standardButtons & Dialog.Cancel
                enabled: !control.disableRejectBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("Cancel", "Dialog popup button 'Cancel'")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: control.reject()
            }
            Control_BtnDialog {
                objectName: "dlgBtnAbort"
                visible: control.standardButtons & Dialog.Abort
                enabled: !control.disableRejectBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("Abort", "Dialog popup button 'Abort'")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: control.reject()
            }
            Control_BtnDialog {
                objectName: "dlgBtnClose"
                visible: control.standardButtons & Dialog.Close
                enabled: !control.disableRejectBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("Close", "Dialog popup button 'Close'")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: control.reject()
            }
            Control_BtnDialog {
                objectName: "dlgBtnReset"
                visible: control.standardButtons & Dialog.Reset
                enabled: !control.disableRejectBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("Reset", "Dialog popup button 'Reset'")
                DialogButtonBox.buttonRole: DialogButtonBox.ResetRole
                onClicked: control.reset()
            }
            Control_BtnDialog {
                objectName: "dlgBtnNo"
                visible: control.standardButtons & Dialog.No
                enabled: !control.disableRejectBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("No", "Dialog popup button 'No'")
                DialogButtonBox.buttonRole: DialogButtonBox.NoRole
                onClicked: control.reject()
            }
            Control_BtnDialog {
                objectName: "dlgBtnYes"
                visible: control.standardButtons & Dialog.Yes
                enabled: !control.disableAcceptBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("Yes", "Dialog popup button 'Yes'")
                DialogButtonBox.buttonRole: DialogButtonBox.YesRole
                onClicked: control.accept()
            }
            Control_BtnDialog {
                objectName: "dlgBtnOk"
                visible: control.standardButtons & Dialog.Ok
                enabled: !control.disableAcceptBtn
                width: control._btnWidth
                height: parent.height
                text: qsTr("OK", "Dialog popup button 'OK'")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: control.accept()
            }
        }

        Control_Text {
            id: stamp
            objectName: "dlgTimestamp"
            visible: !control.forceTimestampHidden && control.title !== ""
            x: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            width: Math.min(160, parent.width / 3)
            height: 14
            text: Qt.formatDateTime(control._openedAt, "HH:mm - dd.MM.yyyy")
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: 12
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            verticalAlignment: Text.AlignBottom
        }
    }
}
