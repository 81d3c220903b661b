import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The datapoint type of the item being edited. A type with subtypes (DPT 5) opens the subtype
// page; any other type is taken at once.
PrefStack_Template_List {
    id: _typeSelection

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _itemPage: prefStack ? prefStack.prefStackConfigVisuItemDetail : null
    readonly property var _formatPage: prefStack ? prefStack.prefStackConfigVisuItemDetailTypeformatSelection : null
    readonly property string _itemType: _itemPage ? _itemPage.itemType : ""
    // Only the subtype page this page opened answers for the item.
    property bool _awaitingFormat: false

    headerTitle: qsTr("Data type", "PrefStack_Config_Visu_Item_Detail_Type_Selection: title")

    function choose(row) {
        var entry = entryAt(row)
        if (!entry || !_itemPage || !prefStack)
            return
        if (!entry.entryEnableArrow) {
            _itemPage.itemType = entry.entryTag
            prefStack.prefStackPop()
            return
        }
        if (!_formatPage)
            return
        _formatPage.driver_type = _drivers ? _drivers.resolveDriverType(_itemPage.itemIdDriver)
                                           : DriverStore.DRIVER_TYPE_UNKNOWN
        _formatPage.item_type = _itemPage.itemType
        _formatPage.item_type_format = _itemPage.itemTypeFormat
        _formatPage.dpt_model = entry.entryTag
        _formatPage.preftitle = preftitle
        _formatPage.headertitle = entry.entryTitle
        _awaitingFormat = true
        prefStack.prefStackPush("PrefStack_Config_Visu_Item_Detail_Typeformat_Selection")
    }

    function formatSelected(sel_type, sel_typeformat) {
        if (!_awaitingFormat || !_itemPage)
            return
        _awaitingFormat = false
        _itemPage.itemTypeFormat = sel_typeformat
        _itemPage.itemType = sel_type
    }

    function aboutToSave() {
        if (_itemPage)
            _itemPage.aboutToSave()
    }

    function aboutToClose() {
        if (_itemPage)
            _itemPage.aboutToClose()
    }

    function _centreCurrent() {
        for (var row = 1; row < mainListFilter.rowCount(); ++row) {
            var entry = entryAt(row)
            if (entry && entry.entryTag === _itemType) {
                mainList.positionViewAtIndex(row, ListView.Center)
                return
            }
        }
    }

    onPushed: {
        _awaitingFormat = false
        mainListFilter.sourceModel = _drivers ? _drivers.knxDptSelectionModel : null
        mainListFilter.update()
        mainList.forceLayout()
        _centreCurrent()
    }
    onPopped: {
        _awaitingFormat = false
        mainListFilter.sourceModel = null
    }
    onVisibleChanged: if (visible && prefStack) prefStack.visibleToolBtnAdd = false

    Connections {
        target: _typeSelection._formatPage
        ignoreUnknownSignals: true
        function onTypeFormatSelected(sel_type, sel_typeformat) {
            _typeSelection.formatSelected(sel_type, sel_typeformat)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _typeSelection.mainList.width
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        arrow: entryEnableArrow
        tag: entryTag
        visible: entryVisible
        selected: !entryEnableArrow && entryTag === _typeSelection._itemType

        onEntryClicked: _typeSelection.choose(index)
    }
}
