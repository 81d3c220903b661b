import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The cloud menu: for now its one entry leads to the cloud login.
PrefStack_Template_List {
    id: _cloudMenu

    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    preftitle: qsTr("Cloud", "PrefStack_Config_Cloud: Cloud sub menu title")

    function _show() {
        if (prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
            prefStack.visibleToolBtnAdd = false
        }
    }

    Component.onCompleted: if (visible) _show()
    onVisibleChanged: if (visible) _show()
    onPushed: mainListFilter.update()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "cloud_login"
                entryTitle: qsTr("Login", "PrefStack_Config_Cloud: Go to login config")
                entrySubtitle: qsTr("Manage cloud crendentials",
                    "PrefStack_Config_Device_Cloud: Go to login config sub title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: if (_cloudMenu.prefStack) _cloudMenu.prefStack.prefStackPush("PrefStack_Config_Cloud_Login")
            }
        ]
    }
}
