import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a shutter with position: the up/down pair, the position with
// "%" and a slider.
Template_Rendering {
    id: _rendering_shutterpct
    objectName: "shutterPercentTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagShutterUp: 1
    readonly property int actionTagShutterDown: 2
    readonly property int actionTagShutterStepUp: 3
    readonly property int actionTagShutterStepDown: 4
    readonly property int actionTagShutterPos: 5
    property var _bound: null
    property alias upDown: _upDown
    property alias sliderControl: _layout.slider
    property alias valueText: _layout.valueText

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_SHUTTER_PERCENT) {
            console.warn("Wrong element type for Rendering_ShutterPercent: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        setStatusPosition(el.getStatus_position(), false)
        el.status_positionChanged.connect(setStatusPositionAnimated)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.status_positionChanged.disconnect(setStatusPositionAnimated)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function setStatusPosition(value, animated) {
        var position = Number(value)
        _layout.slider.rollbackValue = position
        if (animated)
            _layout.slider.setStatusValueAnimated(position)
        else
            _layout.slider.setStatusValue(position)
        _layout.valueText = String(Math.round(position))
    }

    function setStatusPositionAnimated(value) {
        setStatusPosition(value, true)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag < actionTagShutterUp || tag > actionTagShutterPos) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (tag === actionTagShutterPos && !match) {
            _layout.slider.setStatusValue(Number(actionRollback))
            _layout.valueText = String(Math.round(Number(actionRollback)))
            return
        }
        if (!match || !_bound)
            return
        if (tag === actionTagShutterUp)
            _bound.cmd_up()
        else if (tag === actionTagShutterDown)
            _bound.cmd_down()
        else if (tag === actionTagShutterStepUp)
            _bound.cmd_step_up()
        else if (tag === actionTagShutterStepDown)
            _bound.cmd_step_down()
        else
            _bound.cmd_position(Number(actionValue))
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _rendering_shutterpct)
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _rendering_shutterpct.renderingFormat
        contentHeightFactor: ThemeMan.renderingcontentHeightFactor
        slider.sliderType: 2
        slider.sliderMinValue: 0
        slider.sliderMaxValue: 100
        slider.sliderValueStep: 1
        slider.sliderTickStep: 2
        slider.statusOnly: _rendering_shutterpct.renderingStatusOnlyFlag

        Control_UpDown {
            id: _upDown
            objectName: "shutterUpDown"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(parent.height, 80)
            width: Math.min(parent.width, height * 1.3)
            controlType: Element.ELEMENT_TYPE_SHUTTER_PERCENT
            statusOnly: _rendering_shutterpct.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_shutterpct.interactionRunning(running)
            onValueAction: _rendering_shutterpct._ask(value ? _rendering_shutterpct.actionTagShutterStepDown
                                                            : _rendering_shutterpct.actionTagShutterStepUp, 0, 0)
            onValueLongAction: _rendering_shutterpct._ask(value ? _rendering_shutterpct.actionTagShutterDown
                                                                : _rendering_shutterpct.actionTagShutterUp, 0, 0)
        }
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            _rendering_shutterpct.interactionRunning(running)
        }
        function onValueSliding(value) {
            _layout.valueText = String(Math.round(value))
        }
        function onValueAction(value) {
            _layout.valueText = String(Math.round(value))
            _rendering_shutterpct._ask(_rendering_shutterpct.actionTagShutterPos, value, _layout.slider.rollbackValue)
        }
    }
}
