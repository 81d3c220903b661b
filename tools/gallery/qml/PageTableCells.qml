import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "Rows: arrow, check, selection, disabled"
            pref: true

            Column {
                width: parent.width

                Control_TableSector {
                    title: "Display"
                }

                Control_TableCell {
                    width: parent.width
                    title: "Language"
                    subtitle: "Texts of the interface"
                    arrow: true
                    selected: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Dark"
                    selected: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Start page"
                    selectionControl: true
                    selectionText: "Ground floor"
                    arrow: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Cloud access (disabled)"
                    disabled: true
                    arrow: true
                }
            }
        }

        GalleryCard {
            title: "Switches, input field, thumbnail"
            pref: true

            Column {
                width: parent.width

                Control_TableCell {
                    width: parent.width
                    title: "Full screen"
                    switchControl: true
                    switchChecked: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Follow me"
                    subtitle: "Off"
                    switchControl: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Name"
                    inputFieldControl: true
                    setInputFieldText: "Kitchen"
                    inputFieldPlaceholder: "Room name"
                }

                Control_TableCell {
                    width: parent.width
                    title: "Background"
                    subtitle: "Living room"
                    thumbnailControl: true
                    thumbnailPic: "qrc:/design/backgrounds/0_bkg_Room_living.png"
                    thumbnailFillMode: 1
                }
            }
        }

        GalleryCard {
            title: "Swatch, picture, swiped to EDIT and DELETE"
            pref: true

            Column {
                width: parent.width

                Control_TableCell {
                    width: parent.width
                    title: "blue"
                    leftIconControl: true
                    leftIconPic: "#ffd6deff"
                    selected: true
                }

                Control_TableCell {
                    width: parent.width
                    title: "Kitchen"
                    leftIconControl: true
                    leftIconPic: "qrc:/design/backgrounds/0_bkg_Room_kitchen.png"
                    leftIconFillMode: 1
                }

                Control_TableCell {
                    id: swiped
                    width: parent.width
                    title: "Morning scene"
                    subtitle: "3 steps"
                    editControl: true
                    deleteControl: true
                    arrow: true
                    Component.onCompleted: Qt.callLater(function() { swiped._slideTo(-swiped._buttonsWidth) })
                }
            }
        }
    }
}
