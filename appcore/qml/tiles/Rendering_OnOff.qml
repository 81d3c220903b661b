import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a switched load (light, socket, window contact, ...).
Template_Rendering {
    id: _rendering_onoff
    objectName: "onOffTile"

    // Typed with the base so that a wrong kind reaches the check below instead of
    // failing the assignment silently.
    property Element element: null
    readonly property int actionTagOnOff: 1
    property var _bound: null
    property alias switchControl: _switch

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_ONOFF) {
            console.warn("Wrong element type for Rendering_OnOff: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        checkGenericFlags(el.flags)
        setRenderingType(el.element_type)
        setStatusOnOff(el.getStatus_onoff())
        el.status_onoffChanged.connect(setStatusOnOffAnimated)
        el.element_typeChanged.connect(setRenderingType)
        connectGenericEvents()
        _bound = el
    }

    function _unbindFrom(el) {
        el.status_onoffChanged.disconnect(setStatusOnOffAnimated)
        el.element_typeChanged.disconnect(setRenderingType)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function setRenderingType(value) {
        renderingType = Number(value)
        var model = ThemeMan.elementOffOnTypeIconModel
        var icon = ""
        for (var i = 0; model && i < model.count(); ++i) {
            var entry = model.get(i)
            if (entry && entry.entryNumber === renderingType) {
                icon = entry.entryIconPic
                break
            }
        }
        header.setHeaderIcon(icon)
    }

    function setStatusOnOff(value) {
        _switch.rollbackValue = !!value
        _switch.setStatus(value)
    }

    function setStatusOnOffAnimated(value) {
        _switch.rollbackValue = !!value
        _switch.setStatusAnimated(value)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagOnOff) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound)
            _bound.cmd_onoff(!!actionValue)
        else
            _switch.setStatus(actionRollback)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10

        Control_Switch {
            id: _switch
            objectName: "onOffSwitch"
            readonly property real _h: Math.max(0, Math.min(_area.height * 0.6, (_area.width - 120) / 2.5))
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: _h
            width: _h * 2.5
            switchType: _rendering_onoff.renderingType
            statusOnly: _rendering_onoff.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_onoff.interactionRunning(running)
            onValueAction: {
                if (_rendering_onoff._bound)
                    _rendering_onoff.authenticatedAction(_rendering_onoff._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                                                         _rendering_onoff.actionTagOnOff, !!value, rollbackValue,
                                                         _rendering_onoff)
            }
        }
    }
}
