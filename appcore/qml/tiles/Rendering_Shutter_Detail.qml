import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a shutter without position.
Template_RenderingDetail {
    id: _detail_shutter
    objectName: "shutterDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagShutterUp: 1
    readonly property int actionTagShutterDown: 2
    readonly property int actionTagShutterStepUp: 3
    readonly property int actionTagShutterStepDown: 4
    property var _bound: null
    property alias upDown: _upDown

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_shutter")

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_SHUTTER_UPDOWN) {
            console.warn("Wrong element type for Rendering_Shutter_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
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
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, 0, 0, _detail_shutter)
    }

    Item {
        anchors.fill: parent
        anchors.margins: 10

        Control_UpDown {
            id: _upDown
            objectName: "shutterUpDown"
            anchors.centerIn: parent
            height: Math.min(parent.height * ThemeMan.renderingDetailcontentHeightFactor, 160)
            width: Math.min(parent.width, height * 1.5)
            controlType: Element.ELEMENT_TYPE_SHUTTER_UPDOWN
            statusOnly: _detail_shutter.renderingStatusOnlyFlag
            onValueAction: _detail_shutter._ask(value ? _detail_shutter.actionTagShutterStepDown
                                                         : _detail_shutter.actionTagShutterStepUp)
            onValueLongAction: _detail_shutter._ask(value ? _detail_shutter.actionTagShutterDown
                                                             : _detail_shutter.actionTagShutterUp)
        }
    }
}
