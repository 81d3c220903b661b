import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import Core.AppCore 1.0
import "PageStripGeometry.js" as Geometry

// The runtime view: the navigation header, the page strip (placed into "_mainSwipeViewLayout" by
// AppCore), the administrator's add button, the stack on which detail views slide in, the
// notification centre and the connection-status explanation. AppCore drives it by name.
Rectangle {
    id: appFrame
    objectName: "appFrame"

    property bool mainAdminBtnAddDisabled: false
    property bool lockRuntime: false
    property bool enableDateTime: true
    property real _navBarBtnSize: ThemeMan.btnSize
    property int _navBarBtnCount: 5
    property real _navBarHeaderHeight: ThemeMan.headerHeight
    property int _lockLoadingScreen: AppCore.LSLID_NOLOCK
    property alias mainStackView: _mainStackView
    // The clock the header shows; a Date here stands in for the computer's clock (tests, screenshots).
    property var fixedNow: null

    readonly property bool _multiColumn: ThemeMan.pageColumns > 1
    readonly property real _playgroundTop: _multiColumn ? _navBarHeaderHeight + ThemeMan.offsetMainTop - 0.25 * _navBarHeaderHeight
                                                        : _navBarHeaderHeight + ThemeMan.offsetMainTop

    color: "white"

    // --- Called by AppCore ---------------------------------------------------------------------

    // A held lock (lockId above LSLID_NOLOCK) keeps the loading screen until a call with the same id.
    function showLoadingScreen(value, lockId) {
        var id = (lockId === undefined || lockId === null) ? AppCore.LSLID_NOLOCK : lockId
        if (_lockLoadingScreen > AppCore.LSLID_NOLOCK) {
            if (id !== _lockLoadingScreen)
                return
            _lockLoadingScreen = AppCore.LSLID_NOLOCK
        } else if (id > AppCore.LSLID_NOLOCK) {
            _lockLoadingScreen = id
        }
        appWindow.loadingScreenVisible = value ? true : false
        if (!value)
            appWindow.loadingScreenText = ""
    }

    function setLoadingScreenDescription(value) {
        appWindow.loadingScreenText = appWindow.loadingScreenVisible ? String(value) : ""
    }

    function _pushView(view) {
        if (!view || _mainStackView.busy)
            return
        if (appcore.mainSwipeView)
            appcore.mainSwipeView.enabled = false
        _mainStackView.visible = true
        _mainStackView.push(view, {})
    }

    function showDetailView(detailViewPointer) { _pushView(detailViewPointer) }
    // The application object fills a view's properties and invokes these
    // with the view alone.
    function showTimeScheduleView(view) { _pushView(view) }
    function showScenarioEditorView(view) { _pushView(view) }

    function setLock(value) {
        lockRuntime = value ? true : false
    }

    function gotoHome() {
        _closePushedViews()
        appcore.gotoPage((appcore.pluginspageVisible ? 1 : 0) + (appcore.favoritesVisible ? 1 : 0))
    }

    function showNotificationsPopup() {
        if (!_notificationCenter)
            _notificationCenter = _createView("NotificationCenter.qml", { objectName: "_notificationsDialog" })
        if (_notificationCenter)
            _notificationCenter.open()
    }

    function showConnectionInfo() {
        if (!_connectionInfo)
            _connectionInfo = _createView("MainRuntime_ConnectionInfo.qml", {})
        if (_connectionInfo)
            _connectionInfo.open()
    }

    // --- Own functions ----------------------------------------------------------------------------

    function _now() {
        return fixedNow instanceof Date && !isNaN(fixedNow.getTime()) ? fixedNow : new Date()
    }

    function _closePushedViews() {
        for (var i = 1; i < _mainStackView.depth; ++i) {
            var view = _mainStackView.get(i, StackView.DontLoad)
            if (view && typeof view._disconnectEvents === "function")
                view._disconnectEvents()
            else
                console.log("Function _disconnectEvents missing for " + view)
        }
        if (_mainStackView.depth > 1)
            _mainStackView.pop(null, StackView.Immediate)
        if (!_mainStackView.busy && _mainStackView.depth < 2) {
            _mainStackView.visible = false
            if (appcore.mainSwipeView)
                appcore.mainSwipeView.enabled = true
        }
    }

    function positionMain() {
        appWindow.updateOrientation()
        var portrait = ThemeMan.orientationMode === ThemeMan.ORIENTATION_PORTRAIT
        ThemeMan.renderingMinHeight = portrait ? 250 : 200
        var b
        if (ThemeMan.pageColumns > 1) {
            b = ThemeMan.btnSize
            _navBarHeaderHeight = ThemeMan.headerHeight
        } else {
            b = 0.65 * ThemeMan.btnSize
            _navBarHeaderHeight = ThemeMan.headerHeight / 3
        }
        if (portrait) {
            var n = _navBarBtnCount
            var w = width
            if (w - n * b - (n + 1) * b / 2 < 0)
                b = w / (n + (n + 1) / 2)
        }
        _navBarBtnSize = b
    }

    // Writing the columns moves the header and so the playground, which asks for this again.
    property bool _resizing: false
    function resizeRenderingSize() {
        if (_resizing)
            return
        _resizing = true
        // Before the first layout the playground has no width yet: keep the tiles.
        if (_playground.width - 2 * ThemeMan.pageLeftRightMargins > 0)
            Geometry.resizeRenderingSize(ThemeMan, _playground.width, _playground.height)
        _resizing = false
    }

    function checkElementStoreFlags() {
        var store = dbman.element_store
        if (!store)
            return
        var layout = store.getOptionFlag(ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN)
                ? ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN : ThemeMan.LAYOUT_MODE_FIXED_GRID
        if (ThemeMan.layoutMode !== layout)
            ThemeMan.layoutMode = layout
        var single = store.getOptionFlag(ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE)
        if (single && appcore.roomMode !== AppCore.ROOM_MODE_SINGLEROOM)
            appcore.setSingleRoomMode(true)
        else if (!single && appcore.roomMode !== AppCore.ROOM_MODE_MULTIROOM)
            appcore.setSingleRoomMode(false)
        _mainheader.enableDateTime = !store.getOptionFlag(ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME)
    }

    function checkGlowEffects() {
        var single = appcore.roomMode === AppCore.ROOM_MODE_SINGLEROOM
        _mainheader.btnFavorites.glowEffect = appcore.isCurrentFavoritepage()
        _mainheader.btnHome.glowEffect = single ? appcore.isCurrentSingleRoomPage() : appcore.isCurrentHomepage()
        _mainheader.btnPlugins.glowEffect = appcore.isCurrentPluginspage()
    }

    function paramsHasFlag(param, bitmask) {
        return (param & bitmask) === bitmask
    }

    readonly property var _soundFiles: ({ "alarm": "alarm.wav", "warning": "warn.wav", "info": "info.wav" })
    function playSound(verbosity) {
        var file = _soundFiles[verbosity]
        if (!file)
            return
        if (!_soundComponent)
            _soundComponent = Qt.createComponent("NotificationSound.qml")
        if (!_sounds[verbosity])
            _sounds[verbosity] = _soundComponent.createObject(appFrame, { source: "qrc:/resources/sounds/" + file })
        if (_sounds[verbosity])
            _sounds[verbosity].play()
    }

    function _notificationParams(notification) {
        return notification && notification.params !== undefined ? Number(notification.params) : 0
    }

    onWidthChanged: positionMain()
    Component.onCompleted: positionMain()

    Connections {
        target: ThemeMan
        // The theme's header height follows the columns in the same signal; read it once that has run.
        function onPageColumnsChanged() {
            appFrame.resizeRenderingSize()
            Qt.callLater(appFrame.positionMain)
        }
    }

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onMainSwipeViewCurrentIndexChanged(index) { appFrame.checkGlowEffects() }
        function onRoomModeChanged(value) { appFrame.checkGlowEffects() }
        function onLanguageChanged(lang) { appFrame.gotoHome() }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onUiUpdateElementOptions(options) { appFrame.checkElementStoreFlags() }
        function onMainIndoorTemperatureChanged(value) { _mainheader.setIndoorTemperatur(Number(value).toFixed(1) + "°") }
        function onMainOutdoorTemperatureChanged(value) { _mainheader.setOutdoorTemperatur(Number(value).toFixed(1) + "°") }
        function onRtSystemDateTimeChanged(datetime) {
            _mainheader.dt_date = datetime
            _mainheader.synchDateTime(true)
        }
    }

    Connections {
        target: dbman.connectivity
        ignoreUnknownSignals: true
        function onStatusChanged(status) { _mainheader.updateConnectivity() }
    }

    Connections {
        target: dbman.notify_store
        ignoreUnknownSignals: true
        function onNewSystemNotificationTriggered(dateTime, systemNotification) {
            if (appFrame.paramsHasFlag(appFrame._notificationParams(systemNotification), AppCore.NOTIFICATION_TYPE_SOUND_ALERT))
                appFrame.playSound(systemNotification.verbosity)
            appFrame.showNotificationsPopup()
        }
        function onNewUserNotificationTriggered(dateTime, userNotification) {
            if (!dbman.notify_store.enabled)
                return
            var params = appFrame._notificationParams(userNotification)
            if (appFrame.paramsHasFlag(params, AppCore.NOTIFICATION_TYPE_SOUND_ALERT))
                appFrame.playSound(userNotification.verbosity)
            if (appFrame.paramsHasFlag(params, AppCore.NOTIFICATION_TYPE_POPUP))
                appFrame.showNotificationsPopup()
        }
    }

    Item {
        id: _container
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: ThemeMan.colorMainBkg
        }

        Item {
            id: _playground
            objectName: "_playground"
            y: appFrame._playgroundTop
            width: appFrame.width
            height: Math.max(0, appFrame.height - y - ThemeMan.offsetMainBottom)
            clip: true

            RowLayout {
                id: _mainSwipeViewLayout
                objectName: "_mainSwipeViewLayout"
                anchors.fill: parent
                spacing: 0

                onChildrenChanged: Qt.callLater(appFrame.resizeRenderingSize)
            }

            Control_AddPref {
                id: _mainAdminAddButton
                objectName: "mainAdminAddButton"
                width: appFrame._navBarBtnSize
                height: appFrame._navBarBtnSize
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                backgroundColor: ThemeMan.colorAddBtnBkg
                borderColor: ThemeMan.colorAddBtnBorder
                borderWidth: ThemeMan.sizeAddBtnBorder
                symbolColor: ThemeMan.colorAddBtnIcon
                visible: !appcore.adminOnPanel && !appcore.adminOnSmartDevice
                         && (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) === CoreUser.USER_PERMISSION_ADMIN_PREF
                enabled: !appFrame.mainAdminBtnAddDisabled

                onVisibleChanged: appcore.checkMainAdminAddButton()
                onClicked: appcore.adminAddBtnClicked()
            }
        }

        StackView {
            id: _mainStackView
            objectName: "_mainStackView"
            x: _playground.x + 5
            y: _playground.y + 5
            width: _playground.width - 10
            height: _playground.height - 10
            visible: false
            initialItem: Item {}

            pushEnter: Transition {
                NumberAnimation { property: "y"; from: _mainStackView.height; to: 0; duration: 200 }
            }
            pushExit: Transition {
                NumberAnimation { property: "y"; from: 0; to: _mainStackView.height; duration: 250 }
            }
            popExit: Transition {
                NumberAnimation { property: "y"; from: 0; to: _mainStackView.height; duration: 250 }
            }
            popEnter: Transition {
                NumberAnimation { property: "y"; from: _mainStackView.height; to: 0; duration: 250 }
            }

            onBusyChanged: {
                if (!busy && depth < 2) {
                    visible = false
                    if (appcore.mainSwipeView)
                        appcore.mainSwipeView.enabled = true
                }
            }
            // Once per turn of the event loop: a new size can come from a change of the columns itself.
            onWidthChanged: Qt.callLater(appFrame.resizeRenderingSize)
            onHeightChanged: Qt.callLater(appFrame.resizeRenderingSize)
        }
    }

    MainRuntime_Header {
        id: _mainheader
        objectName: "_mainheader"

        property int dt_system_min: -1
        property date dt_date
        readonly property int clockmode_localhost: 0
        readonly property int clockmode_remote: 1
        property int clockmode: clockmode_localhost

        function updateConnectivity() {
            var model = dbman.connectivity
            var icon = model ? model.getStatusIcon(model.status) : ""
            connectivityIcon.controlIconImage.source = icon !== "" ? ThemeMan.iconPathWithPrefix + icon : ""
            connectivityText.text = ""
            connectivityText.visible = false
        }

        function _remoteState() {
            var model = dbman.connectivity
            var status = model ? model.status : ConnectivityModel.CONNECTIVITY_STATUS_UNKNOWN
            return status === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD
                    || status === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL
        }

        function synchDateTime(forced) {
            var now = appFrame._now()
            var mode = !appcore.isBrandDevice && _remoteState() ? clockmode_remote : clockmode_localhost
            if (mode === clockmode_remote && clockmode !== clockmode_remote)
                dt_system_min = -1
            clockmode = mode
            if (mode === clockmode_localhost) {
                time = Qt.formatDateTime(now, "hh:mm")
                date = Qt.formatDateTime(now, "dd.MM.yyyy")
                return
            }
            var minute = now.getMinutes()
            if (!forced && minute === dt_system_min)
                return
            var elapsed = dt_system_min === -1 ? 1 : (minute - dt_system_min + 60) % 60
            dt_system_min = minute
            var next = dbman.dateTimeAddSeconds(forced ? 0 : 60 * elapsed, dt_date)
            if (next instanceof Date && !isNaN(next.getTime())) {
                time = Qt.formatDateTime(next, "hh:mm")
                date = Qt.formatDateTime(next, "dd.MM.yyyy")
                dt_date = next
            } else {
                time = ""
                date = ""
            }
        }

        width: appFrame.width
        height: appFrame._navBarHeaderHeight + ThemeMan.offsetMainTop
        btnSize: appFrame._navBarBtnSize
        btnCount: appFrame._navBarBtnCount
        enableIndoorTemperature: dbman.enableTemperatureIndoor === true
        enableOutdoorTemperature: dbman.enableTemperatureOutdoor === true

        Component.onCompleted: {
            updateConnectivity()
            synchDateTime(false)
        }

        onBtnClicked: {
            switch (buttonEnum) {
            case ThemeMan.NAVBAR_BTN_FAVORITES:
                appFrame._closePushedViews()
                if (appcore.mainSwipeView)
                    appcore.mainSwipeView.setCurrentIndex(appcore.pluginspageVisible ? 1 : 0)
                break
            case ThemeMan.NAVBAR_BTN_HOME:
                appFrame.gotoHome()
                break
            case ThemeMan.NAVBAR_BTN_SETTINGS:
                appWindow.togglePref()
                break
            case ThemeMan.NAVBAR_BTN_NOTIFICATIONS:
                appFrame.showNotificationsPopup()
                break
            case ThemeMan.NAVBAR_BTN_PLUGINS:
                appFrame._closePushedViews()
                if (appcore.mainSwipeView)
                    appcore.mainSwipeView.setCurrentIndex(0)
                break
            case ThemeMan.NAVBAR_BTN_CONNECTIVITY_ICON:
                appFrame.showConnectionInfo()
                break
            }
        }
    }

    // The navigation buttons follow the strip's pages and the unread notifications.
    Binding { target: _mainheader.btnFavorites; property: "visible"; value: appcore.favoritesVisible }
    Binding {
        target: _mainheader.btnHome
        property: "visible"
        value: appcore.homepageVisible || appcore.roomMode === AppCore.ROOM_MODE_SINGLEROOM
    }
    Binding { target: _mainheader.btnPlugins; property: "visible"; value: appcore.pluginspageVisible }
    Binding { target: _mainheader.btnNotifications; property: "visible"; value: true }
    Binding {
        target: _mainheader.btnNotifications
        property: "controlIcon"
        value: {
            var store = dbman.notify_store
            if (store && store.hasUnreadSysNotifications)
                return ThemeMan.iconPathWithPrefix + "_ico_notification_system"
            if (store && store.hasUnreadUserNotifications)
                return ThemeMan.iconPathWithPrefix + "_ico_notification_user"
            return ThemeMan.iconPathWithPrefix + "_ico_notification"
        }
    }

    Timer {
        id: _clockTimer
        interval: 1000
        repeat: true
        running: true
        onTriggered: _mainheader.synchDateTime(false)
    }

    onFixedNowChanged: _mainheader.synchDateTime(false)

    // The connection explanation and the notification centre are made the first time they open:
    // most starts show neither, and their dialogs would cost the start the compiling of the
    // toolkit's dialog views.
    property var _connectionInfo: null
    property var _notificationCenter: null

    function _createView(file, properties) {
        var component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.error("main_runtime: " + file + " could not be made: " + component.errorString())
            return null
        }
        return component.createObject(appFrame, properties)
    }

    // The sound device is opened on the first notification that plays a
    // sound, not at start: opening it costs a noticeable part of a start.
    property Component _soundComponent: null
    property var _sounds: ({})

    Rectangle {
        id: _mouseShield
        objectName: "runtimeMouseShield"
        anchors.fill: parent
        color: ThemeMan.colorMainShield
        opacity: 0.5
        visible: appFrame.lockRuntime

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: {
                var pref = appcore.getPrefWindow()
                if (pref && pref.prefWizardMode !== AppCore.PREF_MODE_STANDARD)
                    return
                appWindow.abortClosePref(true)
            }
        }
    }
}
