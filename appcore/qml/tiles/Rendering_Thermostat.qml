import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "ThermostatIcons.js" as Icons

// The tile of a room thermostat: the room temperature, its status icons and
// a slider that shifts the setpoint by an offset.
Template_Rendering {
    id: _rendering_thermostat
    objectName: "thermostatTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagOffset: 1
    property real _setpointOffsetMin: -4
    property real _setpointOffsetMax: 4
    property real _setpointOffsetStep: 4
    property bool _enableWinSum: true
    property bool _enableSpHeatingCooling: true
    property bool _sliding: false
    property var _bound: null
    property alias layout: _layout
    property alias sliderControl: _layout.slider
    property alias mainValueText: _layout.mainValueText

    onElementChanged: _bind()
    onCheckFlags: if (_bound) checkThermoFlags()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_temperature")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_THERMOSTAT) {
            console.warn("Wrong element type for Rendering_Thermostat: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _layout.thermo_opm_type = el.opm_type
        _layout.thermo_fan_type = el.fan_type
        checkGenericFlags(el.flags)
        _bound = el
        setTemperature()
        setHumidity()
        setSetpointEff()
        checkThermoFlags()
        setOffset()
        _synchIcon()
        el.status_temperatureChanged.connect(setTemperature)
        el.status_humidityChanged.connect(setHumidity)
        el.setpoint_effChanged.connect(setSetpointEff)
        el.setpoint_offsetChanged.connect(setOffsetAnimated)
        el.status_operation_modeChanged.connect(_synchIcon)
        el.fan_modeChanged.connect(_synchIcon)
        el.status_heatingChanged.connect(_synchIcon)
        el.status_coolingChanged.connect(_synchIcon)
        el.status_wintersummerChanged.connect(_synchIcon)
        el.fan_typeChanged.connect(setFanType)
        el.opm_typeChanged.connect(setOpmType)
        el.offset_parChanged.connect(checkOffsetPar)
        el.flagsChanged.connect(checkThermoFlags)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.status_temperatureChanged.disconnect(setTemperature)
        el.status_humidityChanged.disconnect(setHumidity)
        el.setpoint_effChanged.disconnect(setSetpointEff)
        el.setpoint_offsetChanged.disconnect(setOffsetAnimated)
        el.status_operation_modeChanged.disconnect(_synchIcon)
        el.fan_modeChanged.disconnect(_synchIcon)
        el.status_heatingChanged.disconnect(_synchIcon)
        el.status_coolingChanged.disconnect(_synchIcon)
        el.status_wintersummerChanged.disconnect(_synchIcon)
        el.fan_typeChanged.disconnect(setFanType)
        el.opm_typeChanged.disconnect(setOpmType)
        el.offset_parChanged.disconnect(checkOffsetPar)
        el.flagsChanged.disconnect(checkThermoFlags)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    // --- texts -------------------------------------------------------------------------------

    function setTemperature() {
        // The offset being chosen stays readable while the user drags.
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

    // --- flags -------------------------------------------------------------------------------

    function checkThermoFlags() {
        var el = _bound
        if (!el)
            return
        _layout.enableHumidity = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY)
        _enableWinSum = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM)
        _layout.enableWinSum = _enableWinSum
        _layout.enableStatusHeatingCooling = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
        _layout.enableSpCalc = el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC)
        checkOffsetPar()
        _synchIcon()
    }

    // The project's offset parameters are outside input: a range that cannot
    // be drawn hides the slider instead of offering nonsense values.
    function checkOffsetPar() {
        var el = _bound
        if (!el)
            return
        var par = el.offset_par
        if (!el.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET) || !par || par.length < 3) {
            _layout.enableSetpointOffset = false
            return
        }
        var step = Number(par[0]), minimum = Number(par[1]), maximum = Number(par[2])
        if (!isFinite(step) || !isFinite(minimum) || !isFinite(maximum) || step <= 0 || minimum >= maximum) {
            console.warn("Thermostat " + el.id + ": unusable setpoint offset parameters " + JSON.stringify(par))
            _layout.enableSetpointOffset = false
            return
        }
        _setpointOffsetStep = step
        _setpointOffsetMin = minimum
        _setpointOffsetMax = maximum
        _layout.enableSetpointOffset = true
        setOffset()
    }

    // --- slider ------------------------------------------------------------------------------

    function setOffset(animated) {
        if (!_bound)
            return
        var value = Number(_bound.getStatus_setpoint_offset())
        _layout.slider.rollbackValue = value
        if (animated)
            _layout.slider.setStatusValueAnimated(value)
        else
            _layout.slider.setStatusValue(value)
    }

    function setOffsetAnimated() {
        setOffset(true)
    }

    function _showSliding(value) {
        _sliding = true
        _layout.mainValueText = Icons.offsetText(value)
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
        var season = Icons.seasonIcon(_enableWinSum, el.getStatus_wintersummer(), el.getStatus_heating(), el.getStatus_cooling())
        _layout.iconHeatingCooling.controlIconImage.source = ThemeMan.iconPathWithPrefix + season.icon
        _layout.iconHeatingCooling.controlIconColor = season.on ? ThemeMan.colorRenderingIconOn : ThemeMan.colorRenderingIconOff
    }

    Connections {
        target: ThemeMan
        function onThemeIdChanged() { _rendering_thermostat._synchIcon() }
    }

    // --- protected action --------------------------------------------------------------------

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag === actionTagOffset) {
            if (match && _bound)
                _bound.cmd_setpoint_offset(Number(actionValue))
            else
                _layout.slider.setStatusValue(Number(actionRollback))
        } else {
            console.error("No action defined for authenticated action with tag: " + actionTag)
        }
    }

    Rendering_Thermostat_Layout {
        id: _layout
        anchors.fill: parent
        renderingFormat: _rendering_thermostat.renderingFormat
        contentHeightFactor: ThemeMan.renderingcontentHeightFactor
        statusOnly: _rendering_thermostat.renderingStatusOnlyFlag
        slider.sliderMinValue: _rendering_thermostat._setpointOffsetMin
        slider.sliderMaxValue: _rendering_thermostat._setpointOffsetMax
        slider.sliderValueStep: _rendering_thermostat._setpointOffsetStep
        slider.sliderTickStep: _rendering_thermostat._setpointOffsetStep
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            if (!running)
                _rendering_thermostat._endSliding()
            _rendering_thermostat.interactionRunning(running)
        }
        function onValueSliding(value) {
            _rendering_thermostat._showSliding(value)
        }
        function onValueAction(value) {
            if (_rendering_thermostat._bound)
                _rendering_thermostat.authenticatedAction(_rendering_thermostat._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                        _rendering_thermostat.actionTagOffset, value, _layout.slider.rollbackValue, _rendering_thermostat)
        }
    }
}
