import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// The validity range of a schedule, day and month of its begin and end, shown as 01/03 - 30/09.
// With ensureSameYear the range stays inside one calendar year: moving one end past the other
// drags the other along.
Control_Picker {
    id: control

    property int beginDay: 1
    property int beginMonth: 1
    property int endDay: 1
    property int endMonth: 1
    property bool ensureSameYear: true

    readonly property alias _from: fromTumbler
    readonly property alias _until: untilTumbler
    property bool _syncing: false
    readonly property var _root: typeof appcore !== "undefined" && appcore && typeof appcore.getRoot === "function"
                                 ? appcore.getRoot() : null
    readonly property real _rootWidth: _root ? _root.width : _popup._parentWidth
    readonly property real _rootHeight: _root ? _root.height : _popup._parentHeight
    readonly property bool _portrait: ThemeMan.pageColumns < 2

    // The end moves to the begin.
    function fixBegin() {
        _syncing = true
        untilTumbler.month = fromTumbler.month
        untilTumbler.day = fromTumbler.day
        _syncing = false
    }

    // The begin moves to the end.
    function fixEnd() {
        _syncing = true
        fromTumbler.month = untilTumbler.month
        fromTumbler.day = untilTumbler.day
        _syncing = false
    }

    function checkValues() {
        return fromTumbler.month < untilTumbler.month
               || (fromTumbler.month === untilTumbler.month && fromTumbler.day <= untilTumbler.day)
    }

    function format() {
        return _pad(beginDay) + "/" + _pad(beginMonth) + " - " + _pad(endDay) + "/" + _pad(endMonth)
    }

    function _pad(value) {
        return value < 10 ? "0" + value : String(value)
    }

    function _pushToTumblers() {
        _syncing = true
        fromTumbler.month = beginMonth
        fromTumbler.day = beginDay
        untilTumbler.month = endMonth
        untilTumbler.day = endDay
        _syncing = false
    }

    function _beginMoved() {
        if (!_syncing && ensureSameYear && !checkValues())
            fixBegin()
    }

    function _endMoved() {
        if (!_syncing && ensureSameYear && !checkValues())
            fixEnd()
    }

    function _refresh() {
        text = format()
        _pushToTumblers()
    }

    popupWidth: Math.min(700, _rootWidth)
    popupHeight: Math.max(0, Math.min(_popup.implicitHeight,
                                      _rootHeight - ThemeMan.offsetMainTop - ThemeMan.offsetMainBottom - 20))

    popupContentItem: GridLayout {
        flow: control._portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columns: control._portrait ? 1 : 3
        rows: control._portrait ? 4 : 2
        columnSpacing: 10
        rowSpacing: 10

        Control_Label {
            Layout.columnSpan: control._portrait ? 1 : 3
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Valid", "Validity range label")
            color: ThemeMan.colorDlgText
            font.bold: true
            font.pixelSize: 20
        }

        Control_DateTumbler {
            id: fromTumbler
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("From:")
            // A leap year, so that 29 February can begin or end a range.
            year: 2000
            onDayChanged: control._beginMoved()
            onMonthChanged: control._beginMoved()
        }

        Rectangle {
            visible: !control._portrait
            Layout.fillHeight: true
            Layout.topMargin: 15
            Layout.bottomMargin: 15
            implicitWidth: 2
            color: ThemeMan.colorDlgText
            opacity: 0.5
        }

        Control_DateTumbler {
            id: untilTumbler
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("Until:")
            year: 2000
            onDayChanged: control._endMoved()
            onMonthChanged: control._endMoved()
        }
    }

    Component.onCompleted: _refresh()
    onBeginDayChanged: _refresh()
    onBeginMonthChanged: _refresh()
    onEndDayChanged: _refresh()
    onEndMonthChanged: _refresh()

    Connections {
        target: control._popup
        function onAboutToShow() { control._pushToTumblers() }
    }

    onAccepted: {
        var chosen = [fromTumbler.day, fromTumbler.month, untilTumbler.day, untilTumbler.month]
        beginDay = chosen[0]
        beginMonth = chosen[1]
        endDay = chosen[2]
        endMonth = chosen[3]
    }
    onRejected: _pushToTumblers()
}
