import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// Which recorded functions the playback may send: one switch per function of each element whose
// items the simulation records, kept as a flag on the function's item.
Template_RenderingDetail {
    id: _elements
    objectName: "presSimElements"

    property Element element: null
    readonly property int actionTagCheck: 1
    property var _pendingSwitch: null
    property alias elementFilter: _elementFilter
    property alias list: _list

    renderingLabel: qsTr("Presence simulation playback", "Rendering_PresenceSimulation_DetailSettingsElements: Playback title")
    header.renderingHeaderDetailHideToolbar: true
    header.backButtonMode: header.backButtonModeBack

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_history")

    function _connectEvents() {
        _elementFilter.update()
    }

    function _item(target, functionKey) {
        var map = target && target.function_map ? target.function_map : ({})
        var key = map[functionKey]
        var store = dbman.item_store
        return key !== undefined && store ? store.getInstanceByKey(String(key)) : null
    }

    function _itemKey(target, functionKey) {
        var map = target && target.function_map ? target.function_map : ({})
        return map[functionKey] !== undefined ? String(map[functionKey]) : ""
    }

    function playbackEnabled(target, functionKey) {
        var item = _item(target, functionKey)
        return item ? (Number(item.flags) & CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION) !== 0 : false
    }

    // The switch shows the new value until the PIN check answers; a refusal puts it back.
    function switchToggled(target, functionKey, value, control) {
        _pendingSwitch = { element: target, functionKey: functionKey, control: control }
        authenticatedAction(target.auth, CoreUser.USER_PERMISSION_OPERATION, actionTagCheck, value, !value, _elements)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var pending = _pendingSwitch
        _pendingSwitch = null
        if (parseInt(actionTag) !== actionTagCheck) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (!pending)
            return
        var item = match ? _item(pending.element, pending.functionKey) : null
        if (!item) {
            if (pending.control)
                pending.control.checked = !!actionRollback
            return
        }
        var copy = dbman.item_store.createItemFrom(item)
        copy.flags = dbman.setFlag(item.flags, CoreItem.ITEM_FLAG_PLAY_PRESENCE_SIMULATION, !!actionValue)
        dbman.updateItem(_itemKey(pending.element, pending.functionKey), copy)
    }

    DataModelFilter {
        id: _elementFilter
        sourceModel: dbman.element_store ? dbman.element_store.model : null
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        Component.onCompleted: {
            insertFilter("psi_rec_keys", "\\{.+\\}$")
            update()
        }
    }

    ListView {
        id: _list
        objectName: "presSimElementList"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14
        clip: true
        model: _elementFilter
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: Column {
            id: _entry
            objectName: "presSimElementEntry"
            readonly property var target: model.instance
            readonly property var recKeys: model.psi_rec_keys
            readonly property bool granted: _elements.isUserPermissionGranted(ThemeMan.cur_user,
                                                                               CoreUser.USER_PERMISSION_PRESENCE_SIMULATION,
                                                                               model.auth)
            width: _list.width
            spacing: 4
            enabled: granted
            opacity: granted ? 1 : 0.3

            Control_Text {
                width: parent.width
                text: model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
                font.bold: true
            }

            Repeater {
                model: _entry.recKeys
                delegate: Item {
                    width: _entry.width
                    height: 48

                    Control_Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: _switch.left
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: dbman.element_store.getLocalizedFunctionName(dbman.element_store.getFunctionEnum(modelData),
                                                                           _entry.target)
                        color: ThemeMan.colorListEntryText
                        font.family: ThemeMan.fontRegular.family
                        font.pixelSize: 18
                    }

                    Control_SimpleSwitch {
                        id: _switch
                        objectName: "presSimSwitch_" + modelData
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: _elements.playbackEnabled(_entry.target, modelData)
                        onToggled: _elements.switchToggled(_entry.target, modelData, checked, _switch)
                    }
                }
            }
        }
    }
}
