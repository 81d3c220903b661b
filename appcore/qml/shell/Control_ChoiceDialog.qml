import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// A message box that offers a list of texts to choose from: one row, or several in the order the
// user ticks them. OK stays disabled while nothing is chosen.
Control_Dialog {
    id: control

    property var choices: []
    property bool multiple: false
    // The rows chosen, in the order they were chosen.
    property var chosen: []

    function choose(row) {
        if (row < 0 || row >= choices.length)
            return
        var at = chosen.indexOf(row)
        if (!multiple)
            chosen = [row]
        else if (at < 0)
            chosen = chosen.concat([row])
        else
            chosen = chosen.slice(0, at).concat(chosen.slice(at + 1))
    }

    modal: true
    dim: true
    standardButtons: Dialog.Ok | Dialog.Cancel
    disableAcceptBtn: chosen.length === 0
    width: Math.min(480, _parentWidth * 0.95)
    wrapTitle: true
    onAboutToShow: chosen = []

    contentItem: ListView {
        id: list
        objectName: "choiceList"
        clip: true
        implicitHeight: Math.min(contentHeight, 400)
        implicitWidth: 420
        model: control.choices
        boundsBehavior: Flickable.StopAtBounds
        delegate: ItemDelegate {
            objectName: "choiceRow"
            width: ListView.view.width
            height: 48
            readonly property bool picked: control.chosen.indexOf(index) >= 0
            onClicked: control.choose(index)
            contentItem: Row {
                spacing: 12
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: control.multiple ? 3 : 10
                    color: "transparent"
                    border.width: 2
                    border.color: ThemeMan.colorDlgText
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: control.multiple ? 1 : 5
                        color: ThemeMan.colorDlgText
                        visible: picked
                    }
                }
                Control_Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: list.width - 44
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: ThemeMan.colorDlgText
                    font.family: ThemeMan.fontDlg.family
                    font.pixelSize: 18
                }
            }
        }
    }
}
