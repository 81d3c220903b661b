import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.CoreDatabase 1.0

// What every tile and detail view shares: its label, its orientation and the
// actions that need a permission. A logged-in user who holds the permission
// acts at once; anybody else is asked for a PIN, which the program checks in
// C++ (appcore.pinCheck), so no PIN hash ever reaches a view.
//
// Each view declares its own `element`, typed for its kind; this base reads
// it by name.
Item {
    id: _renGen

    property int renderingType: 0
    property var actionValue: 0
    property var actionRollback: 0
    property string renderingLabel: _labelOf(_renGen.element)
    property var pinCallback: null
    property int renderingFormat: ThemeMan.ORIENTATION_LANDSCAPE

    signal checkFlags()

    // One cell of the page grid, whatever its neighbours ask for.
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: ThemeMan.renderingPrefWidth
    Layout.preferredHeight: ThemeMan.renderingPrefHeight
    Layout.maximumWidth: parent && parent.columns > 0 ? parent.width / parent.columns : Number.POSITIVE_INFINITY
    Layout.maximumHeight: parent && parent._rows > 0 ? parent.height / parent._rows : Number.POSITIVE_INFINITY
    Layout.alignment: Qt.AlignLeft | Qt.AlignTop

    function _labelOf(el) {
        try {
            return el && el.name !== undefined && el.name !== null ? String(el.name) : ""
        } catch (error) {
            return ""
        }
    }

    function _elementAuth() {
        var el = _renGen.element
        return el && el.auth ? el.auth : ({})
    }

    function isUserPermissionGranted(user_key, target_permission, element_auth) {
        var bits = 0
        var keys = element_auth ? Object.keys(element_auth) : []
        if (keys.length > 0 && element_auth.hasOwnProperty(user_key)) {
            bits = Number(element_auth[user_key])
        } else {
            var store = typeof dbman !== "undefined" && dbman ? dbman.user_store : null
            var user = store ? store.getInstanceByKey(user_key) : null
            bits = user ? Number(user.perm) : 0
        }
        return (bits & target_permission) === target_permission
    }

    function authenticatedAction(_elementAuth, _actionPermission, _actionTag, _actionValue, _actionRollbackValue, callback) {
        actionValue = _actionValue
        actionRollback = _actionRollbackValue
        pinCallback = callback
        var user = ThemeMan.cur_user
        if (user !== "" && isUserPermissionGranted(user, _actionPermission, _renGen._elementAuth()))
            processPinCallback(true, _actionTag)
        else
            promptPinInput(_actionTag, _actionPermission)
    }

    function promptPinInput(tag, permission) {
        appcore.showPinLock("", String(tag), _renGen, permission)
    }

    // Called by the PIN lock with the entered code. The check decides who
    // the code belongs to and whether that user holds the permission here;
    // a right code without the permission leaves the action pending.
    function didCodeInput(code, inputBox, tag, permission) {
        var answer = appcore.pinCheck(String(code), Number(permission), _renGen._elementAuth())
        if (!answer || !answer.match) {
            inputBox.pinMatch(false)
            return
        }
        inputBox.pinMatch(true)
        processPinCallback(true, tag)
        appcore.tempLoginWithUser(answer.user)
    }

    function canceledCodeInput(tag, inputBox) {
        processPinCallback(false, tag)
    }

    function processPinCallback(match, tag) {
        if (!pinCallback) {
            console.error("PIN callback not set, cannot process input!")
            return
        }
        if (typeof pinCallback.authenticatedActionFired !== "function") {
            console.error("PIN callback function not available, cannot process input!")
            return
        }
        var callback = pinCallback
        pinCallback = null
        callback.authenticatedActionFired(match, tag, actionValue, actionRollback)
    }

    function authenticatedDragging() {
        var user = ThemeMan.cur_user
        return user !== "" && isUserPermissionGranted(user, CoreUser.USER_PERMISSION_USER_PREF, _renGen._elementAuth())
    }

    function checkRenderingFormat() {
        renderingFormat = width >= height ? ThemeMan.ORIENTATION_LANDSCAPE : ThemeMan.ORIENTATION_PORTRAIT
    }

    function _checkGenericFlags() {
        var el = _renGen.element
        if (el && typeof _renGen.checkGenericFlags === "function")
            _renGen.checkGenericFlags(el.flags)
    }

    onWidthChanged: checkRenderingFormat()
    onHeightChanged: checkRenderingFormat()

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            if (_renGen.element)
                _renGen._checkGenericFlags()
        }
    }

    Connections {
        target: _renGen.element !== undefined ? _renGen.element : null
        ignoreUnknownSignals: true
        function onAuthChanged() {
            _renGen._checkGenericFlags()
        }
        function onFlagsChanged() {
            _renGen._checkGenericFlags()
            _renGen.checkFlags()
        }
    }
}
