import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The import's options as switches. They write straight into the set-up page's configuration,
// which saves it; "Delete existing" replaces the whole set, so the merge options mean nothing then.
PrefStack_Template_List {
    id: _etsImportOpt

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property string delexTitle: qsTr("Delete existing")
    readonly property string delexSubtitle: qsTr("Delete all existing datapoints")
    readonly property string appendnewTitle: qsTr("Append new")
    readonly property string appendnewSubtitle: qsTr("Append new datapoints")
    readonly property string updateexTitle: qsTr("Update existing")
    readonly property string updateexSubtitle: qsTr("Update existing datapoints")
    readonly property string removemissTitle: qsTr("Remove missing")
    readonly property string removemissSubtitle: qsTr("Remove existing datapoints missing in import file")
    readonly property string enableirTitle: qsTr("Apply import rules")
    readonly property string enableirSubtitle: qsTr("Enable/Disable import rules")

    readonly property var _setup: prefStack ? prefStack.prefStackConfigDatapointEtsImport : null
    readonly property var _cells: [
        { cell: _cellDeleteExisting, option: "opt_delete_ex" },
        { cell: _cellAppendNew, option: "opt_append_new" },
        { cell: _cellUpdateExisting, option: "opt_update_ex" },
        { cell: _cellRemoveMissing, option: "opt_remove_miss" },
        { cell: _cellEnableImportRules, option: "opt_enable_imru" }
    ]

    function _write(option, value) {
        if (!_setup)
            return
        _setup.setConf(option, value)
        _setup.save = true
    }

    function _setMergeOptionsEnabled(enabled) {
        for (var i = 1; i < 4; ++i)
            _cells[i].cell.entryDisabled = !enabled
    }

    function switched(index, value) {
        var entry = _cells[index]
        entry.cell.entrySwitchChecked = value
        _write(entry.option, value)
        if (index !== 0)
            return
        if (value) {
            for (var i = 1; i < 4; ++i) {
                _cells[i].cell.entrySwitchChecked = false
                _write(_cells[i].option, false)
            }
        }
        _setMergeOptionsEnabled(!value)
        mainListFilter.update()
    }

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
        var conf = _setup ? _setup._importconf : {}
        for (var i = 0; i < _cells.length; ++i) {
            if (typeof conf[_cells[i].option] === "boolean")
                _cells[i].cell.entrySwitchChecked = conf[_cells[i].option]
        }
        _setMergeOptionsEnabled(!_cellDeleteExisting.entrySwitchChecked)
        mainListFilter.update()
    }

    preftitle: qsTr("Options")
    headerTitle: qsTr("Options")

    onVisibleChanged: if (visible) _show()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _cellDeleteExisting
                entryTitle: _etsImportOpt.delexTitle
                entrySubtitle: _etsImportOpt.delexSubtitle
                entryEnableSwitch: true
                entryTag: "opt_delete_ex"
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _etsImportOpt.switched(0, value)
            },
            PrefModelElement {
                id: _cellAppendNew
                entryTitle: _etsImportOpt.appendnewTitle
                entrySubtitle: _etsImportOpt.appendnewSubtitle
                entryEnableSwitch: true
                entryTag: "opt_append_new"
                onActionSwitch: _etsImportOpt.switched(1, value)
            },
            PrefModelElement {
                id: _cellUpdateExisting
                entryTitle: _etsImportOpt.updateexTitle
                entrySubtitle: _etsImportOpt.updateexSubtitle
                entryEnableSwitch: true
                entryTag: "opt_update_ex"
                onActionSwitch: _etsImportOpt.switched(2, value)
            },
            PrefModelElement {
                id: _cellRemoveMissing
                entryTitle: _etsImportOpt.removemissTitle
                entrySubtitle: _etsImportOpt.removemissSubtitle
                entryEnableSwitch: true
                entryTag: "opt_remove_miss"
                onActionSwitch: _etsImportOpt.switched(3, value)
            },
            PrefModelElement {
                id: _cellEnableImportRules
                entryTitle: _etsImportOpt.enableirTitle
                entrySubtitle: _etsImportOpt.enableirSubtitle
                entryEnableSwitch: true
                entryTag: "opt_enable_imru"
                onActionSwitch: _etsImportOpt.switched(4, value)
            }
        ]
    }
}
