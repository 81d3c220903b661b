import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.Elements 1.0
import "qrc:/"

// The preference window as the element pages see it: a stack of pages addressed by name, the
// wizard mode and navigation bar as properties, the pages under their object ids, and stand-ins
// for the parameter, functions, permission-editor and presence-simulation pages, which record
// what the element pages hand them. pushes records every push by name.
Rectangle {
    id: window

    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property bool visibleToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property string title: ""
    property var stack: []
    property var pushes: []
    property int exitDepth: -1
    property int popWizards: 0

    readonly property var prefStackConfigVisuElementDetail: _detail
    readonly property var prefStackConfigVisuElementDetailTypeSelection: _typeSelection
    readonly property var prefStackConfigVisuElementDetailGeneric: _generic
    readonly property var prefStackConfigVisuElementDetailAuth: _auth
    readonly property var prefStackConfigVisuElementDetailLock: _lock
    readonly property var prefStackConfigVisuElementDetailLockBehaviour: _lockBehaviour
    readonly property var prefStackConfigVisuElementDetailParameters: _parameters
    readonly property var prefStackConfigVisuElementDetailFunctions: _functions
    readonly property var prefStackConfigAuthPermission: _permissionEditor
    readonly property var prefStackConfigPluginsPresSim: _presSim

    readonly property var _pages: ({
        "PrefStack_Config_Visu_Element_Detail": _detail,
        "PrefStack_Config_Visu_Element_Detail_Type_Selection": _typeSelection,
        "PrefStack_Config_Visu_Element_Detail_Generic": _generic,
        "PrefStack_Config_Visu_Element_Detail_Auth": _auth,
        "PrefStack_Config_Visu_Element_Detail_Lock": _lock,
        "PrefStack_Config_Visu_Element_Detail_Lock_Behaviour": _lockBehaviour,
        "PrefStack_Config_Visu_Element_Detail_Parameters": _parameters,
        "PrefStack_Config_Visu_Element_Detail_Functions": _functions,
        "PrefStack_Config_Auth_Permission": _permissionEditor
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
        page.visible = false
        stack = stack.slice(0, stack.length - 1)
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

    function _startWizard(mode, pageName, prepare) {
        prefWizardMode = mode
        exitDepth = stack.length
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prepare(_pages[pageName])
        prefStackPush(pageName, true)
    }

    // As the real window's openers: add (basic) and edit (advanced).
    function adminWizardBaisc(type) {
        _startWizard(AppCore.PREF_MODE_WIZARD_BASIC, "PrefStack_Config_Visu_Element_Detail",
                     function (target) { target.setElement(null) })
    }
    function adminWizardAdvanced(element) {
        _startWizard(AppCore.PREF_MODE_WIZARD_ADVANCED, "PrefStack_Config_Visu_Element_Detail",
                     function (target) { target.setElement(element) })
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
        prefWizardMode = AppCore.PREF_MODE_STANDARD
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        _functions.reset()
        _permissionEditor.reset()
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

        PrefStack_Config_Visu_Element_Detail { id: _detail; visible: false }
        PrefStack_Config_Visu_Element_Detail_Type_Selection { id: _typeSelection; visible: false }
        PrefStack_Config_Visu_Element_Detail_Generic { id: _generic; visible: false }
        PrefStack_Config_Visu_Element_Detail_Auth { id: _auth; visible: false }
        PrefStack_Config_Visu_Element_Detail_Lock { id: _lock; visible: false }
        PrefStack_Config_Visu_Element_Detail_Lock_Behaviour { id: _lockBehaviour; visible: false }

        PrefStack_Template {
            id: _parameters
            visible: false
        }

        // The functions page: what the element page hands it for the presence simulation.
        PrefStack_Template {
            id: _functions
            readonly property int mode_linkItems: 0
            readonly property int mode_selectPresSimItems: 1
            property int mode: mode_linkItems
            property string headertitleOverride: ""
            property var element: null
            function setElement(value) { element = value }
            function reset() {
                mode = mode_linkItems
                headertitleOverride = ""
                element = null
            }
            visible: false
        }

        // The users' permission editor: its working map, and the save it may ask for.
        PrefStack_Template {
            id: _permissionEditor
            readonly property int modeSingleRoomPermissions: 3
            readonly property int modeSingleElementPermissions: 4
            property int mode: 0
            property var perm_map: ({})
            signal requestAboutToSave()
            function reset() {
                mode = 0
                perm_map = {}
            }
            visible: false
        }

        PrefStack_Template {
            id: _presSim
            preftitle: "Presence simulation"
            visible: false
        }
    }
}
