import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// A time of day, shown as 08:05; a negative hour or minute means unset and shows "-".
Control_Picker {
    id: control

    property int hour: 0
    property int minute: 0

    function format() {
        if (hour < 0 || minute < 0)
            return "-"
        return _pad(hour) + ":" + _pad(minute)
    }

    function _pad(value) {
        return value < 10 ? "0" + value : String(value)
    }

    function _refresh() {
        hourTumbler.currentIndex = Math.max(0, hour)
        minuteTumbler.currentIndex = Math.max(0, minute)
        text = format()
    }

    popupContentItem: Row {
        spacing: 0

        Control_Tumbler {
            id: hourTumbler
            width: 100
            height: 200
            model: 24
            delegate: Control_Text {
                text: control._pad(modelData)
                height: hourTumbler.delegateHeight
                color: ThemeMan.colorDlgText
                font.pixelSize: 20
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                rightPadding: 30
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (hourTumbler.visibleItemCount / 2)
            }
        }

        Control_Label {
            width: 20
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            text: ":"
            color: ThemeMan.colorDlgText
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Control_Tumbler {
            id: minuteTumbler
            width: 100
            height: 200
            model: 60
            delegate: Control_Text {
                text: control._pad(modelData)
                height: minuteTumbler.delegateHeight
                color: ThemeMan.colorDlgText
                font.pixelSize: 20
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                leftPadding: 30
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (minuteTumbler.visibleItemCount / 2)
            }
        }
    }

    Component.onCompleted: _refresh()
    onHourChanged: _refresh()
    onMinuteChanged: _refresh()

    Connections {
        target: control._popup
        function onAboutToShow() { control._refresh() }
    }
    onAccepted: {
        // Both indices are read first: each assignment repositions the tumblers.
        var chosenHour = hourTumbler.currentIndex
        var chosenMinute = minuteTumbler.currentIndex
        hour = chosenHour
        minute = chosenMinute
    }
    onRejected: _refresh()
}
