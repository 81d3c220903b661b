import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import "qrc:/"

// The preference window as the item pages see it: a stack of pages addressed by name, the
// navigation bar and wizard mode as properties, the pages under their object ids (the item list
// twice, as the real window makes it), the real driver and datapoint-type pickers, and stand-ins
// for the design and element functions pages that open the item pages. pushes records every
// push by name, wizards every wizard opened.
Rectangle {
    id: window

    property bool visibleToolBtnAdd: false
    property bool disableToolBtnAdd: false
    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    property string title: ""
    property var stack: []
    property var pushes: []
    property var wizards: []
    property var exitDepths: []
    property int popWizards: 0
    property bool showDialogs: false

    signal addItem()

    readonly property var prefStackConfigVisuItems: _items
    readonly property var prefStackConfigVisuElementDetailFunctionsItemSelection: _functionItems
    readonly property var prefStackConfigVisuItemDetail: _itemDetail
    readonly property var prefStackConfigVisuItemDetailPresSim: _itemPresSim
    readonly property var prefStackConfigVisuDesignGuiFunc: _guiFunc
    readonly property var prefStackConfigVisuItemDetailDriverSelection: _itemDriverSelection
    readonly property var prefStackConfigVisuItemDetailTypeSelection: _typeSelection
    readonly property var prefStackConfigVisuItemDetailTypeformatSelection: _formatSelection
    readonly property var prefStackConfigVisuDesign: _design
    readonly property var prefStackConfigVisuElementDetailFunctions: _functions

    readonly property var _pages: ({
        "PrefStack_Config_Visu_Items": _items,
        "PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection": _functionItems,
        "PrefStack_Config_Visu_Item_Detail": _itemDetail,
        "PrefStack_Config_Visu_Item_Detail_PresSim": _itemPresSim,
        "PrefStack_Config_Visu_Design_Gui_Func": _guiFunc,
        "PrefStack_Config_Visu_Item_Detail_Driver_Selection": _itemDriverSelection,
        "PrefStack_Config_Visu_Item_Detail_Type_Selection": _typeSelection,
        "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection": _formatSelection,
        "PrefStack_Config_Visu_Design": _design,
        "PrefStack_Config_Visu_Element_Detail_Functions": _functions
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

    // Back to where the innermost wizard started.
    function prefStackPopWizard() {
        var depths = exitDepths.slice()
        var depth = depths.length > 0 ? depths.pop() : 0
        exitDepths = depths
        while (stack.length > depth)
            prefStackPop()
        ++popWizards
    }

    function _startWizard(name, mode, prepare) {
        if (mode >= 0)
            prefWizardMode = mode
        exitDepths = exitDepths.concat([stack.length])
        wizards = wizards.concat([name])
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (prepare)
            prepare(_pages[name])
        prefStackPush(name, true)
    }

    function adminWizardItem(key) {
        var mode = prefWizardMode === AppCore.PREF_MODE_WIZARD_FUNCTIONS ? -1 : AppCore.PREF_MODE_WIZARD_ITEM
        _startWizard("PrefStack_Config_Visu_Item_Detail", mode, function (page) { page.itemKey = key })
    }

    function adminWizardItemPresSim() {
        _startWizard("PrefStack_Config_Visu_Item_Detail_PresSim", AppCore.PREF_MODE_WIZARD_ITEM_PRES_SIM)
    }

    function toolButton() {
        var page = top()
        if (navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            page.aboutToSave()
    }

    function reset() {
        while (stack.length > 0)
            prefStackPop()
        pushes = []
        wizards = []
        exitDepths = []
        popWizards = 0
        visibleToolBtnAdd = false
        disableToolBtnAdd = false
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWizardMode = AppCore.PREF_MODE_STANDARD
        _items.listMode = _items.listModeEdit
        _items.headerTitle = ""
        _items.selected_id = ""
        _items.selection_tag = ""
        _items.hideAddButton = false
        _functionItems.hideAddButton = false
        _items._element_function_name = ""
        _itemDetail.clearFields()
        _itemDetail.itemKey = ""
        _design.reset()
        _functions.autoCloses = 0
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
            width: parent.width - 120
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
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

        PrefStack_Config_Visu_Items { id: _items; visible: false }
        PrefStack_Config_Visu_Items { id: _functionItems; visible: false }
        PrefStack_Config_Visu_Item_Detail { id: _itemDetail; visible: false }
        PrefStack_Config_Visu_Item_Detail_PresSim { id: _itemPresSim; visible: false }
        PrefStack_Config_Visu_Design_Gui_Func { id: _guiFunc; visible: false }
        PrefStack_Config_Visu_Item_Detail_Driver_Selection { id: _itemDriverSelection; visible: false }
        PrefStack_Config_Visu_Item_Detail_Type_Selection { id: _typeSelection; visible: false }
        PrefStack_Config_Visu_Item_Detail_Typeformat_Selection { id: _formatSelection; visible: false }

        // The design page: the values the GUI-function page edits, and the save it hands on with
        // the values it held at that moment.
        PrefStack_Template {
            id: _design
            property bool _designEnableTempOutdoor: false
            property string _designItemKeyTempOutdoor: ""
            property bool _designEnableTempIndoor: false
            property string _designItemKeyTempIndoor: ""
            property var saves: []
            function aboutToSave() {
                saves = saves.concat([{ outdoor: _designEnableTempOutdoor, outdoorKey: _designItemKeyTempOutdoor,
                                        indoor: _designEnableTempIndoor, indoorKey: _designItemKeyTempIndoor }])
            }
            function reset() {
                _designEnableTempOutdoor = false
                _designItemKeyTempOutdoor = ""
                _designEnableTempIndoor = false
                _designItemKeyTempIndoor = ""
                saves = []
            }
            visible: false
        }

        // The element functions page: asked to close itself once an item made for it is saved.
        PrefStack_Template {
            id: _functions
            property int autoCloses: 0
            function connectAutoClose() { ++autoCloses }
            visible: false
        }
    }

    // The last dialog as a box over the page, for pictures; the tests read appcore's record.
    Rectangle {
        readonly property var dialog: appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1] : null
        visible: window.showDialogs && dialog !== null
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: _dialogText.implicitHeight + 40
        radius: 8
        color: ThemeMan.colorPrefTableCellBkg
        border.color: ThemeMan.colorPrefTableCellBorder
        border.width: 2

        Column {
            id: _dialogText
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 10
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: ThemeMan.colorPrefTableCellTitle
                font.pixelSize: 18
                font.bold: true
                textFormat: Text.PlainText
                text: parent.parent.dialog ? parent.parent.dialog.title : ""
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: ThemeMan.colorPrefTableCellTitle
                font.pixelSize: 15
                textFormat: Text.PlainText
                text: parent.parent.dialog ? parent.parent.dialog.text : ""
            }
        }
    }
}
