import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.Elements 1.0

// The preference window: navigation bar, page stack and the administration wizards. Every settings
// page is one object of this window, found by its name in the page table below and reachable by
// the other pages under its object id (a property of the window).
//
// Making about eighty pages at once would hold up the start, and many users never open the
// settings, so no page is made with the window: the first page is made when the window is first
// shown, and the others are incubated one after the other from then on, once the program is on
// screen (GUI state READY). The first push or wizard that finds pages still missing finishes them
// all at once, so that whenever a page is shown every other page exists. A page whose view is not in the program stays absent: pushing it writes a console
// error.
Rectangle {
    id: prefWindow
    objectName: "prefWindow"

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int navBarBackBtnType: AppCore.PREF_NAVBAR_BACKBTN_AUTO
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property var prefStackExitDepth: []

    // Where the page views are; the suites point these at stand-in pages.
    property string viewFolder: "qrc:/"
    property string controlsFolder: "qrc:/qt-project.org/imports/Core/Controls/"
    // Time between two background page incubations; 0 lets each follow the previous at once.
    property int pageMakingInterval: 0

    // Rows: the name prefStackPush finds the page by, its view file (without ".qml"; empty: not a
    // page of this window), the window property that holds it, and "controls" for the views that
    // live with the theme's controls. The item list is made twice: once for itself and once as
    // the item choice of an element function.
    readonly property var pageTable: [
        ["PrefStack_Main", "PrefStack_Main", "prefStackMain"],
        ["PrefStack_Config_Main", "PrefStack_Config_Main", "prefStackConfigMain"],
        ["PrefStack_Config_Visu", "PrefStack_Config_Visu", "prefStackConfigVisu"],
        ["PrefStack_Config_Visu_Room_Detail", "PrefStack_Config_Visu_Room_Detail", "prefStackConfigVisuRoomDetail"],
        ["PrefStack_Config_Visu_Room_Detail_Generic", "PrefStack_Config_Visu_Room_Detail_Generic", "prefStackConfigVisuRoomDetailGeneric"],
        ["PrefStack_Config_Visu_Room_Detail_Main_Func", "PrefStack_Config_Visu_Room_Detail_Main_Func", "prefStackConfigVisuRoomDetailMainFunc"],
        ["PrefStack_Config_Visu_Room_Detail_Bkg", "PrefStack_Config_Visu_Room_Detail_Bkg", "prefStackConfigVisuRoomDetailBkg"],
        ["PrefStack_Config_Visu_Room_Detail_Pic_Selection", "PrefStack_Config_Visu_Room_Detail_Pic_Selection", "prefStackConfigVisuRoomDetailPicSelection", "controls"],
        ["PrefStack_Config_Auth", "PrefStack_Config_Auth", "prefStackConfigAuth"],
        ["PrefStack_Config_Auth_Users", "PrefStack_Config_Auth_Users", "prefStackConfigAuthUsers"],
        ["PrefStack_Config_Auth_User_Detail", "PrefStack_Config_Auth_User_Detail", "prefStackConfigAuthUserDetail"],
        ["PrefStack_Config_Auth_Permission", "PrefStack_Config_Auth_Permission", "prefStackConfigAuthPermission"],
        ["PrefStack_Config_Visu_Items", "PrefStack_Config_Visu_Items", "prefStackConfigVisuItems"],
        ["PrefStack_Config_Export_Import", "PrefStack_Config_Export_Import", "prefStackConfigExportImport"],
        ["PrefStack_Client", "PrefStack_Client", "prefStackClient"],
        ["PrefStack_Client_Theme", "PrefStack_Client_Theme", "prefStackClientTheme", "controls"],
        ["PrefStack_Client_Autostart", "PrefStack_Client_Autostart", "prefStackClientAutostart"],
        ["PrefStack_Client_Lang", "PrefStack_Client_Lang", "prefStackClientLang"],
        ["PrefStack_Client_Log", "PrefStack_Client_Log", "prefStackClientLog"],
        ["PrefStack_Client_Log_Level", "PrefStack_Client_Log_Level", "prefStackClientLogLevel"],
        ["PrefStack_Baos_Userdata", "PrefStack_Baos_Userdata", "prefStackBaosUserdata"],
        ["PrefStack_About", "PrefStack_About", "prefStackAbout"],
        ["PrefStack_Config_Visu_Element_Detail", "PrefStack_Config_Visu_Element_Detail", "prefStackConfigVisuElementDetail"],
        ["PrefStack_Config_Visu_Element_Detail_Generic", "PrefStack_Config_Visu_Element_Detail_Generic", "prefStackConfigVisuElementDetailGeneric"],
        ["PrefStack_Config_Visu_Element_Detail_Type_Selection", "PrefStack_Config_Visu_Element_Detail_Type_Selection", "prefStackConfigVisuElementDetailTypeSelection"],
        ["PrefStack_Config_Visu_Element_Detail_Parameters", "PrefStack_Config_Visu_Element_Detail_Parameters", "prefStackConfigVisuElementDetailParameters"],
        ["PrefStack_Config_Visu_Element_Detail_Auth", "PrefStack_Config_Visu_Element_Detail_Auth", "prefStackConfigVisuElementDetailAuth"],
        ["PrefStack_Config_Visu_Element_Selection_View", "PrefStack_Config_Visu_Element_Selection_View", "prefStackConfigVisuElementSelectionView"],
        ["PrefStack_Config_Visu_Element_Detail_Functions", "PrefStack_Config_Visu_Element_Detail_Functions", "prefStackConfigVisuElementDetailFunctions"],
        ["PrefStack_Config_Visu_Item_Detail_PresSim", "PrefStack_Config_Visu_Item_Detail_PresSim", "prefStackConfigVisuItemDetailPresSim"],
        ["PrefStack_Config_Visu_Element_Detail_Lock", "PrefStack_Config_Visu_Element_Detail_Lock", "prefStackConfigVisuElementDetailLock"],
        ["PrefStack_Config_Visu_Element_Detail_Lock_Behaviour", "PrefStack_Config_Visu_Element_Detail_Lock_Behaviour", "prefStackConfigVisuElementDetailLockBehaviour"],
        ["PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection", "PrefStack_Config_Visu_Items", "prefStackConfigVisuElementDetailFunctionsItemSelection"],
        ["PrefStack_Config_Visu_Item_Detail", "PrefStack_Config_Visu_Item_Detail", "prefStackConfigVisuItemDetail"],
        ["PrefStack_Config_Visu_Item_Detail_Driver_Selection", "PrefStack_Config_Visu_Item_Detail_Driver_Selection", "prefStackConfigVisuItemDetailDriverSelection"],
        ["PrefStack_Config_Visu_Item_Detail_Type_Selection", "PrefStack_Config_Visu_Item_Detail_Type_Selection", "prefStackConfigVisuItemDetailTypeSelection"],
        ["PrefStack_Config_Visu_Item_Detail_Typeformat_Selection", "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection", "prefStackConfigVisuItemDetailTypeformatSelection"],
        ["PrefStack_Config_Driver", "PrefStack_Config_Driver", "prefStackConfigDriver"],
        ["PrefStack_Config_Driver_List", "PrefStack_Config_Driver_List", "prefStackConfigDriverList"],
        ["PrefStack_Config_Driver_Knx", "PrefStack_Config_Driver_Knx", "prefStackConfigDriverKnx"],
        ["PrefStack_Config_Driver_Knx_Interface_selection", "PrefStack_Config_Driver_Knx_Interface_Selection", "prefStackConfigDriverKnxInterfaceSelection"],
        ["PrefStack_Config_Driver_Scan", "PrefStack_Config_Driver_Scan", "prefStackConfigDriverScan"],
        ["PrefStack_Config_Driver_Scan_Edit", "PrefStack_Config_Driver_Scan_Edit", "prefStackConfigDriverScanEdit"],
        ["PrefStack_Config_Driver_Info", "PrefStack_Config_Driver_Info", "prefStackConfigDriverInfo"],
        ["PrefStack_Config_Datapoints", "PrefStack_Config_Datapoints", "prefStackConfigDatapoints"],
        ["PrefStack_Config_Datapoint_Ets_Import", "PrefStack_Config_Datapoint_Ets_Import", "prefStackConfigDatapointEtsImport"],
        ["PrefStack_Config_Driver_Selection", "PrefStack_Config_Driver_Selection", "prefStackConfigDriverSelection"],
        ["PrefStack_Config_Datapoint_Ets_Import_Rules", "PrefStack_Config_Datapoint_Ets_Import_Rules", "prefStackConfigDatapointEtsImportRules"],
        ["PrefStack_Config_Datapoint_Ets_Import_Rule_Detail", "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail", "prefStackConfigDatapointEtsImportRuleDetail"],
        ["PrefStack_Config_Datapoint_Ets_Import_Opt", "PrefStack_Config_Datapoint_Ets_Import_Opt", "prefStackConfigDatapointEtsImportOpt"],
        ["PrefStack_Config_Datapoint_Ets_Import_S1", "PrefStack_Config_Datapoint_Ets_Import_S1", "prefStackConfigDatapointEtsImportS1"],
        ["PrefStack_Config_Datapoint_Ets_Import_S2", "PrefStack_Config_Datapoint_Ets_Import_S2", "prefStackConfigDatapointEtsImportS2"],
        ["PrefStack_Config_Datapoint_Ets_Import_S3", "PrefStack_Config_Datapoint_Ets_Import_S3", "prefStackConfigDatapointEtsImportS3"],
        ["PrefStack_Config_DateTime", "PrefStack_Config_DateTime", "prefStackConfigDateTime"],
        ["TimeSchedule_Overview", "", "timeScheduleOverview"],
        ["PrefStack_Config_Visu_Design", "PrefStack_Config_Visu_Design", "prefStackConfigVisuDesign"],
        ["PrefStack_Config_Visu_Design_Selection_View", "PrefStack_Config_Visu_Design_Selection_View", "prefStackConfigVisuDesignSelectionView"],
        ["PrefStack_Config_Visu_Design_Gui_Func", "PrefStack_Config_Visu_Design_Gui_Func", "prefStackConfigVisuDesignGuiFunc"],
        ["PrefStack_Config_Devices", "PrefStack_Config_Devices", "prefStackConfigDevices"],
        ["PrefStack_Config_Device_Detail", "PrefStack_Config_Device_Detail", "prefStackConfigDeviceDetail"],
        ["PrefStack_Config_Devices_Pairing_Scan", "PrefStack_Config_Devices_Pairing_Scan", "prefStackConfigDevicesPairingScan"],
        ["PrefStack_Config_Device_Detail_Con_Sel", "PrefStack_Config_Device_Detail_Con_Sel", "prefStackConfigDeviceDetailConSel"],
        ["PrefStack_Config_ClientMan", "PrefStack_Config_ClientMan", "prefStackConfigClientMan"],
        ["PrefStack_Config_Client", "PrefStack_Config_Client", "prefStackConfigClient"],
        ["PrefStack_Config_ClientMan_Detail", "PrefStack_Config_ClientMan_Detail", "prefStackConfigClientManDetail"],
        ["PrefStack_Config_Rules", "PrefStack_Config_Rules", "prefStackConfigRules"],
        ["PrefStack_Config_Rules_Detail", "PrefStack_Config_Rules_Detail", "prefStackConfigRulesDetail"],
        ["PrefStack_Config_Notifications", "PrefStack_Config_Notifications", "prefStackConfigNotifications"],
        ["PrefStack_Config_Notifications_List", "PrefStack_Config_Notifications_List", "prefStackConfigNotificationsList"],
        ["PrefStack_Config_Notifications_Detail", "PrefStack_Config_Notifications_Detail", "prefStackConfigNotificationsDetail"],
        ["PrefStack_Config_Cloud", "PrefStack_Config_Cloud", "prefStackConfigCloud"],
        ["PrefStack_Config_Cloud_Login", "PrefStack_Config_Cloud_Login", "prefStackConfigCloudLogin"],
        ["PrefStack_Config_Plugins", "PrefStack_Config_Plugins", "prefStackConfigPlugins"],
        ["PrefStack_Config_Plugins_PresSim", "PrefStack_Config_Plugins_PresSim", "prefStackConfigPluginsPresSim"],
        ["PrefStack_Config_DateTime_Astroclock", "PrefStack_Config_DateTime_Astroclock", "prefStackConfigDateTimeAstroclock"],
        ["PrefStack_Config_DateTime_Astroclock_Pref", "PrefStack_Config_DateTime_Astroclock_Pref", "prefStackConfigDateTimeAstroclockPref"],
        ["PrefStack_Config_DateTime_Astroclock_Status", "PrefStack_Config_DateTime_Astroclock_Status", "prefStackConfigDateTimeAstroclockStatus"],
        ["PrefStack_Config_DateTime_Synchronization", "PrefStack_Config_DateTime_Synchronization", "prefStackConfigDateTimeSynchronization"],
        ["PrefStack_Config_DateTime_Synchronization_Mode", "PrefStack_Config_DateTime_Synchronization_Mode", "prefStackConfigDateTimeSynchronizationMode"],
        ["PrefStack_Config_Plugins_Smartbuttons", "PrefStack_Config_Plugins_Smartbuttons", "prefStackConfigPluginsSmartbuttons"],
        ["PrefStack_Config_Plugins_Smartbuttons_Timeout", "PrefStack_Config_Plugins_Smartbuttons_timeout", "prefStackConfigPluginsSmartbuttonstimeout"]
    ]

    // The pages under their object ids, as the other pages reach them.
    property Item prefStackMain: null
    property Item prefStackConfigMain: null
    property Item prefStackConfigVisu: null
    property Item prefStackConfigVisuRoomDetail: null
    property Item prefStackConfigVisuRoomDetailGeneric: null
    property Item prefStackConfigVisuRoomDetailMainFunc: null
    property Item prefStackConfigVisuRoomDetailBkg: null
    property Item prefStackConfigVisuRoomDetailPicSelection: null
    property Item prefStackConfigAuth: null
    property Item prefStackConfigAuthUsers: null
    property Item prefStackConfigAuthUserDetail: null
    property Item prefStackConfigAuthPermission: null
    property Item prefStackConfigVisuItems: null
    property Item prefStackConfigExportImport: null
    property Item prefStackClient: null
    property Item prefStackClientTheme: null
    property Item prefStackClientAutostart: null
    property Item prefStackClientLang: null
    property Item prefStackClientLog: null
    property Item prefStackClientLogLevel: null
    property Item prefStackBaosUserdata: null
    property Item prefStackAbout: null
    property Item prefStackConfigVisuElementDetail: null
    property Item prefStackConfigVisuElementDetailGeneric: null
    property Item prefStackConfigVisuElementDetailTypeSelection: null
    property Item prefStackConfigVisuElementDetailParameters: null
    property Item prefStackConfigVisuElementDetailAuth: null
    property Item prefStackConfigVisuElementSelectionView: null
    property Item prefStackConfigVisuElementDetailFunctions: null
    property Item prefStackConfigVisuItemDetailPresSim: null
    property Item prefStackConfigVisuElementDetailLock: null
    property Item prefStackConfigVisuElementDetailLockBehaviour: null
    property Item prefStackConfigVisuElementDetailFunctionsItemSelection: null
    property Item prefStackConfigVisuItemDetail: null
    property Item prefStackConfigVisuItemDetailDriverSelection: null
    property Item prefStackConfigVisuItemDetailTypeSelection: null
    property Item prefStackConfigVisuItemDetailTypeformatSelection: null
    property Item prefStackConfigDriver: null
    property Item prefStackConfigDriverList: null
    property Item prefStackConfigDriverKnx: null
    property Item prefStackConfigDriverKnxInterfaceSelection: null
    property Item prefStackConfigDriverScan: null
    property Item prefStackConfigDriverScanEdit: null
    property Item prefStackConfigDriverInfo: null
    property Item prefStackConfigDatapoints: null
    property Item prefStackConfigDatapointEtsImport: null
    property Item prefStackConfigDriverSelection: null
    property Item prefStackConfigDatapointEtsImportRules: null
    property Item prefStackConfigDatapointEtsImportRuleDetail: null
    property Item prefStackConfigDatapointEtsImportOpt: null
    property Item prefStackConfigDatapointEtsImportS1: null
    property Item prefStackConfigDatapointEtsImportS2: null
    property Item prefStackConfigDatapointEtsImportS3: null
    property Item prefStackConfigDateTime: null
    property Item timeScheduleOverview: null
    property Item prefStackConfigVisuDesign: null
    property Item prefStackConfigVisuDesignSelectionView: null
    property Item prefStackConfigVisuDesignGuiFunc: null
    property Item prefStackConfigDevices: null
    property Item prefStackConfigDeviceDetail: null
    property Item prefStackConfigDevicesPairingScan: null
    property Item prefStackConfigDeviceDetailConSel: null
    property Item prefStackConfigClientMan: null
    property Item prefStackConfigClient: null
    property Item prefStackConfigClientManDetail: null
    property Item prefStackConfigRules: null
    property Item prefStackConfigRulesDetail: null
    property Item prefStackConfigNotifications: null
    property Item prefStackConfigNotificationsList: null
    property Item prefStackConfigNotificationsDetail: null
    property Item prefStackConfigCloud: null
    property Item prefStackConfigCloudLogin: null
    property Item prefStackConfigPlugins: null
    property Item prefStackConfigPluginsPresSim: null
    property Item prefStackConfigDateTimeAstroclock: null
    property Item prefStackConfigDateTimeAstroclockPref: null
    property Item prefStackConfigDateTimeAstroclockStatus: null
    property Item prefStackConfigDateTimeSynchronization: null
    property Item prefStackConfigDateTimeSynchronizationMode: null
    property Item prefStackConfigPluginsSmartbuttons: null
    property Item prefStackConfigPluginsSmartbuttonstimeout: null

    signal addItem()
    signal searchBarInputChanged(string key)

    // name -> page, for the pages made so far.
    property var _pages: ({})
    // The next table row whose page has not been started, and the incubations under way.
    property int _nextRow: 0
    property var _incubating: []
    property bool _pagesReported: false
    property bool _toolBtnLocked: false

    color: ThemeMan.colorPrefMainBkg

    function _root() {
        return appcore.getRoot()
    }

    function _hasMember(page, name) {
        return page !== null && page !== undefined && typeof page[name] === "function"
    }

    function _viewUrl(row) {
        return (row[3] === "controls" ? controlsFolder : viewFolder) + row[1] + ".qml"
    }

    // A missing view is no error here: that page comes with later work.
    function _viewExists(url) {
        var path = url.indexOf("qrc:") === 0 ? url.substring(3)
                 : url.indexOf("file://") === 0 ? decodeURIComponent(url.substring(7)) : url
        return dbman.fileExists(path)
    }

    function _register(row, page) {
        _pages[row[0]] = page
        prefWindow[row[2]] = page
        if (row === pageTable[0] && prefStack.depth === 0)
            _push(row[0], page, true)
    }

    // Starts making the page of one table row; synchronously when the page is wanted now.
    function _startPage(index, synchronous) {
        var row = pageTable[index]
        if (row[1] === "" || _pages[row[0]])
            return
        var url = _viewUrl(row)
        if (!_viewExists(url))
            return
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.error("main_pref: page " + row[0] + " could not be made: " + component.errorString())
            return
        }
        var incubator = component.incubateObject(_pageShelf, { "visible": false },
                                                 synchronous ? Qt.Synchronous : Qt.Asynchronous)
        if (incubator.status === Component.Ready) {
            _register(row, incubator.object)
            return
        }
        if (incubator.status !== Component.Loading) {
            console.error("main_pref: page " + row[0] + " could not be made")
            return
        }
        var entry = { "row": row, "incubator": incubator }
        _incubating.push(entry)
        incubator.onStatusChanged = function (status) {
            if (status === Component.Ready)
                prefWindow._register(row, incubator.object)
            else if (status === Component.Error)
                console.error("main_pref: page " + row[0] + " could not be made")
            if (status !== Component.Loading) {
                var at = prefWindow._incubating.indexOf(entry)
                if (at >= 0)
                    prefWindow._incubating.splice(at, 1)
                prefWindow._reportPages()
            }
        }
    }

    function _makeNextPage() {
        if (_nextRow >= pageTable.length)
            return
        _startPage(_nextRow++, false)
        if (_nextRow < pageTable.length)
            _pageMaker.restart()
        else
            _reportPages()
    }

    // Told once, when the last incubation has ended: the pages started last are made after the
    // last one was started.
    function _reportPages() {
        if (_pagesReported || !pagesComplete())
            return
        _pagesReported = true
        console.info("main_pref: " + Object.keys(_pages).length + " of " + pageTable.length
                     + " settings pages started, the others have no view")
    }

    function _makeFirstPage() {
        if (_nextRow === 0) {
            _startPage(_nextRow++, true)
            return
        }
        for (var i = 0; i < _incubating.length; ++i) {
            if (_incubating[i].row === pageTable[0] && _incubating[i].incubator.status === Component.Loading)
                _incubating[i].incubator.forceCompletion()
        }
    }

    function _startPageMaking() {
        if (!visible || appcore.appGuiStatus !== AppCore.APP_GUI_STATUS_READY)
            return
        if (_nextRow < pageTable.length && !_pageMaker.running)
            _pageMaker.restart()
    }

    // Every page exists after this call: the ones not started are made now, the ones being
    // incubated are finished.
    function ensurePages() {
        _pageMaker.stop()
        while (_nextRow < pageTable.length)
            _startPage(_nextRow++, true)
        var pending = _incubating.slice()
        for (var i = 0; i < pending.length; ++i) {
            if (pending[i].incubator.status === Component.Loading)
                pending[i].incubator.forceCompletion()
        }
        _reportPages()
    }

    function pagesComplete() {
        return _nextRow >= pageTable.length && _incubating.length === 0
    }

    function page(name) {
        var found = _pages[name]
        return found ? found : null
    }

    function _exitDepth() {
        return prefStackExitDepth.length > 0 ? prefStackExitDepth[prefStackExitDepth.length - 1] : 1
    }

    function checkBackBtn() {
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE: backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarCancel; break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK: backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarBack; break
        case AppCore.PREF_NAVBAR_BACKBTN_NONE: backIcon.controlIconImage.source = ""; break
        default:
            backIcon.controlIconImage.source = prefStack.depth > _exitDepth() ? ThemeMan.sourcePrefNavBarBack
                                                                              : ThemeMan.sourcePrefNavBarCancel
        }
    }

    function setTitle(strLabel) { titleText.text = strLabel }
    function getTitle() { return titleText.text }

    function disableToolbar(disable) {
        toolbarShield.visible = disable ? true : false
        navBar.opacity = disable ? 0.5 : 1
    }

    // Every page it drops hears pop(), the top one included.
    function showInitialPage() {
        if (prefStack.depth > 1) {
            for (var i = 1; i < prefStack.depth - 1; ++i) {
                var dropped = prefStack.get(i, StackView.DontLoad)
                if (_hasMember(dropped, "pop"))
                    dropped.pop()
            }
            prefStackPop(0, true)
        }
        navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    function resetWizardMode() {
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWizardMode = AppCore.PREF_MODE_STANDARD
    }

    function _push(name, page, immed) {
        if (immed) {
            page.x = 0
            page.y = 0
        }
        var pushed = prefStack.push(page, {}, immed ? StackView.Immediate : StackView.Transition)
        if (pushed === null || pushed === undefined)
            console.error("Failed to push " + name + " on prestack, returned null pointer!")
        else if (_hasMember(pushed, "push")) {
            pushed.push()
            // The hook may name the page anew (an editor names what it opened) while the window is
            // hidden for a wizard, when the page does not pass its title on: the bar takes it here.
            if (pushed.preftitle !== undefined)
                setTitle(pushed.preftitle)
        }
    }

    function prefStackPush(name, immed) {
        ensurePages()
        var page = _pages[name]
        if (!page) {
            console.error("Failed to push " + name + " on prestack, there is no id for this name!")
            return
        }
        _push(name, page, immed === true)
    }

    function prefStackCurrentIndex() {
        return prefStack.depth - 1
    }

    function prefStackPop(index, immed) {
        var operation = immed ? StackView.Immediate : StackView.Transition
        var popped = null
        if (index === null || index === undefined)
            popped = prefStack.pop(operation)
        else if (index >= 0 && index < prefStack.depth - 1)
            popped = prefStack.pop(prefStack.get(index), operation)
        // A page uncovered without the transition keeps the place the push moved it to,
        // beside the list: put it back, as an immediate push does.
        if (immed && popped && prefStack.currentItem) {
            prefStack.currentItem.x = 0
            prefStack.currentItem.y = 0
        }
        if (_hasMember(popped, "pop"))
            popped.pop()
    }

    function prefStackPopWizard() {
        _root().hidePrefs()
    }

    function _closePref(page) {
        if (_hasMember(page, "aboutToClose"))
            page.aboutToClose()
        else
            _root().hidePrefs()
    }

    function _goBack(page) {
        if (_hasMember(page, "aboutToPop"))
            page.aboutToPop()
        else
            prefStackPop(null, false)
    }

    function abortClosePref(closepref) {
        var page = prefStack.currentItem
        if (closepref) {
            _closePref(page)
            return
        }
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE:
            _closePref(page)
            break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK:
            _goBack(page)
            break
        case AppCore.PREF_NAVBAR_BACKBTN_AUTO:
            if (prefStack.depth > _exitDepth())
                _goBack(page)
            else
                _closePref(page)
            break
        default:
            break
        }
    }

    // The tool button acts once per click: locked for the 50 ms in which the page's fields commit
    // and for 200 ms after the action, so a double click saves once.
    function toolButtonClicked() {
        if (_toolBtnLocked)
            return
        _toolBtnLocked = true
        toolButton.forceActiveFocus()
        _toolActTimer.restart()
    }

    function _toolButtonAct() {
        var page = prefStack.currentItem
        var hook = ""
        switch (navBarToolBtnType) {
        case AppCore.PREF_NAVBAR_TOOLBTN_SAVE: hook = "aboutToSave"; break
        case AppCore.PREF_NAVBAR_TOOLBTN_SEARCH: hook = "aboutToSearch"; break
        case AppCore.PREF_NAVBAR_TOOLBTN_REFRESH: hook = "aboutToRefresh"; break
        case AppCore.PREF_NAVBAR_TOOLBTN_NEXT: hook = "aboutToNext"; break
        default: break
        }
        if (hook !== "" && _hasMember(page, hook))
            page[hook]()
        else if (hook === "" || hook === "aboutToSave")
            prefStackPopWizard()
    }

    // --- Wizards ---------------------------------------------------------------------------------
    // mode: the wizard mode to set, or -1 to keep the current one.
    function _startWizard(mode, toolBtnType, pageName, prepare) {
        ensurePages()
        if (mode >= 0)
            prefWizardMode = mode
        appcore.lockRuntime()
        var depths = prefStackExitDepth.slice()
        depths.push(prefStack.depth + 1)
        prefStackExitDepth = depths
        navBarToolBtnType = toolBtnType
        var target = page(pageName)
        if (target && prepare)
            prepare(target)
        prefStackPush(pageName, true)
    }

    function adminWizardBaisc(type) {
        var room = Number(type) === AppCore.PREF_WIZARD_TYPE_ROOM
        _startWizard(AppCore.PREF_MODE_WIZARD_BASIC, AppCore.PREF_NAVBAR_TOOLBTN_SAVE,
                     room ? "PrefStack_Config_Visu_Room_Detail" : "PrefStack_Config_Visu_Element_Detail",
                     function (target) { target.setElement(null) })
    }

    function adminWizardAdvanced(id_key) {
        var element = appcore.getElementById(String(id_key))
        var room = element !== null && element !== undefined && element.getTypeIndex() === Element.ELEMENT_TYPE_ROOM
        _startWizard(AppCore.PREF_MODE_WIZARD_ADVANCED, AppCore.PREF_NAVBAR_TOOLBTN_SAVE,
                     room ? "PrefStack_Config_Visu_Room_Detail" : "PrefStack_Config_Visu_Element_Detail",
                     function (target) { target.setElement(element) })
    }

    function adminWizardFunctions(id_key) {
        var element = appcore.getElementById(String(id_key))
        _startWizard(AppCore.PREF_MODE_WIZARD_FUNCTIONS, AppCore.PREF_NAVBAR_TOOLBTN_SAVE,
                     "PrefStack_Config_Visu_Element_Detail_Functions",
                     function (target) { target.setElement(element) })
    }

    // A page that opens a wizard while the window is shown goes through the root window, which
    // slides the window out, opens the wizard and brings the window back on that page when the
    // wizard ends; opened here directly, the end of the wizard would close the settings. The root
    // window calls these functions itself only while the window is hidden.
    function _openedViaRoot(name, argument) {
        var root = _root()
        if (!root || typeof root._prefShown !== "function" || typeof root[name] !== "function" || !root._prefShown())
            return false
        root[name](argument)
        return true
    }

    // Opened from the functions wizard, the item stays part of it.
    function adminWizardItem(id_key) {
        if (_openedViaRoot("adminWizardItem", id_key))
            return
        var mode = prefWizardMode === AppCore.PREF_MODE_WIZARD_FUNCTIONS ? -1 : AppCore.PREF_MODE_WIZARD_ITEM
        _startWizard(mode, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Visu_Item_Detail",
                     function (target) { target.itemKey = id_key })
    }

    function adminWizardDriverKnx(id_key) {
        if (_openedViaRoot("adminWizardDriverKnx", id_key))
            return
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Driver_Knx",
                     function (target) { target._driver_key = id_key })
    }

    function adminWizardDevice(id_key) {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Device_Detail",
                     function (target) { target._device_key = id_key })
    }

    function adminWizardClient(id_key) {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_ClientMan_Detail",
                     function (target) { target._user_key = id_key })
    }

    function adminWizardEtsImportRule(index) {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail",
                     function (target) { target._index = index })
    }

    function adminWizardEtsImportProcess() {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_NEXT, "PrefStack_Config_Datapoint_Ets_Import_S1")
    }

    function adminWizardAstroclockPref() {
        if (_openedViaRoot("adminWizardAstroclockPref"))
            return
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_DateTime_Astroclock_Pref")
    }

    function adminWizardDateTimeSynchronization() {
        if (_openedViaRoot("adminWizardDateTimeSynchronization"))
            return
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_DateTime_Synchronization")
    }

    function adminWizardPluginsPresSim() {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Plugins_PresSim")
    }

    function adminWizardItemPresSim() {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Visu_Item_Detail_PresSim")
    }

    function adminWizardPluginsSmartbuttons() {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Plugins_Smartbuttons")
    }

    function adminWizardVisuDesign() {
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Visu_Design")
    }

    function adminWizardUser() {
        if (_openedViaRoot("adminWizardUser"))
            return
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Auth_User_Detail")
    }

    function adminWizardUserPermissions() {
        if (_openedViaRoot("adminWizardUserPermissions"))
            return
        _startWizard(-1, AppCore.PREF_NAVBAR_TOOLBTN_SAVE, "PrefStack_Config_Auth_Permission")
    }

    // --- Other entry points ----------------------------------------------------------------------

    function showDeviceManagement() {
        prefStackPush("PrefStack_Config_Devices", false)
    }

    function showEtsImport() {
        ensurePages()
        var etsImport = page("PrefStack_Config_Datapoint_Ets_Import")
        if (etsImport && prefStack.currentItem === etsImport) {
            if (_hasMember(etsImport, "init"))
                etsImport.init()
            return
        }
        prefStackPop(0, true)
        prefStackPush("PrefStack_Config_Main", true)
        prefStackPush("PrefStack_Config_Datapoints", true)
        prefStackPush("PrefStack_Config_Datapoint_Ets_Import", true)
    }

    onNavBarBackBtnTypeChanged: checkBackBtn()
    onPrefStackExitDepthChanged: checkBackBtn()

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onAppGuiStatusChanged() {
            prefWindow._startPageMaking()
        }
    }

    Timer {
        id: _pageMaker
        interval: prefWindow.pageMakingInterval
        repeat: false
        onTriggered: prefWindow._makeNextPage()
    }

    Timer {
        id: _toolActTimer
        interval: 50
        repeat: false
        onTriggered: {
            prefWindow._toolButtonAct()
            _toolUnlockTimer.restart()
        }
    }

    Timer {
        id: _toolUnlockTimer
        interval: 200
        repeat: false
        onTriggered: prefWindow._toolBtnLocked = false
    }

    Rectangle {
        id: navBar
        objectName: "prefNavBar"
        width: parent.width
        height: ThemeMan.heightPrefNavBar
        color: ThemeMan.colorPrefNavBarBkg

        Control_Icon {
            id: backIcon
            objectName: "prefBackButton"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.5
            height: width
            opacity: backArea.pressed ? 0.6 : 1

            MouseArea {
                id: backArea
                objectName: "prefBackArea"
                anchors.fill: parent
                anchors.margins: -10
                pressAndHoldInterval: 750
                onClicked: if (prefWindow.navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE) prefWindow.abortClosePref(false)
                onPressAndHold: prefWindow.showInitialPage()
            }
        }

        Control_Text {
            id: titleText
            objectName: "prefTitle"
            anchors.left: backIcon.right
            anchors.leftMargin: 15
            anchors.right: toolButton.visible ? toolButton.left : (addButton.visible ? addButton.left : parent.right)
            anchors.rightMargin: 10
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: ThemeMan.colorPrefNavBarTitle
            font.family: ThemeMan.fontPrefNavBarTitle.family
            font.pixelSize: parent.height * 0.45

            MouseArea {
                anchors.fill: parent
                onDoubleClicked: {
                    ThemeMan.prefFullScreen = !ThemeMan.prefFullScreen
                    prefWindow._root()._showPrefs()
                }
            }
        }

        FocusScope {
            id: toolButton
            objectName: "prefToolButton"

            readonly property string iconSource: {
                switch (prefWindow.navBarToolBtnType) {
                case AppCore.PREF_NAVBAR_TOOLBTN_SAVE: return ThemeMan.sourcePrefNavBarSave
                case AppCore.PREF_NAVBAR_TOOLBTN_SEARCH: return ThemeMan.sourcePrefSearchBoxIcon
                case AppCore.PREF_NAVBAR_TOOLBTN_REFRESH: return ThemeMan.sourcePrefNavBarRefresh
                case AppCore.PREF_NAVBAR_TOOLBTN_NEXT: return ThemeMan.sourcePrefTableCellNext
                default: return ""
                }
            }
            readonly property bool showsNext: prefWindow.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_NEXT

            anchors.right: addButton.visible ? addButton.left : parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 0.6
            width: (showsNext ? nextText.implicitWidth + 6 : 0) + height
            visible: iconSource !== ""
            activeFocusOnTab: true
            opacity: toolArea.pressed ? 0.5 : 1

            Control_Text {
                id: nextText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: toolButton.showsNext
                text: qsTr("NEXT", "Preference menu navigation bar tool button next text")
                color: ThemeMan.colorPrefNavBarTitle
                font.family: ThemeMan.fontPrefNavBarTitle.family
                font.pixelSize: navBar.height * 0.3
            }

            Control_Icon {
                anchors.right: parent.right
                width: parent.height
                height: parent.height
                controlIconImage.source: toolButton.iconSource
            }

            MouseArea {
                id: toolArea
                objectName: "prefToolArea"
                anchors.fill: parent
                anchors.margins: -8
                onClicked: prefWindow.toolButtonClicked()
            }
        }

        Control_AddPref {
            id: addButton
            objectName: "prefAddButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height * 0.7
            height: width
            visible: prefWindow.visibleToolBtnAdd
            enabled: !prefWindow.disableToolBtnAdd
            onClicked: prefWindow.addItem()
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: ThemeMan.widthPrefNavBarDelimiter
            color: ThemeMan.colorPrefNavBarDelimiter
        }

        MouseArea {
            id: toolbarShield
            objectName: "prefToolbarShield"
            anchors.fill: parent
            visible: false
            acceptedButtons: Qt.AllButtons
        }
    }

    StackView {
        id: prefStack
        objectName: "prefStack"
        anchors.top: navBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        onCurrentItemChanged: {
            prefWindow.checkBackBtn()
            if (currentItem && currentItem.preftitle !== undefined)
                prefWindow.setTitle(currentItem.preftitle)
        }
    }

    // The title bar holds a copy of the page's title: a new language brings the translated one.
    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onLanguageChanged() {
            if (prefStack.currentItem && prefStack.currentItem.preftitle !== undefined)
                prefWindow.setTitle(prefStack.currentItem.preftitle)
        }
    }

    // The pages' home while they are off the stack.
    Item {
        id: _pageShelf
        objectName: "prefPageShelf"
        anchors.fill: prefStack
        visible: false
    }

    Component.onCompleted: {
        for (var i = 0; i < pageTable.length; ++i) {
            if (!(pageTable[i][2] in prefWindow))
                console.error("main_pref: no window property " + pageTable[i][2] + " for " + pageTable[i][0])
        }
        if (visible)
            _makeFirstPage()
        _startPageMaking()
    }

    // The first page is made when the window is first shown and goes on the stack as soon as it
    // is made; the others follow.
    onVisibleChanged: {
        if (!visible)
            return
        _makeFirstPage()
        _startPageMaking()
    }
}
