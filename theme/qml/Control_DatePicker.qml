import QtQuick 2.15
import Core.Theme 1.0

// A date, shown as 01/02/2010, or without the year as "1. February".
Control_Picker {
    id: control

    property int day: 1
    property int month: 1
    property int year: 2010
    property bool yearVisible: true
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

    function format() {
        if (yearVisible)
            return _pad(day, 2) + "/" + _pad(month, 2) + "/" + _pad(year, 4)
        return day + ". " + getMonthNameFromNumber(month)
    }

    function getMonthNameFromNumber(monthNumber) {
        var names = [_monthJan, _monthFeb, _monthMar, _monthApr, _monthMay, _monthJun,
                     _monthJul, _monthAug, _monthSep, _monthOct, _monthNov, _monthDec]
        var n = Number(monthNumber)
        return n >= 1 && n <= 12 && n === Math.floor(n) ? names[n - 1] : String(monthNumber)
    }

    function _pad(value, digits) {
        var text = String(value)
        while (text.length < digits)
            text = "0" + text
        return text
    }

    function _pushToTumbler() {
        tumbler.year = year
        tumbler.month = month
        tumbler.day = day
    }

    function _refresh() {
        text = format()
        _pushToTumbler()
    }

    popupMinimumWidth: 320
    popupContentItem: Control_DateTumbler {
        id: tumbler
        showLabel: false
        yearVisible: control.yearVisible
    }

    Component.onCompleted: _refresh()
    onDayChanged: _refresh()
    onMonthChanged: _refresh()
    onYearChanged: _refresh()
    onYearVisibleChanged: text = format()

    Connections {
        target: control._popup
        function onAboutToShow() { control._pushToTumbler() }
    }
    onAccepted: {
        var chosen = { year: tumbler.year, month: tumbler.month, day: tumbler.day }
        year = chosen.year
        month = chosen.month
        day = chosen.day
    }
    onRejected: _pushToTumbler()
}
