import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a switched load.
Template_RenderingDetail {
    id: _detail_onoff
    objectName: "onOffDetail"

    // Typed with the base so that a wrong kind reaches the check in
    // _connectEvents instead of failing the assignment.
    property Element element: null
    readonly property int actionTagOnOff: 1
    property var _bound: null
    property alias switchControl: _switch

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_ONOFF) {
            console.warn("Wrong element type for Rendering_OnOff_Detail: " + el)
            return
        }
        checkGenericFlags()
        setRenderingType(el.element_type)
        setStatusOnOff(el.getStatus_onoff())
        el.status_onoffChanged.connect(setStatusOnOffAnimated)
        el.element_typeChanged.connect(setRenderingType)
        _bound = el
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_onoffChanged.disconnect(setStatusOnOffAnimated)
        el.element_typeChanged.disconnect(setRenderingType)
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
        anchors.centerIn: parent
        width: parent.width - 20
        height: parent.height * ThemeMan.renderingDetailcontentHeightFactor

        Control_Switch {
            id: _switch
            objectName: "onOffSwitch"
            readonly property real _h: Math.max(0, Math.min(_area.height * 0.6, _area.width / 2.5))
            anchors.centerIn: parent
            height: _h
            width: _h * 2.5
            switchType: _detail_onoff.renderingType
            statusOnly: _detail_onoff.renderingStatusOnlyFlag
            onValueAction: {
                if (_detail_onoff._bound)
                    _detail_onoff.authenticatedAction(_detail_onoff._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                                                      _detail_onoff.actionTagOnOff, !!value, rollbackValue,
                                                      _detail_onoff)
            }
        }
    }
}
