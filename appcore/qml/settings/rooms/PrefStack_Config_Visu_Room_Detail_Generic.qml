import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Permissions and visibility of the room being edited, on the room page's working copy. The
// permission page is shared with the element editor, so its answers are taken only while this
// page has it open.
PrefStack_Template_List {
    id: _roomGeneric

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    readonly property var _roomPage: prefStack ? prefStack.prefStackConfigVisuRoomDetail : null
    readonly property var _authPage: prefStack ? prefStack.prefStackConfigVisuElementDetailAuth : null
    property bool _authOpen: false
    property bool _visible: true

    headerTitle: qsTr("Generic", "PrefStack_Config_Visu_Room_Detail_Generic: Room generic header")
    preftitle: _roomPage ? _roomPage.preftitle : ""

    function openPermissions() {
        if (!prefStack || !_roomPage || !_authPage)
            return
        _authPage.permissions = _roomPage.dummyRoom.auth
        _authPage.isRoom = true
        _authOpen = true
        prefStack.prefStackPush("PrefStack_Config_Visu_Element_Detail_Auth")
    }

    function setVisibleFlag(on) {
        if (!_roomPage || !database)
            return
        var room = _roomPage.dummyRoom
        room.flags = database.setFlag(room.flags, Element.ELEMENT_FLAG_VISIBLE, on)
        _visible = on
    }

    function aboutToSave() {
        if (_roomPage)
            _roomPage.aboutToSave()
    }

    function aboutToClose() {
        if (_roomPage)
            _roomPage.aboutToClose()
    }

    function aboutToPop() {
        if (prefStack)
            prefStack.prefStackPop(null, false)
    }

    onPushed: {
        _authOpen = false
        _visible = _roomPage ? (_roomPage.dummyRoom.flags & Element.ELEMENT_FLAG_VISIBLE) !== 0 : true
        mainListFilter.update()
    }
    onPopped: _authOpen = false
    on_VisibleChanged: Qt.callLater(mainListFilter.update)
    onVisibleChanged: {
        if (visible && prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
    }

    Connections {
        target: _roomGeneric._authOpen ? _roomGeneric._authPage : null
        ignoreUnknownSignals: true
        function onDidSelection(auth) {
            if (_roomGeneric._roomPage)
                _roomGeneric._roomPage.authDelegate(auth)
        }
        function onRequestSaving() {
            _roomGeneric.aboutToSave()
        }
        function onRequestClosing() {
            _roomGeneric.aboutToClose()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "roomPermissions"
                entryTitle: qsTr("Permissions", "PrefStack_Config_Visu_Room_Detail_Generic: Room permissions title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomGeneric.openPermissions()
            },
            PrefModelElement {
                entryTag: "roomVisible"
                entryTitle: qsTr("Visibile", "PrefStack_Config_Visu_Room_Detail_Generic: Room visible switch")
                entryEnableSwitch: true
                entrySwitchChecked: _roomGeneric._visible
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _roomGeneric.setVisibleFlag(value)
            }
        ]
    }
}
