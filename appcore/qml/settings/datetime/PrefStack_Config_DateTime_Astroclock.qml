import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The astronomical clock: its settings, and the status the core computes while it is switched on.
PrefStack_Template_List {
    id: _astroMenu
    objectName: "PrefStack_Config_DateTime_Astroclock"

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _general: database ? database.general : null
    // A project without the setting has no clock to show the status of.
    readonly property bool astroEnabled: _general !== null && _general !== undefined
                                         && _general.enable_astro !== undefined && _general.enable_astro === true

    preftitle: qsTr("Astronomical clock", "PrefStack_Config_DateTime: Configuration astroclock title")
    headerTitle: preftitle

    function openSettings() {
        if (!prefStack)
            return
        var settings = prefStack.prefStackConfigDateTimeAstroclockPref
        if (settings)
            settings.preftitle = Qt.binding(function () { return _astroMenu.preftitle })
        prefStack.adminWizardAstroclockPref()
    }

    function _show() {
        headerTitle = preftitle
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
        mainListFilter.update()
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "astroclock_settings"
                entryTarget: "PrefStack_Config_DateTime_Astroclock_Pref"
                entryTitle: qsTr("Settings", "PrefStack_Config_DateTime_Astroclock: settings title")
                entrySubtitle: qsTr("Astronomical clock settings", "PrefStack_Config_DateTime_Astroclock: settings subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _astroMenu.openSettings()
            },
            PrefModelElement {
                entryTag: "astroclock_status"
                entryTarget: "PrefStack_Config_DateTime_Astroclock_Status"
                entryTitle: qsTr("Status", "PrefStack_Config_DateTime_Astroclock: status title")
                entrySubtitle: qsTr("Astronomical clock status", "PrefStack_Config_DateTime_Astroclock: status subtitle")
                entryEnableArrow: true
                entryDisabled: !_astroMenu.astroEnabled
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onEntryDisabledChanged: _astroMenu.mainListModel.updateData()
                onActionEntryClicked: if (_astroMenu.prefStack) _astroMenu.prefStack.prefStackPush(entryTarget)
            }
        ]
    }
}
