import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the driver pages see it: a stack of pages addressed
// by name, the navigation bar as properties, the pages under their object ids,
// and stand-ins for the item page, the item list and the ETS import that the
// pages open. pushes records every push by name.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int navBarBackBtnType: AppCore.PREF_NAVBAR_BACKBTN_AUTO
    property string title: ""
    property var stack: []
    property var pushes: []
    property int exitDepth: -1
    property int popWizards: 0

    signal addItem()

    readonly property var prefStackConfigDriver: _driver
    readonly property var prefStackConfigDriverList: _driverList
    readonly property var prefStackConfigDriverInfo: _driverInfo
    readonly property var prefStackConfigDriverKnx: _driverKnx
    readonly property var prefStackConfigDriverKnxInterfaceSelection: _interfaceSelection
    readonly property var prefStackConfigDriverScan: _scan
    readonly property var prefStackConfigDriverScanEdit: _scanEdit
    readonly property var prefStackConfigDriverSelection: _driverSelection
    readonly property var prefStackConfigVisuItemDetailDriverSelection: _itemDriverSelection
    readonly property var prefStackConfigDatapoints: _datapoints
    readonly property var prefStackConfigVisuItemDetailTypeSelection: _typeSelection
    readonly property var prefStackConfigVisuItemDetailTypeformatSelection: _formatSelection
    readonly property var prefStackConfigVisuItemDetail: _itemDetail
    readonly property var prefStackConfigVisuItems: _items

    readonly property var _pages: ({
        "PrefStack_Config_Driver": _driver,
        "PrefStack_Config_Driver_List": _driverList,
        "PrefStack_Config_Driver_Info": _driverInfo,
        "PrefStack_Config_Driver_Knx": _driverKnx,
        "PrefStack_Config_Driver_Knx_Interface_selection": _interfaceSelection,
        "PrefStack_Config_Driver_Scan": _scan,
        "PrefStack_Config_Driver_Scan_Edit": _scanEdit,
        "PrefStack_Config_Driver_Selection": _driverSelection,
        "PrefStack_Config_Visu_Item_Detail_Driver_Selection": _itemDriverSelection,
        "PrefStack_Config_Datapoints": _datapoints,
        "PrefStack_Config_Visu_Item_Detail_Type_Selection": _typeSelection,
        "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection": _formatSelection,
        "PrefStack_Config_Visu_Item_Detail": _itemDetail,
        "PrefStack_Config_Visu_Items": _items,
        "PrefStack_Config_Datapoint_Ets_Import": _etsImport
    })

    function top() {
        return stack.length > 0 ? stack[stack.length - 1] : null
    }
    function setTitle(text) { title = text }
    function prefStackCurrentIndex() { return stack.length - 1 }

    function prefStackPush(name, immed) {
        var page = _pages[name]
        if (!page) {
            console.error("Failed to push " + name + " on prestack, there is no id for this name!")
            return
        }
        pushes = pushes.concat([name])
        if (top())
            top().visible = false
        stack = stack.concat([page])
        page.visible = true
        page.push()
        setTitle(page.preftitle)
    }

    // One page, or back to the page at index; only the page on top hears pop(), as with the
    // real window's stack view.
    function prefStackPop(index, immed) {
        var page = top()
        if (!page)
            return
        var keep = index === undefined || index === null ? stack.length - 1 : index + 1
        if (keep < 0 || keep >= stack.length)
            return
        for (var i = keep; i < stack.length; ++i)
            stack[i].visible = false
        stack = stack.slice(0, keep)
        page.pop()
        if (top()) {
            top().visible = true
            setTitle(top().preftitle)
        }
    }

    function prefStackPopWizard() {
        while (stack.length > Math.max(exitDepth, 0))
            prefStackPop()
        exitDepth = -1
        ++popWizards
    }

    function adminWizardDriverKnx(key) {
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        _driverKnx._driver_key = key
        prefStackPush("PrefStack_Config_Driver_Knx", true)
    }

    function toolButton() {
        var page = top()
        switch (navBarToolBtnType) {
        case AppCore.PREF_NAVBAR_TOOLBTN_SAVE: page.aboutToSave(); break
        case AppCore.PREF_NAVBAR_TOOLBTN_SEARCH: page.aboutToSearch(); break
        case AppCore.PREF_NAVBAR_TOOLBTN_REFRESH: page.aboutToRefresh(); break
        default: break
        }
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        exitDepth = -1
        popWizards = 0
        visibleToolBtnAdd = false
        disableToolBtnAdd = false
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        _itemDetail.reset()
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
            text: window.stack.length > 1 ? "‹" : "✕"
            font.pixelSize: 22
        }
        Text {
            anchors.centerIn: parent
            color: ThemeMan.colorPrefTableCellTitle
            text: window.title
            textFormat: Text.PlainText
            font.pixelSize: 18
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            color: ThemeMan.colorPrefTableCellTitle
            opacity: window.disableToolBtnAdd ? 0.4 : 1
            text: window.visibleToolBtnAdd ? "+"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SEARCH ? "Search"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_REFRESH ? "Refresh" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Config_Driver { id: _driver; visible: false }
        PrefStack_Config_Driver_List { id: _driverList; visible: false }
        PrefStack_Config_Driver_Info { id: _driverInfo; visible: false }
        PrefStack_Config_Driver_Knx { id: _driverKnx; visible: false }
        PrefStack_Config_Driver_Knx_Interface_Selection { id: _interfaceSelection; visible: false }
        PrefStack_Config_Driver_Scan { id: _scan; visible: false }
        PrefStack_Config_Driver_Scan_Edit { id: _scanEdit; visible: false }
        PrefStack_Config_Driver_Selection { id: _driverSelection; visible: false }
        PrefStack_Config_Visu_Item_Detail_Driver_Selection { id: _itemDriverSelection; visible: false }
        PrefStack_Config_Datapoints { id: _datapoints; visible: false }
        PrefStack_Config_Visu_Item_Detail_Type_Selection { id: _typeSelection; visible: false }
        PrefStack_Config_Visu_Item_Detail_Typeformat_Selection { id: _formatSelection; visible: false }

        // The item page: what the pickers write into, and the saves and closes they hand on.
        PrefStack_Template {
            id: _itemDetail
            property string itemIdDriver: ""
            property string itemType: ""
            property string itemTypeFormat: ""
            property int saves: 0
            property int closes: 0
            function aboutToSave() { ++saves }
            function aboutToClose() { ++closes }
            function reset() {
                itemIdDriver = ""
                itemType = ""
                itemTypeFormat = ""
                saves = 0
                closes = 0
            }
            visible: false
        }

        PrefStack_Template {
            id: _items
            readonly property int listModeEdit: 0
            readonly property int listModeSelect: 1
            property int listMode: listModeSelect
            property string selected_id: "7"
            property string selection_tag: "x"
            property string dptfilter: "dtp_9"
            visible: false
        }

        PrefStack_Template {
            id: _etsImport
            visible: false
        }
    }
}
