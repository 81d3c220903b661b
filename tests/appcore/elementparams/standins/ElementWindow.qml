import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.Elements 1.0
import "qrc:/"

// The preference window as the element parameter and functions pages see it: a
// stack of pages addressed by name, the navigation bar as properties, the pages
// under their object ids, and stand-ins for the element page (which holds the
// working copy), the item list in pick mode, the item page and the item
// presence-simulation page. pushes and wizards record what was opened.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property string title: ""
    property var stack: []
    property var pushes: []
    property var wizards: []
    property int exitDepth: -1
    property int popWizards: 0

    readonly property var prefStackConfigVisuElementDetail: _owner
    readonly property var prefStackConfigVisuElementDetailParameters: _parameters
    readonly property var prefStackConfigVisuElementSelectionView: _selectionView
    readonly property var prefStackConfigVisuElementDetailFunctions: _functions
    readonly property var prefStackConfigVisuElementDetailFunctionsItemSelection: _itemList
    readonly property var prefStackConfigVisuItemDetail: _itemDetail
    readonly property var prefStackConfigVisuItemDetailPresSim: _itemPresSim

    readonly property var _pages: ({
        "PrefStack_Config_Visu_Element_Detail": _owner,
        "PrefStack_Config_Visu_Element_Detail_Parameters": _parameters,
        "PrefStack_Config_Visu_Element_Selection_View": _selectionView,
        "PrefStack_Config_Visu_Element_Detail_Functions": _functions,
        "PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection": _itemList,
        "PrefStack_Config_Visu_Item_Detail": _itemDetail,
        "PrefStack_Config_Visu_Item_Detail_PresSim": _itemPresSim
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

    // The wizards the pages open, as the preference window starts them.
    function adminWizardFunctions(element) {
        exitDepth = stack.length
        prefWizardMode = AppCore.PREF_MODE_WIZARD_FUNCTIONS
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        _functions.setElement(element)
        prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions", true)
    }

    function adminWizardItemPresSim() {
        wizards = wizards.concat(["adminWizardItemPresSim"])
    }

    function toolButton() {
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            top().aboutToSave()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        wizards = []
        exitDepth = -1
        popWizards = 0
        visibleToolBtnAdd = false
        prefWizardMode = AppCore.PREF_MODE_STANDARD
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        _owner.reset()
        _itemList.tempEnableItem = "7"
        _itemPresSim.item_key = ""
        _itemPresSim.headertitleOverride = ""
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
            text: window.visibleToolBtnAdd ? "+"
                  : window.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE ? "Save" : ""
            font.pixelSize: 18
        }
    }

    Item {
        anchors.top: _bar.bottom
        width: parent.width
        height: parent.height - _bar.height

        ElementOwner { id: _owner; visible: false }
        PrefStack_Config_Visu_Element_Detail_Parameters { id: _parameters; visible: false }
        PrefStack_Config_Visu_Element_Selection_View { id: _selectionView; visible: false }
        PrefStack_Config_Visu_Element_Detail_Functions { id: _functions; visible: false }

        // The item list in pick mode: what the functions page sets before the push, and the
        // pick it reports.
        PrefStack_Template {
            id: _itemList
            readonly property int listModeEdit: 0
            readonly property int listModeSelect: 1
            property int listMode: listModeEdit
            property string selected_id: ""
            property string selection_tag: ""
            property string _element_function_name: ""
            property string tempEnableItem: ""
            signal didSelection(string value, string tag)
            visible: false
        }

        PrefStack_Template {
            id: _itemDetail
            visible: false
        }

        PrefStack_Template {
            id: _itemPresSim
            property string headertitleOverride: ""
            property string item_key: ""
            visible: false
        }
    }
}
