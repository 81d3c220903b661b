import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a shutter with position.
Template_RenderingDetail {
    id: _detail_shutterpct
    objectName: "shutterPercentDetail"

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

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_SHUTTER_PERCENT) {
            console.warn("Wrong element type for Rendering_ShutterPercent_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        setStatusPosition(el.getStatus_position(), false)
        el.status_positionChanged.connect(setStatusPositionAnimated)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_positionChanged.disconnect(setStatusPositionAnimated)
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
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _detail_shutterpct)
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _detail_shutterpct.renderingFormat
        contentHeightFactor: ThemeMan.renderingDetailcontentHeightFactor
        slider.sliderType: 2
        slider.sliderShowLimitLabels: true
        slider.sliderMinValuelabel: qsTr("open", "Shutter detail view: slider label at the minimum position")
        slider.sliderMaxValuelabel: qsTr("closed", "Shutter detail view: slider label at the maximum position")
        slider.sliderMinValue: 0
        slider.sliderMaxValue: 100
        slider.sliderValueStep: 1
        slider.sliderTickStep: 2
        slider.statusOnly: _detail_shutterpct.renderingStatusOnlyFlag

        Control_UpDown {
            id: _upDown
            objectName: "shutterUpDown"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(parent.height, 80)
            width: Math.min(parent.width, height * 1.3)
            controlType: Element.ELEMENT_TYPE_SHUTTER_PERCENT
            statusOnly: _detail_shutterpct.renderingStatusOnlyFlag
            onValueAction: _detail_shutterpct._ask(value ? _detail_shutterpct.actionTagShutterStepDown
                                                            : _detail_shutterpct.actionTagShutterStepUp, 0, 0)
            onValueLongAction: _detail_shutterpct._ask(value ? _detail_shutterpct.actionTagShutterDown
                                                                : _detail_shutterpct.actionTagShutterUp, 0, 0)
        }
    }

    Connections {
        target: _layout.slider
        function onValueSliding(value) {
            _layout.valueText = String(Math.round(value))
        }
        function onValueAction(value) {
            _layout.valueText = String(Math.round(value))
            _detail_shutterpct._ask(_detail_shutterpct.actionTagShutterPos, value, _layout.slider.rollbackValue)
        }
    }
}
