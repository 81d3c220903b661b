import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a push button that sends one value on press and another on
// release.
Template_Rendering {
    id: _rendering_cmdbtn
    objectName: "commandButtonTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagPress: 1
    readonly property int actionTagRelease: 2
    property string pressedValue: ""
    property string releasedValue: ""
    property var _bound: null
    property alias button: _button
    property alias buttonLabel: _label

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_COMMAND_BUTTON) {
            console.warn("Wrong element type for Rendering_CommandButton: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        setLabel(el.label)
        setIcon(el.icon)
        setPressedValue(el.press)
        setReleasedValue(el.release)
        el.labelChanged.connect(setLabel)
        el.iconChanged.connect(setIcon)
        el.pressChanged.connect(setPressedValue)
        el.releaseChanged.connect(setReleasedValue)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.labelChanged.disconnect(setLabel)
        el.iconChanged.disconnect(setIcon)
        el.pressChanged.disconnect(setPressedValue)
        el.releaseChanged.disconnect(setReleasedValue)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function setLabel(value) { _label.text = value ? String(value) : "" }
    function setPressedValue(value) { pressedValue = value ? String(value) : "" }
    function setReleasedValue(value) { releasedValue = value ? String(value) : "" }

    function setIcon(value) {
        var icons = ThemeMan.getCommandButtonIcons()
        var index = Number(value)
        var name = index > 0 && index < icons.length ? icons[index] : ""
        header.setHeaderIcon(name !== "" ? ThemeMan.iconPathWithPrefix + name : "")
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagPress && tag !== actionTagRelease) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound)
            _bound.cmd_value(String(actionValue))
    }

    function _ask(tag, value) {
        if (_bound && value !== "")
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, "", _rendering_cmdbtn)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.margins: 10

        Control_BtnGeneric {
            id: _button
            objectName: "commandButton"
            anchors.centerIn: parent
            height: Math.min(parent.height, parent.width)
            width: height
            controlType: 4
            statusOnly: _rendering_cmdbtn.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_cmdbtn.interactionRunning(running)
            onPressedAction: _rendering_cmdbtn._ask(_rendering_cmdbtn.actionTagPress, _rendering_cmdbtn.pressedValue)
            onReleasedAction: _rendering_cmdbtn._ask(_rendering_cmdbtn.actionTagRelease, _rendering_cmdbtn.releasedValue)

            Control_Text {
                id: _label
                objectName: "commandButtonLabel"
                anchors.centerIn: parent
                width: parent.width * 0.7
                horizontalAlignment: Text.AlignHCenter
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 28
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                color: ThemeMan.palette.control.ctrlButton.label.color
                elide: Text.ElideRight
            }
        }
    }
}
