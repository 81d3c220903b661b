import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The running import: one row per step in force, "processing" while it runs and a check mark
// when it is done. The page follows the application object's import signals and calls the next
// step; the datapoint-type list comes in between when the import asks for it.
PrefStack_Template_List {
    id: _etsImportS1

    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int _status: 0
    // The lines the reader left out, one text per line, shown below the steps.
    property var skippedLines: []

    readonly property string headertitle: qsTr("Tasks")
    readonly property string finalizeTitle: qsTr("Finalize")
    readonly property string processingLabel: qsTr("processing")
    readonly property string _msgAbortingPromptTitle: qsTr("Do you really want to abort?")
    readonly property string _msgFinalizeTimeoutTitle: qsTr("Finalizing timed out!")
    readonly property string _msgFinalizeTimeoutDescription: qsTr("Finalizing import timed out, please retry")

    readonly property var _setup: prefStack ? prefStack.prefStackConfigDatapointEtsImport : null
    readonly property var _options: prefStack ? prefStack.prefStackConfigDatapointEtsImportOpt : null
    readonly property var _typeList: prefStack ? prefStack.prefStackConfigDatapointEtsImportS2 : null
    readonly property var _summaryRows: [_cellSumDeleteEx, _cellSumAppendNew, _cellSumUpdateEx, _cellSumRemoveMiss,
                                         _cellSumProcessIr, _cellSumFinalize]

    function _optionOn(conf, option) {
        return conf !== null && conf !== undefined && conf[option] === true
    }

    function init() {
        // A wizard left without Save or abort (the window closed) must not show its marks again.
        resetControls()
        var conf = _setup ? _setup._importconf : null
        _cellSumDeleteEx.entryVisible = _optionOn(conf, "opt_delete_ex")
        _cellSumAppendNew.entryVisible = _optionOn(conf, "opt_append_new")
        _cellSumUpdateEx.entryVisible = _optionOn(conf, "opt_update_ex")
        _cellSumRemoveMiss.entryVisible = _optionOn(conf, "opt_remove_miss")
        _cellSumProcessIr.entryVisible = _optionOn(conf, "opt_enable_imru")
        _cellSumFinalize.entryVisible = true
        skippedLines = []
        _restoreList()
    }

    // The template's filter hides the rows of options not in force (entryVisible false).
    function _restoreList() {
        headerTitle = headertitle
        mainListFilter.update()
    }

    function resetControls() {
        for (var i = 0; i < _summaryRows.length; ++i) {
            _summaryRows[i].entrySelectionText = ""
            _summaryRows[i].entryChecked = false
        }
        _status = 0
        skippedLines = []
        if (prefStack)
            prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
    }

    function _closeWizard() {
        resetControls()
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function _mark(rows, text, checked) {
        for (var i = 0; i < rows.length; ++i) {
            rows[i].entrySelectionText = text
            if (checked)
                rows[i].entryChecked = true
        }
    }

    function _begin(status) {
        if (prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        _status = status
    }

    function aboutToNext() {
        if (_status === 5) {
            _restoreList()
            _timerApplyRulesStart.start()
            return
        }
        if (application && _setup)
            application.etsImportStart(_setup._importconf)
    }

    function aboutToSave() {
        _closeWizard()
    }

    function aboutToClose() {
        if (_status === 9) {
            _closeWizard()
            return
        }
        if (application)
            application.dlgBox(_msgAbortingPromptTitle, "", AppCore.MSG_LEVEL_NEUTRAL,
                               AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, 0, false, _etsImportS1)
    }

    function dlgCallback(tag, result) {
        if (tag === 0 && result === true && application)
            application.etsImportAbort()
    }

    preftitle: headertitle
    headerTitle: headertitle

    onPushed: {
        _statusEvents.target = application
        init()
        if (prefStack) {
            prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_CLOSE
            prefStack.visibleToolBtnAdd = false
        }
    }
    onPopped: _statusEvents.target = null
    onVisibleChanged: {
        if (!visible || !prefStack)
            return
        headerTitle = headertitle
        if (_status === 0)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
    }

    Timer {
        id: _timerApplyRulesStart
        interval: 200
        repeat: false
        onTriggered: if (_etsImportS1.application) _etsImportS1.application.etsImportApplyRules()
    }

    Connections {
        id: _statusEvents
        target: null
        ignoreUnknownSignals: true

        function onEtsImportGeneratingItems() {
            _etsImportS1._begin(1)
            _etsImportS1._mark([_cellSumDeleteEx, _cellSumAppendNew, _cellSumRemoveMiss],
                               _etsImportS1.processingLabel, false)
            _etsImportS1.mainListFilter.update()
        }
        function onEtsImportItemsGenerated() {
            _etsImportS1._begin(2)
            _etsImportS1._mark([_cellSumDeleteEx, _cellSumAppendNew, _cellSumRemoveMiss], "", true)
            var app = _etsImportS1.application
            _etsImportS1.skippedLines = app && typeof app.etsImportSkippedLines === "function"
                                        ? app.etsImportSkippedLines() : []
            _etsImportS1.mainListFilter.update()
            if (app)
                app.etsImportApplyUpdates()
        }
        function onEtsImportApplyingUpdates() {
            _etsImportS1._begin(3)
            _etsImportS1._mark([_cellSumUpdateEx], _etsImportS1.processingLabel, false)
            _etsImportS1.mainListFilter.update()
        }
        function onEtsImportUpdatesApplied() {
            _etsImportS1._begin(4)
            _etsImportS1._mark([_cellSumUpdateEx], "", true)
            _etsImportS1.mainListFilter.update()
        }
        function onEtsImportDptSelectionRequired() {
            _etsImportS1._begin(5)
            var prefStack = _etsImportS1.prefStack
            if (!prefStack)
                return
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
            if (_etsImportS1._typeList)
                _etsImportS1._typeList.preftitle = _etsImportS1.preftitle
            prefStack.prefStackPush("PrefStack_Config_Datapoint_Ets_Import_S2")
        }
        function onEtsImportDptSelectionSkip() {
            _etsImportS1._status = 5
            _timerApplyRulesStart.start()
        }
        function onEtsImportApplyingRules() {
            _etsImportS1._begin(6)
            _etsImportS1._mark([_cellSumProcessIr], _etsImportS1.processingLabel, false)
            _etsImportS1.mainListFilter.update()
        }
        function onEtsImportRulesApplied() {
            _etsImportS1._begin(7)
            _etsImportS1._mark([_cellSumProcessIr], "", true)
            _etsImportS1.mainListFilter.update()
            if (_etsImportS1.application)
                _etsImportS1.application.etsImportFinalize()
        }
        function onEtsImportFinalizing() {
            _etsImportS1._begin(8)
            _etsImportS1._mark([_cellSumFinalize], _etsImportS1.processingLabel, false)
            _etsImportS1.mainListFilter.update()
        }
        function onEtsImportDone() {
            _etsImportS1._begin(9)
            _etsImportS1._mark([_cellSumFinalize], "", true)
            _etsImportS1.mainListFilter.update()
            if (_etsImportS1.prefStack) {
                _etsImportS1.prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
                _etsImportS1.prefStack.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_NONE
            }
        }
        function onEtsImportAborted() {
            _etsImportS1._closeWizard()
        }
        function onEtsImportFinalzeTimeout() {
            var app = _etsImportS1.application
            if (!app)
                return
            app.dlgBox(_etsImportS1._msgFinalizeTimeoutTitle, _etsImportS1._msgFinalizeTimeoutDescription,
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, 0, false)
            app.etsImportAbort()
        }
    }

    mainList.populate: Transition {
        NumberAnimation {
            property: "x"
            from: -_etsImportS1.width
            duration: 200
        }
    }

    mainList.footer: Column {
        width: _etsImportS1.mainList.width
        visible: _etsImportS1.skippedLines.length > 0

        Control_TableSector {
            width: parent.width
            title: qsTr("Skipped lines: %1").arg(_etsImportS1.skippedLines.length)
        }
        Repeater {
            model: _etsImportS1.skippedLines
            delegate: Control_TableCell {
                width: _etsImportS1.mainList.width
                title: modelData
                enableTitleWrap: true
                disableClickAction: true
            }
        }
    }

    mainList.delegate: Control_TableCell {
        id: _row

        width: _etsImportS1.mainList.width
        tcIndex: index
        title: entryTitle
        selectionControl: true
        selectionText: entrySelectionText
        selected: entryChecked
        // Not greyed out: the rows report progress, they are just not clickable.
        disableClickAction: true

        SequentialAnimation on opacity {
            running: _row.selectionText === _etsImportS1.processingLabel
            loops: Animation.Infinite
            NumberAnimation { to: 0.2; duration: 1500 }
            NumberAnimation { to: 1; duration: 1500 }
            onRunningChanged: if (!running) _row.opacity = 1
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _cellSumDeleteEx
                entryTitle: _etsImportS1._options ? _etsImportS1._options.delexTitle : ""
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                id: _cellSumAppendNew
                entryTitle: _etsImportS1._options ? _etsImportS1._options.appendnewTitle : ""
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                id: _cellSumUpdateEx
                entryTitle: _etsImportS1._options ? _etsImportS1._options.updateexTitle : ""
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                id: _cellSumRemoveMiss
                entryTitle: _etsImportS1._options ? _etsImportS1._options.removemissTitle : ""
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                id: _cellSumProcessIr
                entryTitle: _etsImportS1._options ? _etsImportS1._options.enableirTitle : ""
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            },
            PrefModelElement {
                id: _cellSumFinalize
                entryTitle: _etsImportS1.finalizeTitle
                entryEnableSelectionText: true
                entryDisabled: true
                entryDisableClickAction: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            }
        ]
    }
}
