import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The root of the scene: the runtime view and the preference window, and over them the PIN lock,
// the loading screen, the dialog boxes and the update disclaimer. AppCore drives it by invoking its
// functions by name; the loaded views call them through the id appWindow.
ApplicationWindow {
    id: appWindow
    objectName: "appWindow"

    property var themeManager: ThemeMan
    property ApplicationWindow rootWindow: appWindow
    property int wizardtype: 0
    property int wizardBasicType: 0
    property string wizardId_key: ""
    property bool wizardReopenPref: false
    property int headerOffset: 0
    property int footerHeight: 0
    property int autologoutInterval: 900000
    property int autologoutTemporary: 10000
    property bool resizing: false

    property string _msgTitleInfo: qsTr("INFO", "Modal Dialog Box title for type INFORMATION")
    property string _msgTitleWarning: qsTr("WARNING", "Modal Dialog Box title for type WARNING")
    property string _msgTitleError: qsTr("ERROR", "Modal Dialog Box title for type ERROR")
    property string _msgTitleAlarm: qsTr("ALARM", "Modal Dialog Box title for type ALARM")
    property string _msgTitleSafetyHint: qsTr("SAFETY HINT!", "Modal Dialog Box title for type SAFETY HINT")
    readonly property string _msgMigrationInProgress: qsTr("Database migration in progress", "Migration in progress")
    readonly property string _msgMigrationDoneTitle: qsTr("Database migration done", "Migration done title")
    readonly property string _msgMigrationFailedDescription: qsTr("Database migration failed with error",
                                                                  "Migration failed with error")
    readonly property string _msgUpdateBaosConfigTool: _fillArgs(qsTr("With this version \"%1\" the data structure has changed.\n The data has been converted. Please update your %2 configuration tool",
                                                                      "Migration hint message to update configuration tool (on panel only)"),
                                                                 [appcore.getAppInfoVersion(), appcore.getAppInfoProduct()])

    // The disclaimer's link never comes from a writable setting: only this address leaves the program.
    readonly property string _disclaimerUpdateUrl: "https://www.velko.example/software-update"

    // The loading screen as the runtime view drives it (showLoadingScreen, setLoadingScreenDescription).
    property alias loadingScreenVisible: _loadingScreen.visible
    property alias loadingScreenText: _loadingScreenLabel.text

    // The pending wizard of the preference window, opened once it has slid out.
    property string _wizardFunction: ""
    property var _wizardArgument

    signal readyGui()
    signal screenOrientationChanged(int orientation)

    visible: true
    opacity: 1
    minimumWidth: 400
    minimumHeight: 400
    width: ThemeMan.mainWidth
    height: ThemeMan.mainHeight
    color: ThemeMan.colorMainBkg
    title: Math.round(mainLoader.width) + "x" + Math.round(mainLoader.height)

    // Fills %1, %2, ... in one pass, so an argument that holds "%2" is never filled by the next one.
    function _fillArgs(text, args) {
        return String(text).replace(/%([1-9])/g, function (marker, n) {
            return n <= args.length ? String(args[n - 1]) : marker
        })
    }

    function loadPref() {
        prefLoader.source = "main_pref.qml"
    }

    // Made the first time it is shown: most starts never show it.
    property var _disclaimer: null

    function showSoftwareUpdateDisclaimer() {
        if (!_disclaimer)
            _disclaimer = _createView("MainRuntime_Disclaimer.qml", appWindow.contentItem)
        if (!_disclaimer)
            return
        var pref = dbman.user_pref
        _disclaimer.checked = pref ? !pref.discl_update : true
        _disclaimer.open()
    }

    // --- Preference window -------------------------------------------------------------------

    function _prefShown() {
        return prefLoader.item !== null && prefLoader.visible
    }

    function _narrowForPref() {
        return appWindow.width < ThemeMan.portraitMinWidth + ThemeMan.prefWindowMinWidth
    }

    function hidePrefs() {
        if (prefLoader.visible && !animPrefSideOut.running)
            animPrefSideOut.start()
    }

    function _showPrefs() {
        if (!prefLoader.item || animPrefSideIn.running)
            return
        if (prefLoader.visible) {
            if (ThemeMan.prefFullScreen) {
                if (prefLoader.width < appWindow.width) {
                    animPrefRedimension.to = appWindow.width
                    animPrefRedimension.start()
                }
            } else if (prefLoader.width > ThemeMan.prefWindowMinWidth) {
                animPrefRedimension.to = ThemeMan.prefWindowMinWidth
                animPrefRedimension.start()
            }
            return
        }
        ThemeMan.prefFullScreen = false
        if (_narrowForPref() || ThemeMan.prefFullScreen) {
            prefLoader.width = appWindow.width
            mainLoader.width = appWindow.width
        } else {
            prefLoader.width = ThemeMan.prefWindowMinWidth
        }
        prefLoader.x = -prefLoader.width
        prefLoader.y = 0
        prefLoader.visible = true
        animPrefSideIn.start()
    }

    function togglePref() {
        if (animPrefSideIn.running || animPrefSideOut.running)
            return
        if (prefLoader.visible)
            hidePrefs()
        else
            _showPrefs()
    }

    function _prefSlidOut() {
        prefLoader.visible = false
        var pref = prefLoader.item
        if (!pref)
            return
        if (wizardtype !== AppCore.PREF_MODE_STANDARD && _wizardFunction !== "") {
            var fn = _wizardFunction
            var arg = _wizardArgument
            wizardtype = AppCore.PREF_MODE_STANDARD
            _wizardFunction = ""
            if (typeof pref[fn] === "function")
                pref[fn](arg)
            _showPrefs()
            return
        }
        var depths = pref.prefStackExitDepth
        if (depths && depths.length > 0) {
            // The entry is the stack depth with the wizard's first page; back to the page before it.
            var depth = depths[depths.length - 1]
            depths.pop()
            pref.prefStackExitDepth = depths
            pref.prefStackPop(Math.max(0, depth - 2), true)
        }
        if (!pref.prefStackExitDepth || pref.prefStackExitDepth.length === 0) {
            appcore.unlockRuntime()
            pref.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            pref.prefWizardMode = AppCore.PREF_MODE_STANDARD
            if (wizardReopenPref) {
                wizardReopenPref = false
                _showPrefs()
            }
        } else {
            _showPrefs()
        }
    }

    // Opens a wizard of the preference window; while it is shown, only after it has slid out.
    function _openWizard(mode, basicType, idKey, fn, arg) {
        var pref = prefLoader.item
        if (!pref)
            return
        if (prefLoader.visible) {
            wizardtype = mode
            wizardBasicType = basicType
            wizardId_key = idKey
            _wizardFunction = fn
            _wizardArgument = arg
            wizardReopenPref = !pref.prefStackExitDepth || pref.prefStackExitDepth.length === 0
            hidePrefs()
            return
        }
        wizardReopenPref = false
        wizardtype = AppCore.PREF_MODE_STANDARD
        if (typeof pref[fn] === "function")
            pref[fn](arg)
        _showPrefs()
    }

    function adminWizardBaisc(type) { _openWizard(AppCore.PREF_MODE_WIZARD_BASIC, type, "", "adminWizardBaisc", type) }
    function adminWizardAdvanced(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_ADVANCED, -1, id_key, "adminWizardAdvanced", id_key) }
    function adminWizardFunctions(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_FUNCTIONS, -1, id_key, "adminWizardFunctions", id_key) }
    function adminWizardItem(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_ITEM, -1, id_key, "adminWizardItem", id_key) }
    function adminWizardDriverKnx(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_DRIVER_KNX, -1, id_key, "adminWizardDriverKnx", id_key) }
    function adminWizardDevice(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_DEVICE, -1, id_key, "adminWizardDevice", id_key) }
    function adminWizardClient(id_key) { _openWizard(AppCore.PREF_MODE_WIZARD_CLIENT, -1, id_key, "adminWizardClient", id_key) }
    function adminWizardEtsImportRule(index) { _openWizard(AppCore.PREF_MODE_WIZARD_ETS_IMPORT_RULE, -1, index, "adminWizardEtsImportRule", index) }
    function adminWizardEtsImportProcess() { _openWizard(AppCore.PREF_MODE_WIZARD_ETS_IMPORT_PROCESS, -1, "", "adminWizardEtsImportProcess") }
    function adminWizardAstroclockPref() { _openWizard(AppCore.PREF_MODE_WIZARD_ASTROCLOCK_PREF, -1, "", "adminWizardAstroclockPref") }
    function adminWizardDateTimeSynchronization() { _openWizard(AppCore.PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION, -1, "", "adminWizardDateTimeSynchronization") }
    function adminWizardPluginsPresSim() { _openWizard(AppCore.PREF_MODE_WIZARD_PRESENCE_SIMULATION, -1, "", "adminWizardPluginsPresSim") }
    function adminWizardPluginsSmartbuttons() { _openWizard(AppCore.PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS, -1, "", "adminWizardPluginsSmartbuttons") }
    function adminWizardItemPresSim() { _openWizard(AppCore.PREF_MODE_WIZARD_ITEM_PRES_SIM, -1, "", "adminWizardItemPresSim") }
    function adminWizardVisuDesign() { _openWizard(AppCore.PREF_MODE_WIZARD_VISU_DESIGN, -1, "", "adminWizardVisuDesign") }
    function adminWizardUser() { _openWizard(AppCore.PREF_MODE_WIZARD_USER, -1, "", "adminWizardUser") }
    function adminWizardUserPermissions() { _openWizard(AppCore.PREF_MODE_WIZARD_USER_PERMISSIONS, -1, "", "adminWizardUserPermissions") }

    function showDeviceManagement() {
        if (!prefLoader.item)
            return
        if (!prefLoader.visible)
            _showPrefs()
        prefLoader.item.showDeviceManagement()
    }

    function showEtsImport() {
        if (!prefLoader.item)
            return
        if (!prefLoader.visible)
            _showPrefs()
        prefLoader.item.showEtsImport()
    }

    function abortClosePref(closepref) {
        if (prefLoader.item)
            prefLoader.item.abortClosePref(closepref)
    }

    function clearMainLoader() {
        mainLoader.source = ""
        mainLoader.sourceComponent = null
    }

    function _showInitialPrefPage() {
        if (prefLoader.item)
            prefLoader.item.showInitialPage()
    }

    // --- Logged-in user ----------------------------------------------------------------------
    // Who is logged in is decided in C++ (appcore.loginUser): it accepts the anonymous user always and
    // any other user only right after the PIN check confirmed that user's code.

    function loginWithUser(key, timeout) {
        if (appcore.loginUser(String(key), false)) {
            _timerLogout.stop()
            _timerTempLogout.stop()
            return true
        }
        if (timeout === true)
            _timerLogout.restart()
        _showInitialPrefPage()
        return false
    }

    function tempLoginWithUser(key) {
        if (!appcore.loginUser(String(key), true))
            return false
        _timerTempLogout.restart()
        return true
    }

    function logout() {
        if (!appcore.isCurrentPageVisible() && mainLoader.item)
            mainLoader.item.gotoHome()
        _timerLogout.stop()
        loginWithUser("0")
        _showInitialPrefPage()
    }

    function loginKeepAlive() {
        if (_timerLogout.running)
            _timerLogout.restart()
        if (_timerTempLogout.running)
            _timerTempLogout.restart()
    }

    // The PIN check of a login on the root window: the C++ check answers, and only a match logs in.
    function didCodeInput(code, inputBox, tag, permission) {
        var result = appcore.pinCheck(String(code), permission === undefined ? 0 : permission, {})
        var user = result && result.match ? String(result.user) : ""
        if (user === "" || !appcore.loginUser(user, false)) {
            appPinLock.showBackoff(result ? Number(result.retryAfter) || 0 : 0)
            inputBox.pinMatch(false)
            return
        }
        _timerTempLogout.stop()
        inputBox.pinMatch(true)
        _timerLogout.restart()
    }

    // --- PIN lock -----------------------------------------------------------------------------

    function showPinLock(title, tag, callback, permission) {
        appPinLock.title = (title !== undefined && title !== null && String(title) !== "")
                ? String(title) : appPinLock.defaultTitle
        appPinLock.callback = callback === undefined ? null : callback
        appPinLock.tag = tag === undefined || tag === null ? "" : String(tag)
        appPinLock.permission = permission === undefined ? 0 : permission
        appPinLock.ensureBox()
        appPinLock.showBackoff(appcore.pinLockSeconds())
        _pinLockFadeOut.stop()
        _pinLockFadeIn.restart()
    }

    function hidePinLock() {
        if (!appPinLock.visible)
            return
        _pinLockFadeIn.stop()
        _pinLockFadeOut.restart()
    }

    // --- Dialog boxes -------------------------------------------------------------------------

    function _dialogTitle(msgType) {
        switch (msgType) {
        case AppCore.MSG_LEVEL_INFO: return _msgTitleInfo
        case AppCore.MSG_LEVEL_WARNING: return _msgTitleWarning
        case AppCore.MSG_LEVEL_ALARM: return _msgTitleAlarm
        case AppCore.MSG_LEVEL_ERROR: return _msgTitleError
        case AppCore.MSG_LEVEL_SAFETY_HINT: return _msgTitleSafetyHint
        default: return ""
        }
    }

    // Shows one dialog and answers its callback's dlgCallback(tag, result); returns the box.
    function modalBox(text, description, msgType, buttons, tag, nativeDlg, callback) {
        var box = nativeDlg ? _nativeBox() : _createView("MainRuntime_DialogBox.qml", appWindow)
        if (!box) {
            console.error("modalBox: the dialog could not be made")
            return null
        }
        var consoleText = String(text)
        if (description !== undefined && description !== null && String(description) !== "")
            consoleText += ". " + description
        switch (msgType) {
        case AppCore.MSG_LEVEL_INFO: console.info(consoleText); break
        case AppCore.MSG_LEVEL_WARNING: console.warn(consoleText); break
        case AppCore.MSG_LEVEL_ALARM: console.error(consoleText); break
        case AppCore.MSG_LEVEL_ERROR: console.error(consoleText); break
        case AppCore.MSG_LEVEL_SAFETY_HINT: console.warn(consoleText); break
        default: break
        }
        box.title = _dialogTitle(msgType)
        box.tag = tag === undefined ? 0 : tag
        box.callback = callback === undefined ? null : callback
        if (nativeDlg) {
            box.text = String(text)
            box.informativeText = description === undefined || description === null ? "" : String(description)
            box.standardButtons = buttons
            box.open()
            return box
        }
        box.dlgText = String(text)
        box.informativeText = description === undefined || description === null ? "" : String(description)
        box.standardButtons = buttons
        box.safetyHint = msgType === AppCore.MSG_LEVEL_SAFETY_HINT
        box.forceTimestampHidden = box.safetyHint
        box.open()
        return box
    }

    // The dialog boxes, the update hint and the PIN lock's blur are made from their own files the
    // first time they are needed: most starts show none, and the root view would otherwise wait
    // for the toolkit's dialog and effect views to be compiled.
    property var _viewComponents: ({})
    function _createView(file, parentItem) {
        var component = _viewComponents[file]
        if (!component) {
            component = Qt.createComponent(file)
            _viewComponents[file] = component
        }
        if (component.status !== Component.Ready) {
            console.error("main_Loading: " + file + " could not be made: " + component.errorString())
            return null
        }
        return component.createObject(parentItem)
    }

    function _nativeBox() {
        var box = _createView("NativeMessageBox.qml", appWindow)
        if (box)
            box.answered.connect(function(result) { appWindow._answer(box, result) })
        return box
    }

    function _answer(box, result) {
        var callback = box.callback
        box.callback = null
        if (callback && typeof callback.dlgCallback === "function")
            callback.dlgCallback(box.tag, result)
    }

    // --- Layout -------------------------------------------------------------------------------

    function updateOrientation() {
        ThemeMan.orientationMode = mainLoader.width < ThemeMan.switchOrientationThreshold
                ? ThemeMan.ORIENTATION_PORTRAIT : ThemeMan.ORIENTATION_LANDSCAPE
    }

    function resizeToolBtnAdd() {
        ThemeMan.heightPrefToolBtn = Math.round(Math.min(appWindow.width, appWindow.height) / 8)
    }

    function _followWidth() {
        if (prefLoader.showMode === 2 && prefLoader.visible && !_narrowForPref())
            mainLoader.width = appWindow.width - prefLoader.width
        else
            mainLoader.width = appWindow.width
        if (prefLoader.visible && (_narrowForPref() || ThemeMan.prefFullScreen))
            prefLoader.width = appWindow.width
        else if (prefLoader.visible)
            prefLoader.width = ThemeMan.prefWindowMinWidth
        updateOrientation()
        resizeToolBtnAdd()
    }

    onWidthChanged: _followWidth()
    onHeightChanged: resizeToolBtnAdd()
    onClosing: appcore.exitApp()

    Component.onCompleted: {
        if (appcore.getAppIdeWindowKeepRatio() && Screen.width > 0 && Screen.height > 0) {
            var scale = Math.min(1, (Screen.width - 50) / width, (Screen.height - 50) / height)
            width = Math.round(width * scale)
            height = Math.round(height * scale)
        }
        if (Screen.width > 0) {
            x = Math.round((Screen.width - width) / 2)
            y = Math.round((Screen.height - height) / 2)
        }
        _followWidth()
    }

    Screen.onPrimaryOrientationChanged: screenOrientationChanged(Screen.primaryOrientation)

    Connections {
        target: appcore
        function onGlobalMouseDown(posX, posY) { appWindow.loginKeepAlive() }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true

        function onProcessMigration(migration_running, migration_type, version_from, version_to, migration_error) {
            if (migration_running) {
                if (!_loadingScreen.visible)
                    _loadingScreen.visible = true
                _loadingScreenLabel.text = appWindow._msgMigrationInProgress + ": " + migration_type + " "
                        + version_from + " --> " + version_to
                return
            }
            _loadingScreenLabel.text = ""
            if (migration_error !== 0) {
                appcore.dlgBox("", appWindow._msgMigrationFailedDescription + ": " + migration_error,
                               AppCore.MSG_LEVEL_ERROR, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            } else if (appcore.getAppKnxBaosMode() && appcore.isBrandDevice) {
                appcore.dlgBox(appWindow._msgMigrationDoneTitle, appWindow._msgUpdateBaosConfigTool,
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            }
        }
        function onStartEtsImportwithFile() { appWindow.showEtsImport() }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            var state = Qt.application.state
            if (Qt.platform.os === "android" && appcore.getAppFullscreenMode() && state === Qt.ApplicationActive)
                appcore.showNavigationBar(false, 0)
            var names = []
            if (state === Qt.ApplicationActive) names.push("application active")
            if (state === Qt.ApplicationSuspended) names.push("application suspended")
            if (state === Qt.ApplicationHidden) names.push("application hidden")
            if (state === Qt.ApplicationInactive) names.push("application inactive")
            console.log("Application state changed: " + names.join(", "))
        }
    }

    NumberAnimation {
        id: animPrefSideIn
        target: prefLoader
        property: "x"
        to: 0
        duration: 150
        onStopped: if (prefLoader.visible) appcore.lockRuntime()
    }

    NumberAnimation {
        id: animPrefSideOut
        target: prefLoader
        property: "x"
        to: -prefLoader.width
        duration: 150
        onStopped: appWindow._prefSlidOut()
    }

    NumberAnimation {
        id: animPrefRedimension
        target: prefLoader
        property: "width"
        duration: 150
    }

    Timer {
        id: _timerLogout
        objectName: "_timerLogout"
        interval: appWindow.autologoutInterval
        repeat: false
        onTriggered: {
            appWindow.hidePrefs()
            appWindow.logout()
        }
    }

    Timer {
        id: _timerTempLogout
        objectName: "_timerTempLogout"
        interval: appWindow.autologoutTemporary
        repeat: false
        onTriggered: {
            appWindow.hidePrefs()
            appWindow.logout()
        }
    }

    Item {
        id: _loaderItem
        objectName: "_loaderItem"
        anchors.fill: parent

        Loader {
            id: mainLoader
            objectName: "mainLoader"
            x: 0
            y: 0
            height: parent.height
            asynchronous: true
            source: "main_runtime.qml"
            visible: status === Loader.Ready
            enabled: !_loadingScreen.visible

            onWidthChanged: appWindow.updateOrientation()
            onLoaded: {
                console.log("LOADED main runtime")
                appWindow.readyGui()
            }
            onStatusChanged: if (status === Loader.Error) console.error("main_Loading: the runtime view could not be loaded")
        }

        Loader {
            id: prefLoader
            objectName: "prefLoader"

            property int showMode: 0
            property bool prefMode: false

            x: mainLoader.width
            y: 0
            width: ThemeMan.prefWindowMinWidth
            height: parent.height
            asynchronous: true
            visible: false
            enabled: !_loadingScreen.visible

            onLoaded: {
                width = (appWindow._narrowForPref() || ThemeMan.prefFullScreen) ? appWindow.width
                                                                                : ThemeMan.prefWindowMinWidth
                appcore.onPreferenceLoaded()
            }
            onStatusChanged: if (status === Loader.Error) console.error("main_Loading: the preference window could not be loaded")
        }
    }

    // The blur behind the PIN lock, made the first time the lock shows.
    Loader {
        id: _pinLockBlur
        anchors.fill: _loaderItem
        active: false
        visible: false
        opacity: 0

        source: "MainRuntime_PinLockBlur.qml"
    }

    FocusScope {
        id: appPinLock
        objectName: "appPinLock"

        readonly property string defaultTitle: qsTr("Enter your PIN code", "main_Loading: PIN code input title")
        property string title: defaultTitle
        property var callback: null
        property string tag: ""
        property int permission: 0
        property int btnSize: Math.min(Math.round((width - 20) / 6), Math.round((height - 20) / 9.25))
        // Seconds until the PIN check takes codes again; shown on the pad.
        property int backoffSeconds: 0

        // After too many wrong codes the check refuses codes for a while; the pad says so and takes
        // no digits until the time is up.
        function showBackoff(seconds) {
            backoffSeconds = Math.max(0, Math.ceil(seconds))
            if (backoffSeconds > 0)
                _backoffTimer.restart()
            else if (_backoffTimer.running)
                _endBackoff()
        }

        // Also when the check takes codes again before the countdown is down: a countdown left
        // running would clear the pad at its next tick while the user types.
        function _endBackoff() {
            _backoffTimer.stop()
            if (!box)
                return
            box.resetPinInput()
            box.enableInput()
        }

        // The pad is made the first time the lock shows: most starts never show it.
        property var box: null
        function ensureBox() {
            if (!box)
                box = _pinBoxComponent.createObject(appPinLock)
            return box
        }

        anchors.fill: parent
        visible: false
        opacity: 0
        focus: visible
        // Once the code has matched, the lock only shows that it did and fades: a tap meanwhile
        // goes to the view behind it, where the user already sees the login's outcome.
        enabled: !_pinLockFadeOut.running && !(box && box.confirming)

        onVisibleChanged: {
            if (visible) {
                forceActiveFocus()
            } else {
                callback = null
                tag = ""
                focus = false
            }
        }

        Keys.onPressed: {
            var appPinLockBox = ensureBox()
            if (!appPinLockBox)
                return
            if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
                appPinLockBox.pinBtnClicked(String(event.key - Qt.Key_0))
            } else if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
                appPinLockBox.cancelPinDigit()
            } else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                appPinLockBox.confirmCodeExt()
            } else if (event.key === Qt.Key_Escape) {
                appPinLockBox.abortExt()
            } else {
                return
            }
            event.accepted = true
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: 0.5
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Component {
            id: _pinBoxComponent

            Control_PinInputBox {
                id: appPinLockBox
                objectName: "appPinLockBox"
                anchors.centerIn: parent
                width: appPinLock.btnSize * 6
                height: Math.min(parent.height, implicitHeight)
                btnSize: appPinLock.btnSize
                title: appPinLock.title

                onInputDone: {
                    var callback = appPinLock.callback
                    if (appPinLock.backoffSeconds > 0) {
                        pinMatch(false)
                        return
                    }
                    if (callback && typeof callback.didCodeInput === "function")
                        callback.didCodeInput(code, appPinLockBox, appPinLock.tag, appPinLock.permission)
                }
                onAbortPinInput: {
                    var callback = appPinLock.callback
                    if (callback && typeof callback.canceledCodeInput === "function")
                        callback.canceledCodeInput(appPinLock.tag, appPinLockBox)
                    appWindow.hidePinLock()
                }
                onMatchAnimationDone: appWindow.hidePinLock()
                onMismatchAnimationDone: if (appPinLock.backoffSeconds > 0) disableInput()
            }
        }

        Control_Text {
            objectName: "pinBackoffText"
            anchors.top: appPinLock.box ? appPinLock.box.bottom : appPinLock.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 20, appPinLock.btnSize * 6)
            visible: appPinLock.backoffSeconds > 0
            text: qsTr("Too many wrong codes. Try again in %1 s.", "main_Loading: PIN input locked after wrong codes")
                    .arg(appPinLock.backoffSeconds)
            color: ThemeMan.colorPinLockTitle
            font.family: ThemeMan.fontPinLockTitle.family
            font.pixelSize: Math.max(12, appPinLock.btnSize * 0.25)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        Timer {
            id: _backoffTimer
            objectName: "pinBackoffTimer"
            interval: 1000
            repeat: true
            onTriggered: {
                appPinLock.backoffSeconds = Math.max(0, appPinLock.backoffSeconds - 1)
                if (appPinLock.backoffSeconds === 0)
                    appPinLock._endBackoff()
            }
        }
    }

    ParallelAnimation {
        id: _pinLockFadeIn
        ScriptAction {
            script: {
                appPinLock.visible = true
                _pinLockBlur.active = true
                _pinLockBlur.visible = true
            }
        }
        NumberAnimation { target: appPinLock; property: "opacity"; from: 0; to: 1; duration: 450 }
        NumberAnimation { target: _pinLockBlur; property: "opacity"; from: 0; to: 1; duration: 350 }
    }

    SequentialAnimation {
        id: _pinLockFadeOut
        ParallelAnimation {
            NumberAnimation { target: appPinLock; property: "opacity"; to: 0; duration: 350 }
            NumberAnimation { target: _pinLockBlur; property: "opacity"; to: 0; duration: 450 }
        }
        ScriptAction {
            script: {
                appPinLock.visible = false
                _pinLockBlur.visible = false
            }
        }
    }

    // The glyphs of the first pages, asked for in the first frame. Text is drawn from a store of
    // glyph shapes that grows by copying itself whenever a later frame brings glyphs it lacks; asked
    // for at once, the common ones are made in one go while the loading screen shows.
    readonly property string _warmGlyphs: "0123456789:.,;-+/%°()"
                                          + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          + "ÄÖÜäöüßáéíóúñ"

    Loader {
        active: _loadingScreen.visible
        sourceComponent: Control_Text {
            objectName: "glyphWarmup"
            // Left of the window: drawn, never seen.
            x: -width - 10
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 20
            text: appWindow._warmGlyphs
        }
    }

    Rectangle {
        id: _mouseShield
        objectName: "_mouseShield"
        anchors.fill: parent
        color: ThemeMan.colorMainShield
        opacity: 0.5
        visible: _loadingScreen.visible

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    BusyIndicator {
        id: _loadingScreen
        objectName: "_loadingScreen"
        anchors.centerIn: parent
        width: 80
        height: 80
        running: true
        visible: true

        onVisibleChanged: if (!visible) _loadingScreenLabel.text = ""

        contentItem: Item {
            implicitWidth: 80
            implicitHeight: 80

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 12
                border.color: ThemeMan.colorLoadingScreenCircle
                opacity: 0.5
            }

            Item {
                id: _loadingDots
                anchors.fill: parent

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: _loadingScreen.visible
                }

                Repeater {
                    model: 6

                    Rectangle {
                        readonly property real angle: index / 6 * 2 * Math.PI
                        width: 8
                        height: 8
                        radius: 4
                        color: ThemeMan.colorLoadingScreenDots
                        opacity: 1 - index * 0.14
                        x: _loadingDots.width / 2 + 34 * Math.cos(angle) - width / 2
                        y: _loadingDots.height / 2 + 34 * Math.sin(angle) - height / 2
                    }
                }
            }
        }

        Control_Text {
            id: _loadingScreenLabel
            objectName: "_loadingScreenLabel"
            anchors.top: parent.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: appWindow.width - 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgText
        }
    }

    Control_Text {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: appcore.appIsDebug()
        text: "!DEBUG VERSION!"
        color: "red"
        font.pixelSize: 16
    }

    MouseArea {
        id: _resizeHandle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
        visible: appcore.getAppIdeWindowKeepRatio() && Qt.platform.os === "windows"
        cursorShape: Qt.SizeVerCursor

        property real _startY: 0

        onPressed: {
            appWindow.resizing = true
            _startY = mouse.y
        }
        onReleased: appWindow.resizing = false
        onPositionChanged: {
            if (!pressed)
                return
            var newHeight = Math.max(appWindow.minimumHeight, appWindow.height + mouse.y - _startY)
            var newWidth = Math.round(newHeight * ThemeMan.mainWidth / ThemeMan.mainHeight)
            if (newWidth < appWindow.minimumWidth)
                return
            appWindow.height = newHeight
            appWindow.width = newWidth
        }
    }
}
