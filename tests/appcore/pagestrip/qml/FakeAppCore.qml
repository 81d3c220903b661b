import QtQml 2.15

// The application object as the strip's views see it, recording the calls
// they make.
QtObject {
    property int roomMode: 0
    property bool adminOnPanel: false
    property bool adminOnSmartDevice: false
    property bool ideConfigMode: true
    property int limitRooms: 12
    property int roomCount: 6
    property var mainSwipeView: null
    property bool pluginspageVisible: true
    property bool favoritesVisible: false
    property bool homepageVisible: true
    property var swipepages: []

    property int gotoRoomCalls: 0
    property string lastRoom: ""
    property int pinLockCalls: 0
    property string lastPinTag: ""
    property int copyRoomCalls: 0

    function reset() {
        roomMode = 0
        adminOnPanel = false
        adminOnSmartDevice = false
        ideConfigMode = true
        roomCount = 6
        gotoRoomCalls = 0
        lastRoom = ""
        pinLockCalls = 0
        lastPinTag = ""
        copyRoomCalls = 0
    }

    function getAppRoomBkgLayoutChangeEnabled() { return false }
    function getRoomCount() { return roomCount }
    function getAppFrame() { return null }
    function getConfigRootFolder() { return "/nowhere/" }
    function getProjectIndex() { return "0" }
    function getAppKnxBaosMode() { return true }
    function getAppKnxBaosWriteBack() { return false }
    function gotoRoom(key) { lastRoom = key; gotoRoomCalls++ }
    function showPinLock(title, tag, callback, permission) { lastPinTag = tag; pinLockCalls++ }
    function tempLoginWithUser(key) {}
    function pinCheck(code, permission, auth) { return { match: false, user: "" } }
    function showElementAdvancedPref(key) {}
    function copyRoom(key) { copyRoomCalls++ }
    function start_timer_room_deletion(key) {}
    function deleteUiObject(object) { object.destroy() }
    function checkMainAdminAddButton() {}
    function onMainSwipeViewCurrentIndexChanged(index) {}
    function dropElement(tile, x, y, grid) {}
}
