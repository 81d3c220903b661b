import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// Pickers, the message dialog and the disclaimer.
TestCase {
    id: testCase
    name: "ControlsPickers"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: dateTumblerComponent
        Control_DateTumbler {
        }
    }

    Component {
        id: pickerComponent
        Control_Picker {
            width: 200
            height: 40
            model: ["alpha", "beta", "gamma"]
        }
    }

    Component {
        id: datePickerComponent
        Control_DatePicker {
        }
    }

    Component {
        id: timePickerComponent
        Control_TimePicker {
        }
    }

    Component {
        id: offsetPickerComponent
        Control_TimeOffsetPicker {
        }
    }

    Component {
        id: rangePickerComponent
        Control_DateFromUntilPicker {
            beginDay: 1
            beginMonth: 3
            endDay: 30
            endMonth: 9
        }
    }

    Component {
        id: dialogComponent
        Control_Dialog {
            Label {
                text: "Delete the room?"
            }
        }
    }

    Component {
        id: disclaimerComponent
        Control_Disclaimer {
            title: "Update"
            message: "A new version is ready."
            url: "https://example.org/release"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_daysOfMonth_data() {
        return [
            { tag: "February of 2024", year: 2024, month: 2, days: 29 },
            { tag: "February of 2000", year: 2000, month: 2, days: 29 },
            { tag: "February of 2023", year: 2023, month: 2, days: 28 },
            { tag: "February of 2100", year: 2100, month: 2, days: 28 },
            { tag: "April", year: 2023, month: 4, days: 30 },
            { tag: "December", year: 2023, month: 12, days: 31 },
        ]
    }

    function test_daysOfMonth(data) {
        var tumbler = createTemporaryObject(dateTumblerComponent, testCase, { year: data.year, month: data.month })
        compare(tumbler.createDays().length, data.days)
        compare(tumbler._dayTumbler.count, data.days)
    }

    function test_monthChangeClampsDay() {
        var tumbler = createTemporaryObject(dateTumblerComponent, testCase, { day: 31, month: 1, year: 2023 })
        compare(tumbler._dayTumbler.currentIndex, 30)
        tumbler._monthTumbler.currentIndex = 3
        compare(tumbler.month, 4)
        compare(tumbler.day, 30)
        compare(tumbler._dayTumbler.count, 30)
        compare(tumbler._dayTumbler.currentIndex, 29)
        // Leaving a leap year on 29 February falls back to the 28th.
        tumbler.month = 2
        tumbler.year = 2024
        tumbler.day = 29
        tumbler._yearTumbler.currentIndex = 23
        compare(tumbler.year, 2023)
        compare(tumbler.day, 28)
    }

    function test_dateFormat_data() {
        return [
            { tag: "with the year", yearVisible: true, text: "01/02/2010" },
            { tag: "without the year", yearVisible: false, text: "1. February" },
        ]
    }

    function test_dateFormat(data) {
        var picker = createTemporaryObject(datePickerComponent, testCase,
                                           { day: 1, month: 2, year: 2010, yearVisible: data.yearVisible })
        compare(picker.format(), data.text)
        compare(picker.text, data.text)
        compare(picker.getMonthNameFromNumber(13), "13")
    }

    function test_datePickerAcceptAndReject() {
        var picker = createTemporaryObject(datePickerComponent, testCase, { day: 1, month: 2, year: 2010 })
        var tumbler = picker.popupContentItem
        picker._popup.open()
        tumbler.day = 24
        tumbler.month = 12
        picker._popup.reject()
        compare(picker.text, "01/02/2010")
        compare(tumbler.day, 1)
        compare(tumbler.month, 2)
        picker._popup.open()
        tumbler.month = 12
        tumbler.day = 24
        tumbler.year = 2024
        picker._popup.accept()
        compare(picker.text, "24/12/2024")
    }

    function test_timeFormat_data() {
        return [
            { tag: "a time", hour: 8, minute: 5, text: "08:05" },
            { tag: "no hour", hour: -1, minute: 5, text: "-" },
            { tag: "no minute", hour: 8, minute: -1, text: "-" },
        ]
    }

    function test_timeFormat(data) {
        var picker = createTemporaryObject(timePickerComponent, testCase, { hour: data.hour, minute: data.minute })
        compare(picker.text, data.text)
    }

    function test_timePickerAccept() {
        var picker = createTemporaryObject(timePickerComponent, testCase, { hour: 8, minute: 5 })
        picker._popup.open()
        var row = picker.popupContentItem
        row.children[0].currentIndex = 21
        row.children[2].currentIndex = 45
        picker._popup.accept()
        compare(picker.text, "21:45")
    }

    function test_offsetFormat_data() {
        return [
            { tag: "after", sign: 0, hour: 0, minute: 15, text: "+00:15" },
            { tag: "before", sign: 1, hour: 1, minute: 30, text: "-01:30" },
        ]
    }

    function test_offsetFormat(data) {
        var picker = createTemporaryObject(offsetPickerComponent, testCase,
                                           { sign: data.sign, hour: data.hour, minute: data.minute })
        compare(picker.text, data.text)
        picker._popup.open()
        compare(picker.popupContentItem.children[0].currentIndex, data.sign)
        picker._popup.reject()
    }

    // One notch of the wheel over a tumbler of an open picker moves it one entry in the wheel's
    // direction, round the ends of the list, whether the list wraps when spun or not.
    function test_wheelStepsTumbler_data() {
        return [
            { tag: "picker", component: pickerComponent, tumbler: "", count: 3 },
            { tag: "offset sign", component: offsetPickerComponent, tumbler: 0, count: 2 },
            { tag: "offset hours", component: offsetPickerComponent, tumbler: 1, count: 24 },
            { tag: "offset minutes", component: offsetPickerComponent, tumbler: 2, count: 60 },
            { tag: "time hours", component: timePickerComponent, tumbler: 0, count: 24 },
            { tag: "time minutes", component: timePickerComponent, tumbler: 2, count: 60 },
            { tag: "date day", component: datePickerComponent, tumbler: "_dayTumbler", count: 31 },
            { tag: "date month", component: datePickerComponent, tumbler: "_monthTumbler", count: 12 },
        ]
    }

    function test_wheelStepsTumbler(data) {
        var picker = createTemporaryObject(data.component, testCase)
        mouseClick(picker)
        tryCompare(picker._popup, "opened", true)
        var content = picker.popupContentItem
        var tumbler = data.tumbler === "" ? content
                    : typeof data.tumbler === "number" ? content.children[data.tumbler] : content[data.tumbler]
        waitForRendering(tumbler)
        compare(tumbler.count, data.count)
        compare(tumbler.currentIndex, 0)
        var x = tumbler.width / 2
        var y = tumbler.height / 2
        mouseWheel(tumbler, x, y, 0, -120)
        compare(tumbler.currentIndex, 1, "a notch down shows the next entry")
        mouseWheel(tumbler, x, y, 0, 120)
        compare(tumbler.currentIndex, 0, "a notch up shows the one before")
        mouseWheel(tumbler, x, y, 0, 120)
        compare(tumbler.currentIndex, data.count - 1, "up from the first entry comes the last")
        mouseWheel(tumbler, x, y, 0, -120)
        compare(tumbler.currentIndex, 0, "down from the last entry comes the first")
        picker._popup.reject()
    }

    // Moving one end of the range past the other drags the other along.
    function test_rangeEndsFollow_data() {
        return [
            { tag: "begin past the end", move: "_from", day: 15, month: 10, text: "15/10 - 15/10" },
            { tag: "end before the begin", move: "_until", day: 15, month: 1, text: "15/01 - 15/01" },
            { tag: "inside the range", move: "_from", day: 15, month: 4, text: "15/04 - 30/09" },
        ]
    }

    function test_rangeEndsFollow(data) {
        var picker = createTemporaryObject(rangePickerComponent, testCase)
        compare(picker.text, "01/03 - 30/09")
        picker._popup.open()
        picker[data.move].day = data.day
        picker[data.move].month = data.month
        verify(picker.checkValues())
        picker._popup.accept()
        compare(picker.text, data.text)
    }

    function test_rangeRejectRestores() {
        var picker = createTemporaryObject(rangePickerComponent, testCase)
        picker._popup.open()
        picker._from.month = 11
        compare(picker._until.month, 11)
        picker._popup.reject()
        compare(picker.text, "01/03 - 30/09")
        compare(picker._from.month, 3)
        compare(picker._until.month, 9)
        compare(picker._until.day, 30)
    }

    function test_pickerAcceptCopiesRejectRestores() {
        var picker = createTemporaryObject(pickerComponent, testCase, { currentIndex: 1 })
        var accepted = spy(picker, "accepted")
        var rejected = spy(picker, "rejected")
        compare(picker.text, "beta")
        mouseClick(picker)
        tryCompare(picker._popup, "opened", true)
        var tumbler = picker.popupContentItem
        compare(tumbler.currentIndex, 1)

        tumbler.currentIndex = 2
        picker._popup.reject()
        compare(rejected.count, 1)
        compare(picker.currentIndex, 1)
        compare(tumbler.currentIndex, 1)
        compare(picker.text, "beta")

        picker._popup.open()
        tumbler.currentIndex = 2
        picker._popup.accept()
        compare(accepted.count, 1)
        compare(picker.currentIndex, 2)
        compare(picker.text, "gamma")
    }

    function test_dialogYesNo() {
        var dialog = createTemporaryObject(dialogComponent, testCase,
                                           { title: "Question", standardButtons: Dialog.Yes | Dialog.No })
        dialog.open()
        tryCompare(dialog, "opened", true)
        var yes = findChild(dialog.footer, "dlgBtnYes")
        var no = findChild(dialog.footer, "dlgBtnNo")
        verify(yes.visible && no.visible)
        verify(!findChild(dialog.footer, "dlgBtnOk").visible)
        verify(yes.width > 0)
        compare(yes.width, no.width)
        verify(findChild(dialog.footer, "dlgTimestamp").visible)
        verify(/^\d\d:\d\d - \d\d\.\d\d\.\d{4}$/.test(findChild(dialog.footer, "dlgTimestamp").text))

        dialog.disableAcceptBtn = true
        verify(!yes.enabled)
        verify(no.enabled)
        var rejected = spy(dialog, "rejected")
        mouseClick(no)
        compare(rejected.count, 1)
    }

    function test_dialogTimestampNeedsTitle() {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        verify(!findChild(dialog.footer, "dlgTimestamp").visible)
        dialog.title = "Info"
        verify(findChild(dialog.footer, "dlgTimestamp").visible)
        dialog.forceTimestampHidden = true
        verify(!findChild(dialog.footer, "dlgTimestamp").visible)
    }

    function test_disclaimerReportsSwitch() {
        var disclaimer = createTemporaryObject(disclaimerComponent, testCase, { checked: true })
        var accept = spy(disclaimer, "accept")
        disclaimer.open()
        tryCompare(disclaimer, "opened", true)
        var row = findChild(disclaimer.contentItem, "disclaimerSwitch")
        mouseClick(findChild(row, "cellSwitch"))
        compare(disclaimer.checked, false)
        compare(accept.count, 0)
        mouseClick(findChild(disclaimer.contentItem, "disclaimerConfirm"))
        tryCompare(accept, "count", 1)
        compare(accept.signalArguments[0][0], false)
    }

    // Only an https address leaves the program.
    function test_disclaimerOpensOnlyHttps_data() {
        return [
            { tag: "https", url: "https://example.org/release", openable: true },
            { tag: "upper-case scheme", url: "HTTPS://EXAMPLE.ORG", openable: true },
            { tag: "http", url: "http://example.org", openable: false },
            { tag: "file", url: "file:///etc/passwd", openable: false },
            { tag: "javascript", url: "javascript:alert(1)", openable: false },
            { tag: "scheme without a host", url: "https://", openable: false },
            { tag: "empty", url: "", openable: false },
        ]
    }

    function test_disclaimerOpensOnlyHttps(data) {
        var disclaimer = createTemporaryObject(disclaimerComponent, testCase, { url: data.url })
        compare(disclaimer._isOpenableUrl(disclaimer.url), data.openable)
        if (!data.openable) {
            ignoreWarning(/not opening a link/)
            compare(disclaimer._openUrl(), false)
        }
    }
}
