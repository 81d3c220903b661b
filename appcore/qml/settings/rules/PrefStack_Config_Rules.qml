import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// The project's logic rules by name. A delete only asks the core: the row stays (dimmed) until
// the core's answer removes the rule, and a request that gets no answer in time is reported, the
// rule still listed, because the core may have kept it.
PrefStack_Template_List {
    id: _ruleList

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _store: database ? database.rules_store : null
    property var _addSource: null

    readonly property string _deletingText: qsTr("Deleting...", "PrefStack_Config_Rules: Rule deletion waiting for the core")

    function open(key) {
        if (!_store || !prefStack)
            return
        _store.currentKey = key
        prefStack.prefStackPush("PrefStack_Config_Rules_Detail")
    }

    readonly property string _notDeletedTitle: qsTr("Rule not deleted", "PrefStack_Config_Rules: Rule deletion failed title")

    // Whether a request gets an answer: from the core when connected, from the program's own
    // engine in offline programming and the demo.
    function _answerable() {
        switch (database && database.connectivity ? database.connectivity.status : -1) {
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
        case ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING:
        case ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE:
            return true
        default:
            return false
        }
    }

    function _tellNotDeleted(text) {
        if (application)
            application.dlgBox(_notDeletedTitle, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function remove(key) {
        if (!_store || !database || key === "" || _store.isRemovalPending(key))
            return
        if (!_answerable()) {
            _tellNotDeleted(qsTr("There is no connection to the server, so the rule cannot be deleted now.",
                                 "PrefStack_Config_Rules: Rule deletion without connection description"))
            return
        }
        // Watched first: an offline engine answers before deleteRule returns.
        _store.awaitRemoval(key)
        database.deleteRule(key)
    }

    function addRule() {
        if (!_store || !prefStack)
            return
        _store.createRule()
        prefStack.prefStackPush("PrefStack_Config_Rules_Detail")
    }

    function searchFor(text) {
        mainListFilter.clearFilter()
        if (text !== "")
            mainListFilter.insertFilter("name", text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"))
        mainListFilter.update()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = true
            if (_addSource !== prefStack) {
                _disconnectAdd()
                prefStack.addItem.connect(addRule)
                _addSource = prefStack
            }
        }
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (_store && mainListFilter.sourceModel !== _store.model)
            mainListFilter.sourceModel = _store.model
        mainListFilter.sortRole = RulesModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }

    function _hide() {
        _disconnectAdd()
        if (prefStack)
            prefStack.visibleToolBtnAdd = false
    }

    function _disconnectAdd() {
        if (_addSource)
            _addSource.addItem.disconnect(addRule)
        _addSource = null
    }

    preftitle: qsTr("Rules", "PrefStack_Config_Rules: Rules config menu title")
    headerTitle: preftitle

    Component.onDestruction: _disconnectAdd()
    onVisibleChanged: visible ? _show() : _hide()

    Connections {
        target: _ruleList._store
        function onRemovalTimedOut(key) {
            _ruleList._tellNotDeleted(
                qsTr("The server did not confirm the deletion of the rule \"%1\". The rule is kept; please try again.",
                     "PrefStack_Config_Rules: Rule deletion failed description").arg(_ruleList._store.getRuleNameByKey(key)))
        }
    }

    mainList.header: Column {
        width: _ruleList.mainList.width

        Item {
            width: parent.width
            height: _search.height + 16

            Control_Searchbox {
                id: _search
                objectName: "ruleSearch"
                anchors.centerIn: parent
                width: parent.width - 16
                // Whole pixels: the rows below start where the header ends, and their one-pixel
                // lines are not drawn between two pixels.
                height: Math.round(ThemeMan.heightPrefTableCell * 0.75)
                onSearchInputChanged: _ruleList.searchFor(key)
            }
        }

        Control_TableSector {
            width: parent.width
            title: _ruleList.headerTitle
        }
    }

    mainList.delegate: Control_TableCell {
        readonly property bool pending: _ruleList._store !== null
                                        && _ruleList._store.pendingRemovals.indexOf(model.key) >= 0

        width: _ruleList.mainList.width
        tcIndex: index
        textFormat: Text.PlainText
        title: model.name ? model.name : ""
        subtitle: pending ? _ruleList._deletingText : ""
        disabled: pending
        arrow: true
        deleteControl: !pending
        tag: model.key

        onEntryClicked: _ruleList.open(model.key)
        onDeleteClicked: _ruleList.remove(model.key)
    }
}
