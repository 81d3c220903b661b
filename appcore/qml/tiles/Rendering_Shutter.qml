import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a shutter without position: a short press steps, a long press
// moves all the way.
Template_Rendering {
    id: _rendering_shutter
    objectName: "shutterTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagShutterUp: 1
    readonly property int actionTagShutterDown: 2
    readonly property int actionTagShutterStepUp: 3
    readonly property int actionTagShutterStepDown: 4
    property var _bound: null
    property alias upDown: _upDown

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_SHUTTER_UPDOWN) {
            console.warn("Wrong element type for Rendering_Shutter: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag < actionTagShutterUp || tag > actionTagShutterStepDown) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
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
        else
            _bound.cmd_step_down()
    }

    function _ask(tag) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, 0, 0, _rendering_shutter)
    }

    Item {
        anchors.fill: parent
        anchors.margins: 10

        Control_UpDown {
            id: _upDown
            objectName: "shutterUpDown"
            anchors.centerIn: parent
            height: Math.min(parent.height, 80)
            width: Math.min(parent.width, 120)
            controlType: Element.ELEMENT_TYPE_SHUTTER_UPDOWN
            statusOnly: _rendering_shutter.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_shutter.interactionRunning(running)
            onValueAction: _rendering_shutter._ask(value ? _rendering_shutter.actionTagShutterStepDown
                                                         : _rendering_shutter.actionTagShutterStepUp)
            onValueLongAction: _rendering_shutter._ask(value ? _rendering_shutter.actionTagShutterDown
                                                             : _rendering_shutter.actionTagShutterUp)
        }
    }
}
