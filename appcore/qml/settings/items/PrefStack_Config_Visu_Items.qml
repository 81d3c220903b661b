import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Every datapoint item of the project. In edit mode items are added, edited and deleted; in pick
// mode a tap hands the item's key back to the page that opened the list (an element function,
// a GUI function, the clock synchronisation). Rows go and come with the core's answers.
PrefStack_Template_List {
    id: _items

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property int listModeEdit: 0
    readonly property int listModeSelect: 1
    property int listMode: listModeEdit
    // The key marked in pick mode ("none" or empty for no item).
    property string selected_id: ""
    // The element function the pick is for; it narrows the list to the function's types.
    property string selection_tag: ""
    property string dptfilter: ""
    property bool hideAddButton: false
    // The name proposed for an item created from the pick list.
    property string _element_function_name: ""
    // Kept for the element functions page, which clears it when it leaves.
    property var tempEnableItem: null

    signal didSelection(string value, string tag)

    readonly property var _itemStore: database ? database.item_store : null
    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _detailPage: prefStack ? prefStack.prefStackConfigVisuItemDetail : null
    readonly property var _functionsPage: prefStack ? prefStack.prefStackConfigVisuElementDetailFunctions : null
    readonly property bool _admin: (ThemeMan.cur_perm & CoreUser.USER_PERMISSION_ADMIN_PREF) !== 0
    readonly property bool _picking: listMode === listModeSelect

    readonly property string _commandText: qsTr("command", "PrefStack_Config_Visu_items: command address subtitle")
    readonly property string _statusText: qsTr("status", "PrefStack_Config_Visu_items: command group address subtitle")

    property string _searchText: ""
    property var _addSource: null

    // Each allowed tag must end the item's type, so "dtp_9" never lets "dtp_9x" through.
    function typePattern(tags) {
        var parts = tags.split(",").filter(function (tag) { return tag !== "" })
        if (parts.length === 0)
            return ""
        return parts.map(function (tag) { return tag + "$" }).join("|") + "$"
    }

    function subtitleFor(command, status) {
        var parts = []
        if (command)
            parts.push(_commandText + ": " + command)
        if (status)
            parts.push(_statusText + ": " + status)
        return parts.join(" - ")
    }

    function applyFilters() {
        mainListFilter.clearFilter()
        var pattern = typePattern(dptfilter)
        if (pattern !== "")
            mainListFilter.insertFilter("type", pattern)
        var parts = _searchText.split(",").filter(function (part) { return part !== "" })
        if (parts.length >= 2) {
            mainListFilter.insertFilter("name", parts.join(","))
            mainListFilter.insertFilter("status/command", parts.join(","))
        } else if (parts.length === 1) {
            mainListFilter.insertFilter("name/status/command", parts[0])
        }
        mainListFilter.update()
    }

    function search(text) {
        _searchText = text
        applyFilters()
    }

    // The shown row of an item key, or -1 when the filter hides it.
    function rowOfKey(key) {
        if (!_itemStore || key === "")
            return -1
        var source = _itemStore.model.getIndexByKey(key)
        if (!source || !source.valid)
            return -1
        return mainListFilter.mapRowIndexFromSource(0, source.row)
    }

    function centreSelected() {
        var row = rowOfKey(selected_id)
        if (row < 0)
            return
        mainList.forceLayout()
        mainList.positionViewAtIndex(row, ListView.Center)
    }

    function pick(key) {
        if (!_picking)
            return
        didSelection(key, selection_tag)
        if (prefStack)
            prefStack.prefStackPop()
    }

    function edit(key, linked) {
        if (!prefStack)
            return
        if (_detailPage)
            _detailPage._linked = linked === true
        prefStack.adminWizardItem(key)
    }

    function remove(key) {
        if (database && key !== "")
            database.deleteItem(key)
    }

    function addItem() {
        if (!_itemStore || !application)
            return
        var detail = _detailPage
        if (detail) {
            detail.clearFields()
            if (prefStack && prefStack.prefWizardMode === AppCore.PREF_MODE_WIZARD_FUNCTIONS) {
                detail.itemName = _element_function_name
                detail.functionKey = selection_tag
            }
            var single = _drivers ? _drivers.checkForSingleDriver() : ""
            if (single !== "")
                detail.itemIdDriver = single
        }
        if (_picking && _functionsPage && typeof _functionsPage.connectAutoClose === "function")
            _functionsPage.connectAutoClose()
        application.showItemPref(_itemStore.getNextId())
    }

    function _show() {
        if (!prefStack)
            return
        prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefStack.visibleToolBtnAdd = !hideAddButton
        if (!hideAddButton && _addSource !== prefStack) {
            _disconnectAdd()
            prefStack.addItem.connect(addItem)
            _addSource = prefStack
        }
    }

    function _hide() {
        _disconnectAdd()
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addItem)
        _addSource = null
    }

    PrefModel {
        id: _noRows
    }

    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()
    onHideAddButtonChanged: if (visible) { _disconnectAdd(); _show() }

    onPushed: {
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.sourceModel = _itemStore ? _itemStore.model : _noRows
        dptfilter = _drivers ? _drivers.getElementFunctionDpts(selection_tag, DriverStore.DRIVER_TYPE_KNX) : ""
        _searchText = _searchBox ? _searchBox.searchInputText : ""
        applyFilters()
        mainListFilter.sortRole = ItemModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        if (_picking)
            Qt.callLater(centreSelected)
    }
    onPopped: {
        _disconnectAdd()
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        mainListFilter.sortRole = 0
        mainListFilter.clearFilter()
        mainListFilter.sourceModel = _noRows
    }

    property var _searchBox: null

    mainList.header: Column {
        width: _items.mainList.width

        Item {
            width: parent.width
            height: _search.height + 16

            Control_Searchbox {
                id: _search
                objectName: "itemSearch"
                anchors.centerIn: parent
                width: parent.width - 16
                onSearchInputChanged: _items.search(key)
                Component.onCompleted: _items._searchBox = _search
            }
        }

        Control_TableSector {
            width: parent.width
            title: _items.headerTitle
        }
    }

    mainList.delegate: Control_TableCell {
        width: _items.mainList.width
        height: _items._admin ? cellHeight : 0
        visible: _items._admin
        tcIndex: index
        textFormat: Text.PlainText
        title: model.name
        subtitle: _items.subtitleFor(model.command, model.status)
        editControl: true
        deleteControl: true
        selected: _items._picking && model.item_key === _items.selected_id
        tag: model.item_key

        onEntryClicked: _items.pick(model.item_key)
        onEditClicked: _items.edit(model.item_key, model.linked)
        onDeleteClicked: _items.remove(model.item_key)
    }
}
