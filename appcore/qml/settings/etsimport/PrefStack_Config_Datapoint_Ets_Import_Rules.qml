import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The ETS import rules, sorted by name. The preference window's add button opens the editor on a
// new rule; a row slides open to edit or delete its rule.
PrefStack_Template_List {
    id: _etsImportRulesList

    // What the page reads and calls of the program; found by name when it runs, handed in by the
    // gallery.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _rules: database ? database.etsirmodel : null
    // The preference window whose addItem is connected to addRule, so that the page lets go of
    // the one it took even when prefStack has changed since.
    property var _addSource: null

    function addRule() {
        if (application)
            application.showEtsImportRuleDetail(-1)
    }

    // The model row of a shown row, read when the user acts: a rule removed before it moves every
    // later rule up a row in the model, so a row number kept by the cell would name the wrong rule.
    function ruleRowAt(row) {
        if (row < 0 || row >= mainListFilter.rowCount())
            return -1
        var key = mainListFilter.data(mainListFilter.index(row, 0), EtsImportRuleModel.ROLE_KEY)
        return typeof key === "number" ? key : -1
    }

    function deleteRuleAt(row) {
        var key = ruleRowAt(row)
        if (key >= 0 && _rules)
            _rules.remove(key)
    }

    function editRuleAt(row) {
        var key = ruleRowAt(row)
        if (key >= 0 && application)
            application.showEtsImportRuleDetail(key)
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = true
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        headerTitle = qsTr("Rules", "PrefStack_Config_Datapoint_Ets_import_Rules: Rules title")
        mainListFilter.sourceModel = _rules
        mainListFilter.sortRole = EtsImportRuleModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
        // Shown twice without being hidden must not add a rule twice per click.
        if (prefStack && _addSource !== prefStack) {
            _disconnectAdd()
            prefStack.addItem.connect(addRule)
            _addSource = prefStack
        }
    }

    function _hide() {
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
        _disconnectAdd()
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addRule)
        _addSource = null
    }

    Component.onCompleted: if (visible) _show()
    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()
    onPopped: mainListFilter.sortRole = 0

    mainList.delegate: Control_TableCell {
        width: _etsImportRulesList.mainList.width
        tcIndex: index
        title: model.name
        subtitle: _etsImportRulesList.database
                  ? _etsImportRulesList.database.getLocalizedEtsImportRuleType(model.type) : ""
        editControl: true
        deleteControl: true

        onDeleteClicked: _etsImportRulesList.deleteRuleAt(index)
        onEditClicked: _etsImportRulesList.editRuleAt(index)
    }
}
