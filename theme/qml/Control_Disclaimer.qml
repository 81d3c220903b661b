import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// A notice the user must confirm, with an optional link and a "show again" switch; accept()
// reports the switch when the notice closes.
Popup {
    id: control

    property string title: ""
    property string message: ""
    property string url: ""
    property string switchLabel: qsTr("Show this message again", "Disclaimer: switch label")
    readonly property string confirmLabel: qsTr("OK", "Disclaimer confirmation button label")
    property bool checked: false
    property bool urlEnableLink: true
    // Markup in title and message only for the caller's own fixed texts.
    property int textFormat: Text.PlainText

    readonly property bool _fillParent: ThemeMan.pageColumns < 2
    readonly property real _parentWidth: parent ? parent.width : 0
    readonly property real _parentHeight: parent ? parent.height : 0

    signal accept(bool checked)

    // Only a secure web address leaves the program; any other scheme (file, javascript, a custom
    // handler) could start something on the machine.
    function _isOpenableUrl(address) {
        return /^https:\/\/[^\s\/?#]+/i.test(String(address))
    }

    function _openUrl() {
        if (!_isOpenableUrl(url)) {
            console.warn("Control_Disclaimer: not opening a link that is not an https address")
            return false
        }
        return Qt.openUrlExternally(url)
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    width: _fillParent ? _parentWidth : Math.min(800, _parentWidth)
    height: _fillParent ? _parentHeight : Math.min(600, _parentHeight)
    padding: 0

    onClosed: accept(checked)
    // The switch row stops following its binding once the user flips it.
    onCheckedChanged: showAgain.switchChecked = checked

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 250 }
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

    contentItem: Item {
        Item {
            id: body
            x: 20
            y: 20
            width: parent.width - 40
            height: parent.height - footer.height - 20

            Control_Text {
                id: titleText
                objectName: "disclaimerTitle"
                anchors.top: parent.top
                width: parent.width
                text: control.title
                textFormat: control.textFormat
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgTitle
                font.bold: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Control_Text {
                objectName: "disclaimerMessage"
                anchors.top: titleText.bottom
                anchors.topMargin: 15
                anchors.bottom: link.top
                anchors.bottomMargin: 15
                width: parent.width
                text: control.message
                textFormat: control.textFormat
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 5
            }

            Control_Text {
                id: link
                objectName: "disclaimerLink"
                visible: control.urlEnableLink && control.url !== ""
                anchors.bottom: showAgain.top
                anchors.bottomMargin: visible ? 10 : 0
                width: parent.width
                height: visible ? Math.ceil(font.pixelSize * 1.5) : 0
                verticalAlignment: Text.AlignVCenter
                text: control.url
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: 20
                font.underline: true
                elide: Text.ElideMiddle

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: control._openUrl()
                }
            }

            Control_TableCell {
                id: showAgain
                objectName: "disclaimerSwitch"
                anchors.bottom: parent.bottom
                width: parent.width
                title: control.switchLabel
                switchControl: true
                switchChecked: control.checked
                disableClickAction: true
                showDelimiterBottom: false
                backgroundColor: "transparent"
                titleTextColor: ThemeMan.colorDlgText
                onSwitchChanged: control.checked = switchStatus
            }
        }

        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 70
            color: "transparent"

            Rectangle {
                width: parent.width
                height: 3
                color: ThemeMan.colorDlgText
                opacity: 0.5
            }

            Control_BtnDialog {
                objectName: "disclaimerConfirm"
                anchors.fill: parent
                anchors.topMargin: 3
                text: control.confirmLabel.toUpperCase()
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                onClicked: control.close()
            }
        }
    }
}
