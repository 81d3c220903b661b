import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Converter 1.0

// Export of the whole project into one file, its import and the reset of the project. Remote
// administration (from the panel or a smart device) may only export. The files are chosen in the
// platform's file dialog on desktop systems and in the program's own browser elsewhere; the
// manager does the work and reports its progress, which the page turns into the loading screen
// and dialogs.
PrefStack_Template_List {
    id: _exportPage
    objectName: "PrefStack_Config_Export_Import"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    // The platform as the file choice sees it; tests choose another.
    property string platformOs: Qt.platform.os

    // The folders the last export and the last import were made in.
    property string historySavePath: ""
    property string historyPath: ""
    property string prefSubtitle: ""
    property alias updateHint: _updateHint
    property alias terminalProjectChoice: _projectChoice
    property alias terminalFloorChoice: _floorChoice
    property var _browser: null
    // The terminal project being converted, and the hint kept for when the program is ready again.
    property var _converter: null
    property string _driverHint: ""
    // The project file this page is importing: the import runs once the loading screen is up, and
    // its end is told to the user as done or failed.
    property string _pendingImport: ""
    property bool _importRunning: false
    property bool _importFailed: false

    readonly property string tagExport: "save_export_file"
    readonly property string tagImport: "select_import_file"
    readonly property int _tagReset: 1
    readonly property int _tagTerminalProject: 2
    readonly property int _tagTerminalFloors: 3
    readonly property string _terminalSuffix: application && application.getAppTerminalSupport()
                                              ? application.getAppTerminalSuffix() : ""

    readonly property bool _remote: !!application && (application.adminOnPanel || application.adminOnSmartDevice)
    readonly property bool _desktop: platformOs === "windows" || platformOs === "linux" || platformOs === "osx"
    readonly property string _suffix: application ? application.getAppConfFileSuffix() : "tvd"

    readonly property string _titleExport: qsTr("Export", "PrefStack_Config_Export_Import: Export configuration title")
    readonly property string _titleImport: qsTr("Import", "PrefStack_Config_Export_Import: Import configuration title")
    readonly property string _subtitleExport: qsTr("Export configuration", "PrefStack_Config_Export_Import: Export configuration subtitle")
    readonly property string _subtitleExportImport: qsTr("Export/import configuration",
        "PrefStack_Config_Export_Import: Export/Import configuration subtitle")
    readonly property string _titleSaveFile: qsTr("Save file", "PrefStack_Config_Export_Import: File dialog save export file title")
    readonly property string _titleSelectFile: qsTr("Select file", "PrefStack_Config_Export_Import: File dialog select import file title")
    readonly property string _msgEmptyNameTitle: qsTr("File name required!", "PrefStack_Config_Export_Import: empty file name title")
    readonly property string _msgEmptyNameDescription: qsTr("Please enter a valid file name and retry",
        "PrefStack_Config_Export_Import: empty file name description")
    readonly property string _msgNotFoundTitle: qsTr("File not found!", "PrefStack_Config_Export_Import: File not found title")
    readonly property string _msgNotFoundDescription: qsTr("The selected file could not be found",
        "PrefStack_Config_Export_Import: File not found description")
    readonly property string _msgResetTitle: qsTr("Are you sure?", "PrefStack_Config_Export_Import: Really reset database message")
    readonly property string _msgResetDescription: qsTr("This will delete all content of the database and can't be undone. Do you really want to proceed?",
        "PrefStack_Config_Export_Import: Really reset database description")
    readonly property string _msgImportFailedTitle: qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed corrupt import file title")
    readonly property string _msgNotProjectDescription: qsTr("The selected file is not a project file.",
        "PrefStack_Config_Export_Import: import of a file that is no project file description")
    readonly property string _msgImportDoneTitle: qsTr("Import done!", "PrefStack_Config_Export_Import: import done title")
    readonly property string _msgImportDoneDescription: qsTr("The project has been imported.",
        "PrefStack_Config_Export_Import: import done description")
    // The statuses that end an import as failed; 9 and 18 leave the reason to the manager's error.
    readonly property var _importFailures: [9, 10, 11, 12, 13, 14, 18, 19]
    readonly property string _msgSizeTitle: qsTr("Critical file size!", "PrefStack_Config_Export_Import: Export file size warning title")

    // The dialog of each status that has one: title, description, whether it only warns, and the
    // limit that fills the description's "%1".
    readonly property var _statusDialogs: ({
        1: [qsTr("Export failed!", "PrefStack_Config_Export_Import: Backup database creation failed title"),
            qsTr("Failed creating database.", "PrefStack_Config_Export_Import: Backup database creation failed description"),
            false, ""],
        10: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning sector title"),
             qsTr("Corrupt versioning section.", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning title"),
             false, ""],
        11: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed corrupt import file title"),
             qsTr("Corrupt import file.", "PrefStack_Config_Export_Import: Backup failed corrupt import file"),
             false, ""],
        12: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title"),
             qsTr("Corrupt schedule section.", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title"),
             false, ""],
        13: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence sector title"),
             qsTr("Corrupt sequence section.", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence section title"),
             false, ""],
        14: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information sector title"),
             qsTr("Corrupt ets information section.", "PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information section title"),
             false, ""],
        15: [_msgSizeTitle,
             qsTr("Main database export exceeds the maximum size of %1KByte; please reduce size by removing elements before downloading.",
                  "PrefStack_Config_Export_Import: database size warning description"),
             true, "getAppKnxBaosMemLimitDatabase"],
        16: [_msgSizeTitle,
             qsTr("Sequences export exceeds the maximum size of %1KByte; please reduce size by reducing sequences before downloading.",
                  "PrefStack_Config_Export_Import: sequences size warning description"),
             true, "getAppKnxBaosMemLimitScenary"],
        17: [_msgSizeTitle,
             qsTr("Scheduler export exceeds the maximum size of %1KByte; please reduce size by reducing schedulers before downloading.",
                  "PrefStack_Config_Export_Import: scheduler size warning description"),
             true, "getAppKnxBaosMemLimitSchedulers"],
        19: [qsTr("Import failed!", "PrefStack_Config_Export_Import: Backup failed corrupt import file title"),
             qsTr("Corrupt import file.", "PrefStack_Config_Export_Import: Backup failed corrupt import file"),
             false, ""]
    })

    function updatePrefTitle() {
        if (_remote) {
            preftitle = _titleExport
            prefSubtitle = _subtitleExport
        } else {
            preftitle = _titleExport + "/" + _titleImport
            prefSubtitle = _subtitleExportImport
        }
    }

    function _dialog(title, description, level) {
        if (application)
            application.dlgBox(title, description, level, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // A remembered folder that is gone is forgotten; the import/export folder is the fallback.
    function _startFolder(remembered) {
        if (remembered !== "" && database && database.dirExists(remembered))
            return remembered
        return ""
    }

    function startExport() {
        if (!application || !database)
            return
        var folder = _startFolder(historySavePath)
        if (folder === "")
            historySavePath = ""
        _openFile(true, _titleSaveFile, database.getPersistentDbToFileName(), ["*." + _suffix], "*." + _suffix,
                  tagExport, folder !== "" ? folder : database.getPersistentDbToFilePath())
    }

    function startImport() {
        if (!application || !database)
            return
        var folder = _startFolder(historyPath)
        if (folder === "")
            historyPath = ""
        var filter = "*." + _suffix + " "
        if (application.getAppTerminalSupport() && application.getAppTerminalSuffix() !== "")
            filter += ", *." + application.getAppTerminalSuffix()
        _openFile(false, _titleSelectFile, "", [filter], "*." + _suffix, tagImport,
                  folder !== "" ? folder : database.getPersistentDbToFilePath())
    }

    function _openFile(save, title, proposedName, filters, ownFilter, tag, folder) {
        if (_desktop) {
            application.fileDialog(save, title, _suffix, proposedName, "", filters, tag, folder)
            return
        }
        var browser = fileBrowser()
        if (!browser)
            return
        browser.enableDriveListing = application.isBrandDevice || application.isBrandClient
        browser.currentPath = folder
        browser.maxRootPath = platformOs === "ios" ? folder
                            : platformOs === "android" ? application.getStandardLocation(AppCore.GenericDataLocation) : ""
        browser.tag = tag
        browser.title = title
        browser.mode = save ? AppCore.FILE_DIALOG_MODE_SAVE_FILE : AppCore.FILE_DIALOG_MODE_OPEN_FILE
        browser.filter = [ownFilter]
        browser.suffix = _suffix
        browser.open()
    }

    // The program's own file browser, made the first time a file is chosen without the platform's dialog.
    function fileBrowser() {
        if (_browser)
            return _browser
        var component = Qt.createComponent("Control_FileDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("The file browser is not available, no file chosen: " + component.errorString())
            return null
        }
        _browser = component.createObject(_exportPage)
        _browser.accept.connect(function (file, existing, tag) { _exportPage.fileAccepted(tag, file) })
        return _browser
    }

    function fileAccepted(tag, file) {
        if (!database)
            return
        if (tag === tagExport)
            _export(String(file))
        else if (tag === tagImport)
            _import(String(file))
    }

    function _export(file) {
        if (file === "") {
            _dialog(_msgEmptyNameTitle, _msgEmptyNameDescription, AppCore.MSG_LEVEL_NEUTRAL)
            return
        }
        var dot = file.lastIndexOf(".")
        if (dot < 0 || file.substring(dot + 1) !== _suffix)
            file += "." + _suffix
        historySavePath = database.getFilesDir(file)
        database.backupPersistentDbToFile(file)
        var pref = database.user_pref
        if (application && application.getAppKnxBaosMode() && pref && !pref.discl_update_export)
            showUpdateHint()
    }

    function _import(file) {
        if (!database.fileExists(file)) {
            _dialog(_msgNotFoundTitle, _msgNotFoundDescription, AppCore.MSG_LEVEL_NEUTRAL)
            return
        }
        historyPath = database.getFilesDir(file)
        if (_endsWithSuffix(file, _suffix))
            _startImport(file)
        else if (_endsWithSuffix(file, _terminalSuffix))
            _importTerminal(file)
        else
            _dialog(_msgImportFailedTitle, _msgNotProjectDescription, AppCore.MSG_LEVEL_NEUTRAL)
    }

    // A project file handed to the program from outside, once the user has agreed to replace the
    // project with it: imported as one chosen here, with the same progress and outcome.
    function importFile(file) {
        if (database)
            _import(String(file))
    }

    // The manager reads the file synchronously: the loading screen is put up first and the
    // import starts once the window has drawn it, so that the user sees the import run.
    function _startImport(file) {
        _pendingImport = file
        _importRunning = true
        _importFailed = false
        if (!application) {
            _runImport()
            return
        }
        application.showLoadingScreen(AppCore.LSLID_NOLOCK)
        application.afterNextFrame(function () { _exportPage._runImport() })
    }

    function _runImport() {
        var file = _pendingImport
        _pendingImport = ""
        if (file === "" || !database) {
            _importRunning = false
            if (application)
                application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            return
        }
        database.restorePersistentDbFromFile(file)
        // An import that never reported its end is no success: the loading screen goes, nothing is told.
        if (_importRunning) {
            _importRunning = false
            if (application)
                application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
    }

    // The end of the page's own import: "done" unless a failure was reported on the way.
    function _endImport() {
        if (!_importRunning)
            return
        _importRunning = false
        if (!_importFailed)
            _dialog(_msgImportDoneTitle, _msgImportDoneDescription, AppCore.MSG_LEVEL_NEUTRAL)
    }

    function _endsWithSuffix(file, suffix) {
        return suffix !== "" && file.length > suffix.length + 1 && file.substring(file.length - suffix.length - 1) === "." + suffix
    }

    // A terminal's project is converted into one of ours, asking on the way which of its projects
    // and floors to take, and then imported like a project file.
    function _importTerminal(file) {
        application.onDbShowLoadingscreen()
        try {
            var converter = database.createTerminalConverter(file)
            if (!converter) {
                _terminalFailed(qsTr("The terminal project cannot be converted by this program.",
                                     "PrefStack_Config_Export_Import: terminal converter not available"))
                return
            }
            _converter = converter
            if (converter.errorCode !== ConvTerminal.CONV_TERMINAL_ERR_NOERROR) {
                _terminalFailed(converter.getLocalizedErrorMsg(converter.errorCode))
                return
            }
            converter.progress.connect(_terminalProgress)
            converter.convert()
        } catch (error) {
            _terminalFailed(String(error.message !== undefined ? error.message : error))
        }
    }

    function _terminalFailed(message) {
        if (application)
            application.dlgBox("", message, AppCore.MSG_LEVEL_ERROR, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
        _endTerminal()
    }

    function _endTerminal() {
        _projectChoice.close()
        _floorChoice.close()
        if (_converter) {
            _converter.progress.disconnect(_terminalProgress)
            _converter = null
        }
        if (database)
            database.destroyTerminalConverter()
        if (application)
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
    }

    function _terminalProgress(step) {
        var converter = _converter
        if (!converter)
            return
        try {
            switch (step) {
            case ConvTerminal.CONV_TERMINAL_PROGRESS_PROJECT_SELECTION:
                _projectChoice.title = converter.getLocalizedProcessMsg(step)
                _projectChoice.choices = converter.getProjects()
                _projectChoice.open()
                break
            case ConvTerminal.CONV_TERMINAL_PROGRESS_FLOOR_SELECTION:
                _floorChoice.title = converter.getLocalizedProcessMsg(step)
                _floorChoice.choices = converter.getFloors()
                _floorChoice.open()
                break
            case ConvTerminal.CONV_TERMINAL_PROGRESS_CONVERSION_FAILED:
                _terminalFailed(converter.getLocalizedErrorMsg(converter.errorCode))
                break
            case ConvTerminal.CONV_TERMINAL_PROGRESS_DONE:
                _terminalConverted(converter)
                break
            }
        } catch (error) {
            _terminalFailed(String(error.message !== undefined ? error.message : error))
        }
    }

    function _terminalConverted(converter) {
        var data = converter.getConvertedData()
        if (data && Object.keys(data).length > 0)
            database.restorePersistentDbFromObject(data)
        else if (application)
            application.dlgBox("", converter.getLocalizedErrorMsg(ConvTerminal.CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB),
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
        _driverHint = converter.getLocalizedProcessMsg(ConvTerminal.CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT)
        converter.progress.disconnect(_terminalProgress)
        _converter = null
        database.destroyTerminalConverter()
    }

    // The hint on the bus drivers is shown once, when the imported project is next on screen.
    function _guiStatusChanged(status) {
        if (_driverHint === "" || !application || status !== AppCore.APP_GUI_STATUS_READY)
            return
        var hint = _driverHint
        _driverHint = ""
        application.dlgBox("", hint, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _projectChosen() {
        if (!_converter)
            return
        _converter.setProjectIndex(_projectChoice.chosen[0])
        _converter.convert()
    }

    function _floorsChosen() {
        if (!_converter)
            return
        _converter.setFloorSel(_floorChoice.chosen)
        _converter.convert()
    }

    // The program's own texts only; the product and version are build constants.
    function updateHintMessage() {
        var product = application ? application.getAppInfoProduct() : ""
        var version = application ? application.getVersionInfoAt(0) + "." + application.getVersionInfoAt(1) : ""
        var text = qsTr("For beeing able to import the data correctly on %1, ensure that your %1 has at least software version %2 installed.",
                        "PrefStack_Config_Export_Import: Export update hint description")
        return text.replace(/%([12])/g, function (match, number) { return number === "1" ? product : version })
    }

    function showUpdateHint() {
        var pref = database ? database.user_pref : null
        _updateHint.message = updateHintMessage()
        // On the maker's panel nobody can follow a link: the address is shown as text instead.
        if (application && application.isBrandDevice && ThemeMan.disclaimerUpdateUrl !== "")
            _updateHint.message += "\n\n" + _updateHint.linkText + ": " + ThemeMan.disclaimerUpdateUrl
        _updateHint.checked = !pref || !pref.discl_update_export
        _updateHint.open()
    }

    function _updateHintAccepted(checked) {
        var pref = database ? database.user_pref : null
        if (!pref)
            return
        var hide = !checked
        if (pref.discl_update_export !== hide) {
            pref.discl_update_export = hide
            database.writeUserPref()
        }
    }

    function askReset() {
        if (application)
            application.dlgBox(_msgResetTitle, _msgResetDescription, AppCore.MSG_LEVEL_NEUTRAL,
                               AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagReset, false, _exportPage)
    }

    function dlgCallback(tag, result) {
        // The manager checks the administrator right itself before it resets anything.
        if (tag === _tagReset && result && database)
            database.resetDb()
    }

    function onStatus(status) {
        if (!application)
            return
        switch (status) {
        case CoreDbMan.DBMAN_BACKUP_STATUS_STARTED:
        case CoreDbMan.DBMAN_IMPORT_STATUS_STARTED:
        case CoreDbMan.DBMAN_RESTORE_STATUS_STARTED:
            application.showLoadingScreen(AppCore.LSLID_NOLOCK)
            return
        case CoreDbMan.DBMAN_BACKUP_STATUS_CREATE_DB_FAILED:
            // A failed export ends here, with no done status after it.
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            break
        case CoreDbMan.DBMAN_IMPORT_STATUS_DONE:
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            _endImport()
            return
        case CoreDbMan.DBMAN_BACKUP_STATUS_DONE:
        case CoreDbMan.DBMAN_RESTORE_STATUS_DONE:
            application.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            return
        }
        if (_importRunning && _importFailures.indexOf(status) >= 0)
            _importFailed = true
        var shown = _statusDialogs[status]
        if (!shown)
            return
        var description = shown[1]
        if (shown[3] !== "")
            description = description.arg(application[shown[3]]())
        _dialog(shown[0], description, shown[2] ? AppCore.MSG_LEVEL_WARNING : AppCore.MSG_LEVEL_NEUTRAL)
    }

    Component.onCompleted: updatePrefTitle()
    on_RemoteChanged: {
        updatePrefTitle()
        mainListFilter.update()
    }
    onVisibleChanged: if (visible && prefStack) prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE

    Connections {
        target: _exportPage.application
        ignoreUnknownSignals: true
        function onLanguageChanged() {
            _exportPage.updatePrefTitle()
        }
    }

    // Files come from the platform dialog only while the page is shown, so that another page's
    // answer is never taken for this one's.
    Connections {
        target: _exportPage.visible ? _exportPage.application : null
        ignoreUnknownSignals: true
        function onMainFileDialogAccepted(tag, file) {
            _exportPage.fileAccepted(tag, file)
        }
    }

    Connections {
        target: _exportPage.database
        ignoreUnknownSignals: true
        function onBackupRestoreStatusChanged(statusEnum) {
            _exportPage.onStatus(statusEnum)
        }
        // The manager's own errors (the administrator right, a version the program cannot read)
        // end the page's import as failed; their dialog is the manager's.
        function onDbError(description, code) {
            if (_exportPage._importRunning)
                _exportPage._importFailed = true
        }
    }

    Connections {
        target: _exportPage._driverHint !== "" ? _exportPage.application : null
        ignoreUnknownSignals: true
        function onAppGuiStatusChanged(value) {
            _exportPage._guiStatusChanged(value)
        }
    }

    Control_ChoiceDialog {
        id: _projectChoice
        objectName: "terminalProjectChoice"
        tag: _exportPage._tagTerminalProject
        parent: Overlay.overlay
        onAccepted: _exportPage._projectChosen()
        onRejected: _exportPage._endTerminal()
    }

    Control_ChoiceDialog {
        id: _floorChoice
        objectName: "terminalFloorChoice"
        tag: _exportPage._tagTerminalFloors
        multiple: true
        parent: Overlay.overlay
        onAccepted: _exportPage._floorsChosen()
        onRejected: _exportPage._endTerminal()
    }

    Control_Disclaimer {
        id: _updateHint
        objectName: "exportUpdateHint"

        readonly property string linkText: qsTr("Software Update instructions", "PrefStack_Config_Export_Import: Export update hint link text")

        title: qsTr("Sofware Update", "PrefStack_Config_Export_Import: Export update hint title")
        switchLabel: qsTr("Show software update hint again", "PrefStack_Config_Export_Import: Export update hint disable switch label")
        url: ThemeMan.disclaimerUpdateUrl
        urlEnableLink: !(_exportPage.application && _exportPage.application.isBrandDevice)

        onAccept: _exportPage._updateHintAccepted(checked)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: _exportPage.tagExport
                entryTitle: _exportPage._titleExport
                entrySubtitle: _exportPage._subtitleExport
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _exportPage.startExport()
            },
            PrefModelElement {
                entryTag: _exportPage.tagImport
                entryTitle: _exportPage._titleImport
                entrySubtitle: qsTr("Import configuration", "PrefStack_Config_Export_Import: Import configuration subtitle")
                entryEnableArrow: true
                entryVisible: !_exportPage._remote
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _exportPage.startImport()
            },
            PrefModelElement {
                entryTag: "reset_database"
                entryTitle: qsTr("Reset", "PrefStack_Config_Export_Import: Reset database title")
                entrySubtitle: qsTr("Reset configuration", "PrefStack_Config_Export_Import: Reset database subtitle")
                entryVisible: !_exportPage._remote
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _exportPage.askReset()
            }
        ]
    }
}
