import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0

TestCase {
    id: testCase
    name: "UserPagesCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var usersPage: prefWindow.prefStackConfigAuthUsers
    readonly property var editor: prefWindow.prefStackConfigAuthUserDetail
    readonly property var store: dbman.user_store

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    function shownNames() {
        var names = []
        var filter = usersPage.mainListFilter
        for (var row = 0; row < filter.rowCount(); ++row)
            names.push(store.getLocalizedUserName(filter.data(filter.index(row, 0), 261)))
        return names
    }

    function initTestCase() {
        prefWindow.parent = testCase
        prefWindow.reset()
        appcore.reset()
    }

    function test_newUserWithPin() {
        prefWindow.prefStackPush("PrefStack_Config_Auth")
        prefWindow.prefStackPush("PrefStack_Config_Auth_Users")
        var before = shownNames()
        verify(before.length >= 2)
        prefWindow.addItem()
        compare(prefWindow.top(), editor)
        entryByTag(editor, "name_input").emitActionTextinputChanged("Core Guest")
        entryByTag(editor, "pin_input").emitActionTextinputChanged("48213975")
        entryByTag(editor, "pin_repeat").emitActionTextinputChanged("48213975")
        var hash = dbman.createStringHash("48213975")
        verify(hash !== "")
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0)
        compare(prefWindow.top(), usersPage)
        // The row comes with the core's answer, not with the save.
        compare(shownNames(), before)
        tryVerify(function () { return shownNames().indexOf("Core Guest") >= 0 }, 10000)
        compare(shownNames().length, before.length + 1)

        // The request and the core's status carry the hash; the digits never cross the broker.
        var topics = wireLog.topicsWith(hash)
        verify(topics.some(function (topic) { return topic.indexOf("request") >= 0 }), JSON.stringify(topics))
        verify(topics.some(function (topic) { return topic.indexOf("status") >= 0 }), JSON.stringify(topics))
        compare(wireLog.topicsWith("48213975"), [])
        verify(wireLog.count() > 0)
    }
}
