import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "ThermostatIcons.js" as Icons

// The detail view of a room thermostat: the absolute setpoint of the current
// season and the doors to the mode, fan and season selections.
Template_RenderingDetail {
    id: _detail_thermostat
    objectName: "thermostatDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagSetpoint: 1
    property bool subviewMode: false
    property bool _enableWinSum: true
    property bool _sliding: false
    property var _bound: null
    property alias layout: _layout
    property alias sliderControl: _layout.slider
    property alias mainValueText: _layout.mainValueText

    onCheckFlags: if (_bound) checkThermoFlags()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_temperature")

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_THERMOSTAT) {
            console.warn("Wrong element type for Rendering_Thermostat_Detail: " + el)
            return
        }
        _layout.thermo_opm_type = el.opm_type
        _layout.thermo_fan_type = el.fan_type
        checkGenericFlags()
        _bound = el
        setTemperature()
        setHumidity()
        setSetpointEff()
        checkThermoFlags()
        loadSetpoint(false)
        _synchIcon()
        el.status_temperatureChanged.connect(setTemperature)
        el.status_humidityChanged.connect(setHumidity)
        el.setpoint_effChanged.connect(setSetpointEff)
        el.setpoint_heatingChanged.connect(onSetpointHeating)
        el.setpoint_coolingChanged.connect(onSetpointCooling)
        el.setpoint_sharedChanged.connect(onSetpointShared)
        el.status_operation_modeChanged.connect(_synchIcon)
        el.fan_modeChanged.connect(_synchIcon)
        el.status_heatingChanged.connect(_synchIcon)
        el.status_coolingChanged.connect(_synchIcon)
        el.status_wintersummerChanged.connect(onSeason)
        el.fan_typeChanged.connect(setFanType)
        el.opm_typeChanged.connect(setOpmType)
        el.flagsChanged.connect(checkThermoFlags)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_temperatureChanged.disconnect(setTemperature)
        el.status_humidityChanged.disconnect(setHumidity)
        el.setpoint_effChanged.disconnect(setSetpointEff)
        el.setpoint_heatingChanged.disconnect(onSetpointHeating)
        el.setpoint_coolingChanged.disconnect(onSetpointCooling)
        el.setpoint_sharedChanged.disconnect(onSetpointShared)
        el.status_operation_modeChanged.disconnect(_synchIcon)
        el.fan_modeChanged.disconnect(_synchIcon)
        el.status_heatingChanged.disconnect(_synchIcon)
        el.status_coolingChanged.disconnect(_synchIcon)
        el.status_wintersummerChanged.disconnect(onSeason)
        el.fan_typeChanged.disconnect(setFanType)
        el.opm_typeChanged.disconnect(setOpmType)
        el.flagsChanged.disconnect(checkThermoFlags)
    }

    // --- texts -------------------------------------------------------------------------------

    function setTemperature() {
        if (!_bound || _sliding)
            return
        _layout.mainValueText = Icons.oneDecimal(_bound.getStatus_temperature()) + "\u00b0"
    }

    function setHumidity() {
        if (_bound)
            _layout.statusValueHumidity.text = Math.round(_bound.getStatus_humidity()) + "%"
    }

    function setSetpointEff() {
        if (_bound)
            _layout.statusValueSpEff.text = Icons.oneDecimal(_bound.getStatus_setpoint_eff()) + "\u00b0"
    }

    function checkThermoFlags() {
        var el = _bound
        if (!el)
            return
        _layout.enableHumidity = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY)
        _enableWinSum = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM)
        _layout.enableWinSum = _enableWinSum
        _layout.enableStatusHeatingCooling = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
        _layout.enableSpCalc = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC)
        _layout.enableSpHeatingCooling = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)
        _layout.sharedSpHeatingCooling = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL)
        _synchIcon()
    }

    // --- setpoint slider ---------------------------------------------------------------------

    // "shared", "heating" or "cooling": which setpoint the slider edits now.
    function _setpointKind() {
        if (_layout.sharedSpHeatingCooling)
            return "shared"
        return _bound && _bound.getStatus_wintersummer() ? "heating" : "cooling"
    }

    function _setpointValue() {
        var kind = _setpointKind()
        if (kind === "shared")
            return Number(_bound.getStatus_setpoint_shared())
        if (kind === "heating")
            return Number(_bound.getStatus_setpoint_heating())
        return Number(_bound.getStatus_setpoint_cooling())
    }

    function loadSetpoint(animated) {
        if (!_bound)
            return
        var value = _setpointValue()
        _layout.slider.rollbackValue = value
        if (animated)
            _layout.slider.setStatusValueAnimated(value)
        else
            _layout.slider.setStatusValue(value)
    }

    function onSetpointHeating() { if (_setpointKind() === "heating") loadSetpoint(true) }
    function onSetpointCooling() { if (_setpointKind() === "cooling") loadSetpoint(true) }
    function onSetpointShared() { if (_setpointKind() === "shared") loadSetpoint(true) }

    function onSeason() {
        loadSetpoint(true)
        _synchIcon()
    }

    function _sendSetpoint(value) {
        var kind = _setpointKind()
        if (kind === "shared")
            _bound.cmd_setpoint_shared(value)
        else if (kind === "heating")
            _bound.cmd_setpoint_heating(value)
        else
            _bound.cmd_setpoint_cooling(value)
    }

    function _showSliding(value) {
        _sliding = true
        _layout.mainValueText = Icons.oneDecimal(value) + "\u00b0"
        var colour = Icons.gradientColor(Qt, _layout.slider._getSliderGradient().stops, value,
                                         _layout.slider.sliderMinValue, _layout.slider.sliderMaxValue)
        if (colour !== null)
            _layout.mainValue.color = colour
    }

    function _endSliding() {
        _sliding = false
        _layout.mainValue.color = Qt.binding(function() { return ThemeMan.colorRenderingGenericValueText })
        setTemperature()
    }

    // --- icons -------------------------------------------------------------------------------

    function setFanType(value) {
        _layout.thermo_fan_type = _bound ? _bound.fan_type : 0
        _synchIcon()
    }

    function setOpmType(value) {
        _layout.thermo_opm_type = _bound ? _bound.opm_type : 0
        _synchIcon()
    }

    function _synchIcon() {
        var el = _bound
        if (!el)
            return
        var store = dbman.element_store
        var opmType = _layout.thermo_opm_type
        var fanType = _layout.thermo_fan_type
        if (store) {
            _layout.iconOpmLabel.text = store.getLocalizedOpmStatus(opmType, el.getStatus_operation_mode())
            _layout.iconFanLabel.text = store.getLocalizedFanStatus(fanType, el.getStatus_fan_mode())
        }
        var opm = Icons.opmIcon(opmType, el.getStatus_operation_mode())
        _layout.iconOpm.controlIconImage.source = opm ? ThemeMan.iconPathWithPrefix + opm : ""
        var fan = Icons.fanIcon(fanType, el.getStatus_fan_mode())
        if (fan !== null) {
            _layout.iconFan.controlIconImage.source = fan.icon ? ThemeMan.iconPathWithPrefix + fan.icon : ""
            _layout.iconFan.controlIconColor = fan.on ? ThemeMan.colorRenderingIconOn : ThemeMan.colorRenderingIconOff
        }
        _layout.enableFanControl = Icons.fanControllable(fanType)
        var season = Icons.seasonIcon(_enableWinSum, el.getStatus_wintersummer(), el.getStatus_heating(), el.getStatus_cooling())
        _layout.iconHeatingCooling.controlIconImage.source = ThemeMan.iconPathWithPrefix + season.icon
        _layout.iconHeatingCooling.controlIconColor = season.on ? ThemeMan.colorRenderingIconOn : ThemeMan.colorRenderingIconOff
    }

    Connections {
        target: ThemeMan
        function onThemeIdChanged() { _detail_thermostat._synchIcon() }
    }

    function _openSelection(subView) {
        if (_bound)
            appcore.showDetailView(_bound, _detail_thermostat, subView)
    }

    // --- protected action --------------------------------------------------------------------

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag === actionTagSetpoint) {
            if (match && _bound)
                _sendSetpoint(Number(actionValue))
            else
                _layout.slider.setStatusValue(Number(actionRollback))
        } else {
            console.error("No action defined for authenticated action with tag: " + actionTag)
        }
    }

    Rendering_Thermostat_Layout {
        id: _layout
        anchors.fill: parent
        detailMode: true
        renderingFormat: _detail_thermostat.renderingFormat
        contentHeightFactor: ThemeMan.renderingDetailcontentHeightFactor
        statusOnly: _detail_thermostat.renderingStatusOnlyFlag
        slider.sliderMinValue: 5
        slider.sliderMaxValue: 35
        slider.sliderValueStep: 0.5
        slider.sliderTickStep: 1
        slider.decimals: 1
        slider.sliderShowBtnValue: true
        slider.sliderBtnValueUnit: "\u00b0"
        slider.sliderShowLimitLabels: true
        slider.sliderMinValuelabel: qsTr("cold", "Thermostat detail view: setpoint slider label at the minimum")
        slider.sliderMaxValuelabel: qsTr("hot", "Thermostat detail view: setpoint slider label at the maximum")

        onModeSelectionClicked: _detail_thermostat._openSelection("DetailModeSelection")
        onFanmodeSelectionClicked: _detail_thermostat._openSelection("DetailFanModeSelection")
        onWinsumSelectionClicked: _detail_thermostat._openSelection("DetailSumWinSelection")
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            if (!running)
                _detail_thermostat._endSliding()
        }
        function onValueSliding(value) {
            _detail_thermostat._showSliding(value)
        }
        function onValueAction(value) {
            if (_detail_thermostat._bound)
                _detail_thermostat.authenticatedAction(_detail_thermostat._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                        _detail_thermostat.actionTagSetpoint, value, _layout.slider.rollbackValue, _detail_thermostat)
        }
    }
}
