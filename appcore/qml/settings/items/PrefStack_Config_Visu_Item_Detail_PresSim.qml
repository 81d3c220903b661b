import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// Whether the presence simulation records an item and plays it back. The element functions page
// opens it for one linked item; the flags go to the core on save, on a copy of the whole item.
PrefStack_Template_List {
    id: _itemPresSim

    property var database: typeof dbman !== "undefined" ? dbman : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null

    property string item_key: ""
    property bool _enable_record: false
    property bool _enable_play: false
    property string headerTitleOverride: ""

    readonly property var _itemStore: database ? database.item_store : null

    headerTitle: headerTitleOverride

    function init() {
        var item = _itemStore && item_key !== "" ? _itemStore.getInstanceByKey(item_key) : null
        _enable_record = item ? item.getFlag(CoreItem.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION) : false
        _enable_play = item ? item.getFlag(CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION) : false
        mainListFilter.update()
    }

    // Nothing plays back what is not recorded.
    function setRecord(on) {
        _enable_record = on
        if (!on)
            _enable_play = false
    }

    function aboutToSave() {
        if (!_itemStore || !database)
            return
        var item = _itemStore.getInstanceByKey(item_key)
        if (!item) {
            console.log("Not possible to save presence simulation flags due item with key " + item_key
                        + " not exists; aborting")
            return
        }
        var copy = _itemStore.createItemFrom(item)
        if (!copy) {
            console.log("Not possible to save presence simulation flags due copy of origin item with key "
                        + item_key + " cannot be created; aborting")
            return
        }
        var flags = database.setFlag(copy.flags, CoreItem.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION, _enable_record)
        copy.flags = database.setFlag(flags, CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION, _enable_play)
        database.updateItem(item_key, copy)
        database.deletePointer(copy)
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    function aboutToClose() {
        if (prefStack)
            prefStack.prefStackPopWizard()
    }

    onPushed: init()
    onPopped: {
        if (prefStack)
            prefStack.prefWizardMode = AppCore.PREF_MODE_STANDARD
        headerTitleOverride = ""
    }
    onVisibleChanged: {
        if (visible && prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            prefStack.visibleToolBtnAdd = false
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "itemPresSimRecord"
                entryTitle: qsTr("Record", "PrefStack_Config_Visu_Item_Detail_PresSim: Presence simulation enable record title")
                entryEnableSwitch: true
                entrySwitchChecked: _itemPresSim._enable_record
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _itemPresSim.setRecord(value)
            },
            PrefModelElement {
                entryTag: "itemPresSimPlay"
                entryTitle: qsTr("Playback", "PrefStack_Config_Visu_Item_Detail_PresSim: Presence simuation enable playback title")
                entryEnableSwitch: true
                entrySwitchChecked: _itemPresSim._enable_play
                entryDisabled: !_itemPresSim._enable_record
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: _itemPresSim._enable_play = value
            }
        ]
    }
}
