import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The value slider of dimmer, shutter, custom-slider, music and thermostat tiles: a bar filled
// with the gradient of its kind up to a thin button line.
Item {
    id: control

    // 0 thermostat, 1 dimmer, 2 shutter, 3 custom value, 4 custom colour, 5 music
    property int sliderType: 0
    property real sliderMinValue: 0
    property real sliderMaxValue: 100
    property real sliderTickStep: 5
    property real sliderValueStep: 1
    property bool sliderShowBtnValue: false
    property bool sliderShowLimitLabels: false
    property string sliderBtnValueUnit: ""
    property string sliderMinValuelabel: ""
    property string sliderMaxValuelabel: ""
    property color sliderCustomColor0: "white"
    property color sliderCustomColor1: "white"
    // For callers; the slider does not read it.
    property bool sliderInteractionRunning: false
    property color sliderMinValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderMaxValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderBtnValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderBkgColor: ThemeMan.colorSliderBkg
    property color sliderBtnColor: ThemeMan.colorSliderBtn
    property color sliderTickColor: ThemeMan.colorSliderTick
    // For callers; the slider does not read it.
    property int customFontSize: 20
    property real rollbackValue: 0
    property bool statusOnly: false
    property int decimals: 0
    property int gridMode: ThemeMan.ORIENTATION_LANDSCAPE

    property real _sliderLastValue: sliderMinValue
    property real _sliderValue: sliderMinValue
    property bool _dragging: false
    property real _btnX: 0
    readonly property real _btnWidth: 2
    readonly property bool _landscape: gridMode === ThemeMan.ORIENTATION_LANDSCAPE
    readonly property int _tickCount: sliderTickStep > 0 && sliderMaxValue > sliderMinValue
                                      ? Math.floor((sliderMaxValue - sliderMinValue) / sliderTickStep) : 0
    readonly property var _sliderGradient: sliderType === 0 ? _thermostatGradient : _twoStopGradient
    readonly property var _fill: {
        var category = ThemeMan.palette.category
        switch (sliderType) {
        case 1: return category.electric.gradient
        case 2: return category.shading.gradient
        case 3: return category.generic.gradient
        case 5: return category.multimedia.gradient
        default: return null
        }
    }

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueSliding(real value)

    function setStatusValue(value) {
        _sliderLastValue = Number(value)
        if (!_dragging) {
            dockAnimation.stop()
            _btnX = _xOfValue(_sliderLastValue)
        }
    }

    function setStatusValueAnimated(value) {
        _sliderLastValue = Number(value)
        if (!_dragging)
            _dock()
    }

    function resize() {
        if (_dragging)
            return
        dockAnimation.stop()
        _btnX = _xOfValue(_sliderLastValue)
    }

    function draggingFinished(coordX) {
        var value = _valueOfX(coordX - _btnWidth / 2)
        _sliderValue = value
        _sliderLastValue = value
        _dragging = false
        _dock()
        valueAction(value)
        interactionRunning(false)
    }

    function isValueInnerLimits() {
        return _sliderLastValue >= sliderMinValue && _sliderLastValue <= sliderMaxValue
    }

    // The value shown: the one under the finger while dragging, else the last one set or chosen.
    function _getSliderValue() {
        return _dragging ? _sliderValue : _sliderLastValue
    }

    function _getSliderGradient() {
        return _sliderGradient
    }

    function _span() {
        return Math.max(0, bar.width - _btnWidth)
    }

    function _xOfValue(value) {
        var range = sliderMaxValue - sliderMinValue
        if (!(range > 0) || isNaN(value))
            return 0
        var clamped = Math.min(sliderMaxValue, Math.max(sliderMinValue, value))
        return (clamped - sliderMinValue) / range * _span()
    }

    // Values are multiples of the value step above the minimum, inside the limits.
    function _valueOfX(x) {
        var span = _span()
        var range = sliderMaxValue - sliderMinValue
        if (!(span > 0) || !(range > 0))
            return sliderMinValue
        var value = sliderMinValue + Math.min(span, Math.max(0, x)) / span * range
        if (sliderValueStep > 0)
            value = sliderMinValue + Math.round((value - sliderMinValue) / sliderValueStep) * sliderValueStep
        value = Math.min(sliderMaxValue, Math.max(sliderMinValue, value))
        return Number(value.toFixed(10))
    }

    function _dock() {
        dockAnimation.stop()
        dockAnimation.from = _btnX
        dockAnimation.to = _xOfValue(_sliderLastValue)
        dockAnimation.start()
    }

    function _colorAt(list, index) {
        return list && list.length > index ? list[index] : "transparent"
    }

    implicitWidth: 300
    implicitHeight: 50
    Layout.minimumHeight: 40
    Layout.maximumHeight: 60

    property Gradient _thermostatGradient: Gradient {
        GradientStop { position: 0; color: control._colorAt(ThemeMan.gradientThermostatHotCold, 0) }
        GradientStop { position: 0.5; color: control._colorAt(ThemeMan.gradientThermostatHotCold, 1) }
        GradientStop { position: 1; color: control._colorAt(ThemeMan.gradientThermostatHotCold, 2) }
    }

    property Gradient _twoStopGradient: Gradient {
        GradientStop {
            position: 0
            color: control.sliderType === 4 ? control.sliderCustomColor0
                                            : (control._fill ? control._fill.bottom : "transparent")
        }
        GradientStop {
            position: 1
            color: control.sliderType === 4 ? control.sliderCustomColor1
                                            : (control._fill ? control._fill.top : "transparent")
        }
    }

    NumberAnimation {
        id: dockAnimation
        target: control
        property: "_btnX"
        duration: 150
        easing.type: Easing.OutQuad
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: 2
        columnSpacing: 8

        Control_Text {
            objectName: "minLabel"
            visible: control.sliderShowLimitLabels
            Layout.row: 0
            Layout.column: 0
            Layout.fillWidth: !control._landscape
            Layout.fillHeight: control._landscape
            text: control.sliderMinValuelabel
            color: control.sliderMinValueLabelColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 16
            horizontalAlignment: control._landscape ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: control._landscape ? Text.AlignVCenter : Text.AlignTop
            wrapMode: control._landscape ? Text.NoWrap : Text.WordWrap
        }

        Item {
            id: barArea
            Layout.row: control._landscape ? 0 : 1
            Layout.column: control._landscape ? 1 : 0
            Layout.columnSpan: control._landscape ? 1 : 3
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: bar
                width: parent.width
                y: control.sliderShowBtnValue ? parent.height * 0.4 : 0
                height: parent.height - y

                onWidthChanged: control.resize()

                LinearGradient {
                    anchors.fill: parent
                    start: Qt.point(0, 0)
                    end: Qt.point(width, 0)
                    gradient: control._sliderGradient
                }

                Rectangle {
                    objectName: "cover"
                    x: Math.min(parent.width, control._btnX + control._btnWidth)
                    width: parent.width - x
                    height: parent.height
                    color: control.sliderBkgColor
                }

                Repeater {
                    model: control._tickCount

                    Rectangle {
                        x: control._xOfValue(control.sliderMinValue + (index + 1) * control.sliderTickStep)
                           + control._btnWidth / 2
                        y: parent.height - height
                        width: 1
                        height: parent.height * 0.3
                        color: control.sliderTickColor
                    }
                }

                Rectangle {
                    id: button
                    objectName: "button"
                    x: control._btnX
                    width: control._btnWidth
                    height: parent.height
                    color: control.sliderBtnColor
                    visible: control._dragging || control.isValueInnerLimits()
                }
            }

            Control_Text {
                objectName: "valueLabel"
                visible: control.sliderShowBtnValue && button.visible
                width: Math.min(implicitWidth, parent.width)
                height: bar.y
                x: Math.max(0, Math.min(parent.width - width, control._btnX - width / 2))
                text: Number(control._getSliderValue()).toFixed(Math.max(0, Math.min(20, control.decimals)))
                      + control.sliderBtnValueUnit
                color: control.sliderBtnValueLabelColor
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: Math.max(8, height * 0.8)
                verticalAlignment: Text.AlignBottom
            }

            MouseArea {
                anchors.fill: bar
                anchors.topMargin: -bar.y
                enabled: !control.statusOnly
                preventStealing: true

                function follow(x) {
                    control._btnX = Math.min(control._span(), Math.max(0, x - control._btnWidth / 2))
                    var value = control._valueOfX(x - control._btnWidth / 2)
                    if (value !== control._sliderValue || !control._dragging) {
                        control._sliderValue = value
                        control._dragging = true
                        control.valueSliding(value)
                    }
                }

                onPressed: {
                    dockAnimation.stop()
                    control.interactionRunning(true)
                    follow(mouse.x)
                }
                onPositionChanged: if (pressed) follow(mouse.x)
                onReleased: control.draggingFinished(mouse.x)
                onCanceled: {
                    control._dragging = false
                    control._dock()
                    control.interactionRunning(false)
                }
            }
        }

        Control_Text {
            objectName: "maxLabel"
            visible: control.sliderShowLimitLabels
            Layout.row: 0
            Layout.column: 2
            Layout.fillWidth: !control._landscape
            Layout.fillHeight: control._landscape
            text: control.sliderMaxValuelabel
            color: control.sliderMaxValueLabelColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 16
            horizontalAlignment: control._landscape ? Text.AlignLeft : Text.AlignRight
            verticalAlignment: control._landscape ? Text.AlignVCenter : Text.AlignTop
            wrapMode: control._landscape ? Text.NoWrap : Text.WordWrap
        }
    }
}
