import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the room and design pages see it: a stack of pages
// addressed by name, the navigation bar and wizard mode as properties, the
// pages under their object ids, and stand-ins for the GUI-function and
// permission pages that belong to other views. pushes records every push.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property string title: ""
    property var stack: []
    property var pushes: []
    property int exitDepth: -1
    property int popWizards: 0

    readonly property var prefStackConfigVisu: _visu
    readonly property var prefStackConfigVisuDesign: _design
    readonly property var prefStackConfigVisuDesignSelectionView: _selectionView
    readonly property var prefStackConfigVisuDesignGuiFunc: _guiFunc
    readonly property var prefStackConfigVisuRoomDetail: _roomDetail
    readonly property var prefStackConfigVisuRoomDetailBkg: _roomBkg
    readonly property var prefStackConfigVisuRoomDetailMainFunc: _roomMainFunc
    readonly property var prefStackConfigVisuRoomDetailGeneric: _roomGeneric
    readonly property var prefStackConfigVisuRoomDetailPicSelection: _picSelection
    readonly property var prefStackConfigVisuElementDetailAuth: _auth

    readonly property var _pages: ({
        "PrefStack_Config_Visu": _visu,
        "PrefStack_Config_Visu_Design": _design,
        "PrefStack_Config_Visu_Design_Selection_View": _selectionView,
        "PrefStack_Config_Visu_Design_Gui_Func": _guiFunc,
        "PrefStack_Config_Visu_Room_Detail": _roomDetail,
        "PrefStack_Config_Visu_Room_Detail_Bkg": _roomBkg,
        "PrefStack_Config_Visu_Room_Detail_Main_Func": _roomMainFunc,
        "PrefStack_Config_Visu_Room_Detail_Generic": _roomGeneric,
        "PrefStack_Config_Visu_Room_Detail_Pic_Selection": _picSelection,
        "PrefStack_Config_Visu_Element_Detail_Auth": _auth
    })

    function top() {
        return stack.length > 0 ? stack[stack.length - 1] : null
    }
    function setTitle(text) { title = text }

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

    // Only the page on top hears pop(), as with the real window's stack view.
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

    function _startWizard(mode, pageName) {
        if (mode >= 0)
            prefWizardMode = mode
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefStackPush(pageName, true)
    }

    // The openers of the real window: a new room, a stored element, the design options.
    function adminWizardBaisc(type) {
        _roomDetail.setElement(null)
        _startWizard(AppCore.PREF_MODE_WIZARD_BASIC, "PrefStack_Config_Visu_Room_Detail")
    }
    function adminWizardAdvanced(key) {
        _roomDetail.setElement(appcore.getElementById(key))
        _startWizard(AppCore.PREF_MODE_WIZARD_ADVANCED, "PrefStack_Config_Visu_Room_Detail")
    }
    function adminWizardVisuDesign() {
        _startWizard(AppCore.PREF_MODE_WIZARD_VISU_DESIGN, "PrefStack_Config_Visu_Design")
    }

    function toolButton() {
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            top().aboutToSave()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        exitDepth = -1
        popWizards = 0
        visibleToolBtnAdd = false
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWizardMode = AppCore.PREF_MODE_STANDARD
        _roomDetail.uninit()
        _guiFunc.functype = -1
        _auth.permissions = ({})
        _auth.isRoom = false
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
            text: window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        PrefStack_Config_Visu { id: _visu; visible: false }
        PrefStack_Config_Visu_Design { id: _design; visible: false }
        PrefStack_Config_Visu_Design_Selection_View { id: _selectionView; visible: false }
        PrefStack_Config_Visu_Room_Detail { id: _roomDetail; visible: false }
        PrefStack_Config_Visu_Room_Detail_Bkg { id: _roomBkg; visible: false }
        PrefStack_Config_Visu_Room_Detail_Main_Func { id: _roomMainFunc; visible: false }
        PrefStack_Config_Visu_Room_Detail_Generic { id: _roomGeneric; visible: false }
        PrefStack_Config_Visu_Room_Detail_Pic_Selection { id: _picSelection; visible: false }

        // The GUI-function page: what the design page hands it.
        PrefStack_Template {
            id: _guiFunc
            property int functype: -1
            visible: false
        }

        // The permission page: what the room's generic page hands it, and its answer.
        PrefStack_Template {
            id: _auth
            property var permissions: ({})
            property bool isRoom: false
            signal didSelection(var auth)
            signal requestSaving()
            signal requestClosing()
            visible: false
        }
    }
}
