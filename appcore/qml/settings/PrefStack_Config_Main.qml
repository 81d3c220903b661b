import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The configuration menu of the administrator. An administrator working on the panel itself or on
// a smart device sees only what may be changed from there.
PrefStack_Template_List {
    id: _configMain

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property bool remote: appcore.adminOnPanel || appcore.adminOnSmartDevice
    readonly property var exportPage: prefStack ? prefStack.prefStackConfigExportImport : null

    function _push(target) {
        if (prefStack)
            prefStack.prefStackPush(target)
    }

    preftitle: qsTr("Configuration", "PrefStack_Config_Main: QUILLON main configuration title")

    onVisibleChanged: {
        if (exportPage && typeof exportPage.updatePrefTitle === "function")
            exportPage.updatePrefTitle()
        mainListFilter.update()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTarget: "PrefStack_Config_Visu"
                entryTitle: qsTr("Visualisation", "PrefStack_Config_Main: Visualisation title")
                entrySubtitle: qsTr("Customize visualisation", "PrefStack_Config_Main: Visualisation subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !_configMain.remote
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Driver"
                entryTitle: qsTr("Drivers", "PrefStack_Config_Main: Drivers title")
                entrySubtitle: qsTr("Configure drivers", "PrefStack_Config_Main: Drivers subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !appcore.getAppKnxBaosMode() || !appcore.ideConfigMode
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Datapoints"
                entryTitle: qsTr("Datapoints", "PrefStack_Config_Main: Datapoints title")
                entrySubtitle: qsTr("Manage datapoints", "PrefStack_Config_Main: Datapoints subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !appcore.getAppKnxBaosMode()
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Rules"
                entryTitle: qsTr("Rules", "PrefStack_Config_Main: Rules title")
                entrySubtitle: qsTr("Manage logical rules", "PrefStack_Config_Main: Rules subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !_configMain.remote
                entryEnableArrow: true
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Notifications"
                entryTitle: qsTr("Notifications", "PrefStack_Main: Notifications title")
                entrySubtitle: qsTr("Manage notification settings", "PrefStack_Config_Main: Notifications subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !_configMain.remote
                entryEnableArrow: true
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Auth"
                entryTitle: qsTr("User management", "PrefStack_Main: Configuration User management title")
                entrySubtitle: qsTr("Manage users and permissions", "PrefStack_Main: User management subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !_configMain.remote
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Plugins"
                entryTitle: qsTr("Plugins", "PrefStack_Main: Configuration plugins title")
                entrySubtitle: qsTr("System functions", "PrefStack_Main: Configuration plugins subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: !_configMain.remote
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Cloud"
                entryTitle: qsTr("Cloud", "PrefStack_Main: Configuration Cloud Login title")
                entrySubtitle: qsTr("Manage Cloud Settings", "PrefStack_Main: Configuration Cloud Login subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.isBrandDevice && appcore.getAppCloudEnabled()
                onActionEntryClicked: _configMain._push(entryTarget)
            },
            PrefModelElement {
                entryTarget: "PrefStack_Config_Export_Import"
                entryTitle: _configMain.exportPage && _configMain.exportPage.preftitle !== undefined
                            ? _configMain.exportPage.preftitle : ""
                entrySubtitle: _configMain.exportPage && _configMain.exportPage.prefSubtitle !== undefined
                               ? _configMain.exportPage.prefSubtitle : ""
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                // Its texts are the export page's own: without that page there is nothing to show.
                entryVisible: _configMain.exportPage !== null
                onActionEntryClicked: _configMain._push(entryTarget)
            }
        ]
    }
}
