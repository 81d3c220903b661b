import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0

// Edits one ETS import rule, or a new one when _index is -1. The page edits a copy: the model's
// rule changes only when the user saves, so leaving the page any other way discards the edits.
PrefStack_Template_List {
    id: _ruleDetail

    readonly property string headertitle: qsTr("Rules",
        "PrefStack_Config_Datapoint_Ets_import_Rule_Detail: Rules title")
    readonly property string _titleNewRule: qsTr("New rule",
        "PrefStack_Config_Datapoint_Ets_import_Rule_Detail: New rule title")
    readonly property string _msgCmdOrFbInputRequiredTitle: qsTr("Command and/or feedback input required!",
        "PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required message")
    readonly property string _msgCmdOrFbInputRequiredDescription: qsTr("Please enter keyword for command and/or feedback",
        "PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required description")

    // The rule's row in the model, or -1 for a new rule; set by the preference window.
    property int _index: -1
    // The copy being edited; null when _index names no rule.
    property EtsImportRule _rule: null

    // What the page reads and calls of the program; found by name when it runs, handed in by the
    // gallery.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _rules: database ? database.etsirmodel : null
    // The user's administration right (USER_PERMISSION_ADMIN_PREF): only administrators name a
    // rule; every user may set its keywords.
    readonly property int _adminPermission: 0x8000

    function init() {
        if (_rule)
            _rule.destroy()
        _rule = null
        var source = _rules && _index >= 0 ? _rules.get(_index) : null
        var title = ""
        if (_index < 0) {
            _rule = _ruleCopy.createObject(_ruleDetail)
            title = _titleNewRule
        } else if (source) {
            _rule = _ruleCopy.createObject(_ruleDetail)
            _copyRule(source, _rule)
            title = source.name
        }
        // The preference window also takes preftitle when it makes the page current, which may
        // come after the page was shown.
        preftitle = title
        if (prefStack)
            prefStack.setTitle(title)
    }

    function aboutToSave() {
        // The rule's own check: keywords that are only blanks and commas count as none.
        if (!_rule || !_rule.isValid()) {
            if (application)
                application.dlgBox(_msgCmdOrFbInputRequiredTitle, _msgCmdOrFbInputRequiredDescription,
                                   AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                                   AppCore.MSG_TAG_NO_VALIDATION, 0)
            return
        }
        if (!_rules)
            return
        // The edits go into the model's own rule, which keeps what the page does not show (file
        // keys of other versions among them); a new rule is made by the model, which owns it.
        if (_index >= 0 && _index < _rules.count()) {
            var rule = _rules.get(_index)
            _copyRule(_rule, rule)
            _rules.setObject(_index, rule)
        } else {
            var made = _rules.createObject()
            _copyRule(_rule, made)
            _rules.append(made)
        }
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function _copyRule(from, to) {
        to.type = from.type
        to.name = from.name
        to.keyword = from.keyword
        to.cmd_keyword = from.cmd_keyword
        to.fb_keyword = from.fb_keyword
        to.addr_level = from.addr_level
        to.cmd_addr = from.cmd_addr
        to.fb_addr = from.fb_addr
        to.enabled = from.enabled
        to.addr_enabled = from.addr_enabled
        to.name_enabled = from.name_enabled
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
        init()
        mainListFilter.update()
    }

    headerTitle: headertitle

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()

    Component {
        id: _ruleCopy
        EtsImportRule {
        }
    }

    mainListModel: PrefModel {
        id: _preflist

        list: [
            PrefModelElement {
                entryTitle: qsTr("Name", "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Name title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter rule name",
                    "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule name placeholder")
                entryInputFieldText: _ruleDetail._rule ? _ruleDetail._rule.name : ""
                permission: _ruleDetail._adminPermission
                onActionTextinputChanged: if (_ruleDetail._rule) _ruleDetail._rule.name = value
            },
            PrefModelElement {
                id: _cellType
                entryTitle: qsTr("Type", "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule type title")
                entryEnableSelectionText: true
                entrySelectionText: _ruleDetail._rule && _ruleDetail.database
                                    ? _ruleDetail.database.getLocalizedEtsImportRuleType(_ruleDetail._rule.type) : ""
                permission: _ruleDetail._adminPermission
            },
            PrefModelElement {
                id: _cellCmdKeyword
                entryTitle: qsTr("Command keyword",
                    "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Command keyword title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter keyword for commanding address",
                    "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: command keyword placeholder")
                entryInputFieldText: _ruleDetail._rule ? _ruleDetail._rule.cmd_keyword : ""
                onActionTextinputChanged: if (_ruleDetail._rule) _ruleDetail._rule.cmd_keyword = value
            },
            PrefModelElement {
                id: _cellFbKeyword
                entryTitle: qsTr("Feedback keyword",
                    "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Feedback keyword title")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter keyword for feedback address",
                    "PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: feedback keyword placeholder")
                entryInputFieldText: _ruleDetail._rule ? _ruleDetail._rule.fb_keyword : ""
                onActionTextinputChanged: if (_ruleDetail._rule) _ruleDetail._rule.fb_keyword = value
            }
        ]
    }
}
