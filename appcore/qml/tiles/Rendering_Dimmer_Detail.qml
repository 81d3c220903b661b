import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a dimmable light.
Template_RenderingDetail {
    id: _detail_dimmer
    objectName: "dimmerDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagOnOff: 1
    readonly property int actionTagSliderValue: 2
    property var _bound: null
    property alias switchControl: _switch
    property alias sliderControl: _layout.slider
    property alias valueText: _layout.valueText

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_lightOn")

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_DIMMER) {
            console.warn("Wrong element type for Rendering_Dimmer_Detail: " + el)
            return
        }
        checkGenericFlags()
        setStatusDimming(el.getStatus_dimming(), false)
        setStatusOnOff(el.getStatus_onoff(), false)
        el.status_onoffChanged.connect(setStatusOnOffAnimated)
        el.status_dimmingChanged.connect(setStatusDimmingAnimated)
        _bound = el
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_onoffChanged.disconnect(setStatusOnOffAnimated)
        el.status_dimmingChanged.disconnect(setStatusDimmingAnimated)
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
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _detail_dimmer)
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _detail_dimmer.renderingFormat
        contentHeightFactor: ThemeMan.renderingDetailcontentHeightFactor
        slider.sliderType: 1
        slider.sliderMinValue: 0
        slider.sliderMaxValue: 100
        slider.sliderValueStep: 1
        slider.sliderTickStep: 2
        slider.sliderShowLimitLabels: true
        slider.sliderMinValuelabel: qsTr("off", "Dimmer detail view: slider label at the minimum")
        slider.sliderMaxValuelabel: qsTr("100%", "Dimmer detail view: slider label at the maximum")
        slider.statusOnly: _detail_dimmer.renderingStatusOnlyFlag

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
            statusOnly: _detail_dimmer.renderingStatusOnlyFlag
            onValueAction: _detail_dimmer._ask(_detail_dimmer.actionTagOnOff, !!value, rollbackValue)
        }
    }

    Connections {
        target: _layout.slider
        function onValueSliding(value) {
            _layout.valueText = String(Math.round(value))
        }
        function onValueAction(value) {
            _layout.valueText = String(Math.round(value))
            _detail_dimmer._ask(_detail_dimmer.actionTagSliderValue, value, _layout.slider.rollbackValue)
        }
    }
}
