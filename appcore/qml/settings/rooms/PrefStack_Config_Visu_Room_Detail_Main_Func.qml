import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The room's main functions, switched on the room page's working copy; stored with the room.
PrefStack_Template_List {
    id: _mainFunc

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    readonly property var _roomPage: prefStack ? prefStack.prefStackConfigVisuRoomDetail : null
    // The working copy's flags as read on push; each switch writes through to the copy.
    property int _flags: 0

    headerTitle: qsTr("Main functions", "PrefStack_Config_Visu_Room_Detail_Main_Func: Room main functions header")
    preftitle: _roomPage ? _roomPage.preftitle : ""

    function has(flag) {
        return (_flags & flag) === flag
    }

    function setRoomFlag(flag, on) {
        if (!_roomPage || !database)
            return
        var room = _roomPage.dummyRoom
        room.flags = database.setFlag(room.flags, flag, on)
        _flags = room.flags
    }

    function aboutToSave() {
        if (_roomPage)
            _roomPage.aboutToSave()
    }

    function aboutToClose() {
        if (_roomPage)
            _roomPage.aboutToClose()
    }

    onPushed: {
        _flags = _roomPage ? _roomPage.dummyRoom.flags : 0
        mainListFilter.update()
    }
    on_FlagsChanged: Qt.callLater(mainListFilter.update)
    onVisibleChanged: {
        if (visible && prefStack)
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "roomShowCentralFuncOnPinlocked"
                entryTitle: qsTr("Visibility for unauthorized", "PrefStack_Config_Visu_Room_Detail: Room main functions visibility title")
                entrySubtitle: qsTr("Show main functions to not authorized users", "PrefStack_Config_Visu_Element_Detail_auth: Room main functions visibility subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _mainFunc.has(Element_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _mainFunc.setRoomFlag(Element_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED, value)
            },
            PrefModelElement {
                entryTag: "roomLightEnabled"
                entryTitle: qsTr("Main lights", "PrefStack_Config_Visu_Room_Detail: Room main lights title")
                entrySubtitle: qsTr("Enable main light switch", "PrefStack_Config_Visu_Element_Detail_auth: Room main lights subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _mainFunc.has(Element_room.ROOM_FLAG_LIGHT_ENABLED)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _mainFunc.setRoomFlag(Element_room.ROOM_FLAG_LIGHT_ENABLED, value)
            },
            PrefModelElement {
                entryTag: "roomShutterEnabled"
                entryTitle: qsTr("Main shutters", "PrefStack_Config_Visu_Room_Detail: Room main shutters title")
                entrySubtitle: qsTr("Enable main shutters control", "PrefStack_Config_Visu_Element_Detail_auth: Room main shutters subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _mainFunc.has(Element_room.ROOM_FLAG_SHUTTER_ENABLED)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _mainFunc.setRoomFlag(Element_room.ROOM_FLAG_SHUTTER_ENABLED, value)
            },
            PrefModelElement {
                entryTag: "roomMusicEnabled"
                entryTitle: qsTr("Main music", "PrefStack_Config_Visu_Room_Detail: Room main music title")
                entrySubtitle: qsTr("Enable main music play/pause control", "PrefStack_Config_Visu_Element_Detail_auth: Room main music subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _mainFunc.has(Element_room.ROOM_FLAG_MUSIC_ENABLED)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _mainFunc.setRoomFlag(Element_room.ROOM_FLAG_MUSIC_ENABLED, value)
            },
            PrefModelElement {
                entryTag: "roomTemperatureEnabled"
                entryTitle: qsTr("Room temperature", "PrefStack_Config_Visu_Room_Detail: Room temperature title")
                entrySubtitle: qsTr("Enable room temperature label", "PrefStack_Config_Visu_Element_Detail_auth: Room temperature subtitle")
                entryEnableSwitch: true
                entrySwitchChecked: _mainFunc.has(Element_room.ROOM_FLAG_TEMPERATURE_ENABLED)
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _mainFunc.setRoomFlag(Element_room.ROOM_FLAG_TEMPERATURE_ENABLED, value)
            }
        ]
    }
}
