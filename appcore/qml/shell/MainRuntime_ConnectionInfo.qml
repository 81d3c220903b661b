import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// What the connection icon of the header means, one row per state. Made by the runtime view the
// first time the icon is pressed; it reads the runtime view's size through appFrame.
Control_Dialog {
    id: infoboxConnection
    objectName: "infoboxConnection"

    modal: true
    dim: true
    title: qsTr("CONNECTION STATUS", " Connection icon status explanation popup")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton
    width: appFrame._multiColumn ? appFrame.width * 0.75 : appFrame.width - 40
    height: appFrame._multiColumn ? appFrame.height * 0.75
                                  : appFrame.height - 40 - ThemeMan.offsetMainTop - ThemeMan.offsetMainBottom
    parent: Overlay.overlay

    header: Rectangle {
        implicitHeight: 60
        color: "transparent"

        Control_Text {
            anchors.fill: parent
            anchors.leftMargin: 20
            text: infoboxConnection.title
            color: ThemeMan.colorDlgBtn
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: 25
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // The grid shows whole rows only, so that no status is cut off at the bottom of the box, and
    // its scroll bar tells that more rows follow.
    contentItem: Item {
        GridView {
            id: infoboxConnectionGrid
            objectName: "infoboxConnectionGrid"
            width: parent.width
            height: Math.max(cellHeight, Math.floor(parent.height / cellHeight) * cellHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            snapMode: GridView.SnapToRow
            model: dbman.connectivity
            cellHeight: 130
            cellWidth: ThemeMan.pageColumns > 2 ? (width - 40) / 2 : width - 40

            ScrollBar.vertical: ScrollBar {
                objectName: "infoboxConnectionScroll"
                policy: infoboxConnectionGrid.contentHeight > infoboxConnectionGrid.height ? ScrollBar.AlwaysOn
                                                                                           : ScrollBar.AlwaysOff
            }

            delegate: Item {
                width: infoboxConnectionGrid.cellWidth
                height: infoboxConnectionGrid.cellHeight

                Control_Icon {
                    id: statusIcon
                    x: 0
                    y: 10
                    width: 50
                    height: 50
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + model.icon
                    controlIconColor: ThemeMan.colorDlgText
                }
                Control_Text {
                    anchors.left: statusIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    y: 10
                    text: String(model.name).toUpperCase()
                    color: ThemeMan.colorDlgText
                    font.family: ThemeMan.fontDlg.family
                    font.pixelSize: 20
                    elide: Text.ElideRight
                }
                Control_Text {
                    anchors.left: statusIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    y: 40
                    height: parent.height - 45
                    text: model.description
                    color: ThemeMan.colorDlgText
                    font.family: ThemeMan.fontDlg.family
                    font.pixelSize: 15
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
