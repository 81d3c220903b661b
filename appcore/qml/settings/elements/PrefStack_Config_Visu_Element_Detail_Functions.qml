import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The functions of one element with the items that carry them. In link mode the administrator
// links, replaces or removes items and the save stores the element with its new function map; in
// presence-simulation mode the rows only lead to the presence-simulation settings of the linked
// items, and the save is the element page's.
PrefStack_Template_List {
    id: _functions

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    property var rootWindow: typeof appWindow !== "undefined" ? appWindow : null

    readonly property int mode_linkItems: 0
    readonly property int mode_selectPresSimItems: 1
    property int mode: mode_linkItems

    property var element: null
    property bool _elementReady: false
    property string headertitle: qsTr("Functions", "PrefStack_Config_Visu_Element_Detail_Functions: title")
    property string headertitleOverride: ""
    // Function key to item key: the element's function map as it will be saved.
    property var _functionList: ({})
    property bool _enableLockUi: false

    readonly property var _elements: database ? database.element_store : null
    readonly property var _items: database ? database.item_store : null
    readonly property var _owner: prefStack ? prefStack.prefStackConfigVisuElementDetail : null
    readonly property var _itemList: prefStack ? prefStack.prefStackConfigVisuElementDetailFunctionsItemSelection : null
    readonly property var _itemPresSim: prefStack ? prefStack.prefStackConfigVisuItemDetailPresSim : null

    // Set while the item list is open over this page, and while an item made from it is edited.
    property bool _listening: false
    property bool _autoClose: false
    property string _addedItem: ""
    property string _autoCloseTag: ""

    function _key(functionEnum) {
        return _elements ? _elements.getFunctionKey(functionEnum) : ""
    }

    function _flag(flag) {
        return element ? element.getFlag(flag) : false
    }

    function _linkedKey(functionKey) {
        var key = _functionList ? _functionList[functionKey] : undefined
        return key === undefined || key === null ? "" : String(key)
    }

    function _linkedItem(functionKey) {
        var key = _linkedKey(functionKey)
        return key !== "" && _items ? _items.getInstanceByKey(key) : null
    }

    function _withoutLink(functionKey) {
        var copy = {}
        for (var key in _functionList) {
            if (key !== functionKey)
                copy[key] = _functionList[key]
        }
        return copy
    }

    function setElement(value) {
        try {
            if (value === undefined || value === null)
                throw "no element"
            var map = value.function_map
            var copy = {}
            for (var key in map)
                copy[key] = map[key]
            element = value
            _elementReady = true
            preftitle = value.name
            _functionList = copy
            updateModel()
        } catch (error) {
            console.warn("Error element check in element detail configuration page: " + error)
            element = null
            _elementReady = false
            preftitle = ""
            _functionList = ({})
            _rows.clear()
            mainListFilter.update()
        }
    }

    // The rows of an element kind, in order: [function, shown by the element's settings, link mode only].
    function _rowsOf(type) {
        var E = ElementStore
        var lock = [E.ELEMENT_FUNCTION_LOCK_UI, _enableLockUi, true]
        switch (type) {
        case Element.ELEMENT_TYPE_ONOFF:
            return [[E.ELEMENT_FUNCTION_ONOFF, true, false], lock]
        case Element.ELEMENT_TYPE_DIMMER:
            return [[E.ELEMENT_FUNCTION_ONOFF, true, false], [E.ELEMENT_FUNCTION_DIMMING, true, false], lock]
        case Element.ELEMENT_TYPE_MUSIC:
            var prevNext = _flag(Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV)
            var track = _flag(Element_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS)
            return [[E.ELEMENT_FUNCTION_PLAYPAUSE, true, false],
                    [E.ELEMENT_FUNCTION_NEXT, prevNext, false],
                    [E.ELEMENT_FUNCTION_PREV, prevNext, false],
                    [E.ELEMENT_FUNCTION_VOLUME, _flag(Element_music.MUSIC_FLAG_ENABLE_VOLUME), false],
                    [E.ELEMENT_FUNCTION_TRACKTITLE, track, false],
                    [E.ELEMENT_FUNCTION_TRACKINTERPRET, track, false],
                    lock]
        case Element.ELEMENT_TYPE_RGB:
            var single = _flag(Element_rgb.RGB_FLAG_RGB_DPT_MODE)
            return [[E.ELEMENT_FUNCTION_ONOFF, true, false],
                    [E.ELEMENT_FUNCTION_COLORRED, !single, false],
                    [E.ELEMENT_FUNCTION_COLORGREEN, !single, false],
                    [E.ELEMENT_FUNCTION_COLORBLUE, !single, false],
                    [E.ELEMENT_FUNCTION_COLOR_RGB, single, false],
                    [E.ELEMENT_FUNCTION_COLORWHITE, _flag(Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE), false],
                    [E.ELEMENT_FUNCTION_DIMMING, _flag(Element_rgb.RGB_FLAG_ENABLE_DIMMING), false],
                    lock]
        case Element.ELEMENT_TYPE_SCENARIO:
            if (!_flag(Element_scenario.SCENARIO_FLAG_KNX_SCENARIO))
                return []
            return [[E.ELEMENT_FUNCTION_KNXSCENARIO, true, false], lock]
        case Element.ELEMENT_TYPE_SHUTTER_UPDOWN:
            return [[E.ELEMENT_FUNCTION_SHUTTERUPDOWN, true, false], [E.ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, true, true], lock]
        case Element.ELEMENT_TYPE_SHUTTER_PERCENT:
            return [[E.ELEMENT_FUNCTION_SHUTTERUPDOWN, true, false], [E.ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, true, true],
                    [E.ELEMENT_FUNCTION_SHUTTERPOS, true, false], lock]
        case Element.ELEMENT_TYPE_THERMOSTAT:
            return _thermostatRows(lock)
        case Element.ELEMENT_TYPE_CUSTOM_SLIDER:
        case Element.ELEMENT_TYPE_COMMAND_BUTTON:
            return [[E.ELEMENT_FUNCTION_CUSTOMVALUE, true, false], lock]
        case Element.ELEMENT_TYPE_RAFFSTORE:
            return [[E.ELEMENT_FUNCTION_SHUTTERUPDOWN, true, false],
                    [E.ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, true, true],
                    [E.ELEMENT_FUNCTION_SHUTTERPOS, _flag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS), false],
                    [E.ELEMENT_FUNCTION_LAMELLAE_UPDOWN, true, false],
                    [E.ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP, true, true],
                    [E.ELEMENT_FUNCTION_LAMELLAE_POS, _flag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE), false],
                    lock]
        case Element.ELEMENT_TYPE_PRESENCE_SIMULATION:
            return [[E.ELEMENT_FUNCTION_SYNCH_STATE, true, false], lock]
        default:
            return []
        }
    }

    function _thermostatRows(lock) {
        var E = ElementStore
        var T = Element_thermostat
        var opm = element.opm_type
        var fan = element.fan_type
        var opmNone = opm === T.OPM_TYPE_NONE
        var opmOnOff = opm === T.OPM_TYPE_ON_OFF
        var bits = _flag(T.THERMOSTAT_FLAG_ENABLE_OPM_BITS) && !opmNone && !opmOnOff
        var setpoints = _flag(T.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)
        var shared = _flag(T.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL)
        var status = _flag(T.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
        var autoMan = fan === T.FAN_TYPE_AUTOMAN_ONOFF || fan === T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
                      || fan === T.FAN_TYPE_AUTOMAN_SWITCH
        return [[E.ELEMENT_FUNCTION_TEMPERATURE, true, false],
                [E.ELEMENT_FUNCTION_HUMIDITY, _flag(T.THERMOSTAT_FLAG_ENABLE_HUMIDITY), false],
                [E.ELEMENT_FUNCTION_THERMO_OPM, !opmNone && !opmOnOff, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, opmOnOff, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, bits && opm === T.OPM_TYPE_AUTO_COM_PRE_ECO_OFF, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, bits, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, bits, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, bits, false],
                [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF, bits, false],
                [E.ELEMENT_FUNCTION_THERMO_SP_HEATING, setpoints && !shared, false],
                [E.ELEMENT_FUNCTION_THERMO_SP_COOLING, setpoints && !shared, false],
                [E.ELEMENT_FUNCTION_THERMO_SP_SHARED, setpoints && shared, false],
                [E.ELEMENT_FUNCTION_THERMO_SP_CALC, _flag(T.THERMOSTAT_FLAG_ENABLE_SP_CALC), false],
                [E.ELEMENT_FUNCTION_THERMO_SP_OFFSET, _flag(T.THERMOSTAT_FLAG_ENABLE_SP_OFFSET), false],
                [E.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, status, false],
                [E.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF, status && _flag(T.THERMOSTAT_FLAG_ENABLE_WINSUM), false],
                [E.ELEMENT_FUNCTION_THERMO_WINSUM, true, false],
                [E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, autoMan, false],
                [E.ELEMENT_FUNCTION_THERMO_FAN_SPEED, fan === T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3 || fan === T.FAN_TYPE_OFF_SPEED1_3, false],
                [E.ELEMENT_FUNCTION_THERMO_FAN_ONOFF, fan === T.FAN_TYPE_AUTOMAN_ONOFF || fan === T.FAN_TYPE_ONOFF, false],
                lock]
    }

    function _handlers(row) {
        return {
            "click": function () { _functions._rowClicked(row) },
            "edit": function () { _functions._removeLink(row.entryTag) }
        }
    }

    // Rows are made anew for each element: their titles follow the element's settings (the
    // operation-mode bits are worded after its mode), and a row the settings hide takes its link
    // with it, so that a save never keeps a link nobody can see.
    function updateModel() {
        _rows.clear()
        if (!_elementReady || !element) {
            mainListFilter.update()
            return
        }
        _enableLockUi = _flag(Element.ELEMENT_FLAG_ENABLE_LOCK_UI)
        var list = {}
        for (var linked in _functionList)
            list[linked] = _functionList[linked]
        if (!_enableLockUi)
            delete list[_key(ElementStore.ELEMENT_FUNCTION_LOCK_UI)]
        var rows = _rowsOf(element.getTypeIndex())
        var presSim = mode === mode_selectPresSimItems
        for (var i = 0; i < rows.length; ++i) {
            var key = _key(rows[i][0])
            if (!rows[i][1])
                delete list[key]
            var entry = _rows.createObject()
            entry.entryTag = key
            entry.entryTitle = _elements ? _elements.getLocalizedFunctionName(rows[i][0], element) : key
            entry.entryVisible = rows[i][1] && !(presSim && rows[i][2])
            entry.entryEnableArrow = true
            entry.entryEnableSelectionText = true
            entry.permission = CoreUser.USER_PERMISSION_ADMIN_PREF
            var handlers = _handlers(entry)
            entry.actionEntryClicked.connect(handlers.click)
            entry.actionEditClicked.connect(handlers.edit)
            _rows.append(entry)
        }
        _functionList = list
        updateRowData()
    }

    // What each row shows of its link.
    function updateRowData() {
        var presSim = mode === mode_selectPresSimItems
        for (var i = 0; i < _rows.count(); ++i) {
            var entry = _rows.get(i)
            var item = _linkedItem(entry.entryTag)
            var name = item ? item.name : ""
            entry.entrySelectionText = presSim ? "" : name
            entry.entryEnableEdit = !presSim && name !== ""
            entry.entryDisabled = presSim && item === null
        }
        _rows.updateData()
        mainListFilter.update()
    }

    function _removeLink(functionKey) {
        _functionList = _withoutLink(functionKey)
        updateRowData()
    }

    function didSelectionDelegate(value, tag) {
        var copy = _withoutLink(tag)
        copy[tag] = value
        _functionList = copy
        updateRowData()
    }

    function _rowClicked(entry) {
        if (mode === mode_selectPresSimItems)
            _openPresSim(entry)
        else
            _openItemList(entry)
    }

    function _openPresSim(entry) {
        var key = _linkedKey(entry.entryTag)
        if (!_linkedItem(entry.entryTag) || !_itemPresSim)
            return
        _itemPresSim.preftitle = preftitle
        _itemPresSim.headertitleOverride = headertitleOverride + "-" + entry.entryTitle
        _itemPresSim.item_key = key
        if (rootWindow)
            rootWindow.adminWizardItemPresSim()
    }

    function _openItemList(entry) {
        if (!_itemList || !prefStack || !element)
            return
        var linked = _linkedKey(entry.entryTag)
        _itemList.preftitle = element.name + " " + entry.entryTitle
        _itemList.selected_id = linked !== "" ? linked : "none"
        _itemList.selection_tag = entry.entryTag
        _itemList.listMode = _itemList.listModeSelect
        _itemList._element_function_name = element.name + "-" + entry.entryTitle
        _listen(true)
        prefStack.prefStackPush("PrefStack_Config_Visu_Element_Detail_Functions_Item_Selection")
    }

    function _listen(on) {
        if (on === _listening)
            return
        _listening = on
        if (_items) {
            if (on)
                _items.item_add.connect(itemAdd)
            else
                _items.item_add.disconnect(itemAdd)
        }
        if (_itemList) {
            if (on) {
                _itemList.didSelection.connect(didSelectionDelegate)
                _itemList.popped.connect(_itemListPopped)
            } else {
                _itemList.didSelection.disconnect(didSelectionDelegate)
                _itemList.popped.disconnect(_itemListPopped)
            }
        }
    }

    function _itemListPopped() {
        _listen(false)
        _stopAutoClose()
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
    }

    function itemAdd(key) {
        _addedItem = String(key)
        if (prefStack && prefStack.prefWizardMode === AppCore.PREF_MODE_WIZARD_FUNCTIONS
                && _itemList && _itemList.mainList)
            _itemList.mainList.positionViewAtEnd()
    }

    // The item list opened the item page to make an item for one function. When that page
    // closes after a save, the new item is the choice: it is linked and the list closes.
    function connectAutoClose() {
        var detail = prefStack ? prefStack.prefStackConfigVisuItemDetail : null
        if (!detail || _autoClose)
            return
        _autoClose = true
        _addedItem = ""
        _autoCloseTag = _itemList ? String(_itemList.selection_tag) : ""
        detail.popped.connect(_itemDetailPopped)
    }

    function _stopAutoClose() {
        var detail = prefStack ? prefStack.prefStackConfigVisuItemDetail : null
        if (_autoClose && detail)
            detail.popped.disconnect(_itemDetailPopped)
        _autoClose = false
    }

    function _itemDetailPopped() {
        var added = _addedItem
        var tag = _autoCloseTag
        _stopAutoClose()
        if (added === "")
            return
        if (tag !== "")
            didSelectionDelegate(added, tag)
        // The window is still taking the item page off its stack: the list goes once it is shown.
        Qt.callLater(function () {
            if (!prefStack)
                return
            prefStack.visibleToolBtnAdd = false
            if (_itemList && _itemList.visible)
                prefStack.prefStackPop()
        })
    }

    function aboutToSave() {
        if (mode === mode_selectPresSimItems) {
            if (_owner)
                _owner.aboutToSave()
            return
        }
        if (!_elementReady || !element || !_elements || !database)
            return
        var copy = _elements.createElementFrom(element)
        if (!copy)
            return
        copy.function_map = _functionList
        database.updateElement(element.id, element.getTypeIndex(), copy)
        if (element.getTypeIndex() === Element.ELEMENT_TYPE_PRESENCE_SIMULATION && database.presence_simulation) {
            var synch = _linkedKey(_key(ElementStore.ELEMENT_FUNCTION_SYNCH_STATE))
            var pref = database.presence_simulation.pref
            var current = pref ? String(pref.idItem) : ""
            if (pref && synch !== current) {
                var psi = database.presence_simulation.createPsiFrom(pref)
                psi.idItem = synch
                database.updatePresenceSimulation(psi)
            }
        }
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToClose() {
        if (mode === mode_selectPresSimItems) {
            if (prefStack)
                prefStack.prefStackPop()
        } else if (prefStack) {
            prefStack.prefStackPopWizard()
        }
    }

    function uninit() {
        _listen(false)
        _stopAutoClose()
        _functionList = ({})
        element = null
        _elementReady = false
        _rows.clear()
        mainListFilter.update()
        if (_itemList && _itemList.tempEnableItem !== undefined)
            _itemList.tempEnableItem = typeof _itemList.tempEnableItem === "boolean" ? false : ""
        mode = mode_linkItems
    }

    headerTitle: mode === mode_selectPresSimItems ? headertitleOverride : headertitle

    onVisibleChanged: {
        if (visible) {
            if (prefStack)
                prefStack.visibleToolBtnAdd = false
            _showTitle()
            updateRowData()
        }
    }
    onPopped: uninit()
    onModeChanged: if (_elementReady) updateModel()

    mainListModel: PrefModel {
        id: _rows
    }
}
