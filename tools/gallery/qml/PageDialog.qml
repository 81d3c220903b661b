import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    id: pageRoot

    property alias flickable: page
    readonly property bool scrollShots: false

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "Behind the dialog"

            Control_LblBordered {
                width: parent.width
                text: "Kitchen"
            }
        }
    }

    Control_Dialog {
        id: dialog
        title: "Delete room"
        modal: true
        dim: true
        standardButtons: Dialog.Yes | Dialog.No

        Control_Label {
            width: dialog.availableWidth
            text: "Delete the room \u201cKitchen\u201d with its four elements? This cannot be undone."
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgText
            wrapMode: Text.WordWrap
        }

        Component.onCompleted: open()
    }
}
