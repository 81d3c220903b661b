import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Writing the user's changes (schedules, sequences, ...) into the BAOS device's parameter memory,
// or discarding them by reloading from it. Both lock the screen until the device answers; every
// wait has a time limit after which the screen is released and the user told.
PrefStack_Template_List {
    id: _userdataPage
    objectName: "PrefStack_Baos_Userdata"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null

    // The limits of the waits; tests shorten them.
    property int saveTimeout: 60000
    property int discardTimeout: 60000
    property int discardNoChangeTimeout: 15000
    property int discardSuccessDelay: 1000

    property bool _listenDatabase: false
    property bool _listenApplication: false

    readonly property int _tagSave: 1
    readonly property int _tagDiscard: 2
    readonly property int _tagSaveTimeout: 3
    readonly property int _tagDiscardTimeout: 4
    readonly property int _tagDiscardDone: 5
    readonly property int _tagDiscardNoChange: 6

    readonly property string _msgSaveTitle: qsTr("Are you sure?", "PrefStack_Baos_Userdata: Really save user data message title")
    readonly property string _msgSaveDescription: qsTr("This will save all personalization done and can't be undone. Do you really want to proceed?",
        "PrefStack_Baos_Userdata: Really save user data message description")
    readonly property string _msgSaveTimeoutTitle: qsTr("Timeout reached!", "PrefStack_Baos_Userdata: Saving data timeout reached title")
    readonly property string _msgSaveTimeoutDescription: qsTr("Saving data to KNX parameter memory timed out, please retry",
        "PrefStack_Baos_Userdata: Saving data timeout reached description")
    readonly property string _msgDiscardTitle: qsTr("Are you sure?", "PrefStack_Baos_Userdata: Really discard user data message title")
    readonly property string _msgDiscardDescription: qsTr("All personalization will be discarded. Do you really want to proceed?",
        "PrefStack_Baos_Userdata: Really discard user data message description")
    readonly property string _msgDiscardDoneTitle: qsTr("Discard success!", "PrefStack_Baos_Userdata: Discard success reached title")
    readonly property string _msgDiscardDoneDescription: qsTr("All changes discarded succesfully",
        "PrefStack_Baos_Userdata: Discard success description")
    readonly property string _msgNoChangeTitle: qsTr("Discard failed!", "PrefStack_Baos_Userdata: Discard failed due no change title")
    readonly property string _msgNoChangeDescription: qsTr("No changes available to be discarded",
        "PrefStack_Baos_Userdata: Discard failed due no change description")
    readonly property string _msgDiscardTimeoutTitle: qsTr("Timeout reached!", "PrefStack_Baos_Userdata: Discard data timeout reached title")
    readonly property string _msgDiscardTimeoutDescription: qsTr("Discard changes timed out, please retry",
        "PrefStack_Baos_Userdata: Discard data timeout reached description")

    preftitle: qsTr("Save user changes", "PrefStack_Baos_Userdata: save personalization title")

    function _dialog(title, description, buttons, tag, callback) {
        if (application)
            application.dlgBox(title, description, AppCore.MSG_LEVEL_NEUTRAL, buttons, tag, false, callback)
    }

    function _hide(lockId) {
        if (application)
            application.hideLoadingScreen(lockId)
    }

    function askSave() {
        _dialog(_msgSaveTitle, _msgSaveDescription, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagSave, _userdataPage)
    }

    function askDiscard() {
        _dialog(_msgDiscardTitle, _msgDiscardDescription, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagDiscard,
                _userdataPage)
    }

    function dlgCallback(tag, result) {
        if (!result || !database)
            return
        if (tag === _tagSave) {
            _listenDatabase = true
            _saveTimer.restart()
            if (application)
                application.showLoadingScreen(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
            database.requestRtWriteOnBaosDevice()
        } else if (tag === _tagDiscard) {
            _listenApplication = true
            _noChangeTimer.restart()
            _discardTimer.restart()
            if (application)
                application.showLoadingScreen(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
            database.requestRtReloadFromBaosDevice()
        }
    }

    function _endDiscard(title, description, tag) {
        _listenApplication = false
        _noChangeTimer.stop()
        _discardTimer.stop()
        _hide(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
        _dialog(title, description, AppCore.MSG_BUTTONS_OK, tag, null)
    }

    onPopped: {
        _listenDatabase = false
        _listenApplication = false
    }

    Timer {
        id: _saveTimer
        interval: _userdataPage.saveTimeout
        onTriggered: {
            _userdataPage._listenDatabase = false
            _userdataPage._hide(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
            _userdataPage._dialog(_userdataPage._msgSaveTimeoutTitle, _userdataPage._msgSaveTimeoutDescription,
                                  AppCore.MSG_BUTTONS_OK, _userdataPage._tagSaveTimeout, null)
        }
    }

    // Started with the reload: when the program never begins loading, there was nothing to discard.
    Timer {
        id: _noChangeTimer
        interval: _userdataPage.discardNoChangeTimeout
        onTriggered: _userdataPage._endDiscard(_userdataPage._msgNoChangeTitle, _userdataPage._msgNoChangeDescription,
                                               _userdataPage._tagDiscardNoChange)
    }

    Timer {
        id: _discardTimer
        interval: _userdataPage.discardTimeout
        onTriggered: _userdataPage._endDiscard(_userdataPage._msgDiscardTimeoutTitle,
                                               _userdataPage._msgDiscardTimeoutDescription, _userdataPage._tagDiscardTimeout)
    }

    // The reloaded project is on screen; a short pause lets it settle before the screen is released.
    Timer {
        id: _successTimer
        interval: _userdataPage.discardSuccessDelay
        onTriggered: {
            _userdataPage._hide(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
            _userdataPage._dialog(_userdataPage._msgDiscardDoneTitle, _userdataPage._msgDiscardDoneDescription,
                                  AppCore.MSG_BUTTONS_OK, _userdataPage._tagDiscardDone, null)
        }
    }

    Connections {
        target: _userdataPage._listenDatabase ? _userdataPage.database : null
        ignoreUnknownSignals: true
        function onProcessRtWriteOnBaosDeviceRunning(running) {
            if (running)
                return
            _userdataPage._listenDatabase = false
            _saveTimer.stop()
            _userdataPage._hide(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
        }
    }

    Connections {
        target: _userdataPage._listenApplication ? _userdataPage.application : null
        ignoreUnknownSignals: true
        function onAppGuiStatusChanged(value) {
            if (value === AppCore.APP_GUI_STATUS_LOADING) {
                _noChangeTimer.stop()
            } else if (value === AppCore.APP_GUI_STATUS_READY) {
                _userdataPage._listenApplication = false
                _noChangeTimer.stop()
                _discardTimer.stop()
                _successTimer.restart()
            }
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "userdata_save"
                entryTitle: qsTr("SAVE", "PrefStack_Baos_Userdata: save data title")
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _userdataPage.askSave()
            },
            PrefModelElement {
                entryTag: "userdata_discard"
                entryTitle: qsTr("DISCARD", "PrefStack_Baos_Userdata: discard data title")
                entryVisible: !!_userdataPage.application && _userdataPage.application.getAppKnxBaosWriteBackEnableDiscard()
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _userdataPage.askDiscard()
            }
        ]
    }
}
