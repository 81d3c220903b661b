import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a dimmable light: level with "%", on/off switch and a slider.
Template_Rendering {
    id: _rendering_dimmer
    objectName: "dimmerTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagOnOff: 1
    readonly property int actionTagSliderValue: 2
    property var _bound: null
    property alias switchControl: _switch
    property alias sliderControl: _layout.slider
    property alias valueText: _layout.valueText

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_lightOn")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_DIMMER) {
            console.warn("Wrong element type for Rendering_Dimmer: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        checkGenericFlags(el.flags)
        setStatusDimming(el.getStatus_dimming(), false)
        setStatusOnOff(el.getStatus_onoff(), false)
        el.status_onoffChanged.connect(setStatusOnOffAnimated)
        el.status_dimmingChanged.connect(setStatusDimmingAnimated)
        connectGenericEvents()
        _bound = el
    }

    function _unbindFrom(el) {
        el.status_onoffChanged.disconnect(setStatusOnOffAnimated)
        el.status_dimmingChanged.disconnect(setStatusDimmingAnimated)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function setStatusOnOff(value, animated) {
        _switch.rollbackValue = !!value
        if (animated)
            _switch.setStatusAnimated(value)
        else
            _switch.setStatus(value)
    }

    function setStatusOnOffAnimated(value) {
        setStatusOnOff(value, true)
    }

    function setStatusDimming(value, animated) {
        var level = Number(value)
        _layout.slider.rollbackValue = level
        if (animated)
            _layout.slider.setStatusValueAnimated(level)
        else
            _layout.slider.setStatusValue(level)
        _layout.valueText = String(Math.round(level))
    }

    function setStatusDimmingAnimated(value) {
        setStatusDimming(value, true)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag === actionTagOnOff) {
            if (match && _bound)
                _bound.cmd_onoff(!!actionValue)
            else
                _switch.setStatus(actionRollback)
        } else if (tag === actionTagSliderValue) {
            if (match && _bound) {
                _bound.cmd_dimming(Number(actionValue))
            } else {
                _layout.slider.setStatusValue(Number(actionRollback))
                _layout.valueText = String(Math.round(Number(actionRollback)))
            }
        } else {
            console.error("No action defined for authenticated action with tag: " + actionTag)
        }
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _rendering_dimmer)
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _rendering_dimmer.renderingFormat
        contentHeightFactor: ThemeMan.renderingcontentHeightFactor
        slider.sliderType: 1
        slider.sliderMinValue: 0
        slider.sliderMaxValue: 100
        slider.sliderValueStep: 1
        slider.sliderTickStep: 2
        slider.statusOnly: _rendering_dimmer.renderingStatusOnlyFlag

        Control_Switch {
            id: _switch
            objectName: "dimmerSwitch"
            readonly property real _h: Math.max(0, Math.min(parent.height * (_layout._portrait ? 0.9 : 0.6), parent.width / 2))
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: _h
            width: _h * 2
            customFontSize: Math.max(8, _h / 3)
            switchType: 1
            statusOnly: _rendering_dimmer.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_dimmer.interactionRunning(running)
            onValueAction: _rendering_dimmer._ask(_rendering_dimmer.actionTagOnOff, !!value, rollbackValue)
        }
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            _rendering_dimmer.interactionRunning(running)
        }
        function onValueSliding(value) {
            _layout.valueText = String(Math.round(value))
        }
        function onValueAction(value) {
            _layout.valueText = String(Math.round(value))
            _rendering_dimmer._ask(_rendering_dimmer.actionTagSliderValue, value, _layout.slider.rollbackValue)
        }
    }
}
