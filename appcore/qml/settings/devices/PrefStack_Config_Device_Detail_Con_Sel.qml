import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// How the program reaches the panel the device editor edits: over the company's cloud or on the
// local network. The choice goes back to the editor, which keeps it until it saves.
PrefStack_Template_List {
    id: _conSel

    // What the page reads and calls of the program; found by name when it runs, handed in by tests.
    property var database: typeof dbman !== "undefined" ? dbman : null
    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    readonly property var _devices: database ? database.device_store : null
    readonly property var _editor: prefStack ? prefStack.prefStackConfigDeviceDetail : null
    readonly property bool _localMode: _editor ? _editor._device_localmode : true

    // false: cloud, true: local.
    signal didSelection(bool local)

    headerTitle: qsTr("Connection mode",
        "PrefStack_Config_Device_Detail_Connection_selection: Connection mode selection title")
    preftitle: headerTitle

    function choose(local) {
        didSelection(local)
        if (prefStack)
            prefStack.prefStackPop(null, false)
    }

    // The save button stays in the navigation bar here; it saves the editor.
    function aboutToSave() {
        if (_editor)
            _editor.aboutToSave()
    }

    onVisibleChanged: if (visible) mainListModel.updateData()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "mode_cloud"
                entryTitle: _conSel._devices ? _conSel._devices.getLocalizedConnectionMode(false) : ""
                entrySubtitle: qsTr("Connect over %1 cloud",
                    "PrefStack_Config_Device_Detail: Connection mode cloud subtitle")
                    .arg(_conSel.application ? _conSel.application.getAppInfoCompany() : "")
                entrySelected: !_conSel._localMode
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _conSel.choose(false)
            },
            PrefModelElement {
                entryTag: "mode_local"
                entryTitle: _conSel._devices ? _conSel._devices.getLocalizedConnectionMode(true) : ""
                entrySubtitle: qsTr("Connect locally to %1 (local network only!)",
                    "PrefStack_Config_Device_Detail: Connection mode local subtitle")
                    .arg(_conSel.application ? _conSel.application.getAppInfoProduct() : "")
                entrySelected: _conSel._localMode
                permission: CoreUser.USER_PERMISSION_USER_PREF
                onActionEntryClicked: _conSel.choose(true)
            }
        ]
    }
}
