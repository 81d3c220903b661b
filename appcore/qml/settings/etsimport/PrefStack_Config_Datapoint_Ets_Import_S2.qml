import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The imported items whose datapoint type the export did not settle, sorted by name. A click
// opens the type choice for that item; Next hands the choices back to the process page, which
// reads them from the rows.
PrefStack_Template_List {
    id: _etsImportS2

    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _model: application ? application.etsImportSetDptModel : null
    readonly property var _process: prefStack ? prefStack.prefStackConfigDatapointEtsImportS1 : null
    readonly property var _typeChoice: prefStack ? prefStack.prefStackConfigDatapointEtsImportS3 : null
    // The row the type choice is open for; a row object, since sorting may move its index.
    property var _openedRow: null

    function openRow(row) {
        var entry = entryAt(row)
        if (!entry || !_model || !_typeChoice || !prefStack)
            return
        _openedRow = entry
        _typeChoice.driver_type = DriverStore.DRIVER_TYPE_KNX
        _typeChoice.position = _model.getIndexByInstance(entry)
        _typeChoice.preftitle = preftitle
        _typeChoice.selection = entry.entryTag
        _typeChoice.headertitle = entry.entryTitle
        _typeChoice.opcType = entry.entrySubtitle
        _typeChoice.typeformat = entry.entrySection
        prefStack.prefStackPush("PrefStack_Config_Datapoint_Ets_Import_S3")
    }

    function selected(tag, localizedTag, pos, subtype) {
        if (!_model || !_openedRow)
            return
        // The row is looked up again: the list may have been refilled while the choice was open.
        var row = _model.getIndexByInstance(_openedRow)
        if (row < 0 || row !== pos)
            return
        _model.set(row, tag, PrefModel.ROLE_TAG)
        _model.set(row, localizedTag, PrefModel.ROLE_SELECTION_TEXT)
        _model.set(row, subtype, PrefModel.ROLE_SECTION)
        _openedRow = null
        mainListFilter.update()
    }

    function aboutToNext() {
        if (prefStack)
            prefStack.prefStackPop()
        if (_process)
            _process.aboutToNext()
    }

    function aboutToClose() {
        if (_process)
            _process.aboutToClose()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.sourceModel = _model
        mainListFilter.sortRole = PrefModel.ROLE_TITLE
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }

    preftitle: qsTr("Choose datapoint type")
    headerTitle: qsTr("Choose datapoint type")

    onVisibleChanged: if (visible) _show()
    onPopped: mainListFilter.sortRole = 0

    Connections {
        target: _etsImportS2._typeChoice
        ignoreUnknownSignals: true
        function onDidSelection(tag, localizedTag, pos, subtype) {
            _etsImportS2.selected(tag, localizedTag, pos, subtype)
        }
    }

    mainList.delegate: Control_TableCell {
        width: _etsImportS2.mainList.width
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        selectionControl: true
        selectionText: entrySelectionText
        arrow: true
        tag: entryTag
        onEntryClicked: _etsImportS2.openRow(index)
    }
}
