import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// An element's tile on a page: header, the kind's controls, a click that
// opens the detail view, the administrator's context menu, dragging, the
// lock overlay and the delete animation. The kinds put their controls into
// renderingContent and bind their element themselves.
Template_RenGen {
    id: _rendering

    property real _clickMouseX: 0
    property real _clickMouseY: 0
    property int objectIndex: 0
    property bool renderingFavoriteFlag: false
    property bool renderingStatusOnlyFlag: false
    property bool renderingCloneMode: false
    property bool _longClickLock: false
    property bool locked: false
    property bool lockUiEnabled: false
    property bool itemLinkingEnabled: !appcore.getAppKnxBaosMode()
    property real dragPosX: 0
    property real dragPosY: 0
    property string elementKey: ""
    default property alias renderingContent: _content.data
    property alias header: _header
    // Made on its first use: most tiles never show it, and a strip holds many tiles.
    property Item contextMenu: null
    property alias mouseArea: _mouseArea

    // AppCore.ROOM_MODE_SINGLEROOM; the views that the page strip makes do not
    // import the application's module.
    readonly property int _roomModeSingleRoom: 1
    // Pointer travel up to this still counts as a click on the tile.
    readonly property int _clickSlop: 12
    property var _interactionTarget: null

    signal interactionRunning(bool running)
    signal contextMenuPreferenceClicked()
    signal contextMenuLinkClicked()
    signal contextMenuCopyClicked()
    signal contextMenuDeleteClicked()

    opacity: 1
    clip: true
    Layout.margins: ThemeMan.renderingMargins

    Drag.source: _rendering
    Drag.keys: [elementKey]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    // --- permissions -------------------------------------------------------------------------

    function _hasBits(bits, mask) {
        return (Number(bits) & mask) === mask
    }

    function _isAdmin() {
        return _hasBits(ThemeMan.cur_perm, CoreUser.USER_PERMISSION_ADMIN_PREF)
    }

    function _isDesktopAdmin() {
        return _isAdmin() && !appcore.adminOnPanel && !appcore.adminOnSmartDevice
    }

    function _viewRightGranted(el) {
        var auth = el.auth ? el.auth : ({})
        if (Object.keys(auth).length > 0) {
            if (auth.hasOwnProperty(ThemeMan.cur_user)
                    && !_hasBits(auth[ThemeMan.cur_user], CoreUser.USER_PERMISSION_VIEW))
                return false
        } else if (!_hasBits(ThemeMan.cur_perm, CoreUser.USER_PERMISSION_VIEW)) {
            return false
        }
        if (appcore.roomMode !== _roomModeSingleRoom && el.rooms && el.rooms.length > 0) {
            var store = dbman.element_store
            var model = store ? store.model : null
            var room = model ? model.getInstanceByKey(el.rooms[0]) : null
            if (!room || !isUserPermissionGranted(ThemeMan.cur_user, CoreUser.USER_PERMISSION_VIEW,
                                                  room.auth ? room.auth : ({})))
                return false
        }
        return true
    }

    // Run on binding, on the user's rights, on the element's auth and flags
    // and, for panel-only builds, on the configuration mode.
    function checkGenericFlags(_flags) {
        var el = _rendering.element
        if (!el)
            return
        var shownFlag = el.getFlag(Element.ELEMENT_FLAG_VISIBLE)
        var granted = _viewRightGranted(el)
        visible = (shownFlag && granted) ? true : _isDesktopAdmin()
        _background.opacity = !shownFlag && _isAdmin() ? 0.5 : 1
        renderingStatusOnlyFlag = el.getFlag(Element.ELEMENT_FLAG_STATUSONLY)
        var lockFlag = el.getFlag(Element.ELEMENT_FLAG_ENABLE_LOCK_UI)
        if (appcore.getAppIdeOnlyMode()) {
            lockUiEnabled = lockFlag && !appcore.ideConfigMode
            if (lockUiEnabled)
                setLockElementUi(el.getFlag(Element.ELEMENT_FLAG_LOCK_UI_INV))
            else
                locked = false
        } else {
            lockUiEnabled = lockFlag
            if (lockUiEnabled)
                setLockElementUi(el.getStatus_lockUi())
            else
                locked = false
        }
        if (_menuShown() && !_isAdmin())
            contextMenu.hide()
    }

    function setLockElementUi(value) {
        locked = lockUiEnabled ? !value : false
    }

    function eventLockElementUi(val) {
        setLockElementUi(val)
    }

    property var _lockSource: null

    function connectGenericEvents() {
        disconnectGenericEvents()
        var el = _rendering.element
        if (!el)
            return
        el.status_lockUiChanged.connect(eventLockElementUi)
        _lockSource = el
        elementKey = String(el.id)
    }

    function disconnectGenericEvents() {
        if (_lockSource)
            _lockSource.status_lockUiChanged.disconnect(eventLockElementUi)
        _lockSource = null
    }

    // --- pointer -----------------------------------------------------------------------------

    function longClickAction() {
        if (_isDesktopAdmin()) {
            _longClickLock = true
            _toggleContextMenu()
        } else if (authenticatedDragging()) {
            _longClickLock = true
            startDragging()
        }
    }

    function _dragAllowed() {
        return appcore.ideConfigMode || !appcore.getAppKnxBaosMode() || appcore.getAppKnxBaosWriteBack()
    }

    function startDragging() {
        if (!_dragAllowed())
            return
        dragPosX = x
        dragPosY = y
        _mouseArea.drag.target = _rendering
        if (parent) {
            var origin = mapToItem(parent, 0, 0)
            x = origin.x
            y = origin.y
        }
        _background.border.width = 4
        Drag.active = true
        z = 100
        interactionRunning(true)
    }

    function stopDragging() {
        if (Drag.active)
            Drag.drop()
        Drag.active = false
        _background.border.width = 0
        _mouseArea.drag.target = null
        z = -1
        interactionRunning(false)
    }

    function _releaseEnded() {
        _longClickLock = false
        stopDragging()
    }

    function _openDetail() {
        if (_rendering.element)
            appcore.showDetailView(_rendering.element, _rendering)
    }

    MouseArea {
        id: _mouseArea
        objectName: "tileMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onPressed: {
            if (mouse.button === Qt.LeftButton) {
                _rendering._clickMouseX = mouse.x
                _rendering._clickMouseY = mouse.y
            }
        }
        onPressAndHold: {
            if (mouse.button === Qt.LeftButton)
                _rendering.longClickAction()
        }
        onClicked: {
            if (mouse.button === Qt.RightButton && _rendering._isAdmin())
                _rendering.longClickAction()
        }
        onReleased: {
            if (mouse.button !== Qt.LeftButton)
                return
            if (!_rendering._longClickLock && !_rendering._menuShown()
                    && Math.abs(mouse.x - _rendering._clickMouseX) <= _rendering._clickSlop
                    && Math.abs(mouse.y - _rendering._clickMouseY) <= _rendering._clickSlop)
                _rendering._openDetail()
            _rendering._releaseEnded()
        }
        onCanceled: _rendering._releaseEnded()
    }

    // --- layout ------------------------------------------------------------------------------

    Rectangle {
        id: _background
        objectName: "tileBackground"
        anchors.fill: parent
        color: ThemeMan.colorRenderingBkg
        border.width: 0
        border.color: ThemeMan.colorDragAndDropBorder
    }

    Template_RenderingHeader {
        id: _header
        anchors.top: parent.top
        anchors.left: parent.left
        width: parent.width
        height: Math.min(_rendering.height / 3, ThemeMan.renderingMaxHeight / 3)
        title: _rendering.renderingLabel
    }

    Item {
        id: _content
        objectName: "tileContent"
        anchors.top: _header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // --- lock overlay ------------------------------------------------------------------------

    // Made the first time the tile is locked: most tiles never are, and a
    // strip of hundreds of tiles should not carry an overlay each.
    Loader {
        id: _lockOverlayLoader
        anchors.fill: parent
        active: false

        sourceComponent: Rectangle {
            objectName: "tileLockOverlay"
            color: ThemeMan.colorRenderingLockedBkg
            opacity: 0

            Control_Icon {
                anchors.centerIn: parent
                width: 60
                height: 60
                controlIconColor: ThemeMan.colorRenderingLockedIcon
                controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_padlock_close"
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressAndHold: {
                    if (_rendering._isDesktopAdmin()) {
                        _rendering._longClickLock = true
                        _rendering._toggleContextMenu()
                    }
                }
                onReleased: _rendering._releaseEnded()
            }
        }
    }

    NumberAnimation {
        id: _lockAnim
        target: _lockOverlayLoader.item
        property: "opacity"
        to: 0.8
        duration: 150
        onStarted: _lockOverlayLoader.visible = true
    }

    NumberAnimation {
        id: _unlockAnim
        target: _lockOverlayLoader.item
        property: "opacity"
        to: 0
        duration: 150
        onStopped: _lockOverlayLoader.visible = false
    }

    onLockedChanged: {
        if (locked) {
            _unlockAnim.stop()
            _lockOverlayLoader.active = true
            _lockOverlayLoader.item.opacity = 0
            _lockAnim.start()
        } else {
            _lockAnim.stop()
            if (_lockOverlayLoader.item)
                _unlockAnim.start()
        }
    }

    // --- context menu ------------------------------------------------------------------------

    function _menuShown() {
        return contextMenu !== null && contextMenu._contextMenuVisible
    }

    function _toggleContextMenu() {
        if (_menuShown()) {
            contextMenu.hide()
            return
        }
        if (!contextMenu)
            contextMenu = _contextMenuComponent.createObject(_rendering)
        _refreshContextMenu()
        contextMenu.show()
    }

    function _refreshContextMenu() {
        if (!contextMenu)
            return
        var store = dbman.element_store
        var full = store ? store.getElementsCount() >= appcore.limitElements : false
        contextMenu.menuModel.set(1, !itemLinkingEnabled, PrefModel.ROLE_DISABLED)
        contextMenu.menuModel.set(2, full, PrefModel.ROLE_DISABLED)
        var id = _rendering.element ? String(_rendering.element.id) : ""
        contextMenu.menuModel.set(3, id.indexOf("plugin_") >= 0, PrefModel.ROLE_DISABLED)
    }

    onVisibleChanged: if (visible) _refreshContextMenu()

    Component {
        id: _contextMenuComponent
        Control_ContextMenu {
            objectName: "tileContextMenu"
            enableDragAndDrop: _rendering._dragAllowed()
            menuModel: PrefModel {
                list: [
                    PrefModelElement { entryTag: "contextMenuElementPref"; entryIconPic: "_ico_setting" },
                    PrefModelElement { entryTag: "contextMenuElementLink"; entryIconPic: "_ico_connection_on" },
                    PrefModelElement { entryTag: "contextMenuElementCopy"; entryIconPic: "_ico_copy" },
                    PrefModelElement { entryTag: "contextMenuElementDel"; entryIconPic: "_ico_delete" }
                ]
            }
            onContextBtnClicked: {
                if (!_rendering.element)
                    return
                var id = String(_rendering.element.id)
                // The view's disabled entries are a hint; these checks hold whatever it shows.
                if (index === 0) {
                    _rendering.contextMenuPreferenceClicked()
                    appcore.showElementAdvancedPref(id)
                    hide()
                } else if (index === 1) {
                    if (!_rendering.itemLinkingEnabled)
                        return
                    _rendering.contextMenuLinkClicked()
                    hide()
                    appcore.showElementFunctionPref(id)
                } else if (index === 2) {
                    if (dbman.element_store && dbman.element_store.getElementsCount() >= appcore.limitElements)
                        return
                    _rendering.contextMenuCopyClicked()
                    hide()
                    appcore.copyElement(id, "")
                } else if (index === 3) {
                    if (id.indexOf("plugin_") >= 0)
                        return
                    _rendering.contextMenuDeleteClicked()
                    dbman.deleteElement(id)
                }
            }
        }
    }

    // --- removal -----------------------------------------------------------------------------

    function startDeleteAnimation() {
        _animDestroy.start()
    }

    ParallelAnimation {
        id: _animDestroy
        onStarted: _rendering.z = 100
        onStopped: {
            _rendering.z = -1
            appcore.deleteUiObject(_rendering)
        }
        NumberAnimation { target: _rendering; property: "opacity"; to: 0; duration: 150 }
        NumberAnimation { target: _rendering; property: "y"; to: -_rendering.height; duration: 150 }
    }

    // --- re-checks ---------------------------------------------------------------------------

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        enabled: appcore.getAppIdeOnlyMode()
        function onIdeConfigModeChanged() {
            if (_rendering.element)
                _rendering.checkGenericFlags(_rendering.element.flags)
        }
    }

    // The page grid stops scrolling while a control or a drag runs.
    onParentChanged: {
        if (_interactionTarget)
            interactionRunning.disconnect(_interactionTarget._interactionRunning)
        _interactionTarget = null
        if (parent && typeof parent._interactionRunning === "function") {
            interactionRunning.connect(parent._interactionRunning)
            _interactionTarget = parent
        }
    }

    Component.onDestruction: {
        if (_interactionTarget)
            interactionRunning.disconnect(_interactionTarget._interactionRunning)
        _interactionTarget = null
    }
}
