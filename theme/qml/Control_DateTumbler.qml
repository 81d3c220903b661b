import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// Day, month and (optionally) year tumblers under a label; the day list follows the month and,
// for February, the year.
GridLayout {
    id: control

    property bool showLabel: true
    property string label: qsTr("Label")
    property bool yearVisible: false
    property int day: 1
    property int month: 1
    property int year: 2010
    property string _monthJan: qsTr("January")
    property string _monthFeb: qsTr("February")
    property string _monthMar: qsTr("March")
    property string _monthApr: qsTr("April")
    property string _monthMay: qsTr("May")
    property string _monthJun: qsTr("June")
    property string _monthJul: qsTr("July")
    property string _monthAug: qsTr("August")
    property string _monthSep: qsTr("September")
    property string _monthOct: qsTr("October")
    property string _monthNov: qsTr("November")
    property string _monthDec: qsTr("December")

    readonly property bool _portrait: ThemeMan.pageColumns < 2
    readonly property int _firstYear: 2000
    // Filled by _refreshDays, not bound: a new list would reset the day tumbler behind our back.
    property var _days: []
    readonly property var _monthNames: createMonths().map(getMonthNameFromNumber)
    readonly property var _years: createYears()
    property bool _syncing: false
    readonly property alias _dayTumbler: dayTumbler
    readonly property alias _monthTumbler: monthTumbler
    readonly property alias _yearTumbler: yearTumbler

    function createRange(endInclusive) {
        var range = []
        for (var i = 1; i <= endInclusive; ++i)
            range.push(i)
        return range
    }

    function createDays() {
        return createRange(_daysInMonth(month, year))
    }

    function createMonths() {
        return createRange(12)
    }

    function createYears() {
        var years = []
        for (var y = _firstYear; y <= 2099; ++y)
            years.push(y)
        return years
    }

    function getMonthNameFromNumber(monthNumber) {
        var names = [_monthJan, _monthFeb, _monthMar, _monthApr, _monthMay, _monthJun,
                     _monthJul, _monthAug, _monthSep, _monthOct, _monthNov, _monthDec]
        var n = Number(monthNumber)
        return n >= 1 && n <= 12 && n === Math.floor(n) ? names[n - 1] : String(monthNumber)
    }

    function isLeapYear(year) {
        return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0
    }

    function _daysInMonth(month, year) {
        switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30
        case 2:
            return isLeapYear(year) ? 29 : 28
        default:
            return 31
        }
    }

    // Rebuilds the day list when the month or year changes its length, keeping the day inside it.
    function _refreshDays() {
        var count = _daysInMonth(month, year)
        if (_days.length !== count) {
            _syncing = true
            _days = createRange(count)
            _syncing = false
        }
        if (day > count)
            day = count
        _syncTumblers()
    }

    function _syncTumblers() {
        _syncing = true
        dayTumbler.currentIndex = Math.max(0, Math.min(_days.length, day) - 1)
        monthTumbler.currentIndex = Math.max(0, Math.min(12, month) - 1)
        yearTumbler.currentIndex = Math.max(0, Math.min(_years.length - 1, year - _firstYear))
        _syncing = false
    }

    columns: _portrait ? (yearVisible ? 3 : 2) : (showLabel ? 1 : 0) + (yearVisible ? 3 : 2)
    columnSpacing: 20
    rowSpacing: 0

    Component.onCompleted: _refreshDays()
    onDayChanged: _syncTumblers()
    onMonthChanged: _refreshDays()
    onYearChanged: _refreshDays()

    Control_Label {
        objectName: "dateLabel"
        visible: control.showLabel
        Layout.columnSpan: control._portrait ? control.columns : 1
        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
        text: control.label
        color: ThemeMan.colorDlgText
        font.bold: !control._portrait
        font.pixelSize: control._portrait ? 18 : 20
        horizontalAlignment: Text.AlignHCenter
    }

    Control_Tumbler {
        id: dayTumbler
        Layout.preferredWidth: 60
        Layout.preferredHeight: 180
        model: control._days
        onCurrentIndexChanged: {
            if (!control._syncing && currentIndex >= 0)
                control.day = currentIndex + 1
        }
    }

    Control_Tumbler {
        id: monthTumbler
        Layout.preferredWidth: 150
        Layout.preferredHeight: 180
        model: control._monthNames
        onCurrentIndexChanged: {
            if (!control._syncing && currentIndex >= 0)
                control.month = currentIndex + 1
        }
    }

    Control_Tumbler {
        id: yearTumbler
        visible: control.yearVisible
        Layout.preferredWidth: 80
        Layout.preferredHeight: 180
        model: control._years
        onCurrentIndexChanged: {
            if (!control._syncing && currentIndex >= 0)
                control.year = control._firstYear + currentIndex
        }
    }
}
