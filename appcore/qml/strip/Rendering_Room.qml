import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// A room's tile: one per room on the home page, plus a copy heading the
// room's own page. A click opens the room's page, the icons send room-wide
// commands, and an administrator at the desktop gets its context menu.
Template_RenGen {
    id: _rendering_room
    objectName: "roomTile"

    property Element_room element: null
    property string roomKey: ""
    property bool pageClone: false
    property bool pinLocked: false
    property bool showMainFunc: true
    property bool renderingStatusOnlyFlag: false
    property real dragPosX: 0
    property real dragPosY: 0
    property real _clickMouseX: 0
    property real _clickMouseY: 0
    property bool _longClickLock: false
    property string _rendering_room_bkg_prefix: "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_"
    readonly property bool enableTemperatureDisplacement: appcore.getAppRoomBkgLayoutChangeEnabled()

    readonly property int actionTagOnOff: 1
    readonly property int actionTagShutterUp: 2
    readonly property int actionTagShutterDown: 3
    readonly property int actionTagShutterStepUp: 4
    readonly property int actionTagShutterStepDown: 5
    readonly property int actionTagPlayPause: 6
    readonly property int actionTagGoToPage: 7

    // Pointer travel up to this still counts as a click on the tile.
    readonly property int _clickSlop: 12

    property alias layout: _layout
    // Made on first use: a strip shows many room tiles and few menus.
    property Item contextMenu: null
    property var _connectedRoom: null
    // Whether the room lets this tile show; its page follows it.
    property bool _roomShown: true

    signal interactionRunning(bool running)
    signal contextMenuPreferenceClicked()
    signal contextMenuCopyClicked()
    signal contextMenuDeleteClicked()

    Layout.margins: ThemeMan.renderingMargins

    Drag.source: _rendering_room
    Drag.keys: [roomKey]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2
    Drag.active: _layout.mouseArea.drag.active

    // --- permissions -------------------------------------------------------------------------

    function _hasAllBits(bits, mask) {
        return (Number(bits) & mask) === mask
    }

    function _isAdmin() {
        return _hasAllBits(ThemeMan.cur_perm, CoreUser.USER_PERMISSION_ADMIN_PREF)
    }

    function _isDesktopAdmin() {
        return _isAdmin() && !appcore.adminOnPanel && !appcore.adminOnSmartDevice
    }

    function _roomAuth() {
        return element && element.auth ? element.auth : ({})
    }

    // --- set-up ------------------------------------------------------------------------------

    onElementChanged: _bind()
    onPageCloneChanged: checkRoomVisibility()
    Component.onDestruction: _unbind()

    function _bind() {
        _unbind()
        if (!element)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_ROOM) {
            console.warn("Wrong _rendering_room.element type for Rendering_room: " + element)
            return
        }
        roomKey = element.id
        element.room_light_statusChanged.connect(_onLightStatus)
        element.room_music_statusChanged.connect(_onMusicStatus)
        element.room_temperature_statusChanged.connect(_onTemperatureStatus)
        element.room_lightIconVisibilityChanged.connect(_onIconVisibility)
        element.room_shutterIconVisibilityChanged.connect(_onIconVisibility)
        element.room_musicIconVisibilityChanged.connect(_onIconVisibility)
        element.room_temperatureIconVisibilityChanged.connect(_onIconVisibility)
        element.nameChanged.connect(_onName)
        element.room_pictureChanged.connect(_onPicture)
        _connectedRoom = element
        checkGenericFlags(element.flags)
        _onLightStatus()
        _onMusicStatus()
        _onTemperatureStatus()
    }

    // A released tile must not react to a room that lives on.
    function _unbind() {
        var room = _connectedRoom
        _connectedRoom = null
        if (!room)
            return
        room.room_light_statusChanged.disconnect(_onLightStatus)
        room.room_music_statusChanged.disconnect(_onMusicStatus)
        room.room_temperature_statusChanged.disconnect(_onTemperatureStatus)
        room.room_lightIconVisibilityChanged.disconnect(_onIconVisibility)
        room.room_shutterIconVisibilityChanged.disconnect(_onIconVisibility)
        room.room_musicIconVisibilityChanged.disconnect(_onIconVisibility)
        room.room_temperatureIconVisibilityChanged.disconnect(_onIconVisibility)
        room.nameChanged.disconnect(_onName)
        room.room_pictureChanged.disconnect(_onPicture)
    }

    // Run on set-up, on the room's flags and on a change of the user (the
    // template calls it).
    function checkGenericFlags(_flags) {
        if (!_connectedRoom)
            return
        checkRoomVisibility()
        renderingStatusOnlyFlag = element.getFlag(Element.ELEMENT_FLAG_STATUSONLY)
        setRoomPicture(element.room_picture)
        if (isUserPermissionGranted(ThemeMan.cur_user, CoreUser.USER_PERMISSION_VIEW, _roomAuth())) {
            pinLocked = false
            showMainFunc = true
        } else {
            pinLocked = true
            showMainFunc = element.getFlag(Element_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED)
        }
        _onIconVisibility()
        if (_menuShown() && !_isAdmin())
            contextMenu.hide()
    }

    function checkRoomVisibility() {
        if (!_connectedRoom)
            return
        var show = true
        var dimmed = false
        if (pageClone) {
            show = appcore.roomMode !== 1
        } else if (appcore.roomMode !== 1 && !element.getFlag(Element.ELEMENT_FLAG_VISIBLE)) {
            show = _isDesktopAdmin()
            dimmed = show
        }
        var changed = _roomShown !== show
        _roomShown = show
        visible = show
        _layout.opacity = dimmed ? 0.5 : 1
        if (!pageClone && changed) {
            var page = element.pagePtr
            if (page && page.pageVisibility !== undefined)
                page.pageVisibility = show
        }
    }

    // --- picture, title and status -----------------------------------------------------------

    function setRoomPicture(value) {
        var picture = value ? String(value) : ""
        if (picture.charAt(0) === "#") {
            _layout.roomPicture.visible = false
            _layout.roomPicture.source = ""
            _layout.roomPictureRect.color = picture
            _layout.roomTitleRect.visible = true
            _layout.roomTitleRectText.color = ThemeMan.getRenderingColoredBkgTitleColor(picture)
            _layout.roomTitle.visible = false
        } else {
            var source = ""
            if (picture !== "") {
                if (element && element.getFlag(Element_room.ROOM_FLAG_CUSTOM_PIC)) {
                    // Only a picture that really is in the project's folder; otherwise the default.
                    source = typeof dbman !== "undefined" && dbman ? dbman.getProjectPictureUrl(picture) : ""
                    if (source === "" && ThemeMan.getRoomDefaultPic() !== "")
                        source = _builtInPicture(ThemeMan.getRoomDefaultPic())
                } else
                    source = _builtInPicture(picture)
            }
            _layout.roomPicture.source = source
            _layout.roomPicture.visible = true
            _layout.roomPictureRect.color = "transparent"
            _layout.roomTitleRect.visible = false
            _layout.roomTitle.visible = true
        }
        _onName()
        _placeTemperature()
    }

    // Built-in pictures the theme's artwork lacks: the program's own drawings.
    readonly property var _ownPictures: ["Room_bedroom.png", "Room_garden.png"]

    function _builtInPicture(picture) {
        if (_ownPictures.indexOf(picture) >= 0)
            return "qrc:/resources/rooms/" + ThemeMan.iconPrefix + "_bkg_" + picture.replace(/\.png$/, ".svg")
        return _rendering_room_bkg_prefix + picture
    }

    function _onName() {
        if (!_connectedRoom)
            return
        _layout.roomTitle.text = element.name
        _layout.roomTitleRectText.text = element.name
    }

    function _onPicture() {
        if (_connectedRoom)
            setRoomPicture(element.room_picture)
    }

    function _onLightStatus() {
        if (!_connectedRoom)
            return
        var on = element.room_light_status
        _layout.iconLights.iconName = on ? "_ico_lightOn" : "_ico_lightOff"
        _layout.iconLights.tint = on ? ThemeMan.colorRenderingIconOn : ThemeMan.colorRenderingIconOff
    }

    function _onMusicStatus() {
        if (_connectedRoom)
            _layout.iconMusic.iconName = element.room_music_status ? "_ico_music" : "_ico_music_1"
    }

    function _onTemperatureStatus() {
        if (!_connectedRoom)
            return
        var text = Number(element.room_temperature_status).toFixed(1) + "°"
        _layout.roomTemperature.text = text
        _layout.rendering_room_bkg_temperature.text = text
    }

    function _placeTemperature() {
        if (!_connectedRoom)
            return
        var shown = showMainFunc && element.room_temperatureIconVisibility
        var inPicture = showMainFunc && _layout.roomTitleRect.visible && enableTemperatureDisplacement
        _layout.rendering_room_bkg_temperature.visible = shown && inPicture
        _layout.roomTemperature.visible = shown && !inPicture
    }

    function _onIconVisibility() {
        if (!_connectedRoom)
            return
        var main = showMainFunc
        _layout.iconLights.visible = main && element.room_lightIconVisibility
        _layout.iconShutterDown.visible = main && element.room_shutterIconVisibility
        _layout.iconShutterUp.visible = main && element.room_shutterIconVisibility
        _layout.iconMusic.visible = main && element.room_musicIconVisibility
        _placeTemperature()
        _onLightStatus()
        _onMusicStatus()
        _onTemperatureStatus()
    }

    onShowMainFuncChanged: _onIconVisibility()

    // --- actions -------------------------------------------------------------------------------

    function _protected(permission, tag) {
        if (element)
            authenticatedAction(element.auth, permission, tag, 0, 0, _rendering_room)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = Number(actionTag)
        var known = tag >= actionTagOnOff && tag <= actionTagGoToPage
        if (!known) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (!match || !element)
            return
        switch (tag) {
        case actionTagOnOff:
            element.roomCmdLight()
            break
        case actionTagShutterUp:
            element.roomCmdShutterUp()
            break
        case actionTagShutterDown:
            element.roomCmdShutterDown()
            break
        case actionTagShutterStepUp:
            element.roomCmdShutterStepUp()
            break
        case actionTagShutterStepDown:
            element.roomCmdShutterStepDown()
            break
        case actionTagPlayPause:
            element.roomCmdMusic()
            break
        case actionTagGoToPage:
            // The heading copy sits on the room's page already.
            if (!pageClone)
                appcore.gotoRoom(element.id)
            break
        }
    }

    function longClickAction() {
        if (_isDesktopAdmin()) {
            _longClickLock = true
            if (_menuShown()) {
                contextMenu.hide()
            } else {
                if (!contextMenu)
                    contextMenu = _contextMenuComponent.createObject(_rendering_room)
                _refreshContextMenu()
                contextMenu.show()
            }
        } else if (authenticatedDragging()) {
            _longClickLock = true
            startDragging()
        }
    }

    function _dragAllowed() {
        return appcore.ideConfigMode || !appcore.getAppKnxBaosMode() || appcore.getAppKnxBaosWriteBack()
    }

    function startDragging() {
        if (pageClone || !_dragAllowed())
            return
        dragPosX = x
        dragPosY = y
        _layout.mouseArea.drag.target = _rendering_room
        z = 100
        _dragFrame.visible = true
        interactionRunning(true)
    }

    function stopDragging() {
        if (_layout.mouseArea.drag.target !== null)
            Drag.drop()
        _dragFrame.visible = false
        _layout.mouseArea.drag.target = null
        z = -1
        interactionRunning(false)
    }

    function _releaseEnded() {
        _longClickLock = false
        stopDragging()
    }

    Connections {
        target: _layout.mouseArea

        function onPressed(mouse) {
            if (mouse.button === Qt.LeftButton) {
                _clickMouseX = mouse.x
                _clickMouseY = mouse.y
            }
        }

        function onPressAndHold(mouse) {
            if (mouse.button === Qt.LeftButton)
                longClickAction()
        }

        function onClicked(mouse) {
            if (mouse.button === Qt.RightButton && _isAdmin())
                longClickAction()
        }

        function onReleased(mouse) {
            if (mouse.button !== Qt.LeftButton)
                return
            if (!_longClickLock && !_menuShown()) {
                var near = Math.abs(mouse.x - _clickMouseX) <= _clickSlop
                        && Math.abs(mouse.y - _clickMouseY) <= _clickSlop
                if (pageClone || near)
                    _protected(CoreUser.USER_PERMISSION_VIEW, actionTagGoToPage)
            }
            _releaseEnded()
        }

        function onCanceled() {
            _releaseEnded()
        }
    }

    Connections {
        target: _layout
        function onLightsClicked() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagOnOff)
        }
        function onShutterDownClicked() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagShutterStepDown)
        }
        function onShutterDownHeld() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagShutterDown)
        }
        function onShutterUpClicked() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagShutterStepUp)
        }
        function onShutterUpHeld() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagShutterUp)
        }
        function onMusicClicked() {
            _protected(CoreUser.USER_PERMISSION_OPERATION, actionTagPlayPause)
        }
    }

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            checkRoomVisibility()
        }
    }

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onRoomModeChanged() {
            checkRoomVisibility()
        }
    }

    // --- context menu --------------------------------------------------------------------------

    readonly property bool _copyDisabledByLimit: appcore.getRoomCount() >= appcore.limitRooms

    function _addButtonDisabled() {
        var frame = appcore.getAppFrame()
        return Boolean(frame && frame.mainAdminBtnAddDisabled === true)
    }

    function _menuShown() {
        return contextMenu !== null && contextMenu._contextMenuVisible
    }

    function _refreshContextMenu() {
        if (!contextMenu)
            return
        var roomsFull = appcore.getRoomCount() >= appcore.limitRooms
        contextMenu.menuModel.set(1, Boolean(pageClone || _addButtonDisabled() || roomsFull), PrefModel.ROLE_DISABLED)
        contextMenu.menuModel.set(2, pageClone, PrefModel.ROLE_DISABLED)
    }

    on_CopyDisabledByLimitChanged: _refreshContextMenu()

    Rendering_Room_Layout {
        id: _layout
        anchors.fill: parent
        pinLocked: _rendering_room.pinLocked
        statusOnly: _rendering_room.renderingStatusOnlyFlag
    }

    Rectangle {
        id: _dragFrame
        anchors.fill: parent
        color: "transparent"
        border.width: 4
        border.color: ThemeMan.colorDragAndDropBorder
        visible: false
    }

    Component {
        id: _contextMenuComponent

        Control_ContextMenu {
            objectName: "roomContextMenu"
            enableDragAndDrop: !_rendering_room.pageClone && _rendering_room._dragAllowed()
            menuModel: PrefModel {
                list: [
                    PrefModelElement { entryTag: "contextMenuElementPref"; entryIconPic: "_ico_setting" },
                    PrefModelElement { entryTag: "contextMenuElementCopy"; entryIconPic: "_ico_copy" },
                    PrefModelElement { entryTag: "contextMenuElementDel"; entryIconPic: "_ico_delete" }
                ]
            }
            onContextBtnClicked: {
                if (!_rendering_room.element)
                    return
                var id = _rendering_room.element.id
                if (index === 0) {
                    _rendering_room.contextMenuPreferenceClicked()
                    appcore.showElementAdvancedPref(id)
                    hide()
                } else if (index === 1) {
                    _rendering_room.contextMenuCopyClicked()
                    hide()
                    appcore.copyRoom(id)
                } else if (index === 2) {
                    _rendering_room.contextMenuDeleteClicked()
                    appcore.start_timer_room_deletion(id)
                    dbman.deleteElement(id)
                }
            }
        }
    }

    // --- removal -------------------------------------------------------------------------------

    function startDeleteAnimation() {
        _animDestroy.start()
    }

    ParallelAnimation {
        id: _animDestroy
        onStarted: _rendering_room.z = 100
        onStopped: {
            _rendering_room.z = -1
            appcore.deleteUiObject(_rendering_room)
        }
        NumberAnimation {
            target: _rendering_room
            property: "opacity"
            to: 0
            duration: 150
        }
        NumberAnimation {
            target: _rendering_room
            property: "y"
            to: -_rendering_room.height
            duration: 150
        }
    }

    // Hands a long press or drag on to the page, so the page stops scrolling
    // and the strip stops swiping meanwhile.
    onInteractionRunning: {
        if (parent && typeof parent._interactionRunning === "function")
            parent._interactionRunning(running)
    }
}
