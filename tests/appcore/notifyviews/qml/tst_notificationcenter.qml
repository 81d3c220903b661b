import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0

// The notification centre over the real notification store: filters, the
// newest-first list, read requests, and the two actions on all notifications.
TestCase {
    id: testCase
    name: "NotificationCenter"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    readonly property var system: [
        { key: "1700000100", name: "6001", verbosity: "info", message: "", datetime: "2026-12-17T08:00:00", read: true },
        { key: "1700000300", name: "1003", verbosity: "alarm", message: "", args: ["1.1.1"],
          datetime: "2026-12-17T09:30:00", read: false }
    ]
    readonly property var user: [
        { key: "1700000200", name: "Window", verbosity: "warning", message: "<b>Window</b> open & raining",
          datetime: "2026-12-17T09:00:00", read: false },
        { key: "1700000400", name: "Door", verbosity: "alarm", message: "Front door open",
          datetime: "2026-12-17T10:00:00", read: true }
    ]


    property int _columns: 0

    function initTestCase() {
        _columns = ThemeMan.pageColumns
    }

    function init() {
        appcore.reset()
        ThemeMan.pageColumns = _columns
        notifyFixture.setUser("99", -1)
        notifyFixture.setNotifications(system, user)
    }

    function cleanupTestCase() {
        ThemeMan.pageColumns = _columns
        notifyFixture.setNotifications([], [])
        notifyFixture.setUser("0", 0)
    }

    function openCentre(columns) {
        ThemeMan.pageColumns = columns
        var component = Qt.createComponent("qrc:/NotificationCenter.qml")
        verify(component.status === Component.Ready, component.errorString())
        var centre = createTemporaryObject(component, testCase)
        verify(centre)
        centre.open()
        tryCompare(centre, "opened", true)
        return centre
    }

    // Records a signal's arguments; the store's signals carry const references, which
    // SignalSpy cannot count.
    function recorder(target, signalName) {
        var calls = []
        var handler = function () { calls.push(Array.prototype.slice.call(arguments)) }
        target[signalName].connect(handler)
        _connections.push({ target: target, signalName: signalName, handler: handler })
        return calls
    }

    property var _connections: []

    function cleanup() {
        for (var i = 0; i < _connections.length; ++i)
            _connections[i].target[_connections[i].signalName].disconnect(_connections[i].handler)
        _connections = []
    }

    function findAll(item, name, found) {
        found = found || []
        if (!item)
            return found
        if (item.objectName === name && item.visible)
            found.push(item)
        var children = item.children
        for (var i = 0; i < children.length; ++i)
            findAll(children[i], name, found)
        return found
    }

    // The rows as shown, top to bottom.
    function rows(centre) {
        centre.list.forceLayout()
        var found = findAll(centre.list.contentItem, "notificationRow")
        found.sort(function (a, b) { return a.y - b.y })
        return found
    }

    function messages(centre) {
        return rows(centre).map(function (row) { return findChild(row, "rowMessage").text })
    }

    function button(centre, key) {
        var wide = ThemeMan.pageColumns > 1
        if (!wide) {
            centre.burgerMenu.open()
            tryCompare(centre.burgerMenu, "opened", true)
        }
        var found = findAll(wide ? centre.contentItem : centre.burgerMenu.contentItem,
                            (wide ? "headerBtn_" : "drawerBtn_") + key)
        compare(found.length, 1, key)
        return found[0]
    }

    function press(centre, key) {
        var target = button(centre, key)
        mouseClick(target)
        if (ThemeMan.pageColumns <= 1)
            tryCompare(centre.burgerMenu, "visible", false)
    }

    function test_newestFirstWithLocalizedTexts() {
        var centre = openCentre(2)
        var shown = messages(centre)
        compare(shown.length, 4)
        compare(shown[0], "Front door open")
        verify(shown[1].indexOf("1.1.1") >= 0, shown[1])
        compare(shown[2], "<b>Window</b> open & raining")
        // A text from outside is shown as it stands, never as markup.
        var row = rows(centre)[2]
        compare(findChild(row, "rowMessage").textFormat, Text.PlainText)
        // Unread rows stand out.
        compare(findChild(rows(centre)[0], "rowMessage").font.bold, false)
        compare(findChild(rows(centre)[1], "rowMessage").font.bold, true)
    }

    // In each group a second button replaces the first; pressing the checked one shows all again.
    function test_filtersExclusiveWithinGroup_data() {
        var rowsOf = [
            { group: "verbosity", first: "warning", second: "alarm", other: "info", shown: ["Front door open", "1.1.1"] },
            { group: "type", first: "user", second: "system", other: "", shown: ["1.1.1", "1.0.22"] },
            { group: "read", first: "read", second: "unread", other: "", shown: ["1.1.1", "Window"] }
        ]
        var data = []
        for (var columns = 1; columns <= 2; ++columns) {
            for (var i = 0; i < rowsOf.length; ++i) {
                var entry = JSON.parse(JSON.stringify(rowsOf[i]))
                entry.tag = rowsOf[i].group + (columns > 1 ? ", header" : ", drawer")
                entry.columns = columns
                data.push(entry)
            }
        }
        return data
    }

    function test_filtersExclusiveWithinGroup(data) {
        var centre = openCentre(data.columns)
        press(centre, data.first)
        verify(centre._checked(data.first))
        press(centre, data.second)
        verify(centre._checked(data.second))
        verify(!centre._checked(data.first), "the first of the group is unchecked")
        if (data.other !== "")
            verify(!centre._checked(data.other))
        verify(button(centre, data.second).checked)
        verify(!button(centre, data.first).checked)
        if (ThemeMan.pageColumns <= 1)
            centre.burgerMenu.close()
        var shown = messages(centre)
        compare(shown.length, data.shown.length, JSON.stringify(shown))
        for (var i = 0; i < data.shown.length; ++i)
            verify(shown[i].indexOf(data.shown[i]) >= 0, shown[i] + " / " + data.shown[i])
        press(centre, data.second)
        verify(!centre._checked(data.second))
        compare(messages(centre).length, 4)
    }

    // The row asks the core for the opposite flag and stays as it is until the new list comes.
    function test_rowClickAsksToggleRead_data() {
        return [
            { tag: "unread system row", row: 1, signalName: "rtSystemNotificationSetRead", key: "1700000300", read: true },
            { tag: "read user row", row: 0, signalName: "rtUserNotificationSetRead", key: "1700000400", read: false }
        ]
    }

    function test_rowClickAsksToggleRead(data) {
        var centre = openCentre(2)
        var asked = recorder(dbman.notify_store, data.signalName)
        var row = rows(centre)[data.row]
        var before = row.isRead
        mouseClick(row)
        compare(asked, [[data.key, data.read]])
        compare(rows(centre)[data.row].isRead, before)
    }

    function test_markAllReadAsksForEveryRow() {
        var centre = openCentre(2)
        var systemAsked = recorder(dbman.notify_store, "rtSystemNotificationSetRead")
        var userAsked = recorder(dbman.notify_store, "rtUserNotificationSetRead")
        press(centre, "readall")
        compare(systemAsked.length, 2)
        compare(userAsked.length, 2)
        compare(appcore.dialogs.length, 0)
    }

    function test_deleteAllAsksYesNoFirst_data() {
        return [ { tag: "no", answer: false, cleared: 0 }, { tag: "yes", answer: true, cleared: 1 } ]
    }

    function test_deleteAllAsksYesNoFirst(data) {
        var centre = openCentre(1)
        var cleared = recorder(dbman, "rtNotificationsClear")
        press(centre, "deleteall")
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].buttons, 16384 | 65536)
        compare(cleared.length, 0, "nothing is deleted before the answer")
        appcore.answerLast(data.answer)
        compare(cleared, data.cleared ? [[true, true]] : [])
    }

    function test_deleteAllNeedsTheAdministrator() {
        notifyFixture.setUser("5", 3 | 0x10)
        var centre = openCentre(2)
        var cleared = recorder(dbman, "rtNotificationsClear")
        press(centre, "deleteall")
        appcore.answerLast(true)
        compare(cleared.length, 0)
    }

    function test_dateFormatFollowsRowWidth_data() {
        return [ { tag: "wide", columns: 2, width: 1280, long: true }, { tag: "narrow", columns: 1, width: 300, long: false } ]
    }

    function test_dateFormatFollowsRowWidth(data) {
        var centre = openCentre(data.columns)
        centre.width = data.width
        var date = findChild(rows(centre)[0], "rowDate")
        var when = new Date(2026, 11, 17, 10, 0, 0)
        var locale = Qt.locale(appcore.appLang)
        var time = when.toLocaleTimeString(locale, Locale.ShortFormat)
        var day = when.toLocaleDateString(locale, data.long ? Locale.LongFormat : Locale.ShortFormat)
        tryCompare(date, "text", day + " " + time)
        compare(date.width > 300, data.long)
    }

    function test_emptyListSaysSo() {
        notifyFixture.setNotifications([], [])
        var centre = openCentre(2)
        compare(centre.list.count, 0)
        verify(findChild(centre.contentItem, "notificationEmpty").visible)
    }
}
