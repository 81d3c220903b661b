import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The choice of the sequence button's timeout. The choice goes back to the sequence button page,
// which still owns the save: the tool button saves that page from here too.
PrefStack_Template_List {
    id: _timeoutPage
    objectName: "PrefStack_Config_Plugins_Smartbuttons_timeout"

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int selection: 30
    readonly property var _choices: [30, 60, 120, 300]
    readonly property string _headerTimeout: qsTr("Timeout", "PrefStack_Config_Plugins_Smartbuttons_Timeout: Timeout title")

    signal didSelection(int value)

    headerTitle: _headerTimeout

    function timeoutText(seconds) {
        return seconds < 60 ? seconds + "s" : Math.floor(seconds / 60) + "min"
    }

    function choose(value) {
        selection = value
        didSelection(value)
        if (prefStack)
            prefStack.prefStackPop()
    }

    function aboutToSave() {
        var owner = prefStack ? prefStack.prefStackConfigPluginsSmartbuttons : null
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    function _fill() {
        for (var i = 0; i < _choices.length; ++i) {
            mainListModel.append(_row.createObject(_timeoutPage, {
                entryTag: String(_choices[i]),
                entryTitle: timeoutText(_choices[i]),
                entryNumber: _choices[i]
            }))
        }
    }

    Component.onCompleted: _fill()
    onVisibleChanged: {
        if (visible) {
            headerTitle = _headerTimeout
            mainListFilter.update()
        }
    }

    Component {
        id: _row
        PrefModelElement {
            entrySelected: entryNumber === _timeoutPage.selection
            permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            onActionEntryClicked: _timeoutPage.choose(entryNumber)
        }
    }
}
