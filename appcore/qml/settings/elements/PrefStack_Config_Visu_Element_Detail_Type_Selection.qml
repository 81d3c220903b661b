import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The kind of the element being edited. The page keeps only the choice in progress; the element
// page listens to didSelection and applies it to its working copy.
PrefStack_Template_List {
    id: _typeSelection

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int selection: Element.ELEMENT_TYPE_UNKNOWN
    property string tag: ""

    readonly property var _elements: database ? database.element_store : null
    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    // In the order the list shows them; a KNX scene is a scene with its own row.
    readonly property var _types: [
        Element.ELEMENT_TYPE_ONOFF,
        Element.ELEMENT_TYPE_DIMMER,
        Element.ELEMENT_TYPE_SHUTTER_UPDOWN,
        Element.ELEMENT_TYPE_SHUTTER_PERCENT,
        Element.ELEMENT_TYPE_RAFFSTORE,
        Element.ELEMENT_TYPE_RGB,
        Element.ELEMENT_TYPE_THERMOSTAT,
        Element.ELEMENT_TYPE_SCENARIO,
        Element.ELEMENT_TYPE_SCENARIO_KNX,
        Element.ELEMENT_TYPE_CUSTOM_SLIDER,
        Element.ELEMENT_TYPE_MUSIC,
        Element.ELEMENT_TYPE_COMMAND_BUTTON
    ]

    signal didSelection(int value, string tag)

    headerTitle: qsTr("Tpye", "PrefStack_Config_Visu_Element_Detail_Type_Selection: title")

    function choose(row) {
        var entry = entryAt(row)
        if (!entry)
            return
        selection = Number(entry.entryTag)
        tag = entry.entryTag
        didSelection(selection, tag)
        if (prefStack)
            prefStack.prefStackPop(null, false)
    }

    function aboutToSave() {
        if (_owner)
            _owner.aboutToSave()
    }

    function aboutToClose() {
        if (_owner)
            _owner.aboutToClose()
    }

    function _reset() {
        selection = Element.ELEMENT_TYPE_UNKNOWN
        tag = ""
    }

    function _centreCurrent() {
        for (var row = 0; row < mainListFilter.rowCount(); ++row) {
            var entry = entryAt(row)
            if (entry && Number(entry.entryTag) === selection) {
                mainList.positionViewAtIndex(row, ListView.Center)
                return
            }
        }
    }

    onVisibleChanged: {
        if (!visible) {
            _reset()
            return
        }
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        mainListFilter.update()
        mainList.forceLayout()
        _centreCurrent()
    }
    onPopped: _reset()

    function _typeName(type) {
        return function () { return _elements ? _elements.getElementTypeLocalizedName(type) : "" }
    }

    // The rows are made here, one after the other: objects made for the page while the settings
    // window incubates it asynchronously arrive in no fixed order.
    Component.onCompleted: {
        for (var i = 0; i < _types.length; ++i) {
            var entry = mainListModel.createObject()
            entry.entryTag = String(_types[i])
            entry.entryTitle = Qt.binding(_typeName(_types[i]))
            entry.permission = CoreUser.USER_PERMISSION_ADMIN_PREF
            mainListModel.append(entry)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _typeSelection.mainList.width
        tcIndex: index
        title: entryTitle
        tag: entryTag
        visible: entryVisible
        selected: Number(entryTag) === _typeSelection.selection

        onEntryClicked: _typeSelection.choose(index)
    }
}
