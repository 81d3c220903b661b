import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// First page of the ETS import wizard: the export file, the KNX driver, the options and the rules.
// The configuration lives in the database manager (etsimportconf) and is written to its file
// whenever the user chose something, so a half-set-up import survives a restart.
PrefStack_Template_List {
    id: _etsImport

    // What the page reads and calls of the program, found by name when it runs.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property var _importconf: ({})
    property string _opcfile: ""
    property string _driver_key: ""
    // Set by the options and rules pages when they changed something; the page saves then.
    property bool save: false

    readonly property string titleChooseDriver: qsTr("Choose driver")
    readonly property string _titleSelectFile: qsTr("Select file")
    readonly property string _msgFileRequiredTitle: qsTr("File selection required!")
    readonly property string _msgFileRequiredDescription: qsTr("Please select a valid OPC-Export file exported from ETS (*.esf)")
    readonly property string _msgDriverRequiredTitle: qsTr("Driver required!")
    readonly property string _msgDriverRequiredDescription: qsTr("Please select a valid KNX driver")
    readonly property string _msgInvalidFileTitle: qsTr("Import file not found!")
    readonly property string _msgInvalidFileDescription: qsTr("Selected import file not found, please select a valid import file")

    readonly property string _fileTag: "select_ets_import_file"
    readonly property var _defaults: ({ "opt_delete_ex": false, "opt_append_new": true, "opt_update_ex": true,
                                        "opt_remove_miss": false, "opt_enable_imru": false })

    function _page(name) {
        return prefStack && prefStack[name] ? prefStack[name] : null
    }

    // Replaces the configuration as a whole: a change inside the object would not reach the
    // manager, which only sees assignments.
    function setConf(key, value) {
        var conf = {}
        for (var k in _importconf)
            conf[k] = _importconf[k]
        conf[key] = value
        _importconf = conf
    }

    function init() {
        var stored = database && database.etsimportconf ? database.etsimportconf : {}
        var conf = {}
        for (var k in stored)
            conf[k] = stored[k]
        _opcfile = typeof conf.file === "string" ? conf.file : ""
        _driver_key = typeof conf.driver_key === "string" ? conf.driver_key : ""
        for (var option in _defaults) {
            if (typeof conf[option] !== "boolean")
                conf[option] = _defaults[option]
        }
        _importconf = conf
        _cellOpcFile.entrySubtitle = _opcfile
        _cellDriver.entrySelectionText = driverName()
        mainListFilter.update()
    }

    // Clears a key whose driver left the project, so the wizard never starts on it.
    function driverName() {
        var drivers = database ? database.driver_store : null
        if (_driver_key !== "" && drivers && drivers.getDriverKnxByKey(_driver_key)) {
            var name = drivers.resolveDriverName(drivers.getDriverId(DriverStore.DRIVER_TYPE_KNX, _driver_key))
            if (name !== "")
                return name
        }
        if (_driver_key !== "") {
            _driver_key = ""
            if (_importconf.driver_key !== undefined)
                setConf("driver_key", "")
        }
        return titleChooseDriver
    }

    function saveConf() {
        if (!database)
            return
        database.etsimportconf = _importconf
        database.writeEtsImport()
    }

    function chooseFile() {
        if (!application || !database)
            return
        var folder = _opcfile !== "" ? database.getFilesDir(_opcfile) : ""
        if (Qt.platform.os === "windows" || Qt.platform.os === "linux" || Qt.platform.os === "osx") {
            if (folder === "")
                folder = application.getStandardLocation(AppCore.DocumentsLocation)
        } else if (folder === "") {
            folder = database.getPersistentDbToFilePath()
        }
        application.fileDialog(false, _titleSelectFile, "esf", "", "", ["*.esf"], _fileTag, folder)
    }

    function fileChosen(tag, file) {
        if (tag !== _fileTag || !visible)
            return
        _opcfile = file
        setConf("file", file)
        _cellOpcFile.entrySubtitle = file
        mainListFilter.update()
        saveConf()
    }

    function chooseDriver() {
        var page = _page("prefStackConfigDriverSelection")
        if (!page || !prefStack)
            return
        page.selected_key = _driver_key
        page.selected_type = DriverStore.DRIVER_TYPE_KNX
        page.filterByType = DriverStore.DRIVER_TYPE_KNX
        prefStack.prefStackPush("PrefStack_Config_Driver_Selection")
    }

    function driverChosen(key) {
        _driver_key = key
        setConf("driver_key", key)
        _cellDriver.entrySelectionText = driverName()
        mainListFilter.update()
        saveConf()
    }

    function _dialog(text, description) {
        application.dlgBox(text, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                           AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToNext() {
        if (!application || !database || !prefStack)
            return
        if (_opcfile === "") {
            _dialog(_msgFileRequiredTitle, _msgFileRequiredDescription)
            return
        }
        if (_driver_key === "") {
            _dialog(_msgDriverRequiredTitle, _msgDriverRequiredDescription)
            return
        }
        if (!database.fileExists(_opcfile)) {
            _dialog(_msgInvalidFileTitle, _msgInvalidFileDescription)
            return
        }
        database.etsimportconf = _importconf
        var process = _page("prefStackConfigDatapointEtsImportS1")
        if (process)
            process.preftitle = preftitle
        prefStack.adminWizardEtsImportProcess()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
            prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
            prefStack.visibleToolBtnAdd = false
        }
        headerTitle = qsTr("ETS Import")
        _fileEvents.target = application
    }

    preftitle: qsTr("ETS Import")
    headerTitle: qsTr("ETS Import")

    on_ImportconfChanged: if (database) database.etsimportconf = _importconf
    onSaveChanged: {
        if (save) {
            save = false
            saveConf()
        }
    }
    onPushed: init()
    onPopped: if (prefStack) prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    onVisibleChanged: if (visible) _show(); else _fileEvents.target = null

    Connections {
        id: _fileEvents
        target: null
        ignoreUnknownSignals: true
        function onMainFileDialogAccepted(tag, file) {
            _etsImport.fileChosen(tag, file)
        }
    }

    Connections {
        target: _etsImport._page("prefStackConfigDriverSelection")
        ignoreUnknownSignals: true
        function onDidSelection(key) {
            if (_etsImport.visible || _etsImport._page("prefStackConfigDriverSelection").visible)
                _etsImport.driverChosen(key)
        }
    }

    // The options and rules pages change the configuration; leaving them keeps what they changed.
    Connections {
        target: _etsImport._page("prefStackConfigDatapointEtsImportOpt")
        ignoreUnknownSignals: true
        function onPopped() {
            _etsImport.saveConf()
        }
    }

    Connections {
        target: _etsImport._page("prefStackConfigDatapointEtsImportRules")
        ignoreUnknownSignals: true
        function onPopped() {
            _etsImport.saveConf()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _cellOpcFile
                entryTitle: qsTr("Select ETS OPC-Export file")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _etsImport.chooseFile()
            },
            PrefModelElement {
                id: _cellDriver
                entryTitle: qsTr("KNX driver")
                entrySubtitle: qsTr("KNX driver to apply")
                entryEnableSelectionText: true
                entrySelectionText: _etsImport.titleChooseDriver
                entryTag: "driver_selection"
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _etsImport.chooseDriver()
            },
            PrefModelElement {
                entryTitle: qsTr("Options")
                entrySubtitle: qsTr("Import options")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_etsImport.prefStack) _etsImport.prefStack.prefStackPush("PrefStack_Config_Datapoint_Ets_Import_Opt")
            },
            PrefModelElement {
                entryTitle: qsTr("Import rules")
                entrySubtitle: qsTr("Setup import automtism")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_etsImport.prefStack) _etsImport.prefStack.prefStackPush("PrefStack_Config_Datapoint_Ets_Import_Rules")
            }
        ]
    }
}
