import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// An offset before or after sunrise or sunset, shown as +01:30 or -00:15.
Control_Picker {
    id: control

    property int hour: 0
    property int minute: 0
    property int sign: signPositive
    readonly property int signPositive: 0
    readonly property int signNegative: 1

    function format() {
        return (sign === signNegative ? "-" : "+") + _pad(Math.max(0, hour)) + ":" + _pad(Math.max(0, minute))
    }

    function _pad(value) {
        return value < 10 ? "0" + value : String(value)
    }

    function _refresh() {
        signTumbler.currentIndex = sign === signNegative ? 1 : 0
        hourTumbler.currentIndex = Math.max(0, hour)
        minuteTumbler.currentIndex = Math.max(0, minute)
        text = format()
    }

    popupContentItem: Row {
        spacing: 10

        Control_Tumbler {
            id: signTumbler
            objectName: "offsetSign"
            width: 60
            height: 200
            model: ["+", "-"]
        }

        Control_Tumbler {
            id: hourTumbler
            objectName: "offsetHour"
            width: 80
            height: 200
            model: 24
            delegate: Control_Text {
                text: control._pad(modelData)
                height: hourTumbler.delegateHeight
                color: ThemeMan.colorDlgText
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (hourTumbler.visibleItemCount / 2)
            }
        }

        Control_Tumbler {
            id: minuteTumbler
            objectName: "offsetMinute"
            width: 80
            height: 200
            model: 60
            delegate: Control_Text {
                text: control._pad(modelData)
                height: minuteTumbler.delegateHeight
                color: ThemeMan.colorDlgText
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (minuteTumbler.visibleItemCount / 2)
            }
        }
    }

    Component.onCompleted: _refresh()
    onHourChanged: _refresh()
    onMinuteChanged: _refresh()
    onSignChanged: _refresh()

    Connections {
        target: control._popup
        function onAboutToShow() { control._refresh() }
    }
    onAccepted: {
        // All indices are read first: each assignment repositions the tumblers.
        var chosenSign = signTumbler.currentIndex === 1 ? signNegative : signPositive
        var chosenHour = hourTumbler.currentIndex
        var chosenMinute = minuteTumbler.currentIndex
        sign = chosenSign
        hour = chosenHour
        minute = chosenMinute
    }
    onRejected: _refresh()
}
