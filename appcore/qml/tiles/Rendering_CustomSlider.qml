import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a custom slider: any number with its own range, unit and
// decimals.
Template_Rendering {
    id: _rendering_cslider
    objectName: "customSliderTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagSliderValue: 1
    property var _bound: null
    property alias sliderControl: _layout.slider
    property alias valueText: _layout.valueText
    property alias unitText: _layout.unitText
    property alias valueArea: _layout

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_CUSTOM_SLIDER) {
            console.warn("Wrong element type for Rendering_CustomSlider: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        _applyRange()
        _layout.sliderVisible = !el.slider_hide
        checkControls(el.controls)
        setIcon(el.icon_id)
        setStatusValue(el.getStatus_value(), false)
        el.status_valueChanged.connect(setStatusValueAnimated)
        el.controlsChanged.connect(checkControls)
        el.icon_idChanged.connect(setIcon)
        el.decimalsChanged.connect(_reload)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.status_valueChanged.disconnect(setStatusValueAnimated)
        el.controlsChanged.disconnect(checkControls)
        el.icon_idChanged.disconnect(setIcon)
        el.decimalsChanged.disconnect(_reload)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function _applyRange() {
        var el = _bound
        var slider = _layout.slider
        var low = Math.min(el.slider_minvalue, el.slider_maxvalue)
        var high = Math.max(el.slider_minvalue, el.slider_maxvalue)
        slider.decimals = el.decimals
        slider.sliderMinValue = low
        slider.sliderMaxValue = high
        if (el.slider_valuestep > 0 && el.slider_valuestep <= el.slider_maxvalue)
            slider.sliderValueStep = el.slider_valuestep
        slider.sliderTickStep = el.slider_tickstep
        _layout.unitText = el.measure_unit
    }

    function checkControls(controls) {
        var value = Number(controls)
        _layout.sliderVisible = value !== Element_customSlider.CUSTOM_SLIDER_CONTROLS_VALUEONLY
                && !(_bound && _bound.slider_hide && value !== Element_customSlider.CUSTOM_SLIDER_CONTROLS_SLIDERONLY)
        _layout.valueVisible = value !== Element_customSlider.CUSTOM_SLIDER_CONTROLS_SLIDERONLY
    }

    function setIcon(value) {
        var icons = ThemeMan.getCustomSliderIcons()
        var index = Number(value)
        header.setHeaderIcon(index > 0 && index < icons.length ? ThemeMan.iconPathWithPrefix + icons[index] : "")
    }

    function _text(value) {
        var decimals = _bound ? Math.max(0, Math.min(20, Number(_bound.decimals))) : 0
        return Number(value).toFixed(decimals)
    }

    function _reload() {
        if (!_bound)
            return
        _applyRange()
        setStatusValue(_bound.getStatus_value(), false)
    }

    function setStatusValue(value, animated) {
        var number = Number(value)
        _layout.slider.rollbackValue = number
        if (animated)
            _layout.slider.setStatusValueAnimated(number)
        else
            _layout.slider.setStatusValue(number)
        _layout.valueText = _text(number)
    }

    function setStatusValueAnimated(value) {
        setStatusValue(value, true)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagSliderValue) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound) {
            _bound.cmd_value(Number(actionValue))
        } else {
            _layout.slider.setStatusValue(Number(actionRollback))
            _layout.valueText = _text(actionRollback)
        }
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _rendering_cslider.renderingFormat
        contentHeightFactor: ThemeMan.renderingcontentHeightFactor
        controlVisible: false
        unitText: ""
        slider.sliderType: 3
        slider.sliderTickStep: 5
        slider.statusOnly: _rendering_cslider.renderingStatusOnlyFlag
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            _rendering_cslider.interactionRunning(running)
        }
        function onValueSliding(value) {
            _layout.valueText = _rendering_cslider._text(value)
        }
        function onValueAction(value) {
            _layout.valueText = _rendering_cslider._text(value)
            if (_rendering_cslider._bound)
                _rendering_cslider.authenticatedAction(_rendering_cslider._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                                                       _rendering_cslider.actionTagSliderValue, value,
                                                       _layout.slider.rollbackValue, _rendering_cslider)
        }
    }
}
