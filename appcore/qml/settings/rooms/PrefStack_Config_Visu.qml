import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.CoreDatabase 1.0

// The visualisation entry of the configuration menu; the design options open as a wizard of
// their own, so that the runtime view stays locked while they are edited.
PrefStack_Template_List {
    id: _visu

    property var application: typeof appcore !== "undefined" ? appcore : null

    preftitle: qsTr("Visualisation", "PrefStack_Config_Visu: Configuration visualisation title")

    function openDesign() {
        var root = application ? application.getRoot() : null
        if (root)
            root.adminWizardVisuDesign()
    }

    onVisibleChanged: if (visible) mainListFilter.update()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "visu_design"
                entryTitle: qsTr("Design", "PrefStack_Config_Visu: Design title")
                entrySubtitle: qsTr("Customize look & feel", "PrefStack_Config_Visu: design subtitle")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _visu.openDesign()
            }
        ]
    }
}
