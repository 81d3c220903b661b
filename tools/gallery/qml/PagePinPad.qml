import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        Repeater {
            model: [
                { title: "Fixed length 4, two digits entered", mode: ThemeMan.PIN_INPUT_FIXEDLENGTH, digits: [1, 2] },
                { title: "Any length, three digits entered", mode: ThemeMan.PIN_INPUT_ANYLENGTH, digits: [4, 5, 6] },
                { title: "Any length, empty", mode: ThemeMan.PIN_INPUT_ANYLENGTH, digits: [] }
            ]

            GalleryCard {
                title: modelData.title

                // The lock overlay lays the pad over a light, frosted copy of the view.
                Rectangle {
                    width: parent.width
                    height: 440
                    radius: 4
                    color: "#e9e7e4"

                    Control_PinInputBox {
                        anchors.fill: parent
                        btnSize: 62
                        title: "Enter the PIN of the user"
                        pinInputMode: modelData.mode
                        pinInputLength: 4
                        Component.onCompleted: modelData.digits.forEach(function(digit) { pinBtnClicked(digit) })
                    }
                }
            }
        }
    }
}
