import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page
    readonly property bool scrollShots: false

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "Pickers"

            Control_Picker {
                width: parent.width
                model: ["Ground floor", "First floor", "Garden"]
                currentIndex: 1
            }

            Control_DatePicker {
                width: parent.width
                day: 24
                month: 12
                year: 2024
            }

            Control_TimePicker {
                width: parent.width
                hour: 8
                minute: 5
            }

            Control_TimeOffsetPicker {
                width: parent.width
                sign: signNegative
                hour: 0
                minute: 30
            }

            Control_DateFromUntilPicker {
                id: range
                width: parent.width
                beginDay: 1
                beginMonth: 3
                endDay: 30
                endMonth: 9
                Component.onCompleted: _popup.open()
            }
        }
    }
}
