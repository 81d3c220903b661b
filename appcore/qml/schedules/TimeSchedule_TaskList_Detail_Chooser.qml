import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// When a task runs: at a clock time, or at sunrise or sunset with an offset.
Column {
    id: _chooser
    objectName: "taskChooser"

    property int taskChoice: 0
    property int hour: 0
    property int minute: 0
    property int minOffset: 0
    property bool astroEnable: false
    property var _typeLabels: _labels()
    property alias typePicker: _type
    property alias clockPicker: _clock
    property alias offsetPicker: _offset

    spacing: 8

    function _labels() {
        return [qsTr("clock", "TimeSchedule_TaskList_Detail_Chooser: Type clock"),
                qsTr("sunrise", "TimeSchedule_TaskList_Detail_Chooser: Type sunrise"),
                qsTr("sunset", "TimeSchedule_TaskList_Detail_Chooser: Type sunset")]
    }

    // An offset o shows as its sign, floor(|o| / 60) hours and the rest in minutes.
    function _showOffset() {
        var magnitude = Math.abs(minOffset)
        var hours = Math.floor(magnitude / 60)
        _offset.sign = minOffset < 0 ? _offset.signNegative : _offset.signPositive
        _offset.hour = hours
        _offset.minute = Math.max(magnitude - hours * 60, 0)
    }

    onMinOffsetChanged: _showOffset()
    Component.onCompleted: _showOffset()

    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onLanguageChanged() { _chooser._typeLabels = _chooser._labels() }
    }

    Control_Label {
        color: ThemeMan.colorListEntryText
        text: qsTr("Time", "Time label (clock, sunrise, sunset)")
        visible: _chooser.astroEnable
    }
    Control_Picker {
        id: _type
        objectName: "timeTypePicker"
        width: parent.width
        height: 50
        visible: _chooser.astroEnable
        model: _chooser._typeLabels
        currentIndex: _chooser.taskChoice
        onAccepted: {
            _chooser.taskChoice = currentIndex
            currentIndex = Qt.binding(function() { return _chooser.taskChoice })
        }
        onRejected: currentIndex = Qt.binding(function() { return _chooser.taskChoice })
    }
    Control_TimePicker {
        id: _clock
        objectName: "clockPicker"
        width: parent.width
        height: 50
        visible: _chooser.taskChoice === 0
        hour: _chooser.hour
        minute: _chooser.minute
        onAccepted: {
            var chosenHour = hour
            var chosenMinute = minute
            _chooser.hour = chosenHour
            _chooser.minute = chosenMinute
            hour = Qt.binding(function() { return _chooser.hour })
            minute = Qt.binding(function() { return _chooser.minute })
        }
    }
    Row {
        visible: _chooser.taskChoice !== 0
        width: parent.width
        spacing: 8
        Control_TimeOffsetPicker {
            id: _offset
            objectName: "offsetPicker"
            width: parent.width - _unit.width - parent.spacing
            height: 50
            onAccepted: {
                var minutes = hour * 60 + minute
                _chooser.minOffset = sign === signNegative ? -minutes : minutes
            }
        }
        Control_Label {
            id: _unit
            color: ThemeMan.colorListEntryText
            width: 40
            height: 50
            verticalAlignment: Text.AlignVCenter
            text: qsTr("hr", "TimeSchedule_TaskList_Detail_Chooser: astroclock offset hours unit")
        }
    }
}
