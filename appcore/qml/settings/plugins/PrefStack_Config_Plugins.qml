import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The plug-ins of the project: each entry opens its settings, most of them as a wizard of their own.
PrefStack_Template_List {
    id: _plugins

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    preftitle: qsTr("Plugins", "PrefStack_Config_Plugins: Configuration plugins title")

    onVisibleChanged: if (visible) mainListFilter.update()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Astronomical clock", "PrefStack_Config_Plugins: Astroclock title")
                entrySubtitle: qsTr("Sunrise/sunset calculation", "PrefStack_Config_Plugins: Astroclock subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.getPluginAstroclockEnabled()
                onActionEntryClicked: if (_plugins.prefStack) _plugins.prefStack.prefStackPush("PrefStack_Config_DateTime_Astroclock")
            },
            PrefModelElement {
                entryTitle: qsTr("Date/time Synchronization", "PrefStack_Config_Plugins: date/time synchronization title")
                entrySubtitle: qsTr("Synchronize date/time with KNX bus", "PrefStack_Config_Plugins: date/time synchronization subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.getPluginDateTimeSynchEnabled()
                onActionEntryClicked: appcore.getRoot().adminWizardDateTimeSynchronization()
            },
            PrefModelElement {
                entryTitle: qsTr("Presence simulation", "PrefStack_Config_Plugins: presence simulation title")
                entrySubtitle: qsTr("Simulate to stay at home", "PrefStack_Config_Plugins: presence simulation subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.getPluginPresenceSimulationEnabled()
                onActionEntryClicked: appcore.getRoot().adminWizardPluginsPresSim()
            },
            PrefModelElement {
                entryTitle: qsTr("Sequence button", "PrefStack_Config_Plugins: sequence button title")
                entrySubtitle: qsTr("Trigger sequence with physical button", "PrefStack_Config_Plugins: sequence button subtitle")
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                entryVisible: appcore.getPluginScenarioSmartbuttonEnabled()
                onActionEntryClicked: appcore.getRoot().adminWizardPluginsSmartbuttons()
            }
        ]
    }
}
