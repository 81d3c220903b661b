import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Elements 1.0

// The room tile over rooms of a real element store (stripFixtures), with a
// recording application object (appcore).
TestCase {
    id: testCase
    name: "RoomTile"
    width: 600
    height: 400
    visible: true
    when: windowShown

    readonly property int admin: 0xFFFF
    readonly property int operator: 3

    readonly property Component tileComponent: Qt.createComponent("qrc:/Rendering_Room.qml")

    function makeTile(key, clone) {
        verify(tileComponent.status === Component.Ready, tileComponent.errorString())
        var tile = createTemporaryObject(tileComponent, testCase, { width: 400, height: 300 })
        verify(tile, "the tile is made")
        tile.pageClone = clone === true
        tile.element = stripFixtures.element(key)
        return tile
    }

    function init() {
        appcore.reset()
        stripFixtures.resetRoom("1")
        stripFixtures.setUser("3", operator)
    }

    function cleanupTestCase() {
        stripFixtures.setUser("0", 0)
    }

    // Who sees a room's tile: hidden rooms are for an administrator at the
    // desktop, half transparent.
    function test_visibility_data() {
        return [
            { tag: "hidden room, desktop administrator", clone: false, mode: 0, shown: false, perm: admin, panel: false, visible: true, opacity: 0.5 },
            { tag: "hidden room, administrator on the panel", clone: false, mode: 0, shown: false, perm: admin, panel: true, visible: false, opacity: 1 },
            { tag: "hidden room, operator", clone: false, mode: 0, shown: false, perm: operator, panel: false, visible: false, opacity: 1 },
            { tag: "shown room, operator", clone: false, mode: 0, shown: true, perm: operator, panel: false, visible: true, opacity: 1 },
            { tag: "single room, hidden room", clone: false, mode: 1, shown: false, perm: operator, panel: false, visible: true, opacity: 1 },
            { tag: "heading copy, single room", clone: true, mode: 1, shown: true, perm: admin, panel: false, visible: false, opacity: 1 },
            { tag: "heading copy, hidden room", clone: true, mode: 0, shown: false, perm: operator, panel: false, visible: true, opacity: 1 }
        ]
    }

    function test_visibility(data) {
        stripFixtures.setUser(data.perm === admin ? "99" : "3", data.perm)
        appcore.roomMode = data.mode
        appcore.adminOnPanel = data.panel
        stripFixtures.setRoomVisible("1", data.shown)
        var tile = makeTile("1", data.clone)
        compare(tile.visible, data.visible)
        compare(tile.layout.opacity, data.opacity)
    }

    // Logging out hides a hidden room again, its page with it.
    function test_logoutHidesTheRoomAndItsPage() {
        stripFixtures.setUser("99", admin)
        stripFixtures.setRoomVisible("1", false)
        var page = createTemporaryObject(pageComponent, testCase)
        stripFixtures.setPage("1", page)
        var tile = makeTile("1", false)
        verify(tile.visible)
        stripFixtures.setUser("3", operator)
        verify(!tile.visible)
        verify(!page.pageVisibility)
        stripFixtures.setPage("1", null)
    }

    Component {
        id: pageComponent
        Item {
            property bool pageVisibility: true
        }
    }

    // A click may wander 12 pixels each way and still open the room.
    function test_clickSlop_data() {
        return [
            { tag: "in place", dx: 0, dy: 0, opens: true },
            { tag: "12 right and down", dx: 12, dy: 12, opens: true },
            { tag: "12 left and up", dx: -12, dy: -12, opens: true },
            { tag: "13 right", dx: 13, dy: 0, opens: false },
            { tag: "13 down", dx: 0, dy: 13, opens: false }
        ]
    }

    function test_clickSlop(data) {
        var tile = makeTile("1", false)
        mousePress(tile, 200, 150, Qt.LeftButton)
        mouseRelease(tile, 200 + data.dx, 150 + data.dy, Qt.LeftButton)
        compare(appcore.gotoRoomCalls, data.opens ? 1 : 0)
        if (data.opens)
            compare(appcore.lastRoom, "1")
        compare(appcore.pinLockCalls, 0)
    }

    // Without the view right the PIN lock is asked for instead.
    function test_clickWithoutTheRightAsksForThePin() {
        stripFixtures.setUser("0", 0)
        var tile = makeTile("1", false)
        mouseClick(tile, 200, 150)
        compare(appcore.gotoRoomCalls, 0)
        compare(appcore.pinLockCalls, 1)
        compare(appcore.lastPinTag, "7")
        verify(tile.pinLocked)
    }

    function test_headingCopyDoesNotMove() {
        var tile = makeTile("1", true)
        mouseClick(tile, 200, 150)
        compare(appcore.gotoRoomCalls, 0)
    }

    // Holding the shutter icon moves every shutter all the way; a click one step.
    function test_shutterHoldAndClick() {
        var tile = makeTile("1", false)
        var room = tile.element
        var up = tile.layout.iconShutterUp
        verify(up.visible)
        var whole = signalSpy.createObject(testCase, { target: room, signalName: "roomCmdShutterUpAll" })
        var step = signalSpy.createObject(testCase, { target: room, signalName: "roomCmdShutterStepUpAll" })
        mouseClick(up)
        compare(step.count, 1)
        compare(whole.count, 0)
        // The hold is judged by a timer: wait for it rather than for a fixed time, which a loaded
        // machine may overrun before the timer is served. It ends no earlier than its 1.5 s (less
        // the 5 % a coarse timer may be early).
        var pressedAt = Date.now()
        mousePress(up)
        tryCompare(whole, "count", 1, 20000)
        verify(Date.now() - pressedAt >= 1400, "held only " + (Date.now() - pressedAt) + " ms")
        mouseRelease(up)
        compare(whole.count, 1)
        compare(step.count, 1)
        whole.destroy()
        step.destroy()
    }

    Component {
        id: signalSpy
        SignalSpy {
        }
    }

    // The copy entry of the menu goes once the project holds the most rooms.
    function test_copyDisabledAtTheRoomLimit_data() {
        return [
            { tag: "11 rooms", rooms: 11, disabled: false },
            { tag: "12 rooms", rooms: 12, disabled: true }
        ]
    }

    function test_copyDisabledAtTheRoomLimit(data) {
        stripFixtures.setUser("99", admin)
        appcore.roomCount = data.rooms
        var tile = makeTile("1", false)
        mouseClick(tile, 200, 150, Qt.RightButton)
        tryVerify(function() { return tile.contextMenu._contextMenuVisible }, 20000)
        compare(tile.contextMenu.menuModel.get(1).entryDisabled, data.disabled)
        compare(tile.contextMenu.menuModel.get(2).entryDisabled, false)
        compare(appcore.gotoRoomCalls, 0)
    }

    function test_picture_data() {
        return [
            { tag: "colour", picture: "#5B9BD5", shown: false, colour: "#5b9bd5", source: "" },
            { tag: "theme picture", picture: "Room_kitchen.png", shown: true, colour: "#00000000",
              source: "qrc:/design/backgrounds/0_bkg_Room_kitchen.png" },
            { tag: "our own picture", picture: "Room_bedroom.png", shown: true, colour: "#00000000",
              source: "qrc:/resources/rooms/0_bkg_Room_bedroom.svg" }
        ]
    }

    // A colour fills the tile and the title gets a box of its own.
    function test_picture(data) {
        stripFixtures.setRoomPicture("1", data.picture)
        var tile = makeTile("1", false)
        var layout = tile.layout
        compare(layout.roomPicture.visible, data.shown)
        compare(String(layout.roomPictureRect.color), data.colour)
        compare(layout.roomTitleRect.visible, !data.shown)
        compare(layout.roomTitle.visible, data.shown)
        compare(data.shown ? layout.roomTitle.text : layout.roomTitleRectText.text, "Living room")
        if (data.shown) {
            tryCompare(layout.roomPicture, "status", Image.Ready, 20000)
            compare(String(layout.roomPicture.source), data.source)
        }
    }

    function test_temperatureAndLights() {
        var tile = makeTile("1", false)
        var room = tile.element
        room.room_temperature_status = 21.46
        compare(tile.layout.roomTemperature.text, "21.5°")
        room.room_light_status = true
        compare(tile.layout.iconLights.iconName, "_ico_lightOn")
        room.room_light_status = false
        compare(tile.layout.iconLights.iconName, "_ico_lightOff")
    }

    // A released tile leaves the room alone.
    function test_releasedTileLetsGoOfTheRoom() {
        var tile = makeTile("1", false)
        var room = tile.element
        tile.element = null
        room.room_temperature_status = 30
        verify(tile.layout.roomTemperature.text !== "30.0°")
    }
}
