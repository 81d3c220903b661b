import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of an RGB light.
Template_RenderingDetail {
    id: _detail_rgb
    objectName: "rgbDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagOnOff: 1
    readonly property int actionTagSliderWhite: 2
    readonly property int actionTagSliderColor: 3
    readonly property int actionTagColorPicker: 4
    // The colour channels' functions in the element store's vocabulary.
    readonly property var _channelFunctions: [11, 12, 13]
    property var _bound: null
    property bool _resyncOnlyWhenVisible: true
    property alias switchControl: _switch
    property alias modeSwitch: _mode
    property alias colorBox: _box
    property alias sliderControl: _slider

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_lightOn")
    onCheckFlags: _readFlags()

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_RGB) {
            console.warn("Wrong element type for Rendering_Rgb_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        setStatusOnOff(el.getStatus_onoff(), false)
        setStatusColor(el.getStatus_color_red(), el.getStatus_color_green(), el.getStatus_color_blue())
        _readFlags()
        el.status_onoffChanged.connect(setStatusOnOffAnimated)
        el.status_dimmingChanged.connect(setStatusDimming)
        el.status_color_whiteChanged.connect(setStatusWhite)
        el.status_color_rgbChanged.connect(setStatusColor)
        el.colorWhiteModeChanged.connect(_syncSlider)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_onoffChanged.disconnect(setStatusOnOffAnimated)
        el.status_dimmingChanged.disconnect(setStatusDimming)
        el.status_color_whiteChanged.disconnect(setStatusWhite)
        el.status_color_rgbChanged.disconnect(setStatusColor)
        el.colorWhiteModeChanged.disconnect(_syncSlider)
    }

    function _readFlags() {
        if (!_bound)
            return
        var white = _bound.getFlag(Element_rgb.RGB_FLAG_ENABLE_COLOR_WHITE)
        var dimming = _bound.getFlag(Element_rgb.RGB_FLAG_ENABLE_DIMMING)
        _mode.visible = white && dimming
        _slider.visible = white || dimming
        if (!white)
            _bound.colorWhiteMode = false
        if (!dimming)
            _bound.colorWhiteMode = true
        _syncSlider()
    }

    // --- colour scaling ----------------------------------------------------------------------

    // The factor of a colour channel's item: its interpreter when that is a
    // number other than 0, else 1. One RGB datapoint is never scaled.
    function _factor(channel) {
        if (!_bound || _bound.getFlag(Element_rgb.RGB_FLAG_RGB_DPT_MODE))
            return 1
        var store = dbman.element_store
        var items = dbman.item_store
        if (!store || !items)
            return 1
        var key = store.getFunctionKey(_channelFunctions[channel])
        var map = _bound.function_map
        var itemKey = map && map[key] !== undefined ? String(map[key]) : ""
        var item = itemKey !== "" ? items.getInstanceByKey(itemKey) : null
        if (!item)
            return 1
        var text = String(item.interpreter).trim()
        var factor = text === "" ? NaN : Number(text)
        return isFinite(factor) && factor !== 0 ? factor : 1
    }

    function _toItem(channel, byteValue) {
        return Math.round(Number(byteValue) * _factor(channel))
    }

    function _fromItem(channel, value) {
        return Math.round(Number(value) / _factor(channel))
    }

    // --- status ------------------------------------------------------------------------------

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

    function setStatusDimming(value) {
        if (_bound && !_bound.colorWhiteMode)
            _setSlider(value, true)
    }

    function setStatusWhite(value) {
        if (_bound && _bound.colorWhiteMode)
            _setSlider(value, true)
    }

    function setStatusColor(red, green, blue) {
        var r = _fromItem(0, red), g = _fromItem(1, green), b = _fromItem(2, blue)
        _box.rollbackValueRed = r
        _box.rollbackValueGreen = g
        _box.rollbackValueBlue = b
        _box.setColor(r, g, b, true)
        _colorSlider(r, g, b)
    }

    function _colorSlider(r, g, b) {
        var top = Qt.rgba(r / 255, g / 255, b / 255, ThemeMan.colorRgbSliderColorAlpha)
        var bottomName = String(ThemeMan.colorRgbSliderColorBottom)
        _slider.sliderCustomColor1 = top
        _slider.sliderCustomColor0 = bottomName === "use_top_color" ? Qt.rgba(r / 255, g / 255, b / 255, 1) : bottomName
    }

    function _setSlider(value, animated) {
        var level = Number(value)
        _slider.rollbackValue = level
        if (animated)
            _slider.setStatusValueAnimated(level)
        else
            _slider.setStatusValue(level)
    }

    function _syncSlider() {
        if (!_bound || (_resyncOnlyWhenVisible && !visible))
            return
        var white = _bound.colorWhiteMode
        _mode.setStatus(white)
        _slider.sliderType = white ? 1 : 4
        _setSlider(white ? _bound.getStatus_color_white() : _bound.getStatus_dimming(), false)
    }

    // --- actions -----------------------------------------------------------------------------

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag === actionTagOnOff) {
            if (match && _bound)
                _bound.cmd_onoff(!!actionValue)
            else
                _switch.setStatus(actionRollback)
        } else if (tag === actionTagSliderWhite || tag === actionTagSliderColor) {
            if (match && _bound) {
                if (tag === actionTagSliderWhite)
                    _bound.cmd_color_white(Number(actionValue))
                else
                    _bound.cmd_dimming(Number(actionValue))
            } else {
                _slider.setStatusValue(Number(actionRollback))
            }
        } else if (tag === actionTagColorPicker) {
            if (match && _bound)
                _bound.cmd_color_rgb(_toItem(0, actionValue[0]), _toItem(1, actionValue[1]), _toItem(2, actionValue[2]))
            else
                _box.setColor(actionRollback[0], actionRollback[1], actionRollback[2], false)
        } else {
            console.error("No action defined for authenticated action with tag: " + actionTag)
        }
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _detail_rgb)
    }

    onVisibleChanged: if (visible) _syncSlider()

    Item {
        id: _area
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 5

        readonly property real _rowHeight: Math.max(0, (_slider.visible ? _slider.y : height) - 5)

        Control_RgbBox {
            id: _box
            objectName: "rgbBox"
            anchors.left: parent.left
            anchors.top: parent.top
            height: _area._rowHeight
            width: Math.min(height * 1.6, parent.width * 0.5)
            statusOnly: _detail_rgb.renderingStatusOnlyFlag
            onValueAction: _detail_rgb._ask(_detail_rgb.actionTagColorPicker, [valueRed, valueGreen, valueBlue],
                                               [rollbackValueRed, rollbackValueGreen, rollbackValueBlue])
        }

        Column {
            anchors.right: parent.right
            anchors.top: parent.top
            width: parent.width - _box.width - 10
            spacing: 6
            readonly property real _h: Math.max(0, Math.min((_area._rowHeight - 6) / 2, width / 2.2))

            Control_Switch {
                id: _switch
                objectName: "rgbSwitch"
                anchors.right: parent.right
                height: parent._h
                width: height * 2
                switchType: 1
                statusOnly: _detail_rgb.renderingStatusOnlyFlag
                onValueAction: _detail_rgb._ask(_detail_rgb.actionTagOnOff, !!value, rollbackValue)
            }

            Control_Switch {
                id: _mode
                objectName: "rgbWhiteColorSwitch"
                anchors.right: parent.right
                height: parent._h
                width: height * 2
                switchType: 200
                statusOnly: _detail_rgb.renderingStatusOnlyFlag
                // The mode is the view's own choice: nothing is sent.
                onValueAction: {
                    if (_detail_rgb._bound) {
                        _detail_rgb._bound.colorWhiteMode = !!value
                        _detail_rgb._syncSlider()
                    }
                }
            }
        }

        Control_Slider {
            id: _slider
            objectName: "rgbSlider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.max(40, Math.min(90, _area.height * 0.25))
            sliderType: 1
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("off", "RGB detail view: slider label at the minimum")
            sliderMaxValuelabel: qsTr("100%", "RGB detail view: slider label at the maximum")
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderValueStep: 1
            sliderTickStep: 2
            gridMode: _detail_rgb.renderingFormat
            statusOnly: _detail_rgb.renderingStatusOnlyFlag
            onValueAction: _detail_rgb._ask(_detail_rgb._bound && _detail_rgb._bound.colorWhiteMode
                                               ? _detail_rgb.actionTagSliderWhite : _detail_rgb.actionTagSliderColor,
                                               value, rollbackValue)
        }
    }
}
