import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The direction of the clock synchronisation. The choice goes back to the synchronisation page,
// which still owns the save: the tool button saves that page from here too.
PrefStack_Template_List {
    id: _modePage
    objectName: "PrefStack_Config_DateTime_Synchronization_Mode"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property int selection: DriverStore.DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER
    readonly property string _headerMode: qsTr("Mode", "PrefStack_Config_DateTime_Synchronization_Mode: mode selection title")

    signal didSelection(int value)

    headerTitle: _headerMode

    function choose(value) {
        selection = value
        didSelection(value)
        if (prefStack)
            prefStack.prefStackPop()
    }

    function aboutToSave() {
        var owner = prefStack ? prefStack.prefStackConfigDateTimeSynchronization : null
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    // Re-read on a language switch: the modes' names come from C++.
    function _modeName(mode) {
        void (application ? application.appLang : "")
        var drivers = database ? database.driver_store : null
        return drivers ? drivers.getLocalizedDriverClockMode(mode) : ""
    }

    onVisibleChanged: {
        if (visible) {
            headerTitle = _headerMode
            mainListFilter.update()
        }
    }

    Component {
        id: _modeRow
        PrefModelElement {
            entryTitle: _modePage._modeName(entryNumber)
            entrySelected: entryNumber === _modePage.selection
            permission: CoreUser.USER_PERMISSION_ADMIN_PREF
            onEntryTitleChanged: _modePage.mainListModel.updateData()
            onEntrySelectedChanged: _modePage.mainListModel.updateData()
            onActionEntryClicked: _modePage.choose(entryNumber)
        }
    }

    Component.onCompleted: {
        var modes = [DriverStore.DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER, DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER]
        for (var i = 0; i < modes.length; ++i)
            mainListModel.append(_modeRow.createObject(_modePage, { entryTag: String(modes[i]), entryNumber: modes[i] }))
    }
}
