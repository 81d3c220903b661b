import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the wizard's pages see it: a page stack addressed by page name, the
// navigation bar's buttons as properties, the pages under the ids they call each other by, and
// stand-ins for the driver choice, the type-format choice and the rules list. toolButton() and
// backButton() press the bar's buttons.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int navBarBackBtnType: AppCore.PREF_NAVBAR_BACKBTN_AUTO
    property string title: ""
    property var stack: []
    property int exitDepth: -1
    property int popWizards: 0
    property int runtimeLocks: 0

    signal addItem()

    readonly property var prefStackConfigDatapointEtsImport: _setup
    readonly property var prefStackConfigDatapointEtsImportOpt: _options
    readonly property var prefStackConfigDatapointEtsImportS1: _process
    readonly property var prefStackConfigDatapointEtsImportS2: _typeList
    readonly property var prefStackConfigDatapointEtsImportS3: _typeChoice
    readonly property var prefStackConfigDatapointEtsImportRules: _rules
    readonly property var prefStackConfigDriverSelection: _driverChoice
    readonly property var prefStackConfigVisuItemDetailTypeformatSelection: _formatChoice

    readonly property var _pages: ({
        "PrefStack_Config_Datapoint_Ets_Import": _setup,
        "PrefStack_Config_Datapoint_Ets_Import_Opt": _options,
        "PrefStack_Config_Datapoint_Ets_Import_S1": _process,
        "PrefStack_Config_Datapoint_Ets_Import_S2": _typeList,
        "PrefStack_Config_Datapoint_Ets_Import_S3": _typeChoice,
        "PrefStack_Config_Driver_Selection": _driverChoice,
        "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection": _formatChoice,
        "PrefStack_Config_Datapoint_Ets_Import_Rules": _rules
    })

    function top() {
        return stack.length > 0 ? stack[stack.length - 1] : null
    }
    function setTitle(text) { title = text }

    function prefStackPush(name, immed) {
        var page = _pages[name]
        if (!page) {
            console.error("no page " + name)
            return
        }
        if (top())
            top().visible = false
        stack = stack.concat([page])
        page.visible = true
        page.push()
    }

    function prefStackPop(index, immed) {
        var page = top()
        if (!page)
            return
        stack = stack.slice(0, stack.length - 1)
        page.visible = false
        page.pop()
        if (top())
            top().visible = true
    }

    function prefStackPopWizard() {
        while (stack.length > Math.max(exitDepth, 0))
            prefStackPop()
        exitDepth = -1
        ++popWizards
    }

    function adminWizardEtsImportProcess() {
        ++runtimeLocks
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
        prefStackPush("PrefStack_Config_Datapoint_Ets_Import_S1")
    }

    function toolButton() {
        var page = top()
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_NEXT)
            page.aboutToNext()
        else if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            page.aboutToSave()
    }

    function backButton() {
        var page = top()
        if (navBarBackBtnType === AppCore.PREF_NAVBAR_BACKBTN_CLOSE
                || (navBarBackBtnType === AppCore.PREF_NAVBAR_BACKBTN_AUTO && stack.length <= Math.max(exitDepth, 1)))
            page.aboutToClose()
        else if (navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE)
            prefStackPop()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        exitDepth = -1
        popWizards = 0
        runtimeLocks = 0
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
        _driverChoice.selected_key = ""
    }

    width: 480
    height: 800
    color: ThemeMan.colorPrefMainBkg

    Rectangle {
        id: _bar
        width: parent.width
        height: 48
        color: ThemeMan.colorPrefTableCellBkg

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            color: ThemeMan.colorPrefTableCellTitle
            text: window.navBarBackBtnType === AppCore.PREF_NAVBAR_BACKBTN_CLOSE ? "✕"
                  : window.navBarBackBtnType === AppCore.PREF_NAVBAR_BACKBTN_NONE ? ""
                  : window.stack.length > Math.max(window.exitDepth, 1) ? "‹" : "✕"
            font.pixelSize: 22
        }
        Text {
            anchors.centerIn: parent
            color: ThemeMan.colorPrefTableCellTitle
            text: window.title
            font.pixelSize: 18
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            color: ThemeMan.colorPrefTableCellTitle
            text: window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_NEXT ? "Next ›"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        id: _pagesArea
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Config_Datapoint_Ets_Import { id: _setup; visible: false }
        PrefStack_Config_Datapoint_Ets_Import_Opt { id: _options; visible: false }
        PrefStack_Config_Datapoint_Ets_Import_S1 { id: _process; visible: false }
        PrefStack_Config_Datapoint_Ets_Import_S2 { id: _typeList; visible: false }
        PrefStack_Config_Datapoint_Ets_Import_S3 { id: _typeChoice; visible: false }

        // The driver choice: didSelection(key) once the user picked a driver.
        PrefStack_Template {
            id: _driverChoice
            property string selected_key: ""
            property int selected_type: -1
            property int filterByType: -1
            signal didSelection(string key)
            function choose(key) {
                selected_key = key
                didSelection(key)
                window.prefStackPop()
            }
            visible: false
        }

        // The item editor's type-format choice.
        PrefStack_Template {
            id: _formatChoice
            property int driver_type: -1
            property string item_type: ""
            property string dpt_model: ""
            property string item_type_format: ""
            property string headertitle: ""
            signal typeFormatSelected(string sel_type, string sel_typeformat)
            function choose(typeformat) {
                window.prefStackPop()
                typeFormatSelected(dpt_model, typeformat)
            }
            visible: false
        }

        PrefStack_Template {
            id: _rules
            visible: false
        }
    }
}
