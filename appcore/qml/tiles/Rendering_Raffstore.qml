import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a venetian blind: the shutter-with-position tile, whose
// position shows only when the blind reports one.
Template_Rendering {
    id: _rendering_raffstore
    objectName: "raffstoreTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagRaffstoreUp: 1
    readonly property int actionTagRaffstoreDown: 2
    readonly property int actionTagRaffstoreStepUp: 3
    readonly property int actionTagRaffstoreStepDown: 4
    readonly property int actionTagRaffstorePos: 5
    property var _bound: null
    property alias upDown: _upDown
    property alias sliderControl: _layout.slider
    property alias valueText: _layout.valueText
    property bool enablePosControl: false

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    onCheckFlags: _readFlags()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_RAFFSTORE) {
            console.warn("Wrong element type for Rendering_Raffstore: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        _readFlags()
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

    function _readFlags() {
        if (!_bound)
            return
        enablePosControl = _bound.getFlag(Element_raffstore.RAFFSTORE_FLAG_ENABLE_POS)
        setStatusPosition(_bound.getStatus_position(), false)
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
        if (tag < actionTagRaffstoreUp || tag > actionTagRaffstorePos) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (tag === actionTagRaffstorePos && !match) {
            _layout.slider.setStatusValue(Number(actionRollback))
            _layout.valueText = String(Math.round(Number(actionRollback)))
            return
        }
        if (!match || !_bound)
            return
        if (tag === actionTagRaffstoreUp)
            _bound.cmd_up()
        else if (tag === actionTagRaffstoreDown)
            _bound.cmd_down()
        else if (tag === actionTagRaffstoreStepUp)
            _bound.cmd_step_up()
        else if (tag === actionTagRaffstoreStepDown)
            _bound.cmd_step_down()
        else
            _bound.cmd_position(Number(actionValue))
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _rendering_raffstore)
    }

    Rendering_ValueArea {
        id: _layout
        anchors.fill: parent
        renderingFormat: _rendering_raffstore.renderingFormat
        contentHeightFactor: ThemeMan.renderingcontentHeightFactor
        valueVisible: _rendering_raffstore.enablePosControl
        sliderVisible: _rendering_raffstore.enablePosControl
        slider.sliderType: 2
        slider.sliderMinValue: 0
        slider.sliderMaxValue: 100
        slider.sliderValueStep: 1
        slider.sliderTickStep: 2
        slider.statusOnly: _rendering_raffstore.renderingStatusOnlyFlag

        Control_UpDown {
            id: _upDown
            objectName: "shutterUpDown"
            anchors.right: _rendering_raffstore.enablePosControl ? parent.right : undefined
            anchors.horizontalCenter: _rendering_raffstore.enablePosControl ? undefined : parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(parent.height, 80)
            width: Math.min(parent.width, height * 1.3)
            controlType: Element.ELEMENT_TYPE_SHUTTER_PERCENT
            statusOnly: _rendering_raffstore.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_raffstore.interactionRunning(running)
            onValueAction: _rendering_raffstore._ask(value ? _rendering_raffstore.actionTagRaffstoreStepDown
                                                            : _rendering_raffstore.actionTagRaffstoreStepUp, 0, 0)
            onValueLongAction: _rendering_raffstore._ask(value ? _rendering_raffstore.actionTagRaffstoreDown
                                                                : _rendering_raffstore.actionTagRaffstoreUp, 0, 0)
        }
    }

    Connections {
        target: _layout.slider
        function onInteractionRunning(running) {
            _rendering_raffstore.interactionRunning(running)
        }
        function onValueSliding(value) {
            _layout.valueText = String(Math.round(value))
        }
        function onValueAction(value) {
            _layout.valueText = String(Math.round(value))
            _rendering_raffstore._ask(_rendering_raffstore.actionTagRaffstorePos, value, _layout.slider.rollbackValue)
        }
    }
}
