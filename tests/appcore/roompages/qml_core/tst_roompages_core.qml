import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

TestCase {
    id: testCase
    name: "RoomPagesOnCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var roomPage: prefWindow.prefStackConfigVisuRoomDetail
    readonly property var elements: dbman.element_store

    function initTestCase() {
        prefWindow.parent = testCase
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    function elementRequests() {
        return roomFixture.sent.filter(function (request) { return request.request === "element" })
    }

    // A room added through the room page reaches the store and its list only with the core's
    // status: the request leaves with the key unknown to the store, and the save returns once
    // the core has answered.
    function test_addAndRenameRoomThroughCore() {
        var count = elements.model.count()
        prefWindow.adminWizardBaisc(AppCore.PREF_WIZARD_TYPE_ROOM)
        compare(prefWindow.top(), roomPage)
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Workshop")
        entryByTag(roomPage, "roomDetailDescription").emitActionTextinputChanged("Basement")
        prefWindow.toolButton()

        var sent = elementRequests()
        compare(sent.length, 1)
        verify(!sent[0].held, "the store did not hold the room before the core answered")
        compare(appcore.dialogs.length, 0)
        compare(prefWindow.popWizards, 1)
        var room = elements.model.getInstanceByKey(sent[0].key)
        verify(room !== null, "the core's status brought the room")
        compare(room.name, "Workshop")
        compare(room.description, "Basement")
        compare(room.getTypeIndex(), Element.ELEMENT_TYPE_ROOM)
        compare(room.rooms, ["0"])
        compare(elements.model.count(), count + 1)

        // Editing it: the new name, too, comes with the core's status.
        var key = sent[0].key
        roomFixture.clearSent()
        prefWindow.adminWizardAdvanced(key)
        compare(prefWindow.title, "Workshop")
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Hobby room")
        prefWindow.toolButton()
        compare(elementRequests().length, 1)
        compare(elementRequests()[0].key, key)
        tryCompare(elements.model.getInstanceByKey(key), "name", "Hobby room", 10000)
    }
}
