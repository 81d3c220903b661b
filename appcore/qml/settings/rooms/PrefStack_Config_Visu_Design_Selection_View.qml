import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.CoreDatabase 1.0

// A choice for the design page; the choice is written into the design page's values and stored
// only by its save, which this page's save tool button also reaches.
PrefStack_Template_List {
    id: _selectionView

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    readonly property var _designPage: prefStack ? prefStack.prefStackConfigVisuDesign : null

    readonly property int selectNone: -1
    readonly property int selectGridMode: 0
    property int selectionMode: selectNone
    property int selection: -1

    headerTitle: qsTr("grid mode", "PrefStack_Config_Design_Selection_View: Design grid mode selection title")
    preftitle: _designPage ? _designPage.preftitle : ""

    function didSelection(index) {
        if (selectionMode !== selectGridMode) {
            console.log("Unknown selection mode in visualisation design seleciton view: " + selectionMode
                        + ", skipping action")
            return
        }
        selection = index
        if (_designPage)
            _designPage._designGridMode = index === 1
        if (prefStack)
            prefStack.prefStackPop()
    }

    function aboutToSave() {
        if (_designPage)
            _designPage.aboutToSave()
    }

    onVisibleChanged: if (visible) mainListFilter.update()
    onSelectionModeChanged: Qt.callLater(mainListFilter.update)

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "grid_fixed"
                entryTitle: qsTr("Fixed", "PrefStack_Config_Design_Selection_View: Fixed grid title")
                entrySubtitle: qsTr("Fixed grid", "PrefStack_Config_Design_Selection_View: Fixed grid subtitle")
                entrySelected: _selectionView.selection === 0
                entryVisible: _selectionView.selectionMode === _selectionView.selectGridMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _selectionView.didSelection(0)
            },
            PrefModelElement {
                entryTag: "grid_dynamic"
                entryTitle: qsTr("Dynamic", "PrefStack_Config_Design_Selection_View: Dynamic grid title")
                entrySubtitle: qsTr("Dynamic grid", "PrefStack_Config_Design_Selection_View: Dynamic grid subtitle")
                entrySelected: _selectionView.selection === 1
                entryVisible: _selectionView.selectionMode === _selectionView.selectGridMode
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _selectionView.didSelection(1)
            }
        ]
    }
}
