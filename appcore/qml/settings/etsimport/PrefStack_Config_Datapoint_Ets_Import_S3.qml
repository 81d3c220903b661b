import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The datapoint-type choice for one imported item: the KNX types that fit the item's size. A type
// with formats opens the item editor's format page; either way the choice goes back through
// didSelection to the type list.
PrefStack_Template_List {
    id: _etsImportS3

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string opcType: ""
    property int position: -1
    property string selection: ""
    property int driver_type: -1
    property string typeformat: ""
    property string headertitle: ""

    signal didSelection(string tag, string localizedTag, int pos, string subtype)

    readonly property var _drivers: database ? database.driver_store : null
    readonly property var _process: prefStack ? prefStack.prefStackConfigDatapointEtsImportS1 : null
    readonly property var _formatPage: prefStack ? prefStack.prefStackConfigVisuItemDetailTypeformatSelection : null
    // Only the format page this page opened answers for it.
    property bool _awaitingFormat: false

    function _sizeExpression() {
        if (!_drivers)
            return ""
        switch (opcType) {
        case "1 BYTE": return _drivers.getRegExKnxDptsByte1()
        case "2 BYTE": return _drivers.getRegExKnxDptsByte2()
        case "3 BYTE": return _drivers.getRegExKnxDptsByte3()
        case "4 BYTE": return _drivers.getRegExKnxDptsByte4()
        default: return ""
        }
    }

    function hasFormats(tag) {
        return _drivers ? _drivers.isTypeformatAvail(driver_type, tag) : false
    }

    function choose(row) {
        var entry = entryAt(row)
        if (!entry || !prefStack)
            return
        if (!hasFormats(entry.entryTag)) {
            didSelection(entry.entryTag, entry.entryTitle, position, "")
            prefStack.prefStackPop()
            return
        }
        if (!_formatPage)
            return
        _formatPage.driver_type = driver_type
        _formatPage.item_type = selection
        _formatPage.dpt_model = entry.entryTag
        _formatPage.item_type_format = typeformat
        _formatPage.preftitle = preftitle
        _formatPage.headertitle = entry.entryTitle
        _awaitingFormat = true
        prefStack.prefStackPush("PrefStack_Config_Visu_Item_Detail_Typeformat_Selection")
    }

    function formatSelected(sel_type, sel_typeformat) {
        if (!_awaitingFormat)
            return
        _awaitingFormat = false
        didSelection(sel_type, _drivers ? _drivers.getLocalizedKnxDptName(sel_type, sel_typeformat) : sel_type,
                     position, sel_typeformat)
    }

    function aboutToClose() {
        if (_process)
            _process.aboutToClose()
    }

    function _show() {
        headerTitle = headertitle
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
    }

    headerTitle: headertitle

    onPushed: {
        _awaitingFormat = false
        if (prefStack) {
            prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.clearFilter()
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        var expression = _sizeExpression()
        // A size the import does not type shows no types rather than all of them.
        mainListFilter.insertFilter("entryTag", expression !== "" ? expression : "^$")
        mainListFilter.sourceModel = _drivers ? _drivers.knxDptSelectionModel : null
        mainListFilter.update()
    }
    onPopped: {
        position = -1
        driver_type = -1
        selection = ""
        typeformat = ""
        _awaitingFormat = false
        mainListFilter.clearFilter()
        mainListFilter.sourceModel = null
        if (prefStack)
            prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_CLOSE
    }
    onVisibleChanged: if (visible) _show()

    Connections {
        target: _etsImportS3._formatPage
        ignoreUnknownSignals: true
        function onTypeFormatSelected(sel_type, sel_typeformat) {
            _etsImportS3.formatSelected(sel_type, sel_typeformat)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _etsImportS3.mainList.width
        tcIndex: index
        title: entryTitle
        tag: entryTag
        arrow: _etsImportS3.hasFormats(entryTag)
        selected: !arrow && entryTag === _etsImportS3.selection
        onEntryClicked: _etsImportS3.choose(index)
    }
}
